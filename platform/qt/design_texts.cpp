#include "platform/qt/design_texts.h"

#include <QCoreApplication>

namespace qtui {

QString ShownCaption(const std::string& form_name, const std::string& caption) {
  return QCoreApplication::translate(form_name.c_str(), caption.c_str());
}

QString ShownMessage(const plat::Message& message) {
  const plat::MessageRow& row = plat::RowOf(message.id);
  // The template is translated, then filled in: an argument (a player's path, any
  // bytes) is never part of what is looked up.
  const QString pattern = QCoreApplication::translate(row.context, row.source, row.name);
  return QString::fromStdString(
      plat::WithFinalPeriod(plat::FillIn(pattern.toStdString(), message.arguments)));
}

}  // namespace qtui
