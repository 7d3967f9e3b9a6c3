#pragma once
// The items of the main window's menus, wherever a menu is built: each item is
// named as its command (tests and the driver find it so), its key is noted for
// the filter that keeps the menu keys from the edit fields, and its command runs
// under the busy cursor.
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QObject;

namespace norv {

class MenuItems {
 public:
  // The items' commands are connected for as long as `context` lives; their
  // keys are added to `keys`.
  MenuItems(QObject* context, QList<QKeySequence>& keys) : context_(context), keys_(keys) {}

  QAction* Item(QMenu* menu, const QString& label, const char* name, std::function<void()> command,
                const QKeySequence& key = {}, const QIcon& icon = {}) const;
  QMenu* Submenu(QMenu* menu, const QString& label, const char* name, const QIcon& icon = {}) const;

 private:
  QObject* context_;
  QList<QKeySequence>& keys_;
};

// A label shown as written in every language; an '&' in it is no mnemonic.
QString Untranslated(const char* text);

}  // namespace norv
