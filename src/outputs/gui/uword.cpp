/*
 * Runs the text editor's windows. Each UWord is a main window around one QtfEditor, with File,
 * Window and Help menus and a tool bar of file commands, character styles and paragraph alignment.
 * A list shared by all windows holds every open one: the constructor adds the window, and an
 * accepted close or the destructor removes it. A shared recent-file list, newest first, is updated
 * on each load and save. Opening a file reuses the window only while it is untitled and
 * unmodified; otherwise the file goes into a new window. Every close goes through AgreeToClose,
 * which offers to save edits, and CloseQuery marks that agreement so closeEvent does not ask a
 * second time.
 */
#include "outputs/gui/uword.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWhatsThis>

#include "core/constants.h"
#include "core/escape.h"
#include "core/gui/norv5img.h"
#include "core/paths.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "outputs/gui/qtfeditor.h"

namespace norv {

namespace {

// The framework's default page of a rich-text editor, in dots: A4 less its margins.
const QSizeF kDocumentPage(3968, 6074);
// How long each status-bar message stays shown, in milliseconds.
constexpr int kStatusMillis = 2000;
constexpr const char* kFilePatterns = "QTF files (*.qtf);;All files (*)";

// Counts the windows ever made, so each new untitled window gets the next number in its title: the
// first is Document1 and the third Document3. The count never goes down when windows close.
int& DocumentCount() {
  static int count = 0;
  return count;
}

// Every window now open, in creation order. The constructor adds to it, and closeEvent and the
// destructor both remove from it; removeAll lets the second removal find nothing.
QList<UWord*>& OpenWindows() {
  static QList<UWord*> windows;
  return windows;
}

// A 16 by 16 tool-bar icon on a transparent background, with whatever the paint function draws on
// it.
QIcon Painted(const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paint(painter);
  return QIcon(pixmap);
}

// The letter centred in the icon's whole square, in the given font.
QIcon LetterIcon(const QString& letter, const QFont& font) {
  return Painted([&](QPainter& p) {
    p.setFont(font);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
  });
}

// Four lines set as the alignment sets them.
QIcon AlignmentIcon(Qt::Alignment alignment) {
  return Painted([alignment](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.4));
    for (int i = 0; i < 4; ++i) {
      const int length = alignment == Qt::AlignJustify || i % 2 == 0 ? 14 : 9;
      const int left = alignment == Qt::AlignRight     ? 15 - length
                       : alignment == Qt::AlignHCenter ? (16 - length) / 2
                                                       : 1;
      p.drawLine(left, 3 + i * 3, left + length, 3 + i * 3);
    }
  });
}

// A 13-pixel font with one style switched on through the given QFont setter, such as setBold; a
// null setter leaves the font plain.
QFont LetterFont(void (QFont::*set)(bool)) {
  QFont font;
  font.setPixelSize(13);
  if (set) (font.*set)(true);
  return font;
}

// Moves the path to the front of the recent list and removes any earlier entry for it, so each
// path appears once. The list is then trimmed to kRecentFileLimit from the oldest end.
void EnterRecent(const QString& path) {
  QStringList& recent = UWord::RecentFiles();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > UWord::kRecentFileLimit) recent.removeLast();
}

// The path as bold QTF for the error dialogs, escaped so that QTF codes in a file name show as
// text.
std::string BoldFileName(const QString& path) {
  return "[* " + EscapeQtf(path.toStdString()) + "]";
}

}  // namespace

// Order matters here: the editor and the actions must exist before the menus and tool bar that use
// them, and saveAction_ must exist before the connection that enables it. WA_DeleteOnClose makes
// an accepted close delete the window, and its destructor then takes it off the open-window list.
UWord::UWord() {
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  OpenWindows().append(this);
  editor = new QtfEditor(kDocumentPage, this);
  editor->setObjectName(QStringLiteral("editor"));
  setCentralWidget(editor);
  statusBar();
  MakeActions();
  MainMenu();
  toolBar = addToolBar(QStringLiteral("Tools"));
  toolBar->setObjectName(QStringLiteral("toolBar"));
  SetBar();
  setWindowTitle(QStringLiteral("Document%1").arg(++DocumentCount()));
  setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
  // The document starts unmodified, so Save stays disabled until the first edit. The
  // modificationChanged link that follows then keeps Save enabled exactly while there are unsaved
  // edits.
  editor->document()->setModified(false);
  connect(editor->document(), &QTextDocument::modificationChanged, saveAction_,
          &QAction::setEnabled);
  connect(editor, &QtfEditor::filesDropped, this, &UWord::DragAndDrop);
  resize(800, 700);
  show();
  editor->setFocus();
}

UWord::~UWord() { OpenWindows().removeAll(this); }

// Makes a new window for the file. When loading fails, the window, already shown and still
// unmodified, is closed and so deleted, and the caller gets null.
UWord* UWord::OpenNew(const QString& path) {
  auto* window = new UWord;
  if (window->Load(path)) return window;
  window->close();
  return nullptr;
}

// Returns a copy of the list, so a window that closes during a loop over the result does not
// change the list being walked.
QList<UWord*> UWord::Windows() { return OpenWindows(); }

// Asks each open window in turn to close. The first one that stays open stops the loop, leaving
// the rest open, and the result is false.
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
  // Builds one action owned by the window. An empty key sequence gives no shortcut, and the
  // command runs on each trigger.
  const auto make = [this](const QIcon& icon, const char* text, const QKeySequence& key,
                           const char* help, std::function<void()> command) {
    auto* action = new QAction(icon, QString::fromLatin1(text), this);
    if (!key.isEmpty()) action->setShortcut(key);
    action->setStatusTip(QString::fromLatin1(help));
    connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return action;
  };
  newAction_ = make(Norv5Img::CtrlNew(), "New", QKeySequence::New, "Open new window",
                    [this] { NewWindow(); });
  openAction_ = make(Norv5Img::CtrlOpen(), "Open..", QKeySequence::Open, "Open existing document",
                     [this] { Open(); });
  saveAction_ = make(Norv5Img::CtrlSave(), "Save", QKeySequence::Save, "Save current document",
                     [this] { Save(); });
  saveAsAction_ = make(Norv5Img::CtrlSaveAs(), "SaveAs", {},
                       "Save current document with a new name", [this] { (void)SaveAs(); });
  printAction_ = make(Norv5Img::CtrlPrint(), "Print..", QKeySequence::Print, "Print document",
                      [this] { Print(); });
  // Save starts disabled; the constructor ties its enabled state to the document's modified flag.
  saveAction_->setEnabled(false);
}

void UWord::MainMenu() {
  // Adds a menu that is filled once now and cleared and refilled each time it is about to show.
  const auto add = [this](const char* title, void (UWord::*fill)(QMenu*)) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title));
    // Rebuilt each time it opens: the recent files and the open windows change.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fill] {
      menu->clear();
      (this->*fill)(menu);
    });
    (this->*fill)(menu);
  };
  add("File", &UWord::FileMenu);
  add("Window", &UWord::WindowMenu);
  add("Help", &UWord::HelpMenu);
}

// Recent files are numbered from 1 in list order, newest first, and choosing one opens it through
// OpenFile. Exit closes only this window, after the save question.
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
  connect(m->addAction(QStringLiteral("Exit")), &QAction::triggered, this,
          [this] { (void)CloseQuery(); });
}

void UWord::WindowMenu(QMenu* m) {
  // Lists every visible main window of the application, not only UWord windows; choosing one
  // raises and activates it.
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
  connect(m->addAction(QStringLiteral("About..")), &QAction::triggered, this, [this] { About(); });
  m->addSeparator();
  QAction* whatsThis = m->addAction(QStringLiteral("What is this ?"));
  whatsThis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
}

void UWord::SetBar() {
  // Clearing first lets SetBar run again without adding the tools twice.
  toolBar->clear();
  MainToolBar(toolBar);
}

void UWord::MainToolBar(QToolBar* bar) {
  bar->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
  auto* gap = new QWidget(bar);
  gap->setFixedWidth(8);
  bar->addWidget(gap);
  bar->addAction(printAction_);
  bar->addSeparator();
  FormatBar(bar);
}

// The editor's own tools: the character styles and the alignment of the paragraph.
void UWord::FormatBar(QToolBar* bar) {
  StyleButtons(bar);
  bar->addSeparator();
  AlignmentButtons(bar);
}

// Each style has three parts: its letter drawn in that style as the icon, a command that sets the
// style in the editor, and a test that reads the style from a character format. The button's
// checked state follows the format at the cursor, so moving into bold text checks B.
void UWord::StyleButtons(QToolBar* bar) {
  struct Style {
    const char* letter;
    void (QFont::*font)(bool);
    std::function<void(bool)> apply;
    std::function<bool(const QTextCharFormat&)> state;
  };
  const Style styles[] = {
      {"B", &QFont::setBold,
       [this](bool on) { editor->setFontWeight(on ? QFont::Bold : QFont::Normal); },
       [](const QTextCharFormat& f) { return f.fontWeight() > QFont::Normal; }},
      {"I", &QFont::setItalic, [this](bool on) { editor->setFontItalic(on); },
       [](const QTextCharFormat& f) { return f.fontItalic(); }},
      {"U", &QFont::setUnderline, [this](bool on) { editor->setFontUnderline(on); },
       [](const QTextCharFormat& f) { return f.fontUnderline(); }},
      {"S", &QFont::setStrikeOut,
       [this](bool on) {
         // QTextEdit has no strike-out setter, so the style is merged in as a format with only
         // that property set, which leaves the other properties as they are.
         QTextCharFormat f;
         f.setFontStrikeOut(on);
         editor->mergeCurrentCharFormat(f);
       },
       [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
  };
  for (const Style& s : styles) {
    QAction* action = bar->addAction(LetterIcon(QString::fromLatin1(s.letter), LetterFont(s.font)),
                                     QString::fromLatin1(s.letter));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, s.apply);
    connect(editor, &QTextEdit::currentCharFormatChanged, action,
            [action, state = s.state](const QTextCharFormat& f) { action->setChecked(state(f)); });
  }
}

void UWord::AlignmentButtons(QToolBar* bar) {
  // The group makes the four buttons exclusive: checking one unchecks the others.
  auto* alignments = new QActionGroup(bar);
  const std::pair<Qt::Alignment, const char*> kinds[] = {{Qt::AlignLeft, "Left"},
                                                         {Qt::AlignHCenter, "Centre"},
                                                         {Qt::AlignRight, "Right"},
                                                         {Qt::AlignJustify, "Justify"}};
  for (const auto& [a, name] : kinds) {
    QAction* action = bar->addAction(AlignmentIcon(a), QString::fromLatin1(name));
    action->setCheckable(true);
    alignments->addAction(action);
    connect(action, &QAction::triggered, this, [this, a = a] { editor->setAlignment(a); });
    // Each button is rechecked on every cursor move from the paragraph's alignment. The bitwise
    // test checks any button whose flag the alignment contains.
    connect(editor, &QTextEdit::cursorPositionChanged, action,
            [this, action, a = a] { action->setChecked(editor->alignment() & a); });
  }
}

// ---- commands

QString UWord::StartFolder() const {
  // File dialogs start in the current file's folder or, for an untitled window, in the tournament
  // folder.
  if (!fileName.isEmpty()) return QFileInfo(fileName).absolutePath();
  return QString::fromStdString(theTournament.tournamentFolder);
}

// On failure the dialog is shown here, and the file name, the title and the recent list stay
// unchanged.
bool UWord::Load(const QString& path) {
  if (!editor->LoadFile(path.toStdString())) {
    Dialogs().Exclamation("Error reading the file " + BoldFileName(path) + "!");
    return false;
  }
  EnterRecent(path);
  fileName = path;
  setWindowTitle(path);
  return true;
}

void UWord::OpenFile(const QString& path) {
  // A window that has a file or unsaved edits is kept as it is, and the file goes into a new
  // window instead. If that load fails, no window is left.
  if (!fileName.isEmpty() || editor->document()->isModified())
    OpenNew(path);
  else
    (void)Load(path);  // told already
}

void UWord::NewWindow() { new UWord; }

void UWord::Open() {
  const std::string path =
      Dialogs().ChooseOpenFile("Open..", StartFolder().toStdString(), kFilePatterns);
  // An empty path from the dialog shows a message and opens nothing.
  if (path.empty()) {
    statusBar()->showMessage(QStringLiteral("Loading aborted."), kStatusMillis);
    return;
  }
  OpenFile(QString::fromStdString(path));
}

// Nothing is written while the document has no unsaved edits, which matches Save's enabled state.
void UWord::Save() {
  if (editor->document()->isModified()) (void)WriteFile();  // told already
}

bool UWord::WriteFile() {
  // An untitled window goes through SaveAs, which sets the name and then calls back here. The
  // modified flag is cleared only after a successful write, and that disables Save again.
  if (fileName.isEmpty()) return SaveAs();
  EnterRecent(fileName);
  if (!editor->SaveFile(fileName.toStdString())) {
    Dialogs().Exclamation("Error saving the file " + BoldFileName(fileName) + "!");
    return false;
  }
  statusBar()->showMessage(QStringLiteral("File %1 was saved.").arg(fileName), kStatusMillis);
  editor->document()->setModified(false);
  return true;
}

bool UWord::SaveAs() {
  const std::string path =
      Dialogs().ChooseSaveFile("SaveAs", StartFolder().toStdString(), kFilePatterns);
  // An empty path returns false and keeps the old name. Otherwise the path gets the qtf extension
  // by default and becomes the window's name and title before the write, even if the write then
  // fails.
  if (path.empty()) return false;
  fileName = QString::fromStdString(WithDefaultExtension(path, "qtf"));
  setWindowTitle(fileName);
  return WriteFile();
}

// The preview is titled with the window title: the path, or DocumentN while the window is
// untitled.
void UWord::Print() { editor->PrintPreview(windowTitle()); }

void UWord::About() {
  Dialogs().Information("[s0;=*4 uWord&][s0;= Built on the cross-platform framework Qt: [^" +
                        std::string(kFrameworkSiteAddress) + "^ " +
                        EscapeQtf(kFrameworkSiteAddress) + "]]");
}

// Returns true to let the window close. That happens at once when nothing is unsaved, after a
// successful save when the answer is 1, and without saving when the answer is 2. Any other answer
// keeps the window open.
bool UWord::AgreeToClose() {
  if (!editor->document()->isModified()) return true;
  const int answer =
      Dialogs().Prompt("uWord", "question", "Do you want to save the changes to the document?",
                       {"Yes", "No", "Cancel"});
  // A save that does not happen keeps the window open with its edits.
  if (answer == 1) return WriteFile();
  return answer == 2;
}

// Asks first, then closes with closeAgreed_ set so closeEvent does not ask again. Returns false
// when the window stays open.
bool UWord::CloseQuery() {
  if (!AgreeToClose()) return false;
  closeAgreed_ = true;
  close();
  return true;
}

void UWord::closeEvent(QCloseEvent* event) {
  // A close that does not come through CloseQuery asks here. The flag is reset either way, so a
  // later close asks again.
  if (closeAgreed_ || AgreeToClose()) {
    OpenWindows().removeAll(this);
    event->accept();
  } else {
    event->ignore();
  }
  closeAgreed_ = false;
}

// Only regular files are opened; folders and missing paths in a drop are skipped. The first file
// can load into this window if it is untitled and unmodified, but that load gives the window a
// name, so any later files go to new windows.
void UWord::DragAndDrop(const QStringList& paths) {
  for (const QString& path : paths)
    if (QFileInfo(path).isFile()) OpenFile(path);
}

void UWord::dragEnterEvent(QDragEnterEvent* event) {
  // A drag is accepted only when it carries local files.
  if (!QtfEditor::LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void UWord::dropEvent(QDropEvent* event) {
  DragAndDrop(QtfEditor::LocalFiles(event->mimeData()));
  event->acceptProposedAction();
}

}  // namespace norv
