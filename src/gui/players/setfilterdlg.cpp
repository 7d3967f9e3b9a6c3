/*
 * Edits a column filter for fixed-width rating lists: each field row has a checkbox, a start
 * column and the field's length in the list layout detected from the sample. A digit ruler above
 * the sample lets the person count columns, and typing a start column selects that span in the
 * text view. The filter is the caller's own object: Done, Load Filter and Save Filter all write
 * into it directly, so Cancel keeps whatever loading or saving already wrote.
 */
#include "gui/players/setfilterdlg.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/paths.h"
#include "core/textutil.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/toolkit/qtr.h"
#include "players/ratinglistreader.h"

namespace norv {

namespace {
QLabel* FramedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

std::string FilterPatterns() { return Tr("File Filter") + " (*.flt)"; }

// The layout of the FIDE list whose lines the sample shows: its lengths are shown.
FideLayout SampleLayout(const QString& sample) {
  // One line in today's layout is enough; an empty sample, or one with no such line, counts as
  // Older.
  for (const QString& line : sample.split(QLatin1Char('\n')))
    if (FideLayoutOf(line.toStdString()) == FideLayout::Todays) return FideLayout::Todays;
  return FideLayout::Older;
}
}  // namespace

QString SetFilterDlg::Ruler() {
  // Today's FIDE list runs to column 161: every column of it has its digit.
  constexpr int kTens = 17;
  QString ruler;
  // Seventeen runs of ten digits plus the closing "0" make 171 digits; the line break ends the
  // ruler so the sample follows on its own line.
  for (int i = 0; i < kTens; ++i) ruler += QStringLiteral("0123456789");
  return ruler + QStringLiteral("0\n");
}

SetFilterDlg::SetFilterDlg(ColumnFilter& filter, const QString& sample, QWidget* parent)
    : QDialog(parent), filter_(filter) {
  setWindowTitle(Qtr("Set Database Filter"));
  resize(322, 468);

  dv___0 = new QGroupBox(Qtr("Set Record Filter"), this);
  auto* grid = new QGridLayout(dv___0);
  dv___1 = FramedLabel(Qtr("Field name"), dv___0);
  dv___2 = FramedLabel(Qtr("Start Column"), dv___0);
  dv___3 = FramedLabel(Qtr("Max Length"), dv___0);
  // Detected once here; the lengths shown below, and those captured by the highlight lambdas, do
  // not change afterwards.
  const FideLayout listLayout = SampleLayout(sample);
  grid->addWidget(dv___1, 0, 0);
  grid->addWidget(dv___2, 0, 1);
  grid->addWidget(dv___3, 0, 2);
  for (int i = 0; i < kColumnFilterFields; ++i) {
    const ColumnFilterEntry& e = filter_[i];
    optField[i] = new QCheckBox(Qtr(ColumnFieldName(i)), dv___0);
    optField[i]->setChecked(e.enabled != 0);
    editStart[i] = new QLineEdit(QString::number(e.enabled != 0 ? e.startColumn : 0), dv___0);
    // The validator limits typing only; text set with setText, as LoadFilter does, bypasses it, so
    // FilterFromRows checks again.
    editStart[i]->setValidator(new QIntValidator(0, kMaxStartColumn, editStart[i]));
    editStart[i]->setFixedWidth(48);
    lblLength[i] = FramedLabel(QString::number(FideFieldLength(listLayout, i)), dv___0);
    grid->addWidget(optField[i], i + 1, 0);
    grid->addWidget(editStart[i], i + 1, 1);
    grid->addWidget(lblLength[i], i + 1, 2);
  }
  // The name is always read.
  optField[kColumnName]->setChecked(true);
  optField[kColumnName]->setEnabled(false);

  btnLoad = new QPushButton(QtrLabel("Load Filter"), dv___0);
  btnSave = new QPushButton(QtrLabel("Save Filter"), dv___0);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(btnLoad);
  fileRow->addWidget(btnSave);
  grid->addLayout(fileRow, kColumnFilterFields + 1, 0, 1, 3);

  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnClose = new QPushButton(QtrLabel("Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDone);
  buttons->addStretch();
  buttons->addWidget(btnClose);

  spyfilter = new QPlainTextEdit(this);
  spyfilter->setReadOnly(true);
  spyfilter->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  courier.setFamily(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::Monospace);
  courier.setPointSize(8);
  spyfilter->setFont(courier);
  spyfilter->setPlainText(Ruler() + sample);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dv___0);
  layout->addLayout(buttons);
  layout->addWidget(spyfilter, 1);

  // Connected after every row is filled, so the initial start texts highlight nothing; later
  // edits, including LoadFilter's setText calls, do.
  for (int i = 0; i < kColumnFilterFields; ++i) {
    const int length = lblLength[i]->text().toInt();
    connect(editStart[i], &QLineEdit::textChanged, this,
            [this, i, length] { ShowColumn(i, length); });
  }
  connect(btnLoad, &QPushButton::clicked, this, &SetFilterDlg::LoadFilterFile);
  connect(btnSave, &QPushButton::clicked, this, &SetFilterDlg::SaveFilterFile);
  connect(btnDone, &QPushButton::clicked, this, &SetFilterDlg::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

SetFilterDlg::~SetFilterDlg() = default;

void SetFilterDlg::ShowColumn(int row, int length) {
  if (row < 0 || row >= kColumnFilterFields) return;
  // characterCount() includes the document's closing paragraph separator, hence the minus one:
  // size is the last valid cursor position.
  const int size = spyfilter->document()->characterCount() - 1;
  // Both ends are clamped to keep the cursor inside the document. Example: start 48 and length 33
  // in a long enough text select characters 48 to 80, which on the ruler line read the digits 8
  // through 0.
  const int start = std::clamp(editStart[row]->text().toInt(), 0, size);
  QTextCursor cursor(spyfilter->document());
  cursor.setPosition(start);
  cursor.setPosition(std::clamp(start + length, start, size), QTextCursor::KeepAnchor);
  spyfilter->setTextCursor(cursor);
}

ColumnFilter SetFilterDlg::FilterFromRows() const {
  ColumnFilter filter;
  for (int i = 0; i < kColumnFilterFields; ++i) {
    // Unticked rows keep whatever a default-constructed ColumnFilter holds for them.
    if (!optField[i]->isChecked()) continue;
    int start = 0;
    // An empty, negative or non-numeric start column is taken as 0.
    if (!ParseIntStrict(editStart[i]->text().toStdString(), start) || start < 0) start = 0;
    // The start column is capped at kMaxStartColumn, the same ceiling the validator sets.
    filter[i] = {1, std::min(start, kMaxStartColumn)};
  }
  return filter;
}

void SetFilterDlg::Done() {
  // Replaces the caller's filter with the rows, ticked and unticked alike, before closing as
  // accepted.
  filter_ = FilterFromRows();
  accept();
}

void SetFilterDlg::LoadFilter(const QString& path) {
  // The file is read straight into the caller's filter; on failure Show reports it and the rows
  // are not refreshed.
  if (!Show(LoadColumnFilterFile(path.toStdString(), filter_))) return;
  for (int i = 0; i < kColumnFilterFields; ++i) {
    optField[i]->setChecked(filter_[i].enabled != 0);
    // Unlike the constructor, this sets the start text even for disabled entries, and each setText
    // fires that row's highlight.
    editStart[i]->setText(QString::number(filter_[i].startColumn));
  }
}

void SetFilterDlg::LoadFilterFile() {
  const std::string path = Dialogs().ChooseOpenFile(Tr("File Filter"), "", FilterPatterns());
  if (!path.empty()) LoadFilter(QString::fromStdString(path));
}

void SetFilterDlg::SaveFilterFile() {
  std::string path = Dialogs().ChooseSaveFile(Tr("Save as..."), "", FilterPatterns());
  if (path.empty()) return;
  path = WithDefaultExtension(path, "flt");
  // The rows are committed to the caller's filter before the write, so they stay applied even if
  // writing fails or the dialog is then cancelled.
  filter_ = FilterFromRows();
  if (!WriteFilterFile(path, filter_)) Dialogs().Exclamation(Tr("Error saving filter file!"));
}

}  // namespace norv
