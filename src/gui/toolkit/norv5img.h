#pragma once
// The program's image list: 60 named pictures drawn for Norv, in a fixed index
// order, kept in the Qt resource "norv.qrc" as SVG.
#include <QIcon>
#include <QString>

namespace norv {

class Norv5Img {
 public:
  static constexpr int kCount = 60;

  static QIcon imgMaybe() { return Get(0); }
  static QIcon imgNo() { return Get(1); }
  static QIcon imgYes() { return Get(2); }
  static QIcon newTourn() { return Get(3); }
  static QIcon printsel() { return Get(4); }
  static QIcon registered() { return Get(5); }
  static QIcon accept() { return Get(8); }
  static QIcon cancel() { return Get(9); }
  static QIcon male() { return Get(10); }
  static QIcon female() { return Get(11); }
  static QIcon sort() { return Get(12); }
  static QIcon danger() { return Get(13); }
  static QIcon add() { return Get(14); }
  static QIcon remove() { return Get(15); }
  static QIcon question() { return Get(16); }
  static QIcon modify() { return Get(17); }
  static QIcon manual() { return Get(18); }
  static QIcon start() { return Get(19); }
  static QIcon computer() { return Get(20); }
  static QIcon verbose() { return Get(21); }
  static QIcon modifypair() { return Get(22); }
  static QIcon whiteY() { return Get(24); }
  static QIcon blackY() { return Get(25); }
  static QIcon neutral() { return Get(26); }
  static QIcon whiteN() { return Get(27); }
  static QIcon blackN() { return Get(28); }
  static QIcon opendoor() { return Get(29); }
  static QIcon exitprog() { return Get(30); }
  static QIcon fide() { return Get(31); }
  static QIcon uscf() { return Get(32); }
  static QIcon ita() { return Get(33); }
  static QIcon ecf() { return Get(34); }
  static QIcon note() { return Get(35); }
  static QIcon noteblank() { return Get(36); }
  static QIcon updater() { return Get(45); }
  static QIcon pairing() { return Get(48); }
  static QIcon result() { return Get(49); }
  static QIcon crosstable() { return Get(50); }
  static QIcon rlist() { return Get(51); }
  static QIcon elovar() { return Get(52); }
  static QIcon pcard() { return Get(53); }
  static QIcon sgroup() { return Get(54); }
  static QIcon bcard() { return Get(55); }
  static QIcon verbose2() { return Get(56); }
  static QIcon rtf() { return Get(58); }

  // The picture of an index 0..59; a null icon outside.
  static QIcon Get(int index);
  // The picture of a name; a null icon for an unknown name.
  static QIcon Get(const QString& name);
  // The index of a name, or -1 when the list has no such name.
  static int Find(const QString& name);
  static QString Name(int index);
  // Replaces a picture of the list (an unknown index or name changes nothing).
  static void Set(int index, const QIcon& icon);
  static void Set(const QString& name, const QIcon& icon);

  // The common pictures of menus and buttons: open, save, print, new, save as.
  static QIcon CtrlOpen();
  static QIcon CtrlSave();
  static QIcon CtrlPrint();
  static QIcon CtrlNew();
  static QIcon CtrlSaveAs();
};

}  // namespace norv
