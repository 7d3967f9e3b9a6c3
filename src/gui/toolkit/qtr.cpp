/*
 * Adapts the program's Tr lookup to QString for Qt widgets; QtrLabel doubles ampersands after
 * translation.
 */
#include "gui/toolkit/qtr.h"

#include "core/translation.h"

namespace norv {

QString Qtr(const std::string& key) { return QString::fromStdString(Tr(key)); }

QString QtrLabel(const std::string& key) {
  QString text = Qtr(key);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

}  // namespace norv
