#include "platform/qt/accessible_game.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <array>
#include <climits>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/accessibility_call_guard.h"
#include "platform/qt/form_window.h"

namespace qtui {

namespace {

constexpr int kBoardRows = 3;
constexpr int kBoardColumns = 3;
static_assert(kBoardRows * kBoardColumns == plat::kBoardCells);

// The screen reader's texts, in English, with their own context for the translators.
struct GameAccessibility {
  Q_DECLARE_TR_FUNCTIONS(GameAccessibility)
};

QString SymbolName(std::int32_t symbol) {
  switch (symbol) {
    case 1:
      return GameAccessibility::tr("cherry");
    case 2:
      return GameAccessibility::tr("lemon");
    case 3:
      return GameAccessibility::tr("watermelon");
    case 4:
      return GameAccessibility::tr("plum");
    case 5:
      return GameAccessibility::tr("BAR");
    case 6:
      return GameAccessibility::tr("bell");
    case 7:
      return GameAccessibility::tr("seven");
    default:
      return GameAccessibility::tr("blank");
  }
}

QString RowName(int row) {
  switch (row) {
    case 0:
      return GameAccessibility::tr("top row");
    case 1:
      return GameAccessibility::tr("middle row");
    default:
      return GameAccessibility::tr("bottom row");
  }
}

QString ColumnName(int column) {
  switch (column) {
    case 0:
      return GameAccessibility::tr("left");
    case 1:
      return GameAccessibility::tr("centre");
    default:
      return GameAccessibility::tr("right");
  }
}

QString PartDescription(plat::GamePart part) {
  switch (part) {
    case plat::GamePart::kMaxBetButton:
      return GameAccessibility::tr(
          "Bets line after line until eight lines are bet or the credits run out");
    case plat::GamePart::kBetButton:
      return GameAccessibility::tr("Bets one more pay line for one credit");
    case plat::GamePart::kStartButton:
      return GameAccessibility::tr("Spins the reels on the lines bet");
    case plat::GamePart::kScoreLabel:
      return GameAccessibility::tr("Your credits");
    case plat::GamePart::kHiScoreLabel:
      return GameAccessibility::tr("The highest credit count reached");
  }
  return {};
}

bool IsButton(plat::GamePart part) {
  return part == plat::GamePart::kMaxBetButton || part == plat::GamePart::kBetButton ||
         part == plat::GamePart::kStartButton;
}

QString NoticeText(plat::NoticeMeaning notice) {
  switch (notice) {
    case plat::NoticeMeaning::kBonusGame:
      return GameAccessibility::tr("BONUS GAME");
    case plat::NoticeMeaning::kBigWin:
      return GameAccessibility::tr("BIG WIN");
    case plat::NoticeMeaning::kGameOver:
      return GameAccessibility::tr("GAME OVER");
    case plat::NoticeMeaning::kSave:
      return GameAccessibility::tr("Saving the score");
    case plat::NoticeMeaning::kLoad:
      return GameAccessibility::tr("Loading the score");
  }
  return {};
}

QString WinText(std::uint32_t won_lines, std::int32_t credits) {
  int count = 0;
  for (int n = 1; n < 32; ++n) count += (won_lines >> n) & 1u;
  if (count == 0) return GameAccessibility::tr("No win.");
  if (count == 1) return GameAccessibility::tr("1 line won, %1 credits.").arg(credits);
  return GameAccessibility::tr("%1 lines won, %2 credits.").arg(count).arg(credits);
}

QString LineList(std::uint32_t won_lines) {
  QStringList lines;
  for (int n = 1; n < 32; ++n) {
    if ((won_lines >> n) & 1u) lines << QString::number(n);
  }
  return lines.join(QStringLiteral(", "));
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  if (!iface || !QAccessible::isActive()) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

// Marks the interfaces made here, to tell them from Qt's own.
struct Ours {
  virtual ~Ours() = default;
};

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
  QString BoardReading() const;
  void Message(const QString& text);

  FormWindow* main = nullptr;
  std::vector<std::pair<const plat::TControl*, plat::GamePart>> parts;
  plat::BoardPlaces places;
  bool placed = false;
  std::int32_t credits = 0;
  std::int32_t hi_score = 0;
  plat::BoardSymbols board{};
  bool board_told = false;
  std::int32_t lines_bet = 0;
  bool lines_bet_news = false;  // changed since the counters were last told
  std::uint32_t won_lines = 0;
  QString message;
  // The last spin's message, until a notice follows it: a notice that comes up as the
  // spin ends (GAME OVER at once, BONUS GAME and BIG WIN a blink later) is added to it,
  // so that a screen reader that speaks only the latest name still hears the spin.
  QString spin_message;

  Table* table = nullptr;
  std::array<Cell*, plat::kBoardCells> cells{};
  Item* lines_bet_item = nullptr;
  Item* lines_won_item = nullptr;
  Item* status_item = nullptr;
  std::vector<QAccessibleInterface*> items;
  std::vector<QAccessible::Id> ids;  // Qt's cache owns them; they go back to it here
};

namespace {
AccessibleGame::Model* g_model = nullptr;  // for the factory, which Qt calls bare
}  // namespace

// An object with no widget of its own, on the client area.
class AccessibleGame::Model::Item : public QAccessibleInterface, public Ours {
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
    QWidget* client = model_.Client();
    if (!model_.board_told || !client || !client->isVisible()) s.invisible = 1;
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
    if (t == QAccessible::Name) return SymbolName(model_.board[index_]);
    if (t == QAccessible::Description)
      //: A cell's place: %1 its row, %2 its column ("top row, left").
      return GameAccessibility::tr("%1, %2").arg(RowName(rowIndex()), ColumnName(columnIndex()));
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
  QString columnDescription(int column) const override { return ColumnName(column); }
  QString rowDescription(int row) const override { return RowName(row); }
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
            [](const AccessibleGame::Model& m) {
              return GameAccessibility::tr("Lines bet: %1").arg(m.lines_bet);
            },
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
  QVariant maximumValue() const override { return 8; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }
};

// A counter: the SCORE or HI-SCORE caption, with the number it stands beside as value.
class CounterAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public Ours {
 public:
  CounterAccessible(QWidget* label, plat::GamePart part)
      : QAccessibleWidget(label, QAccessible::StaticText), part_(part) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const auto* label = qobject_cast<const QLabel*>(widget());
      return label ? label->text() : QString();
    }
    if (t == QAccessible::Description) return PartDescription(part_);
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
class ClientAccessible : public QAccessibleWidget, public Ours {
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

// The game window: a frame named after the game, whatever its title says.
class WindowAccessible : public QAccessibleWidget, public Ours {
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
  for (const auto& [control, part] : m->parts) {
    if (!IsButton(part) && m->main->WidgetOf(*control) == widget) {
      return new CounterAccessible(widget, part);
    }
  }
  return nullptr;
}

// Makes Qt ask the factory again for an object whose interface it made before the game
// window was known (Qt keeps the first interface it makes for an object).
void Renew(QObject* object) {
  if (!object) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface && !dynamic_cast<Ours*>(iface)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

}  // namespace

AccessibleGame::Model::Model() {
  table = new Table(*this);
  for (int i = 0; i < plat::kBoardCells; ++i) cells[i] = new Cell(*this, i);
  lines_bet_item = new LinesBetItem(*this);
  lines_won_item = new Item(
      *this, QAccessible::StaticText,
      [](const Model& m) {
        return m.won_lines ? GameAccessibility::tr("Lines won: %1").arg(LineList(m.won_lines))
                           : GameAccessibility::tr("Lines won: none");
      },
      [](const Model&) { return GameAccessibility::tr("The pay lines the last spin won"); });
  status_item = new Item(
      *this, QAccessible::StatusBar, [](const Model& m) { return m.message; },
      [](const Model&) { return GameAccessibility::tr("The game's messages"); });
  items = {table, lines_bet_item, lines_won_item, status_item};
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

QString AccessibleGame::Model::BoardReading() const {
  QStringList rows;
  for (int r = 0; r < kBoardRows; ++r) {
    const int first = r * kBoardColumns;
    rows << GameAccessibility::tr("%1: %2, %3, %4.")
                .arg(RowName(r))
                .arg(SymbolName(board[first]))
                .arg(SymbolName(board[first + 1]))
                .arg(SymbolName(board[first + 2]));
  }
  return rows.join(QLatin1Char(' '));
}

void AccessibleGame::Model::Message(const QString& text) {
  message = text;
  Send(status_item, QAccessible::NameChanged);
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
    widget->setAccessibleDescription(PartDescription(part));
  }
  Renew(main.TopLevel());
  Renew(main.Client());
  for (const auto& [control, part] : m.parts) {
    if (!IsButton(part)) Renew(main.WidgetOf(*control));
  }
}

void AccessibleGame::Detach() {
  model_->main = nullptr;
}

void AccessibleGame::ControlIs(const plat::TControl& control, plat::GamePart part) {
  model_->parts.emplace_back(&control, part);
}

void AccessibleGame::BoardPlaced(const plat::BoardPlaces& places) {
  model_->places = places;
  model_->placed = true;
}

void AccessibleGame::Counters(std::int32_t credits, std::int32_t hi_score) {
  Model& m = *model_;
  const std::pair<plat::GamePart, std::int32_t> told[] = {
      {plat::GamePart::kScoreLabel, credits}, {plat::GamePart::kHiScoreLabel, hi_score}};
  // A bet and the credit it took come as one message, as do the two counters.
  QStringList news;
  if (m.lines_bet_news) news << GameAccessibility::tr("Lines bet: %1").arg(m.lines_bet);
  for (const auto& [part, value] : told) {
    std::int32_t& shown = part == plat::GamePart::kScoreLabel ? m.credits : m.hi_score;
    if (shown == value) continue;
    shown = value;
    news << (part == plat::GamePart::kScoreLabel ? GameAccessibility::tr("SCORE %1")
                                                 : GameAccessibility::tr("HI-SCORE %1"))
                .arg(value);
    if (QAccessibleInterface* iface = m.LabelInterface(part); iface && QAccessible::isActive()) {
      QAccessibleValueChangeEvent event(iface, value);
      QAccessible::updateAccessibility(&event);
    }
  }
  if (news.size() == (m.lines_bet_news ? 1 : 0)) return;
  m.lines_bet_news = false;
  m.spin_message.clear();
  m.Message(news.join(QStringLiteral(", ")));
}

void AccessibleGame::Board(const plat::BoardSymbols& symbols) {
  Model& m = *model_;
  const bool first = !m.board_told;
  m.board_told = true;
  if (first) {
    for (QAccessibleInterface* item : m.items) Send(item, QAccessible::ObjectShow);
  }
  for (int i = 0; i < plat::kBoardCells; ++i) {
    if (m.board[i] == symbols[i] && !first) continue;
    m.board[i] = symbols[i];
    Send(m.cells[i], QAccessible::NameChanged);
  }
}

void AccessibleGame::LinesBet(std::int32_t lines) {
  Model& m = *model_;
  if (m.lines_bet == lines) return;
  m.lines_bet = lines;
  m.lines_bet_news = true;
  Send(m.lines_bet_item, QAccessible::NameChanged);
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(m.lines_bet_item, lines);
    QAccessible::updateAccessibility(&event);
  }
}

void AccessibleGame::SpinEnded(std::uint32_t won_lines, std::int32_t credits) {
  Model& m = *model_;
  m.won_lines = won_lines;
  Send(m.lines_won_item, QAccessible::NameChanged);
  m.spin_message = m.BoardReading() + QLatin1Char(' ') + WinText(won_lines, credits);
  m.Message(m.spin_message);
}

void AccessibleGame::NoticeShown(plat::NoticeMeaning notice) {
  Model& m = *model_;
  const bool plate = notice == plat::NoticeMeaning::kSave || notice == plat::NoticeMeaning::kLoad;
  QString text = NoticeText(notice);
  if (!plate && !m.spin_message.isEmpty()) text = m.spin_message + QLatin1Char(' ') + text;
  m.spin_message.clear();
  m.Message(text);
}

}  // namespace qtui
