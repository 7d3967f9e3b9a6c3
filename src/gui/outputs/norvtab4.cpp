/*
 * Builds the output tab: a tool bar above a stacked widget that shows either the plain text editor
 * or the QTF editor. Every tool bar action runs its command under a busy cursor. An output button
 * looks up its kind in kOutputButtons, rewrites the pairing list or the board cards first, and
 * then shows the file in the view that suits it. currentPath, pathField and the documents'
 * modified flags change together: showing, saving and clearing set them, and each step that would
 * replace the shown text asks first through AgreeToReplace. Printing turns the text into QTF and
 * shows it as a document preview.
 */
#include "gui/outputs/norvtab4.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/tournament.h"
#include "core/tournamentstate.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/savechanges.h"
#include "gui/outputs/uword.h"
#include "gui/toolkit/busycursor.h"
#include "gui/toolkit/fontdisplay.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtr.h"
#include "outputs/badges.h"
#include "outputs/textprint.h"
#include "outputs/tournamentroundoutputs.h"

namespace norv {

namespace {

// The text print's page, in dots.
const QSizeF kTextPage(4500, 6300);
// The bounds of the font height list: 7 to 70 gives 64 entries.
constexpr int kLowestFontHeight = 7;
constexpr int kHighestFontHeight = 70;

struct OutputButton {
  int kind;
  const char* label;
  QIcon (*icon)();
  const char* file;    // with the current round between name and extension when perRound
  const char* suffix;  // of a file named per round
  // True for an output shown in the QTF editor, false for one shown in the plain text editor.
  bool qtf;
};

// The order of this table is the order of the output buttons on the bar.
const OutputButton kOutputButtons[] = {
    {kOutputPairing, "Pairing", &Norv5Img::pairing, "pairs", ".qtf", true},
    {kOutputResult, "Result", &Norv5Img::result, "result", ".txt", false},
    {kOutputCrossTable, "Cross Table", &Norv5Img::crosstable, "crosstbl.txt", nullptr, false},
    {kOutputRankingList, "Ranking List", &Norv5Img::rlist, "tblscore.qtf", nullptr, true},
    {kOutputBoardCard, "Board Card", &Norv5Img::bcard, "boardcrd.qtf", nullptr, true},
    {kOutputRatingVariation, "Rating Variation", &Norv5Img::elovar, "elovar.txt", nullptr, false},
    {kOutputPlayerCard, "Player Card", &Norv5Img::pcard, "playercd.txt", nullptr, false},
};

// A kind with no entry, such as 4, gives null.
const OutputButton* FindOutput(int kind) {
  for (const OutputButton& b : kOutputButtons)
    if (b.kind == kind) return &b;
  return nullptr;
}

// A per-round entry puts the round between the name and the suffix: Pairing in round 3 gives
// "pairs3.qtf". An entry without a suffix uses its file name as it is.
std::string OutputFileName(const OutputButton& b, int currentRound) {
  if (!b.suffix) return b.file;
  return b.file + std::to_string(currentRound) + b.suffix;
}

std::string FilePatterns() { return Tr("text files") + " (*.*);;All files (*)"; }

// The report of the text print: one QTF paragraph after the other.
std::string TextReport(const std::vector<std::string>& paragraphs) {
  std::string qtf;
  // Paragraphs are joined with "]&" and the last one is closed with "]": {"a", "b"} gives "a]&b]",
  // and an empty list gives an empty string.
  for (size_t i = 0; i < paragraphs.size(); ++i) qtf += (i > 0 ? "]&" : "") + paragraphs[i];
  if (!paragraphs.empty()) qtf += "]";
  return qtf;
}

bool IsNewKey(const QKeyEvent* key) {
  // Only Ctrl+N exactly matches; Ctrl+Shift+N does not.
  return key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_N);
}

}  // namespace

// The text editor is added first, so it is the stacked widget's first page and the view shown at
// the start.
NorvTab4::NorvTab4(const Tournament& tournament, PlayerTable& players, QWidget* parent)
    : QWidget(parent), tournament_(tournament), players_(players) {
  editor = new QPlainTextEdit(this);
  editor->setObjectName(QStringLiteral("editor"));
  editor->setFont(FontListDisplay().Font());
  editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  editorQTF = new QtfEditor(kQtfOutputPage, this);
  editorQTF->setObjectName(QStringLiteral("editorQTF"));
  views_ = new QStackedWidget(this);
  views_->addWidget(editor);
  views_->addWidget(editorQTF);
  bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("bar"));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  MainBar(bar);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(views_, 1);
}

// Each command runs under a BusyCursor. A shortcut is set only when a key is given; the default
// Key_unknown skips it.
QAction* NorvTab4::AddButton(QToolBar* b, const QIcon& icon, const char* label, const char* name,
                             const char* help, void (NorvTab4::*command)(), QKeyCombination key) {
  QAction* action = b->addAction(icon, QtrLabel(label));
  action->setObjectName(QString::fromLatin1(name));
  if (help) action->setStatusTip(Qtr(help));
  connect(action, &QAction::triggered, this, [this, command] {
    const BusyCursor busy;
    (this->*command)();
  });
  if (key.key() != Qt::Key_unknown) {
    // The key works while the tab has the focus; Ctrl+N see event().
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The action is added to the tab as well as to the bar, so that its widget-with-children
    // context is this tab and its children.
    addAction(action);
  }
  return action;
}

void NorvTab4::MainBar(QToolBar* b) {
  AddButton(b, Norv5Img::CtrlNew(), "New", "NewDocument", "Create new document",
            &NorvTab4::NewDocument, Qt::CTRL | Qt::Key_N);
  AddButton(b, Norv5Img::rtf(), "Open new QTF window", "OpenQtfWindow", nullptr,
            &NorvTab4::OpenQtfWindow);
  AddButton(b, Norv5Img::CtrlOpen(), "Open existing document", "OpenDocument", nullptr,
            &NorvTab4::OpenDocument);
  AddButton(b, Norv5Img::CtrlSaveAs(), "SaveAs", "SaveDocumentAs",
            "Save current document with a new name", &NorvTab4::SaveDocumentAs);
  b->addSeparator();
  AddButton(b, Norv5Img::CtrlPrint(), "Print..", "Print", "Print document", &NorvTab4::Print,
            Qt::CTRL | Qt::Key_P);
  // The height box sits between Print and Print selected text, and both print commands read it
  // through FontHeight.
  FontHeightBox(b);
  AddButton(b, Norv5Img::printsel(), "Print selected text", "PrintSelection", "Print selected text",
            &NorvTab4::PrintSelection);
  b->addSeparator();
  pathField = new QLineEdit(b);
  pathField->setObjectName(QStringLiteral("pathField"));
  pathField->setReadOnly(true);
  pathField->setFixedWidth(100);
  b->addWidget(pathField);
  b->addSeparator();
  OutputButtons(b);
}

void NorvTab4::FontHeightBox(QToolBar* b) {
  fontHeight = new QComboBox(b);
  fontHeight->setObjectName(QStringLiteral("fontHeight"));
  // It is editable, so a height outside 7 to 70 or a fraction can be typed; FontHeight falls back
  // to the default when the text is no number.
  fontHeight->setEditable(true);
  for (int h = kLowestFontHeight; h <= kHighestFontHeight; ++h)
    fontHeight->addItem(QString::number(h));
  fontHeight->setCurrentText(QString::number(kDefaultPrintFontHeight));
  fontHeight->setFixedWidth(50);
  b->addWidget(fontHeight);
}

void NorvTab4::OutputButtons(QToolBar* b) {
  for (const OutputButton& o : kOutputButtons) {
    QAction* action = b->addAction(o.icon(), QtrLabel(o.label));
    // All output buttons share this object name; the "kind" property tells them apart.
    action->setObjectName(QStringLiteral("ShowOutput"));
    action->setProperty("kind", o.kind);
    connect(action, &QAction::triggered, this, [this, kind = o.kind] {
      const BusyCursor busy;   // the ranking list of 999 players takes a while
      (void)ShowOutput(kind);  // a refusal or a failed write is told; the view stays
    });
  }
}

bool NorvTab4::event(QEvent* e) {
  // The tab's own Ctrl+N goes before the main menu's while the focus is inside.
  const bool key = e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress;
  // Accepting the ShortcutOverride makes Qt deliver Ctrl+N to this tab as a key press instead of
  // firing a shortcut. Only the KeyPress then calls NewDocument, so it runs once.
  if (key && IsNewKey(static_cast<QKeyEvent*>(e))) {
    e->accept();
    if (e->type() == QEvent::KeyPress) NewDocument();
    return true;
  }
  return QWidget::event(e);
}

bool NorvTab4::IsQtfView() const { return views_->currentWidget() == editorQTF; }

void NorvTab4::ShowQtfView(bool shown) {
  // The cast gives the two branches of the conditional a common type.
  views_->setCurrentWidget(shown ? static_cast<QWidget*>(editorQTF) : editor);
}

double NorvTab4::FontHeight() const {
  bool ok = false;
  const double value = fontHeight->currentText().toDouble(&ok);
  // For example, "12.5" gives 12.5, while "abc" or an empty text gives kDefaultPrintFontHeight.
  return ok ? value : kDefaultPrintFontHeight;
}

void NorvTab4::ShowTextFile(const QString& path) {
  ShowQtfView(false);
  std::string text;
  // A failed read shows an empty text rather than whatever was partly read.
  if (!ReadWholeFile(path.toStdString(), text, FileKind::Document).done) text.clear();
  // Beyond what the view lays out in time a text is refused, as a rich text is.
  if (!TextFitsViews(text)) {
    text.clear();
    Dialogs().Exclamation(Tr(kQtfTooLargeText));
  }
  editor->setPlainText(QString::fromStdString(text));
  pathField->setText(path);
  // The flag is cleared after setPlainText, so loading does not count as an edit that
  // AgreeToReplace would ask about.
  editor->document()->setModified(false);
  editor->setFocus();
}

bool NorvTab4::ShowOutput(int kind) {
  const OutputButton* output = FindOutput(kind);
  if (!output) return false;
  const Tournament& t = tournament_;
  // The pairing list is refused unless the tournament is defined.
  if (kind == kOutputPairing && !t.isDefined)
    return Refuse("Option available with a running tournament");
  // The round's results file is written when its results are in: until then there
  // is nothing to show, or only what a deleted round left.
  if (kind == kOutputResult && StateOf(t) == TournamentState::WaitingResults) {
    Dialogs().Information(TrFormat("Round %d has no results yet", t.currentRound));
    return false;
  }
  // The question comes before any rewrite, so Cancel leaves the files, the view and the path
  // untouched.
  if (!AgreeToReplace()) return false;
  const QString path =
      QString::fromStdString(t.tournamentFolder + OutputFileName(*output, t.currentRound));
  // A file that could not be written is not shown: an earlier one would pass for now.
  // The path stays the shown one's, so that Print takes what the view shows.
  if (kind == kOutputPairing && !Show(WritePairingList(t, players_, t.currentRound))) return false;
  if (kind == kOutputBoardCard && !Show(WriteBoardCards(t, players_, t.currentRound))) return false;
  // currentPath changes only after every check and write has passed, so a refusal keeps the old
  // path.
  currentPath = path;
  if (!output->qtf) {
    ShowTextFile(currentPath);
    return true;
  }
  pathField->setText(currentPath);
  // A QTF file that cannot be loaded shows as an empty document.
  if (!editorQTF->LoadFile(currentPath.toStdString())) editorQTF->SetQtf("");
  ShowQtfView(true);
  editor->document()->setModified(false);
  return true;
}

void NorvTab4::Clear() {
  // Cancel returns before anything is emptied.
  if (!AgreeToReplace()) return;
  ShowQtfView(false);
  editor->clear();
  editor->document()->setModified(false);
  editorQTF->SetQtf("");
  currentPath.clear();
  pathField->clear();
}

void NorvTab4::ClearText() {
  // Under the QTF view the text was settled when that view took its place.
  if (IsQtfView() || AgreeToDrop(false)) editor->clear();
}

bool NorvTab4::AgreeToReplace() { return AgreeToDrop(IsQtfView()); }

bool NorvTab4::AgreeToDrop(bool qtf) {
  // Only the given view's document is asked about.
  const QTextDocument* document = qtf ? editorQTF->document() : editor->document();
  if (!document->isModified()) return true;
  switch (AskToSaveChanges("Norv", QuestionLanguage::Translated)) {
    case SaveChanges::Save:
      // Save writes over currentPath, or goes through Save As when there is no path; a failed or
      // cancelled save returns false, so the caller keeps the text. Editing a text that was never
      // saved and then choosing Save opens the Save As dialog.
      return currentPath.isEmpty() ? SaveViewAs(qtf) : SaveDocument(qtf);
    case SaveChanges::Discard:
      return true;
    case SaveChanges::Cancel:
      break;
  }
  return false;
}

void NorvTab4::NewDocument() {
  // Asks every time, modified or not, and clears only the text editor: the path and the QTF editor
  // stay as they were.
  if (Dialogs().YesNo(Tr("The current data will be lost.&Do you want to continue?")))
    editor->clear();
}

void NorvTab4::OpenDocument() {
  if (!AgreeToReplace()) return;
  const std::string path = Dialogs().ChooseOpenFile(Tr("Open existing document"),
                                                    tournament_.tournamentFolder, FilePatterns());
  // An empty path leaves everything as it was.
  if (path.empty()) return;
  currentPath = QString::fromStdString(path);
  ShowTextFile(currentPath);
}

void NorvTab4::SaveDocumentAs() {
  (void)SaveViewAs(IsQtfView());  // Cancel changes nothing; a failed write is told
}

bool NorvTab4::SaveViewAs(bool qtf) {
  const std::string path =
      Dialogs().ChooseSaveFile(Tr("SaveAs"), tournament_.tournamentFolder, FilePatterns());
  if (path.empty()) return false;
  // The extension passed is "qtf" for the QTF view and "txt" for the text view.
  currentPath = QString::fromStdString(WithDefaultExtension(path, qtf ? "qtf" : "txt"));
  return SaveDocument(qtf);
}

bool NorvTab4::SaveDocument(bool qtf) {
  const std::string path = currentPath.toStdString();
  const bool saved = qtf ? editorQTF->SaveFile(path, tournament_.readers)
                         : WriteFileAtomic(path, editor->toPlainText().toStdString(),
                                           Durability::Data, tournament_.readers)
                               .done;
  // A failed write leaves the path field and both modified flags as they were, so the text still
  // counts as unsaved.
  if (!saved) {
    Dialogs().Exclamation(Tr("Error saving the file: ") + EscapeQtf(path));
    return false;
  }
  pathField->setText(currentPath);
  // Both editors' flags are cleared after a successful write, whichever view was written.
  editor->document()->setModified(false);
  editorQTF->document()->setModified(false);
  return true;
}

void NorvTab4::OpenQtfWindow() { new UWord(tournament_); }

void NorvTab4::Print() {
  if (IsQtfView()) {
    editorQTF->PrintPreview(Qtr("Report"));
    return;
  }
  // The file as it is on disk, not the text in the editor.
  std::string text;
  if (!ReadWholeFile(currentPath.toStdString(), text, FileKind::Document).done) text.clear();
  // Each line of the file becomes a paragraph at the print height derived from the chosen font
  // height.
  const std::string qtf = TextReport(PrintFileParagraphs(text, PrintTextHeight(FontHeight())));
  // A report that is too large is refused with a message before any preview is built.
  if (!QtfFitsViews(qtf)) return Dialogs().Exclamation(Tr(kQtfTooLargeText));
  DocumentPrint::ShowPreview(*QtfDocument(qtf), kTextPage, Qtr("Report"), this);
}

void NorvTab4::PrintSelection() {
  QString selection = editor->textCursor().selectedText();
  // QTextCursor::selectedText marks line breaks with U+2029, so turning them into '\n' keeps the
  // selected lines apart.
  selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  const std::string qtf = PrintSelectionQtf(selection.toStdString(), PrintTextHeight(FontHeight()));
  if (!QtfFitsViews(qtf)) return Dialogs().Exclamation(Tr(kQtfTooLargeText));
  DocumentPrint::ShowPreview(*QtfDocument(qtf), kTextPage, Qtr("Report"), this);
}

void NorvTab4::OpenBadges(const WrittenFile& badges) {
  // A thousand badges take a while to read: the window shows how far it came.
  if (Show(badges.outcome)) UWord::OpenNew(tournament_, QString::fromStdString(badges.path), true);
}

void NorvTab4::MakeBadge() {
  // CheckBadges must pass before any badge is written; the two badge makers differ only in their
  // writer.
  if (Show(CheckBadges(tournament_))) OpenBadges(WriteSmallBadges(tournament_, players_));
}

void NorvTab4::MakeLargeBadge() {
  if (Show(CheckBadges(tournament_))) OpenBadges(WriteLargeBadges(tournament_, players_));
}

}  // namespace norv
