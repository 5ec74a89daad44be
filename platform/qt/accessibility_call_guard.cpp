#include "platform/qt/accessibility_call_guard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariant>
#include <QXmlStreamReader>
#include <algorithm>

namespace qtui {

namespace {

// Where Qt's bridge puts the accessible objects, on the connection of this name.
const char kBusName[] = "a11y";
const char kObjectsPath[] = "/org/a11y/atspi/accessible";
// The bridge connects a moment after accessibility is turned on; so long it is looked for.
constexpr int kLookEveryMs = 50;
constexpr int kLooks = 200;
// A range's extents are the union of its characters' boxes; a long range is sampled at
// about this many characters (and its last), as its lines are what give its box.
constexpr int kMostRangeSamples = 2048;
// AT-SPI's coordinate kinds: the screen, the window, the object's parent.
constexpr uint kScreenCoordinates = 0;
constexpr uint kWindowCoordinates = 1;
constexpr uint kParentCoordinates = 2;

QAccessibleInterface* InterfaceAt(const QString& path) {
  const QString prefix = QLatin1String(kObjectsPath) + QLatin1Char('/');
  if (!path.startsWith(prefix)) return nullptr;
  const QString tail = path.mid(prefix.size());
  if (tail == QLatin1String("root")) return nullptr;  // the application: nothing to check
  bool ok = false;
  const QAccessible::Id id = tail.toUInt(&ok);
  return ok && id != 0 ? QAccessible::accessibleInterface(id) : nullptr;
}

// The top-level window an object lies in, as the bridge finds it for window coordinates.
QAccessibleInterface* WindowOf(QAccessibleInterface* iface) {
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  while (iface && iface->role() != QAccessible::Dialog && iface->role() != QAccessible::Window &&
         iface->parent() != app) {
    iface = iface->parent();
  }
  return iface;
}

class CallGuard : public QDBusVirtualObject {
 public:
  // `inner` is Qt's own answerer; the guard lives as long as it does.
  explicit CallGuard(QDBusVirtualObject* inner) : QDBusVirtualObject(inner), inner_(inner) {}

  QString introspect(const QString& path) const override { return inner_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.type() == QDBusMessage::MethodCallMessage) {
      const QDBusMessage answer = Check(message);
      if (answer.type() != QDBusMessage::InvalidMessage) {
        connection.send(answer);
        return true;
      }
    }
    return inner_->handleMessage(message, connection);
  }

 private:
  // An answer of our own, or an invalid message to let Qt answer.
  QDBusMessage Check(const QDBusMessage& message) {
    const QString iface_name = message.interface();
    const QString member = message.member();
    // Qt reads the arguments a call takes without counting them: fewer is refused here.
    // (Other types than described Qt reads as zeros, which the checks below handle.)
    if (const int wanted = ArgumentCount(message); message.arguments().size() < wanted) {
      return message.createErrorReply(QDBusError::InvalidArgs,
                                      QStringLiteral("%1.%2: %3 arguments expected, %4 given")
                                          .arg(iface_name, member)
                                          .arg(wanted)
                                          .arg(message.arguments().size()));
    }
    QAccessibleInterface* iface = InterfaceAt(message.path());
    if (!iface || !iface->isValid()) return {};
    const QList<QVariant> args = message.arguments();
    // Qt reads the arguments it expects without counting them.
    const auto lacks = [&](qsizetype n) { return args.size() < n; };
    if (lacks(Arguments(iface_name, member))) {
      return message.createErrorReply(QDBusError::InvalidArgs,
                                      QStringLiteral("%1 lacks its arguments").arg(member));
    }
    if (iface_name == QLatin1String("org.a11y.atspi.Table"))
      return CheckTable(message, *iface, args);
    if (iface_name == QLatin1String("org.a11y.atspi.Text") &&
        member == QLatin1String("GetRangeExtents"))
      return RangeExtents(message, *iface, args.at(0).toInt(), args.at(1).toInt(),
                          args.at(2).toUInt());
    if (iface_name == QLatin1String("org.a11y.atspi.Action") && member == QLatin1String("DoAction"))
      return CheckAction(message, *iface, args.at(0).toInt());
    return {};
  }

  // How many arguments the calls checked here take.
  static qsizetype Arguments(const QString& iface_name, const QString& member) {
    if (iface_name == QLatin1String("org.a11y.atspi.Text") &&
        member == QLatin1String("GetRangeExtents"))
      return 3;
    if (iface_name == QLatin1String("org.a11y.atspi.Action") && member == QLatin1String("DoAction"))
      return 1;
    if (iface_name != QLatin1String("org.a11y.atspi.Table")) return 0;
    if (member == QLatin1String("GetRowExtentAt") || member == QLatin1String("GetColumnExtentAt") ||
        member == QLatin1String("IsSelected") || member == QLatin1String("GetIndexAt") ||
        member == QLatin1String("GetAccessibleAt"))
      return 2;
    if (member == QLatin1String("GetRowHeader") || member == QLatin1String("GetColumnHeader") ||
        member == QLatin1String("GetRowColumnExtentsAtIndex"))
      return 1;
    return 0;
  }

  // How many arguments the call takes, as the bridge describes the object's interfaces;
  // 0 when the bridge does not describe the call (it then answers it as it will). Only
  // the accessibility interfaces are looked up: the bus's own (properties) Qt checks itself.
  int ArgumentCount(const QDBusMessage& message) {
    if (!message.interface().startsWith(QLatin1String("org.a11y.atspi."))) return 0;
    const QString key = message.interface() + QLatin1Char('.') + message.member();
    if (const auto known = argument_counts_.constFind(key); known != argument_counts_.cend())
      return *known;
    // The bridge describes the interfaces one after the other, with no node around them.
    QXmlStreamReader xml(QLatin1String("<node>") + inner_->introspect(message.path()) +
                         QLatin1String("</node>"));
    QString iface_name;
    QString method;
    int count = 0;
    bool in_method = false;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        const auto attrs = xml.attributes();
        if (xml.name() == QLatin1String("interface")) {
          iface_name = attrs.value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("method")) {
          in_method = true;
          method = attrs.value(QLatin1String("name")).toString();
          count = 0;
        } else if (in_method && xml.name() == QLatin1String("arg") &&
                   attrs.value(QLatin1String("direction")) != QLatin1String("out")) {
          ++count;
        }
      } else if (xml.isEndElement() && xml.name() == QLatin1String("method")) {
        in_method = false;
        argument_counts_.insert(iface_name + QLatin1Char('.') + method, count);
      }
    }
    return argument_counts_.value(key, 0);
  }

  QDBusMessage NoCell(const QDBusMessage& message, const QAccessibleTableInterface& table, int row,
                      int column) {
    return message.createErrorReply(QDBusError::InvalidArgs,
                                    QStringLiteral("no cell at row %1, column %2: the table has %3 "
                                                   "rows and %4 columns, counted from 0")
                                        .arg(row)
                                        .arg(column)
                                        .arg(table.rowCount())
                                        .arg(table.columnCount()));
  }

  static bool HasCell(const QAccessibleTableInterface& table, int row, int column) {
    if (row < 0 || column < 0 || row >= table.rowCount() || column >= table.columnCount())
      return false;
    QAccessibleInterface* cell = table.cellAt(row, column);
    return cell && cell->tableCellInterface();
  }

  QDBusMessage CheckTable(const QDBusMessage& message, QAccessibleInterface& iface,
                          const QList<QVariant>& args) {
    QAccessibleTableInterface* table = iface.tableInterface();
    if (!table) {
      // Qt answers a table's calls on a table's cell as if the cell were the table.
      return message.createErrorReply(QDBusError::NotSupported,
                                      QStringLiteral("this object is no table"));
    }
    const QString member = message.member();
    const auto at = [&](int row, int column) -> QDBusMessage {
      return HasCell(*table, row, column) ? QDBusMessage() : NoCell(message, *table, row, column);
    };
    if (member == QLatin1String("GetRowExtentAt") || member == QLatin1String("GetColumnExtentAt") ||
        member == QLatin1String("IsSelected") || member == QLatin1String("GetIndexAt") ||
        member == QLatin1String("GetAccessibleAt")) {
      return at(args.at(0).toInt(), args.at(1).toInt());
    }
    if (member == QLatin1String("GetRowHeader")) return at(args.at(0).toInt(), 0);
    if (member == QLatin1String("GetColumnHeader")) return at(0, args.at(0).toInt());
    if (member == QLatin1String("GetRowColumnExtentsAtIndex")) {
      const int index = args.at(0).toInt();
      const int columns = table->columnCount();
      if (index >= 0 && columns > 0 && HasCell(*table, index / columns, index % columns)) return {};
      // Qt's own answer for an index with no cell: not found.
      return message.createReply(QList<QVariant>{false, -1, -1, -1, -1, false});
    }
    return {};
  }

  QDBusMessage RangeExtents(const QDBusMessage& message, QAccessibleInterface& iface, int start,
                            int end, uint coordinates) {
    QAccessibleTextInterface* text = iface.textInterface();
    const int count = text ? text->characterCount() : 0;
    if (end == -1) end = count;  // AT-SPI's "to the end"
    start = std::clamp(start, 0, count);
    end = std::clamp(end, 0, count);
    if (coordinates != kScreenCoordinates && coordinates != kWindowCoordinates &&
        coordinates != kParentCoordinates) {
      return message.createErrorReply(
          QDBusError::InvalidArgs, QStringLiteral("unknown coordinate type %1").arg(coordinates));
    }
    if (!text || end <= start) return message.createReply(QList<QVariant>{-1, -1, 0, 0});
    const int step = std::max(1, (end - start) / kMostRangeSamples);
    QRect box = text->characterRect(end - 1);
    for (int i = start; i < end; i += step) box |= text->characterRect(i);
    QAccessibleInterface* upper = coordinates == kWindowCoordinates   ? WindowOf(&iface)
                                  : coordinates == kParentCoordinates ? iface.parent()
                                                                      : nullptr;
    if (upper) box.translate(-upper->rect().topLeft());
    return message.createReply(QList<QVariant>{box.x(), box.y(), box.width(), box.height()});
  }

  QDBusMessage CheckAction(const QDBusMessage& message, QAccessibleInterface& iface, int index) {
    if (iface.state().disabled) {
      return message.createErrorReply(
          QDBusError::Failed, QStringLiteral("%1 is greyed out (disabled) now and takes no action")
                                  .arg(iface.text(QAccessible::Name)));
    }
    QAccessibleActionInterface* actions = iface.actionInterface();
    const int count = actions ? static_cast<int>(actions->actionNames().size()) : 0;
    if (index < 0 || index >= count) {
      return message.createErrorReply(
          QDBusError::InvalidArgs,
          QStringLiteral("no action %1: this object has %2, counted from 0").arg(index).arg(count));
    }
    return {};
  }

  QDBusVirtualObject* inner_;
  QHash<QString, int> argument_counts_;
};

// True once the guard stands in front of Qt's answerer (or there is nothing to guard).
bool PutInPlace() {
  QDBusConnection bus(QString::fromLatin1(kBusName));
  if (!bus.isConnected()) return false;
  const QString path = QString::fromLatin1(kObjectsPath);
  auto* inner = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(path));
  if (!inner) return false;
  if (dynamic_cast<CallGuard*>(inner)) return true;
  auto* guard = new CallGuard(inner);
  bus.unregisterObject(path);
  if (!bus.registerVirtualObject(path, guard, QDBusConnection::SubPath)) {
    delete guard;
    bus.registerVirtualObject(path, inner, QDBusConnection::SubPath);
    return true;
  }
  return true;
}

void LookForBridge(int looks_left) {
  if (PutInPlace() || looks_left <= 0) return;
  QTimer::singleShot(kLookEveryMs, qApp, [looks_left] { LookForBridge(looks_left - 1); });
}

class ActiveObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    // The bridge registers its answerer right after it turns accessibility on.
    if (active) QTimer::singleShot(0, qApp, [] { LookForBridge(kLooks); });
  }
};

}  // namespace

void GuardAccessibilityCalls() {
  static ActiveObserver* observer = nullptr;
  if (observer) return;
  observer = new ActiveObserver;  // lives as long as the program
  QAccessible::installActivationObserver(observer);
  if (QAccessible::isActive()) LookForBridge(kLooks);
}

}  // namespace qtui
