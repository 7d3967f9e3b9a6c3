#pragma once
// The rich-text editor's standard tool bar of a document window: font face and
// height, bold, italic, underline, strikeout, text and background colour,
// alignment, outdent and indent, bullets and numbering, table insertion. Each
// tool acts on the editor's selection (or what is typed next) and shows the
// format at the cursor. Its labels and tips follow the language.
#include <QObject>

class QComboBox;
class QFontComboBox;
class QMenu;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace norv {

class QtfEditBar : public QObject {
  Q_OBJECT
 public:
  // The most columns and rows a new table may be given.
  static constexpr int kMaxTableColumns = 20;
  static constexpr int kMaxTableRows = 100;

  QtfEditBar(QTextEdit* editor, QObject* parent);

  // Adds the tools to the bar, named for the tests by their job ("fontFace",
  // "bold", "textColour", "indent", "bullets", "insertTable", ...).
  void AddTo(QToolBar* bar);
  // Asks for the number of columns and rows and inserts the table.
  void InsertTableAsked();

 private:
  void FontBoxes(QToolBar* bar);
  QComboBox* HeightBox(QToolBar* bar);
  // The face box's width: the names of the faces QTF codes give, whole.
  static int WidthForFaces(QFontComboBox* face);
  void ShowFont(QFontComboBox* face, QComboBox* height, const QTextCharFormat& f);
  void StyleButtons(QToolBar* bar);
  void ColourButtons(QToolBar* bar);
  QToolButton* ColourButton(QToolBar* bar, const char* name, bool paper);
  void FillColourMenu(QMenu* menu, bool paper);
  void ChooseOtherColour(bool paper);
  void ApplyColour(const QColor& colour, bool paper);
  void AlignmentButtons(QToolBar* bar);
  void ParagraphButtons(QToolBar* bar);
  void ListButton(QToolBar* bar, bool numbered);
  void TableButton(QToolBar* bar);
  // Merges into the selection or what is typed next, and gives the editor the keys back.
  void Merge(const QTextCharFormat& format);

  QTextEdit* editor_;
};

}  // namespace norv
