#pragma once
// The output tab: the program's viewer, editor and printer of its outputs. A
// plain text editor for text files and reports, a rich-text editor for the QTF
// outputs that covers it while shown, and a tool bar: new, open, save as, print,
// print the selection at a chosen font height, open a document window, and one
// button per output of the current round. The badge makers live here too.
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QIcon;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QToolBar;

namespace norv {

class QtfEditor;
class Tournament;
struct PlayerTable;
struct WrittenFile;

// The output buttons of the tool bar; no button has the value 4.
enum OutputKind {
  kOutputPairing = 0,
  kOutputResult = 1,
  kOutputCrossTable = 2,
  kOutputRankingList = 3,
  kOutputBoardCard = 5,
  kOutputRatingVariation = 6,
  kOutputPlayerCard = 7,
};

class NorvTab4 : public QWidget {
  Q_OBJECT
 public:
  // The outputs of `tournament` and its `players`, which outlive the tab.
  NorvTab4(const Tournament& tournament, PlayerTable& players, QWidget* parent = nullptr);

  // Shows a text file in the text editor, back from the QTF view. The caller
  // selects the tab and sets currentPath to the same path first. A file that
  // cannot be read shows as an empty text.
  void ShowTextFile(const QString& path);
  // The file of an output button, rewritten first for the pairing list and the
  // board cards. False when refused (the pairing list needs a tournament, the
  // results a round whose results are in) or when the rewrite failed (told); the
  // view and currentPath then stay as they were.
  [[nodiscard]] bool ShowOutput(int kind);
  // Empties both views and forgets the path, back in the text view: nothing of
  // a tournament left behind stays to be saved or printed. Changed text is
  // asked about first, and Cancel keeps everything.
  void Clear();
  // Empties the text editor, asking first when its text was changed.
  void ClearText();
  // Before the text shown gives way to another: when it was changed since it
  // was shown or saved, asks to save it (over its file, or under a chosen name
  // when it has none). False when the arbiter cancels or the save fails.
  [[nodiscard]] bool AgreeToReplace();
  // Empties the text editor after asking.
  void NewDocument();
  void OpenDocument();
  // Writes the document shown: the text, or in the QTF view the rich document
  // as QTF. It always writes, edited or not.
  void SaveDocumentAs();
  void OpenQtfWindow();
  // The QTF document in the QTF view; otherwise the file at the current path as
  // it is on disk, a paragraph a line, at the chosen font height.
  void Print();
  // The text selected in the text editor, at the chosen font height.
  void PrintSelection();
  void MakeBadge();
  void MakeLargeBadge();

  bool IsQtfView() const;
  // The font height chosen for printing text; the default for a value that is no number.
  double FontHeight() const;

  QToolBar* bar = nullptr;
  QPlainTextEdit* editor = nullptr;
  QtfEditor* editorQTF = nullptr;
  QComboBox* fontHeight = nullptr;
  QLineEdit* pathField = nullptr;
  // The file on display; the save and the print use it.
  QString currentPath;

 protected:
  bool event(QEvent* event) override;

 private:
  void MainBar(QToolBar* bar);
  QAction* AddButton(QToolBar* bar, const QIcon& icon, const char* label, const char* name,
                     const char* help, void (NorvTab4::*command)(),
                     QKeyCombination key = QKeyCombination(Qt::Key_unknown));
  void FontHeightBox(QToolBar* bar);
  void OutputButtons(QToolBar* bar);
  // Writes the text view or the QTF view over the current path; false after
  // its message when the write fails.
  [[nodiscard]] bool SaveDocument(bool qtf);
  // Asks for a name and writes the view there; false when cancelled or failed.
  [[nodiscard]] bool SaveViewAs(bool qtf);
  [[nodiscard]] bool AgreeToDrop(bool qtf);
  void ShowQtfView(bool shown);
  void OpenBadges(const WrittenFile& badges);
  QStackedWidget* views_ = nullptr;
  const Tournament& tournament_;
  PlayerTable& players_;
};

}  // namespace norv
