/*
 * Converts between grades and Elo in a small dialog of two rows. Each row pairs an editable number
 * field with a read-only result field. Any change to a typed field rewrites its result field at
 * once through EcfGrades' text conversions. The four fields share one minimum width, measured from
 * the longest converted value.
 */
#include "gui/federations/ecf/ecfconversion.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <string>

#include "federations/ecf/ecfgrades.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/screenfit.h"

namespace norv {

namespace {

// With `result` set, the field is read-only and gets no validator. Otherwise a QIntValidator
// limits typing to integers from -kLimit to kLimit.
QLineEdit* NumberField(QWidget* parent, const char* name, bool result) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // Wide enough for the longest number either row shows, however long the
  // labels beside it read in the language.
  static const QString widest =
      QString::fromStdString(EcfGrades::GradeToEloText(std::to_string(-EcfGrades::kLimit)));
  // The frame width counts twice because the frame runs on both the left and the right of the
  // text.
  const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  // Minimum width is the pixel advance of the widest text plus one space, plus both frames, plus 4
  // pixels of slack.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widest + QLatin1Char(' ')) + frame +
                        4);
  edit->setReadOnly(result);
  // The validator is parented to the field, so it goes when the field goes. Intermediate text such
  // as a lone minus sign still reaches textChanged, so the conversions can receive partial input
  // while the user types.
  if (!result) edit->setValidator(new QIntValidator(-EcfGrades::kLimit, EcfGrades::kLimit, edit));
  return edit;
}

// "from" input "=" result "to" on one row of the grid.
void AddRow(QGridLayout* grid, int row, const char* from, QLineEdit* input, QLineEdit* result,
            const char* to) {
  // Columns 0 to 4 hold the source label, the input, "=", the result and the target label.
  grid->addWidget(new QLabel(QtrLabel(from)), row, 0);
  grid->addWidget(input, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("=")), row, 2);
  grid->addWidget(result, row, 3);
  grid->addWidget(new QLabel(QtrLabel(to)), row, 4);
}

}  // namespace

ECFConversion::ECFConversion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ECFConversion"));
  setWindowTitle(QStringLiteral("Grades - EloFIDE calculator"));
  // The calculator is small; its title bar still shows the title whole.
  resize(std::max(268, WidthForTitle(*this)), 88);
  // The object names match the member names.
  editG = NumberField(this, "editG", false);
  editGR = NumberField(this, "editGR", true);
  editR = NumberField(this, "editR", false);
  editRG = NumberField(this, "editRG", true);
  auto* grid = new QGridLayout(this);
  AddRow(grid, 0, "Grades", editG, editGR, "Elo FIDE");
  AddRow(grid, 1, "Elo FIDE", editR, editRG, "Grades");
  // Only the two typed fields are connected. Writing a result field with setText triggers nothing
  // further, so no update loop can form.
  connect(editG, &QLineEdit::textChanged, this, &ECFConversion::GradeToElo);
  connect(editR, &QLineEdit::textChanged, this, &ECFConversion::EloToGrade);
}

// Converts the whole current text of editG on every call; empty text is passed on as an empty
// string.
void ECFConversion::GradeToElo() {
  editGR->setText(QString::fromStdString(EcfGrades::GradeToEloText(editG->text().toStdString())));
}

// Mirrors GradeToElo for the second row, from editR into editRG.
void ECFConversion::EloToGrade() {
  editRG->setText(QString::fromStdString(EcfGrades::EloToGradeText(editR->text().toStdString())));
}

}  // namespace norv
