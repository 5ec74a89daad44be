/*
 * Sends accessibility events, staying silent while accessibility is inactive, and evicts cached
 * toolkit interfaces.
 */
#include "platform/qt/accessible_common.h"

#include <QObject>

namespace qtui {

void TellAccessibility(QAccessibleInterface* iface, QAccessible::Event type) {
  if (!iface || !QAccessible::isActive()) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

void TellAccessibility(QObject* object, QAccessible::Event type) {
  if (!object || !QAccessible::isActive()) return;
  QAccessibleEvent event(object, type);
  QAccessible::updateAccessibility(&event);
}

void ShowNotification(QAccessibleInterface* notification) {
  TellAccessibility(notification, QAccessible::NameChanged);
  TellAccessibility(notification, QAccessible::ObjectShow);
}

void RenewInterface(QObject* object) {
  if (!object) return;
  // The query makes an interface when none is cached, so one of ours that the factories make here
  // passes the cast below and stays; only a toolkit one is deleted.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface && !dynamic_cast<OurAccessible*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace qtui
