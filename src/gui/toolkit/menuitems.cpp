/*
 * Adds named actions and submenus to menus, records each shortcut in the shared key list, and runs
 * each command under a busy cursor.
 */
#include "gui/toolkit/menuitems.h"

#include <QAction>
#include <QMenu>

#include "gui/toolkit/busycursor.h"

namespace norv {

QAction* MenuItems::Item(QMenu* menu, const QString& label, const char* name,
                         std::function<void()> command, const QKeySequence& key,
                         const QIcon& icon) const {
  QAction* action = menu->addAction(icon, label);
  action->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) {
    action->setShortcut(key);
    keys_.append(key);
  }
  // context_ is the receiver, so the connection ends when it is destroyed; the cursor stays busy
  // until the command returns.
  QObject::connect(action, &QAction::triggered, context_, [command = std::move(command)] {
    // With 999 players a badge sheet, a report or a pairing takes a while.
    const BusyCursor busy;
    command();
  });
  return action;
}

QMenu* MenuItems::Submenu(QMenu* menu, const QString& label, const char* name,
                          const QIcon& icon) const {
  QMenu* sub = menu->addMenu(icon, label);
  sub->setObjectName(QString::fromLatin1(name));
  // The submenu's action carries the same name, so it can be found as a menu or as an action.
  sub->menuAction()->setObjectName(QString::fromLatin1(name));
  return sub;
}

QString Untranslated(const char* text) {
  QString label = QString::fromUtf8(text);
  // A doubled '&' shows as itself: "A&B" becomes "A&&B".
  label.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return label;
}

}  // namespace norv
