#include "platform/qt/accessible_game.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/accessibility_call_guard.h"
#include "platform/qt/accessible_common.h"
#include "platform/qt/form_window.h"
#include "platform/qt/game_button.h"
#include "platform/qt/game_telling.h"

namespace qtui {

namespace {

constexpr int kBoardRows = 3;
constexpr int kBoardColumns = 3;
static_assert(kBoardRows * kBoardColumns == plat::kBoardCells);

// The tree's own texts, in English, in the screen reader's context for the translators.
struct GameAccessibility {
  Q_DECLARE_TR_FUNCTIONS(GameAccessibility)
};

bool IsButton(plat::GamePart part) {
  return part == plat::GamePart::kMaxBetButton || part == plat::GamePart::kBetButton ||
         part == plat::GamePart::kStartButton;
}

}  // namespace

// What has been told, and the accessible objects that show it.
class AccessibleGame::Model {
 public:
  class Item;
  class Cell;
  class Table;

  Model();
  ~Model();

  QWidget* Client() const { return main ? main->Client() : nullptr; }
  QAccessibleInterface* ClientInterface() const {
    QWidget* client = Client();
    return client ? QAccessible::queryAccessibleInterface(client) : nullptr;
  }
  QAccessibleInterface* LabelInterface(plat::GamePart part) const;
  // The objects that stand for what is drawn on the client area.
  const std::vector<QAccessibleInterface*>& Items() const { return items; }
  // The game has told something: the moment's message goes out once the game is quiet.
  void Gather();
  void TellMoment();
  // What each button is for; at GAME OVER, where all are greyed, what the player can do
  // instead, so that a reader asking at the focused button hears it.
  void DescribeButtons(bool game_over);

  FormWindow* main = nullptr;
  std::optional<bool> described_game_over;
  std::vector<std::pair<const plat::TControl*, plat::GamePart>> parts;
  plat::BoardPlaces places;
  bool placed = false;
  std::int32_t credits = 0;
  std::int32_t hi_score = 0;
  plat::BoardSymbols board{};
  bool board_told = false;
  std::int32_t lines_bet = 0;
  std::int32_t pay_lines = 0;
  std::uint32_t won_lines = 0;
  GameTelling telling;
  QTimer gather;    // the game's quiet after what it told
  QString message;  // the message being told (the notification's)

  Table* table = nullptr;
  std::array<Cell*, plat::kBoardCells> cells{};
  Item* lines_bet_item = nullptr;
  Item* lines_won_item = nullptr;
  Item* status_item = nullptr;        // the last message, for a reader who asks
  Item* notification_item = nullptr;  // shown anew with each message, which readers speak
  std::vector<QAccessibleInterface*> items;
  std::vector<QAccessible::Id> ids;  // Qt's cache owns them; they go back to it here
};

namespace {
AccessibleGame::Model* g_model = nullptr;  // for the factory, which Qt calls bare
}  // namespace

// An object with no widget of its own, on the client area.
class AccessibleGame::Model::Item : public QAccessibleInterface, public OurAccessible {
 public:
  using Words = QString (*)(const Model&);
  Item(Model& model, QAccessible::Role role, Words name, Words description = nullptr)
      : model_(model), role_(role), name_(name), description_(description) {}
  // Where on the client area the item's pictures lie, once the board is laid out.
  virtual plat::Rect Place() const {
    return role_ == QAccessible::StatusBar ? model_.places.notices : model_.places.board;
  }

  bool isValid() const override { return model_.Client() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QWidget* client = model_.Client();
    return client ? client->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return model_.ClientInterface(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && name_) return name_(model_);
    if (t == QAccessible::Description && description_) return description_(model_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  // On the screen; the whole client area until the board is laid out.
  QRect rect() const override {
    QWidget* client = model_.Client();
    if (!client) return {};
    if (!model_.placed) return QRect(client->mapToGlobal(QPoint(0, 0)), client->size());
    const plat::Rect r = Place();
    return QRect(client->mapToGlobal(QPoint(r.x, r.y)), QSize(r.w, r.h));
  }
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = 1;
    // Shown with the client area, from the intro on (with blank cells and no message
    // until the board is told): a reader caches the states of what it has seen, and an
    // object that came up later was never "visible" to it.
    QWidget* client = model_.Client();
    if (!client || !client->isVisible()) s.invisible = 1;
    return s;
  }

 protected:
  Model& model_;

 private:
  QAccessible::Role role_;
  Words name_;
  Words description_;
};

class AccessibleGame::Model::Cell : public Item, public QAccessibleTableCellInterface {
 public:
  Cell(Model& model, int index) : Item(model, QAccessible::Cell, nullptr), index_(index) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return SymbolWord(model_.board[index_]);
    if (t == QAccessible::Description)
      //: A cell's place: %1 its row, %2 its column ("top row, left").
      return GameAccessibility::tr("%1, %2").arg(RowWord(rowIndex()), ColumnWord(columnIndex()));
    return {};
  }
  QAccessibleInterface* parent() const override;
  plat::Rect Place() const override { return model_.places.cells[index_]; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return index_ % kBoardColumns; }
  int rowIndex() const override { return index_ / kBoardColumns; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  int index_;
};

class AccessibleGame::Model::Table : public Item, public QAccessibleTableInterface {
 public:
  explicit Table(Model& model)
      : Item(
            model, QAccessible::Table, [](const Model&) { return GameAccessibility::tr("Board"); },
            [](const Model&) {
              return GameAccessibility::tr("The nine symbols, in three rows of three");
            }) {}
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < plat::kBoardCells ? model_.cells[index] : nullptr;
  }
  int childCount() const override { return plat::kBoardCells; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < plat::kBoardCells; ++i) {
      if (model_.cells[i] == child) return i;
    }
    return -1;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kBoardRows || column < 0 || column >= kBoardColumns) return nullptr;
    return model_.cells[row * kBoardColumns + column];
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return ColumnWord(column); }
  QString rowDescription(int row) const override { return RowWord(row); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kBoardColumns; }
  int rowCount() const override { return kBoardRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

QAccessibleInterface* AccessibleGame::Model::Cell::parent() const {
  return model_.table;
}

namespace {

// The lines bet: its name says how many, and it carries the number as its value.
class LinesBetItem : public AccessibleGame::Model::Item, public QAccessibleValueInterface {
 public:
  explicit LinesBetItem(AccessibleGame::Model& model)
      : Item(
            model, QAccessible::StaticText,
            [](const AccessibleGame::Model& m) { return LinesBetWords(m.lines_bet); },
            [](const AccessibleGame::Model&) {
              return GameAccessibility::tr(
                  "The pay lines bet for the next spin, lines 1 up to this number");
            }) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : nullptr;
  }
  QVariant currentValue() const override { return model_.lines_bet; }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return model_.pay_lines; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }
};

// A counter: the SCORE or HI-SCORE caption, with the number it stands beside as value.
class CounterAccessible : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public OurAccessible {
 public:
  CounterAccessible(QWidget* label, plat::GamePart part)
      : QAccessibleWidget(label, QAccessible::StaticText), part_(part) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      // With its value, for a reader that reads names alone (flat review).
      const auto* label = qobject_cast<const QLabel*>(widget());
      if (!label) return {};
      return QStringLiteral("%1 %2").arg(label->text().trimmed()).arg(currentValue().toInt());
    }
    if (t == QAccessible::Description) {
      return PartWords(part_, g_model ? g_model->pay_lines : 0);
    }
    if (t == QAccessible::Value) return currentValue().toString();
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override {
    const AccessibleGame::Model* m = g_model;
    if (!m) return 0;
    return part_ == plat::GamePart::kScoreLabel ? m->credits : m->hi_score;
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return INT_MAX; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  plat::GamePart part_;
};

// The client area: the controls on it, then the objects for what is drawn.
class ClientAccessible : public QAccessibleWidget, public OurAccessible {
 public:
  explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}
  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(Items().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    if (index < own) return QAccessibleWidget::child(index);
    const auto item = static_cast<std::size_t>(index - own);
    return item < Items().size() ? Items()[item] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == child) return QAccessibleWidget::childCount() + static_cast<int>(i);
    }
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  // The game's objects while the game's meaning is shown; Qt may keep this interface
  // longer than that.
  static const std::vector<QAccessibleInterface*>& Items() {
    static const std::vector<QAccessibleInterface*> none;
    return g_model ? g_model->Items() : none;
  }
};

// A game button: greyed is told as greyed (the button keeps the focus while it is, see
// game_button.h), its letter key is its shortcut, and a reader's press returns at once:
// the click runs after the reader has its answer.
class ButtonAccessible : public QAccessibleWidget, public OurAccessible {
 public:
  explicit ButtonAccessible(GameButton* button)
      : QAccessibleWidget(button, QAccessible::Button), button_(button) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = button_->accessibleName();
      return name.isEmpty() ? button_->text().remove(QLatin1Char('&')) : name;
    }
    if (t == QAccessible::Accelerator && button_->Key())
      return QString(QChar::fromLatin1(button_->Key()));
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!button_->Usable()) s.disabled = 1;
    if (!s.invisible) s.focusable = 1;
    if (button_->isDefault()) s.defaultButton = 1;
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !button_->Usable()) return;
    QMetaObject::invokeMethod(button_, &QAbstractButton::click, Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction() || !button_->Key()) return {};
    return {QString(QChar::fromLatin1(button_->Key()))};
  }

 private:
  GameButton* button_;
};

// The game window: a frame named after the game, whatever its title says.
class WindowAccessible : public QAccessibleWidget, public OurAccessible {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QStringLiteral("ZANDORIK");
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* GameInterfaceFactory(const QString&, QObject* object) {
  AccessibleGame::Model* m = g_model;
  if (!m || !m->main || !object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (widget == m->main->TopLevel()) return new WindowAccessible(widget);
  if (widget == m->main->Client()) return new ClientAccessible(widget);
  if (auto* button = dynamic_cast<GameButton*>(widget)) return new ButtonAccessible(button);
  for (const auto& [control, part] : m->parts) {
    if (!IsButton(part) && m->main->WidgetOf(*control) == widget) {
      return new CounterAccessible(widget, part);
    }
  }
  return nullptr;
}

}  // namespace

AccessibleGame::Model::Model() {
  table = new Table(*this);
  for (int i = 0; i < plat::kBoardCells; ++i) cells[i] = new Cell(*this, i);
  lines_bet_item = new LinesBetItem(*this);
  lines_won_item = new Item(
      *this, QAccessible::StaticText, [](const Model& m) { return LinesWonWords(m.won_lines); },
      [](const Model&) { return GameAccessibility::tr("The pay lines the last spin won"); });
  status_item = new Item(
      *this, QAccessible::StatusBar, [](const Model& m) { return m.message; },
      [](const Model&) { return GameAccessibility::tr("The game's messages"); });
  notification_item =
      new Item(*this, QAccessible::Notification, [](const Model& m) { return m.message; });
  items = {table, lines_bet_item, lines_won_item, status_item, notification_item};
  gather.setSingleShot(true);
  gather.setInterval(GameTelling::kGatherMs);
  QObject::connect(&gather, &QTimer::timeout, [this] { TellMoment(); });
  std::vector<QAccessibleInterface*> all(items);
  all.insert(all.end(), cells.begin(), cells.end());
  for (QAccessibleInterface* iface : all)
    ids.push_back(QAccessible::registerAccessibleInterface(iface));
}

AccessibleGame::Model::~Model() {
  for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleGame::Model::LabelInterface(plat::GamePart part) const {
  if (!main) return nullptr;
  for (const auto& [control, p] : parts) {
    if (p != part) continue;
    QWidget* widget = main->WidgetOf(*control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }
  return nullptr;
}

void AccessibleGame::Model::DescribeButtons(bool game_over) {
  if (!main || game_over == described_game_over) return;
  described_game_over = game_over;
  for (const auto& [control, part] : parts) {
    QWidget* widget = main->WidgetOf(*control);
    if (!widget || !IsButton(part)) continue;
    widget->setAccessibleDescription(game_over ? GameOverWords() : PartWords(part, pay_lines));
  }
}

void AccessibleGame::Model::Gather() {
  if (telling.HasNews()) gather.start();
}

void AccessibleGame::Model::TellMoment() {
  const QString text = telling.EndMoment();
  if (text.isEmpty()) return;
  message = text;
  // The status bar keeps it for a reader who asks; the notification shown anew is what a
  // reader speaks unasked (Orca speaks a notification as it shows, and keeps its text).
  TellAccessibility(status_item, QAccessible::NameChanged);
  ShowNotification(notification_item);
}

AccessibleGame::AccessibleGame() : model_(std::make_unique<Model>()) {
  static bool installed = false;
  if (!installed) {
    installed = true;
    QAccessible::installFactory(GameInterfaceFactory);
    GuardAccessibilityCalls();  // a client's call outside the board or the text ends nothing
  }
  g_model = model_.get();
}

AccessibleGame::~AccessibleGame() {
  if (g_model == model_.get()) g_model = nullptr;
}

void AccessibleGame::Attach(FormWindow& main) {
  Model& m = *model_;
  m.main = &main;
  for (const auto& [control, part] : m.parts) {
    QWidget* widget = main.WidgetOf(*control);
    if (!widget || !IsButton(part)) continue;
    // The caption without the padding the design gives it ("\u3000BET\u3000\u3000").
    widget->setAccessibleName(QString::fromStdString(control->Caption).trimmed());
  }
  m.DescribeButtons(false);
  // Qt keeps the first interface it makes for an object: those it made before the game
  // window was known are made anew, by the factory.
  RenewInterface(main.TopLevel());
  RenewInterface(main.Client());
  for (const auto& [control, part] : m.parts) RenewInterface(main.WidgetOf(*control));
}

void AccessibleGame::Detach() {
  model_->main = nullptr;
}

void AccessibleGame::ControlIs(const plat::TControl& control, plat::GamePart part) {
  model_->parts.emplace_back(&control, part);
}

void AccessibleGame::PayLines(std::int32_t count) {
  model_->pay_lines = count;
}

void AccessibleGame::BoardPlaced(const plat::BoardPlaces& places) {
  model_->DescribeButtons(false);
  model_->places = places;
  model_->placed = true;
  model_->telling.NewGameLaidOut();
}

void AccessibleGame::Counters(std::int32_t credits, std::int32_t hi_score) {
  Model& m = *model_;
  const std::pair<plat::GamePart, std::int32_t> told[] = {
      {plat::GamePart::kScoreLabel, credits}, {plat::GamePart::kHiScoreLabel, hi_score}};
  for (const auto& [part, value] : told) {
    std::int32_t& shown = part == plat::GamePart::kScoreLabel ? m.credits : m.hi_score;
    if (shown == value) continue;
    shown = value;
    if (QAccessibleInterface* iface = m.LabelInterface(part); iface && QAccessible::isActive()) {
      QAccessibleValueChangeEvent event(iface, value);
      QAccessible::updateAccessibility(&event);
      TellAccessibility(iface, QAccessible::NameChanged);
    }
  }
  m.telling.Counters(credits, hi_score);
  m.Gather();
}

void AccessibleGame::Board(const plat::BoardSymbols& symbols) {
  Model& m = *model_;
  const bool first = !m.board_told;
  m.board_told = true;
  if (first) {
    // The notification shows only with a message.
    for (QAccessibleInterface* item : m.items) {
      if (item != m.notification_item) TellAccessibility(item, QAccessible::ObjectShow);
    }
  }
  for (int i = 0; i < plat::kBoardCells; ++i) {
    if (m.board[i] == symbols[i] && !first) continue;
    m.board[i] = symbols[i];
    TellAccessibility(m.cells[i], QAccessible::NameChanged);
  }
  m.telling.Board(symbols);
}

void AccessibleGame::LinesBet(std::int32_t lines) {
  Model& m = *model_;
  m.telling.LinesBet(lines);
  if (m.lines_bet == lines) return;
  m.lines_bet = lines;
  TellAccessibility(m.lines_bet_item, QAccessible::NameChanged);
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(m.lines_bet_item, lines);
    QAccessible::updateAccessibility(&event);
  }
}

void AccessibleGame::SpinEnded(std::uint32_t won_lines, std::int32_t credits) {
  Model& m = *model_;
  m.won_lines = won_lines;
  TellAccessibility(m.lines_won_item, QAccessible::NameChanged);
  m.telling.SpinEnded(won_lines, credits);
  m.Gather();
}

void AccessibleGame::NoticeShown(plat::NoticeMeaning notice) {
  if (notice == plat::NoticeMeaning::kGameOver) model_->DescribeButtons(true);
  model_->telling.NoticeShown(notice);
  model_->Gather();
}

void AccessibleGame::PlateDone(plat::NoticeMeaning plate) {
  model_->telling.PlateDone(plate);
  model_->Gather();
}

}  // namespace qtui
