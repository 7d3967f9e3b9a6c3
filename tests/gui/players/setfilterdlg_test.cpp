// The column-filter dialog: its first state, the ruler mark, load, save, done, cancel.
#include "gui/players/setfilterdlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "core/textutil.h"
#include "players/columnfilter.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

class SetFilterDlgTest : public NorvTest {
 protected:
  ColumnFilter filter;  // the database's, edited by the dialog
};

TEST_F(SetFilterDlgTest, FirstUseTicksOnlyTheNameAndMarksTheRuler) {
  SetFilterDlg dlg(filter, QStringLiteral("\nline one\nline two\n\n"));
  for (int i = 0; i < kColumnFilterFields; ++i) {
    EXPECT_EQ(dlg.optField[i]->isChecked(), i == kColumnName) << i;
    EXPECT_EQ(dlg.editStart[i]->text(), QStringLiteral("0")) << i;
  }
  EXPECT_FALSE(dlg.optField[kColumnName]->isEnabled());
  const QString text = dlg.spyfilter->toPlainText();
  // The ruler reaches past the last column of today's FIDE list (161).
  EXPECT_EQ(text.left(172), QString(QStringLiteral("0123456789")).repeated(17) + "0\n");
  EXPECT_EQ(text.mid(172), QStringLiteral("\nline one\nline two\n\n"));

  // Birthday (length 4) from column 10 marks ruler columns 10 to 13.
  dlg.editStart[kColumnBirthday]->clear();
  QTest::keyClicks(dlg.editStart[kColumnBirthday], "10");
  const QTextCursor mark = dlg.spyfilter->textCursor();
  EXPECT_EQ(mark.selectionStart(), 10);
  EXPECT_EQ(mark.selectionEnd(), 14);
}

// Over lines of today's FIDE list the dialog shows the lengths its reader takes
// there, and marks the birth year at column 152 on the ruler.
TEST_F(SetFilterDlgTest, TodaysFideListShowsItsLengthsAndColumns) {
  QString sample;
  for (const std::string& line : SplitLines(ReadFileText(FixturePath("ratinglist-fide-today.txt"))))
    if (sample.count(QLatin1Char('\n')) < 4) sample += "\n" + QString::fromStdString(line);
  SetFilterDlg dlg(filter, sample);
  QStringList lengths;
  for (int i = 0; i < kColumnFilterFields; ++i) lengths << dlg.lblLength[i]->text();
  EXPECT_EQ(lengths, (QStringList{"61", "4", "4", "2", "3", "4", "15", "1"}));
  dlg.editStart[kColumnBirthday]->setText("152");
  const QTextCursor mark = dlg.spyfilter->textCursor();
  EXPECT_EQ(mark.selectionStart(), 152);
  EXPECT_EQ(mark.selectedText(), QStringLiteral("2345"));

  SetFilterDlg older(filter,
                     QStringLiteral("\n90000011 Rossi, Marco              g  ITA 2512 1980"));
  EXPECT_EQ(older.lblLength[kColumnName]->text(), QStringLiteral("25"));
  EXPECT_EQ(older.lblLength[kColumnIdCode]->text(), QStringLiteral("8"));
}

TEST_F(SetFilterDlgTest, DoneSaveLoadAndCancel) {
  {
    SetFilterDlg dlg(filter, QString{});
    QTest::mouseClick(dlg.optField[kColumnRating], Qt::LeftButton);
    dlg.editStart[kColumnRating]->setText("42");
    dlg.editStart[kColumnName]->setText("9");
    dlg.editStart[kColumnTitle]->setText("35");  // not ticked: not kept
    dialogs.Answer(TempFolder() + "mine");
    dlg.btnSave->click();
    EXPECT_EQ(dlg.result(), 0) << "the dialog stays open";
    EXPECT_EQ(ReadFileText(TempFolder() + "mine.flt"),
              "1  9\r\n1  42\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n");
    EXPECT_EQ(filter[kColumnRating].startColumn, 42);
    dlg.editStart[kColumnRating]->setText("43");
    dlg.btnDone->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(filter[kColumnRating].startColumn, 43);
    EXPECT_EQ(filter[kColumnTitle].enabled, 0);
  }
  {
    // A file whose Name line says 0; loaded, then the dialog is cancelled.
    const std::string path = TempFolder() + "noname.flt";
    std::ofstream(path, std::ios::binary) << "0 0\r\n1   7\r\n";
    SetFilterDlg dlg(filter, QString{});
    dialogs.Answer(path);
    dlg.btnLoad->click();
    EXPECT_FALSE(dlg.optField[kColumnName]->isChecked());
    EXPECT_TRUE(dlg.optField[kColumnRating]->isChecked());
    EXPECT_EQ(dlg.editStart[kColumnRating]->text(), QStringLiteral("7"));
    dlg.btnClose->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
  }
  EXPECT_EQ(filter[kColumnName].enabled, 0);
  EXPECT_EQ(filter[kColumnRating].startColumn, 7);
  EXPECT_EQ(filter[kColumnBirthday].enabled, 0) << "a short file reads 0 0";
}

}  // namespace
