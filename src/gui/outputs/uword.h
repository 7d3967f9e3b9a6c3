#pragma once
// A small word processor for QTF documents: a window of its own, not modal,
// with a menu bar, a tool bar and a status bar around one rich-text document.
// The certificates and badges open their file in one; any number can be open.
// A window owns itself: it is made with new, shows itself and is destroyed when
// it closes. Its own texts (menus, file tools and their tips, title, messages)
// are English in every language; the editor's formatting bar (QtfEditBar) and
// the standard buttons of its boxes follow the language, as the framework's do.
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QToolBar;

namespace norv {

class QtfEditBar;
class QtfEditor;
class Tournament;

class UWord : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kRecentFileLimit = 6;

  // A window whose file choices start in the folder of `tournament` while it
  // has no file; the tournament outlives it.
  explicit UWord(const Tournament& tournament);
  ~UWord() override;

  // A new window holding the file; null, after the message, when it cannot be
  // read. With `progress`, a long reading shows its progress, and a Cancel
  // closes the window: null then too.
  static UWord* OpenNew(const Tournament& tournament, const QString& path, bool progress = false);
  // The open document windows, oldest first.
  static QList<UWord*> Windows();
  // Closes every window, asking first for each document with unsaved edits;
  // false as soon as one of them stays open.
  [[nodiscard]] static bool CloseAll();
  // The files opened and saved in this run, newest first, six at most.
  static QStringList& RecentFiles();

  // Reads the file into this window; false after a message when it cannot be
  // read, with the window as it was. With `progress`, as OpenNew; false when
  // the reading was cancelled, the window then empty.
  [[nodiscard]] bool Load(const QString& path, bool progress = false);
  // Into this window while it is fresh (no file, no edits); otherwise into a new one.
  void OpenFile(const QString& path);
  void NewWindow();
  void Open();
  // Writes the document while it has unsaved edits.
  void Save();
  // Writes the document over its file, or asks for a name when it has none.
  [[nodiscard]] bool WriteFile();
  // Asks for a name and writes, edited or not.
  [[nodiscard]] bool SaveAs();
  void Print();
  void About();
  // Asks before losing unsaved edits; the window stays open when the person
  // cancels or the save does not happen. True when the window closed.
  [[nodiscard]] bool CloseQuery();
  // Every dropped path that names a file goes to OpenFile, in order; folders are ignored.
  void DragAndDrop(const QStringList& paths);

  QtfEditor* editor = nullptr;
  QToolBar* toolBar = nullptr;
  // The document's file; empty for a new document.
  QString fileName;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static constexpr QSize kDocumentSize{800, 700};
  // Over the owner, or cascaded from the newest document window: true then.
  bool Place(const QWidget* owner);
  void MakeActions();
  void MainMenu();
  void FileMenu(QMenu* menu);
  void WindowMenu(QMenu* menu);
  void HelpMenu(QMenu* menu);
  void MainToolBar(QToolBar* bar);
  void SetBar();
  [[nodiscard]] bool AgreeToClose();
  QString StartFolder() const;

  const Tournament& tournament_;

  QAction* newAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QtfEditBar* formatBar_ = nullptr;
  bool closeAgreed_ = false;
};

}  // namespace norv
