/*
 * The editing tool bar of a QTextEdit: AddTo puts font face and height boxes, style toggles,
 * colour menus, alignment, indent, list and table buttons on a QToolBar. Each tool either merges a
 * QTextCharFormat holding only the property it changes, or calls a paragraph helper on a copy of
 * the editor's cursor, and then gives the editor focus again. In the other direction, the editor's
 * currentCharFormatChanged and cursorPositionChanged signals and the document's contentsChanged
 * signal let each tool show the format at the cursor. The editor pointer is the only state the
 * tools share.
 */
#include "gui/outputs/qtfeditbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "gui/outputs/editbaricons.h"
#include "gui/outputs/qtfedits.h"
#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// Around the text of an editable box: its line edit's margins and caret.
constexpr int kEditTextMargins = 6;
// The heights offered, in points; any other can be typed.
constexpr double kHeights[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72};

// Hands the one-character palette code to the QTF colour reader; the read position starts at 0 and
// is then dropped.
QColor PaletteColour(char code) {
  size_t pos = 0;
  return ReadQtfColor(std::string(1, code), pos);
}

// A height as the box shows it, in the language's numbers: to a tenth of a
// point, without trailing zeros.
QString HeightText(double points) { return QLocale().toString(std::round(points * 10) / 10); }

// The object name lets a tool be found on the bar by its job.
QAction* Tool(QToolBar* bar, const QIcon& icon, const QString& text, const char* name) {
  QAction* action = bar->addAction(icon, text);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The size of a new table, as the person chooses it; false when cancelled.
bool AskTableSize(QWidget* parent, int& rows, int& columns) {
  // The dialog lives on the stack; the spin boxes, buttons and layout are its children, so they go
  // when it does.
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("insertTableDialog"));
  dialog.setWindowTitle(Qtr("Insert table"));
  // Each box allows 1 up to the given most and starts at the caller's value; the columns box, for
  // example, allows 1..20 and starts at 2.
  const auto box = [&dialog](const char* name, int most, int value) {
    auto* spin = new QSpinBox(&dialog);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(1, most);
    spin->setValue(value);
    return spin;
  };
  QSpinBox* across = box("columns", QtfEditBar::kMaxTableColumns, columns);
  QSpinBox* down = box("rows", QtfEditBar::kMaxTableRows, rows);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  form->addRow(QtrLabel("Columns"), across);
  form->addRow(QtrLabel("Rows"), down);
  form->addRow(buttons);
  // On cancel, rows and columns keep the values they came in with.
  if (dialog.exec() != QDialog::Accepted) return false;
  rows = down->value();
  columns = across->value();
  return true;
}

}  // namespace

// Builds nothing yet; the tools are made by AddTo.
QtfEditBar::QtfEditBar(QTextEdit* editor, QObject* parent) : QObject(parent), editor_(editor) {}

// The tools appear on the bar, left to right, in this order.
void QtfEditBar::AddTo(QToolBar* bar) {
  FontBoxes(bar);
  bar->addSeparator();
  StyleButtons(bar);
  ColourButtons(bar);
  bar->addSeparator();
  AlignmentButtons(bar);
  bar->addSeparator();
  ParagraphButtons(bar);
  bar->addSeparator();
  TableButton(bar);
}

void QtfEditBar::Merge(const QTextCharFormat& format) {
  editor_->mergeCurrentCharFormat(format);
  editor_->setFocus();
}

// ---- font

void QtfEditBar::FontBoxes(QToolBar* bar) {
  auto* face = new QFontComboBox(bar);
  face->setObjectName(QStringLiteral("fontFace"));
  face->setToolTip(Qtr("Font"));
  // The list opens wider; the box holds whole the names of the faces QTF codes
  // give, as this system calls them.
  face->view()->setMinimumWidth(face->fontMetrics().averageCharWidth() * 32);
  face->setFixedWidth(WidthForFaces(face));
  bar->addWidget(face);
  // textActivated comes only from the person's choice, so the box following the cursor in ShowFont
  // never applies a face.
  connect(face, &QFontComboBox::textActivated, this, [this](const QString& family) {
    QTextCharFormat f;
    f.setFontFamilies(QtfFaceFamilies(family));
    Merge(f);
  });
  QComboBox* height = HeightBox(bar);
  // The face box is the connection's context, so this updating stops once the box is destroyed.
  connect(editor_, &QTextEdit::currentCharFormatChanged, face,
          [this, face, height](const QTextCharFormat& f) { ShowFont(face, height, f); });
  // Shows the format at the cursor straight away; this also replaces the face that WidthForFaces
  // left selected.
  ShowFont(face, height, editor_->currentCharFormat());
}

int QtfEditBar::WidthForFaces(QFontComboBox* face) {
  // Starts from twelve average characters, so the box stays at least that wide even if every
  // measured name is shorter.
  int widest = face->fontMetrics().averageCharWidth() * 12;
  for (const auto* faces : {kQtfSansFace, kQtfSerifFace, kQtfMonoFace}) {
    // Only the first name of each face list is measured, as the box displays it; as a side effect,
    // the box's current font is changed.
    face->setCurrentFont(QFont(QString::fromLatin1(faces[0])));
    widest = std::max(widest, face->fontMetrics().horizontalAdvance(face->currentText()));
  }
  QStyleOptionComboBox option;
  option.initFrom(face);
  option.editable = true;
  // The text of an editable box has the margins of its line edit besides.
  const QSize text(widest + kEditTextMargins, face->fontMetrics().height());
  // The style adds the frame, the arrow and its own padding around the text size.
  return face->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, face).width();
}

void QtfEditBar::ShowFont(QFontComboBox* face, QComboBox* height, const QTextCharFormat& f) {
  // The document's default font stands in for whatever the format leaves unset: a family when it
  // names none, a size when it has no point size.
  const QFont standard = editor_->document()->defaultFont();
  const QStringList families = f.fontFamilies().toStringList();
  // Keeps both boxes' signals quiet while they are set to follow the cursor.
  const QSignalBlocker still(face), stillHeight(height);
  face->setCurrentFont(QFont(families.isEmpty() ? standard.family() : families[0]));
  face->lineEdit()->setCursorPosition(0);  // the name's start, when the box is narrower
  // With no point size in the format and a 10-point default, the box shows 10; a size of 10.25
  // rounds to 10.3.
  height->setEditText(HeightText(
      f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : standard.pointSizeF()));
}

QComboBox* QtfEditBar::HeightBox(QToolBar* bar) {
  auto* height = new QComboBox(bar);
  height->setObjectName(QStringLiteral("fontHeight"));
  height->setToolTip(Qtr("Font height"));
  height->setEditable(true);
  for (double h : kHeights) height->addItem(HeightText(h));
  // Typing is limited to 1 up to the largest QTF measure in points, with one decimal.
  height->setValidator(new QDoubleValidator(1, QtfDotsToPoints(kQtfLargestMeasure), 1, height));
  height->setEditText(HeightText(editor_->document()->defaultFont().pointSizeF()));
  // Room for four digits plus 30 pixels for the arrow and frame.
  height->setFixedWidth(height->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
  bar->addWidget(height);
  const auto apply = [this, height] {
    bool ok = false;
    // Parsed with the current locale, so it matches what HeightText wrote; text that doesn't
    // parse, and zero or less, changes nothing.
    const double points = QLocale().toDouble(height->currentText(), &ok);
    if (!ok || points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    Merge(f);
  };
  // A height chosen from the list and one typed and confirmed with Enter take the same path.
  connect(height, &QComboBox::textActivated, this, apply);
  connect(height->lineEdit(), &QLineEdit::returnPressed, this, apply);
  return height;
}

// ---- character styles and colours

void QtfEditBar::StyleButtons(QToolBar* bar) {
  // font draws the icon's letter in its own style; set writes the on or off state into a format,
  // and state reads it back to check the button.
  struct Style {
    const char* letter;
    QString text;
    const char* name;
    void (QFont::*font)(bool);
    std::function<void(QTextCharFormat&, bool)> set;
    std::function<bool(const QTextCharFormat&)> state;
  };
  // Bold counts as on for any weight above Normal, so a semibold format checks the button too.
  const Style styles[] = {
      {"B", Qtr("Bold"), "bold", &QFont::setBold,
       [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); },
       [](const QTextCharFormat& f) { return f.fontWeight() > QFont::Normal; }},
      {"I", Qtr("Italic"), "italic", &QFont::setItalic,
       [](QTextCharFormat& f, bool on) { f.setFontItalic(on); },
       [](const QTextCharFormat& f) { return f.fontItalic(); }},
      {"U", Qtr("Underline"), "underline", &QFont::setUnderline,
       [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); },
       [](const QTextCharFormat& f) { return f.fontUnderline(); }},
      {"S", Qtr("Strikeout"), "strikeout", &QFont::setStrikeOut,
       [](QTextCharFormat& f, bool on) { f.setFontStrikeOut(on); },
       [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
  };
  for (const Style& s : styles) {
    QAction* action =
        Tool(bar, LetterIcon(QString::fromLatin1(s.letter), SmallFont(13, s.font)), s.text, s.name);
    action->setCheckable(true);
    // The merged format carries only this one property, so the rest of the selection's formatting
    // stays as it is.
    connect(action, &QAction::triggered, this, [this, set = s.set](bool on) {
      QTextCharFormat f;
      set(f, on);
      Merge(f);
    });
    // Following the cursor, each button is checked exactly when its property is on in the current
    // format.
    connect(editor_, &QTextEdit::currentCharFormatChanged, action,
            [action, state = s.state](const QTextCharFormat& f) { action->setChecked(state(f)); });
  }
}

void QtfEditBar::ColourButtons(QToolBar* bar) {
  ColourButton(bar, "textColour", false)->setToolTip(Qtr("Text colour"));
  ColourButton(bar, "backgroundColour", true)->setToolTip(Qtr("Background colour"));
}

QToolButton* QtfEditBar::ColourButton(QToolBar* bar, const char* name, bool paper) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  // The icon's colour is fixed, red for text and yellow for background; it does not show the last
  // colour chosen.
  button->setIcon(ColourToolIcon(paper ? QColor(Qt::yellow) : QColor(Qt::red), paper));
  // A click opens the menu at once; the button itself does nothing.
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  FillColourMenu(menu, paper);
  button->setMenu(menu);
  bar->addWidget(button);
  return button;
}

// The palette; "None" for the background; any other colour through the colour dialog.
void QtfEditBar::FillColourMenu(QMenu* menu, bool paper) {
  // Only the background menu offers None, handled by ClearBackground, because merging a format can
  // set a background but cannot remove one.
  if (paper) {
    QAction* none = menu->addAction(SwatchIcon(QColor()), Qtr("None"));
    connect(none, &QAction::triggered, this, [this] {
      ClearBackground(*editor_);
      editor_->setFocus();
    });
  }
  // The colours QTF names by a digit.
  const std::pair<char, QString> palette[] = {{'0', Qtr("Black")},      {'1', Qtr("Light gray")},
                                              {'2', Qtr("White")},      {'3', Qtr("Red")},
                                              {'4', Qtr("Green")},      {'5', Qtr("Blue")},
                                              {'6', Qtr("Light red")},  {'7', Qtr("White gray")},
                                              {'8', Qtr("Light cyan")}, {'9', Qtr("Yellow")}};
  for (const auto& [code, name] : palette) {
    // Each colour is read once, when the menu is built, and captured by value in its action.
    const QColor colour = PaletteColour(code);
    QAction* entry = menu->addAction(SwatchIcon(colour), name);
    entry->setData(colour);
    connect(entry, &QAction::triggered, this,
            [this, colour, paper] { ApplyColour(colour, paper); });
  }
  menu->addSeparator();
  connect(menu->addAction(Qtr("Other colour...")), &QAction::triggered, this,
          [this, paper] { ChooseOtherColour(paper); });
}

void QtfEditBar::ChooseOtherColour(bool paper) {
  const QTextCharFormat f = editor_->currentCharFormat();
  // Starts the dialog at the current colour; when the format sets no brush, the default brush's
  // colour is black.
  const QColor now = (paper ? f.background() : f.foreground()).color();
  const QColor chosen = QColorDialog::getColor(now, editor_->window());
  // A cancelled dialog returns an invalid colour, which leaves the text unchanged.
  if (chosen.isValid()) ApplyColour(chosen, paper);
}

void QtfEditBar::ApplyColour(const QColor& colour, bool paper) {
  QTextCharFormat f;
  if (paper)
    f.setBackground(colour);
  else
    f.setForeground(colour);
  Merge(f);
}

// ---- paragraphs

void QtfEditBar::AlignmentButtons(QToolBar* bar) {
  // The group is exclusive, so at most one alignment is checked at a time.
  auto* alignments = new QActionGroup(bar);
  struct Kind {
    Qt::Alignment alignment;
    QString text;
    const char* name;
  };
  const Kind kinds[] = {{Qt::AlignLeft, Qtr("Align left"), "alignLeft"},
                        {Qt::AlignHCenter, Qtr("Centre"), "alignCentre"},
                        {Qt::AlignRight, Qtr("Align right"), "alignRight"},
                        {Qt::AlignJustify, Qtr("Justify"), "alignJustify"}};
  for (const Kind& k : kinds) {
    QAction* action = Tool(bar, AlignmentIcon(k.alignment), k.text, k.name);
    action->setCheckable(true);
    alignments->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, a = k.alignment] { editor_->setAlignment(a); });
    // Checked when the paragraph's alignment contains this flag; a centred paragraph
    // (AlignHCenter) checks only Centre.
    connect(editor_, &QTextEdit::cursorPositionChanged, action,
            [this, action, a = k.alignment] { action->setChecked(editor_->alignment() & a); });
  }
}

void QtfEditBar::ParagraphButtons(QToolBar* bar) {
  // false moves a step out (-1) and true a step in (+1); Outdent comes first on the bar.
  const std::pair<bool, QString> moves[] = {{false, Qtr("Outdent")}, {true, Qtr("Indent")}};
  for (const auto& [in, text] : moves) {
    QAction* action = Tool(bar, IndentIcon(in), text, in ? "indent" : "outdent");
    connect(action, &QAction::triggered, this, [this, in = in] {
      // The helper works on a copy of the editor's cursor and acts on every paragraph the
      // selection touches.
      IndentParagraphs(editor_->textCursor(), in ? 1 : -1);
      editor_->setFocus();
    });
  }
  ListButton(bar, false);
  ListButton(bar, true);
}

void QtfEditBar::ListButton(QToolBar* bar, bool numbered) {
  // Numbering means a decimal list; bullets mean a disc list.
  const QTextListFormat::Style style =
      numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
  QAction* action = Tool(bar, ListIcon(numbered), numbered ? Qtr("Numbering") : Qtr("Bullets"),
                         numbered ? "numbering" : "bullets");
  action->setCheckable(true);
  connect(action, &QAction::triggered, this, [this, style] {
    ToggleList(editor_->textCursor(), style);
    editor_->setFocus();
  });
  const auto follow = [this, action, style] {
    const QTextList* list = editor_->textCursor().currentList();
    // Checked only when the cursor's list has this style, so in a decimal list the bullets button
    // is off.
    action->setChecked(list && list->format().style() == style);
  };
  connect(editor_, &QTextEdit::cursorPositionChanged, action, follow);
  // Toggling a list can leave the cursor where it was, so content changes also update the check.
  connect(editor_->document(), &QTextDocument::contentsChanged, action, follow);
}

// ---- tables

void QtfEditBar::TableButton(QToolBar* bar) {
  connect(Tool(bar, TableIcon(), Qtr("Insert table"), "insertTable"), &QAction::triggered, this,
          &QtfEditBar::InsertTableAsked);
}

void QtfEditBar::InsertTableAsked() {
  // The dialog opens at two by two.
  int rows = 2, columns = 2;
  if (!AskTableSize(editor_->window(), rows, columns)) return;
  QTextCursor cursor = editor_->textCursor();
  // InsertTable moves the cursor to the first cell; setting it on the editor shows the caret
  // there.
  InsertTable(cursor, rows, columns);
  editor_->setTextCursor(cursor);
  editor_->setFocus();
}

}  // namespace norv
