/*
 * A document window that registers itself in a process-wide list when built and leaves it when its
 * close is accepted or it is destroyed; that list drives cascading and closing all windows. The
 * constructor makes the shared actions once, then the menu bar and tool bar that use them. The
 * menus are rebuilt each time they open, so they show the current recent files and open windows.
 * Loading and saving go through the editor, and each path loaded or saved is entered in a recent
 * list shared by all windows. Every close runs through AgreeToClose, either from CloseQuery, which
 * sets closeAgreed_ so closeEvent does not ask again, or from closeEvent itself.
 */
#include "gui/outputs/uword.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWhatsThis>
#include <memory>

#include "core/constants.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/outputs/qtfeditbar.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/savechanges.h"
#include "gui/outputs/waitprogress.h"
#include "gui/toolkit/busycursor.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtdialogs.h"
#include "gui/toolkit/screenfit.h"

namespace norv {

namespace {

// How long status bar messages stay, in milliseconds.
constexpr int kStatusMillis = 2000;

// Numbers the untitled windows. It only ever rises, so after Document2 closes the next new window
// is Document3, not Document2 again.
int& DocumentCount() {
  static int count = 0;
  return count;
}

// Kept in the order the windows were built, so the last entry is the newest. Entries are removed
// on an accepted close and again on destruction; the second removeAll finds nothing.
QList<UWord*>& OpenWindows() {
  static QList<UWord*> windows;
  return windows;
}

// The path is removed first so it appears only once, then put at the front. With six entries
// already listed, a seventh new path drops the oldest.
void EnterRecent(const QString& path) {
  QStringList& recent = UWord::RecentFiles();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > UWord::kRecentFileLimit) recent.removeLast();
}

// The file name as it stands in a message, escaped for its QTF.
std::string MessageFileName(const QString& path) { return EscapeQtf(path.toStdString()); }

// The window is English in every language: its texts pass through no lookup.
QString English(const char* text) { return QString::fromUtf8(text); }

// Filter list for the file choosers; the QTF pattern comes first and is the one offered.
const char* const kFilePatterns = "QTF files (*.qtf);;All files (*)";

}  // namespace

// The order matters: the editor must exist before the edit bar built on it, the actions before
// SetBar and the save connection, and the tool bar before SetBar fills it.
UWord::UWord(const Tournament& tournament) : tournament_(tournament) {
  // The window the arbiter works in when this one is asked for: it opens over it.
  const QWidget* owner = QApplication::activeWindow();
  // An accepted close deletes the window, which runs the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  OpenWindows().append(this);
  editor = new QtfEditor(kQtfOutputPage, this);
  editor->setObjectName(QStringLiteral("editor"));
  setCentralWidget(editor);
  // Called only to create the status bar now, so it is there from the first show.
  statusBar();
  MakeActions();
  MainMenu();
  formatBar_ = new QtfEditBar(editor, this);
  toolBar = addToolBar(QStringLiteral("Tools"));
  toolBar->setObjectName(QStringLiteral("toolBar"));
  // Images of 16 pixels, as the framework's: every tool fits the window's first width.
  toolBar->setIconSize(QSize(16, 16));
  SetBar();
  // The first window gets the title Document1.
  setWindowTitle(QStringLiteral("Document%1").arg(++DocumentCount()));
  setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
  // The editor starts unmodified, and the save action is already disabled in MakeActions. From
  // here on, modificationChanged enables the save action on the first edit and disables it again
  // once a save clears the flag.
  editor->document()->setModified(false);
  connect(editor->document(), &QTextDocument::modificationChanged, saveAction_,
          &QAction::setEnabled);
  connect(editor, &QtfEditor::filesDropped, this, &UWord::DragAndDrop);
  // Placed before show so the window appears at its size and position. The cascade check is
  // repeated after show, because only then does the window have its frame.
  const bool cascaded = Place(owner);
  show();
  // Again with the frame the window now has.
  if (cascaded)
    FitOnScreen(*this);
  else
    PlaceOverOwner(*this, owner);
  // In front of the dialog that may have opened it.
  raise();
  activateWindow();
  editor->setFocus();
}

// After an accepted close this finds nothing, since closeEvent already removed the window.
UWord::~UWord() { OpenWindows().removeAll(this); }

// The first document window opens over the window it was asked from; each
// further one a step down and right of the newest open: a badge sheet opened
// after a certificate leaves that one in sight.
bool UWord::Place(const QWidget* owner) {
  // Resized first, so both placements work from the final size.
  resize(kDocumentSize);
  const UWord* newest = nullptr;
  // The last visible window other than this one, in creation order, is the newest one shown.
  for (const UWord* window : OpenWindows())
    if (window != this && window->isVisible()) newest = window;
  // With no such window, or none with a screen, the window opens over the owner instead of
  // cascading.
  const QScreen* screen = newest ? newest->screen() : nullptr;
  if (!screen) {
    PlaceOverOwner(*this, owner);
    return false;
  }
  CascadeFrom(*this, *newest, screen->availableGeometry());
  return true;
}

// The window is already shown when the read starts. On failure, close() goes through closeEvent,
// and deletion on close removes the window.
UWord* UWord::OpenNew(const Tournament& tournament, const QString& path, bool progress) {
  auto* window = new UWord(tournament);
  if (window->Load(path, progress)) return window;
  window->close();
  return nullptr;
}

QList<UWord*> UWord::Windows() { return OpenWindows(); }

// Works on a copy, so windows removing themselves while closing do not disturb the loop. Windows
// earlier in the list stay closed when a later one refuses.
bool UWord::CloseAll() {
  for (UWord* window : Windows())
    if (!window->CloseQuery()) return false;
  return true;
}

QStringList& UWord::RecentFiles() {
  static QStringList files;
  return files;
}

// ---- bars

void UWord::MakeActions() {
  // Every command runs under a busy cursor for its whole length. An empty key sequence leaves the
  // action without a shortcut.
  const auto make = [this](const QIcon& icon, const char* text, const QKeySequence& key,
                           const char* help, std::function<void()> command) {
    auto* action = new QAction(icon, English(text), this);
    if (!key.isEmpty()) action->setShortcut(key);
    action->setStatusTip(English(help));
    connect(action, &QAction::triggered, this, [command = std::move(command)] {
      const BusyCursor busy;  // a document of 999 players takes a while to read or print
      command();
    });
    return action;
  };
  newAction_ = make(Norv5Img::CtrlNew(), "New", QKeySequence::New, "Open new window",
                    [this] { NewWindow(); });
  openAction_ = make(Norv5Img::CtrlOpen(), "Open..", QKeySequence::Open, "Open existing document",
                     [this] { Open(); });
  saveAction_ = make(Norv5Img::CtrlSave(), "Save", QKeySequence::Save, "Save current document",
                     [this] { Save(); });
  saveAsAction_ =
      make(Norv5Img::CtrlSaveAs(), "SaveAs", {}, "Save current document with a new name", [this] {
        (void)SaveAs();  // Cancel changes nothing; a failed write is told
      });
  printAction_ = make(Norv5Img::CtrlPrint(), "Print..", QKeySequence::Print, "Print document",
                      [this] { Print(); });
  // A fresh document has no edits to save.
  saveAction_->setEnabled(false);
}

void UWord::MainMenu() {
  // Each menu is filled once at once, so its entries exist before it is first opened.
  const auto add = [this](const char* title, void (UWord::*fill)(QMenu*)) {
    QMenu* menu = menuBar()->addMenu(English(title));
    // Rebuilt each time it opens: the recent files and the open windows change.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fill] {
      // Entries made by addAction belong to the menu and go with the clear. The shared actions
      // belong to the window and survive it.
      menu->clear();
      (this->*fill)(menu);
    });
    (this->*fill)(menu);
  };
  add("File", &UWord::FileMenu);
  add("Window", &UWord::WindowMenu);
  add("Help", &UWord::HelpMenu);
}

// The recent files are numbered from 1, and each entry captures its own path.
void UWord::FileMenu(QMenu* m) {
  m->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
  m->addSeparator();
  m->addAction(printAction_);
  if (!RecentFiles().isEmpty()) m->addSeparator();
  int number = 0;
  for (const QString& path : RecentFiles()) {
    QAction* entry = m->addAction(QStringLiteral("%1 %2").arg(++number).arg(path));
    connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
  m->addSeparator();
  // Exit closes only this window, and only through the same question as the close box.
  connect(m->addAction(English("Exit")), &QAction::triggered, this, [this] {
    (void)CloseQuery();  // stays open on Cancel; a failed save is told
  });
}

// Lists every visible top-level main window, not only document windows. Each connection is tied to
// its window and ends when that window is destroyed.
void UWord::WindowMenu(QMenu* m) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !qobject_cast<QMainWindow*>(window)) continue;
    QAction* entry = m->addAction(window->windowTitle());
    connect(entry, &QAction::triggered, window, [window] {
      window->raise();
      window->activateWindow();
    });
  }
}

void UWord::HelpMenu(QMenu* m) {
  connect(m->addAction(English("About..")), &QAction::triggered, this, [this] { About(); });
  m->addSeparator();
  QAction* whatsThis = m->addAction(English("What is this ?"));
  whatsThis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
}

// Cleared first, so calling this again does not duplicate the tools.
void UWord::SetBar() {
  toolBar->clear();
  MainToolBar(toolBar);
}

void UWord::MainToolBar(QToolBar* bar) {
  bar->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
  // An 8-pixel spacer separates the file tools from Print.
  auto* gap = new QWidget(bar);
  gap->setFixedWidth(8);
  bar->addWidget(gap);
  bar->addAction(printAction_);
  bar->addSeparator();
  formatBar_->AddTo(bar);
}

// ---- commands

QString UWord::StartFolder() const {
  // The folder of the current file; a new document starts in the tournament's folder.
  if (!fileName.isEmpty()) return QFileInfo(fileName).absolutePath();
  return QString::fromStdString(tournament_.tournamentFolder);
}

// Without progress, tell stays empty. With it, the dialog starts at one step, and the first
// ReadBytes call switches it to thousandths of the file. The lambda captures wait by reference,
// which outlives the LoadFile call.
bool UWord::Load(const QString& path, bool progress) {
  const DialogOwner owner(this);
  std::unique_ptr<WaitProgress> wait;
  QtfReadProgress tell;
  if (progress) {
    wait =
        std::make_unique<WaitProgress>(English("Reading ") + QFileInfo(path).fileName(), 1, this);
    tell = [&wait](size_t read, size_t total) { return wait->ReadBytes(read, total); };
  }
  if (!editor->LoadFile(path.toStdString(), tell)) {
    Dialogs().Exclamation(
        StrFormat("Error reading the file [* %s]!", MessageFileName(path).c_str()));
    return false;
  }
  // A cancelled read returns without a message and without taking the file's name.
  if (wait && wait->wasCanceled()) return false;
  // Only a read that completed names the window and enters the recent list.
  EnterRecent(path);
  fileName = path;
  setWindowTitle(path);
  return true;
}

// A window counts as fresh when it has no file name and no edits. Otherwise the file opens in a
// new window; a failure there is already told and that window closed.
void UWord::OpenFile(const QString& path) {
  if (!fileName.isEmpty() || editor->document()->isModified())
    OpenNew(tournament_, path);
  else
    (void)Load(path);  // told already
}

// The window owns itself, so the pointer is not kept.
void UWord::NewWindow() { new UWord(tournament_); }

void UWord::Open() {
  const DialogOwner owner(this);
  const std::string path = Dialogs().ChooseOpenFile("Open existing document",
                                                    StartFolder().toStdString(), kFilePatterns);
  // An empty path means the chooser was cancelled.
  if (path.empty()) {
    statusBar()->showMessage(English("Loading aborted."), kStatusMillis);
    return;
  }
  OpenFile(QString::fromStdString(path));
}

void UWord::Save() {
  // Does nothing without edits, the same condition that enables the Save action.
  if (editor->document()->isModified()) (void)WriteFile();  // told already
}

// Without a name this hands over to SaveAs, which sets fileName and calls back here, so the second
// call writes. The path enters the recent list before the write, so a failed write still lists it.
// The modified flag is cleared only on success, and that disables the Save action through the
// constructor's connection.
bool UWord::WriteFile() {
  const DialogOwner owner(this);
  if (fileName.isEmpty()) return SaveAs();
  EnterRecent(fileName);
  if (!editor->SaveFile(fileName.toStdString(), tournament_.readers)) {
    Dialogs().Exclamation(
        StrFormat("Error saving the file [* %s]!", MessageFileName(fileName).c_str()));
    return false;
  }
  statusBar()->showMessage(
      QString::fromStdString(StrFormat("File %s was saved.", fileName.toStdString().c_str())),
      kStatusMillis);
  editor->document()->setModified(false);
  return true;
}

bool UWord::SaveAs() {
  const DialogOwner owner(this);
  const std::string path =
      Dialogs().ChooseSaveFile("SaveAs", StartFolder().toStdString(), kFilePatterns);
  // A cancelled chooser leaves the name and title as they were.
  if (path.empty()) return false;
  // The name and title change before the write, so a failed write still leaves the window under
  // the new name.
  fileName = QString::fromStdString(WithDefaultExtension(path, "qtf"));
  setWindowTitle(fileName);
  return WriteFile();
}

// The window title, either the file path or DocumentN, names the print job.
void UWord::Print() { editor->PrintPreview(windowTitle()); }

void UWord::About() {
  const DialogOwner owner(this);
  // The message is QTF: the framework's address goes raw into the link target and escaped into the
  // visible text.
  Dialogs().Information(
      std::string("[s0;=*4 uWord&][s0;= Built on the cross-platform framework Qt:") + " [^" +
      std::string(kFrameworkSiteAddress) + "^ " + EscapeQtf(kFrameworkSiteAddress) + "]]");
}

// An unmodified document closes without a question. For Save the answer is WriteFile's, which is
// false when a nameless document's SaveAs is cancelled or the write fails.
bool UWord::AgreeToClose() {
  const DialogOwner owner(this);
  if (!editor->document()->isModified()) return true;
  const SaveChanges answer = AskToSaveChanges("uWord", QuestionLanguage::AsWritten);
  // A save that does not happen keeps the window open with its edits.
  if (answer == SaveChanges::Save) return WriteFile();
  return answer == SaveChanges::Discard;
}

bool UWord::CloseQuery() {
  if (!AgreeToClose()) return false;
  // Marks the close as agreed, so closeEvent does not ask a second time.
  closeAgreed_ = true;
  close();
  return true;
}

// Reached from the close box, from close() and from CloseQuery. The flag is reset on both
// branches, so the next close asks again. The window leaves the list at once on acceptance, before
// deletion on close runs.
void UWord::closeEvent(QCloseEvent* event) {
  if (closeAgreed_ || AgreeToClose()) {
    OpenWindows().removeAll(this);
    event->accept();
  } else {
    event->ignore();
  }
  closeAgreed_ = false;
}

// The first file dropped on a fresh window loads into it and sets fileName. A second file in the
// same drop then finds the window not fresh and opens a new one.
void UWord::DragAndDrop(const QStringList& paths) {
  for (const QString& path : paths)
    if (QFileInfo(path).isFile()) OpenFile(path);
}

// Left unaccepted, a drag without local files cannot drop here.
void UWord::dragEnterEvent(QDragEnterEvent* event) {
  if (!QtfEditor::LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void UWord::dropEvent(QDropEvent* event) {
  DragAndDrop(QtfEditor::LocalFiles(event->mimeData()));
  event->acceptProposedAction();
}

}  // namespace norv
