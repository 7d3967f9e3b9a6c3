/*
 * Builds a dialog with one checkbox per printable column, whose ticks feed a PlayerListPrint for
 * either output. Print writes the text list, reads the written file back, turns it into preview
 * lines and shows them in a modal Qt print preview, or hands them to a hook installed by tests.
 * SaveHtml only writes and reports. A failed step returns before accept(), so the dialog stays
 * open. PrintLines is the renderer the preview calls whenever it repaints.
 */
#include "gui/players/printtabledlg.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/paths.h"
#include "core/userdialogs.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {
// A function-local static, so the hook exists from its first use; while it is empty, ShowPreview
// opens the real preview window, and setting an empty function restores that.
std::function<void(const QStringList&)>& PreviewHook() {
  static std::function<void(const QStringList&)> hook;
  return hook;
}
}  // namespace

void PrintTableDlg::SetPreviewHook(std::function<void(const QStringList&)> hook) {
  PreviewHook() = std::move(hook);
}

PrintTableDlg::PrintTableDlg(const PlayerRegistration& list, QWidget* parent)
    : QDialog(parent), list_(list) {
  setWindowTitle(Qtr("Print Registered Players"));
  resize(296, 352);
  auto* group = new QGroupBox(QtrLabel("Fields to print"), this);
  auto* ticks = new QVBoxLayout(group);
  const auto defaults = PlayerListPrint::DefaultTicks();
  // Box i matches Labels()[i] and DefaultTicks()[i], and Ticks() reads them back by the same
  // index.
  for (int i = 0; i < PlayerListPrint::kBoxCount; ++i) {
    boxes[i] = new QCheckBox(QtrLabel(PlayerListPrint::Labels()[i]), group);
    boxes[i]->setChecked(defaults[i]);
    ticks->addWidget(boxes[i]);
  }
  boxes[PlayerListPrint::kRemoveAvailable]->setStyleSheet("color: rgb(255, 0, 0)");

  btnPrint = new QPushButton(QtrLabel("Print"), this);
  btnClose = new QPushButton(QtrLabel("Cancel"), this);
  btnHtml = new QPushButton(QtrLabel("Save players.html"), this);
  btnHtml->setToolTip(Qtr("It will contain all the registered players"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnHtml);
  buttons->addStretch(1);
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);

  connect(btnPrint, &QPushButton::clicked, this, &PrintTableDlg::Print);
  connect(btnHtml, &QPushButton::clicked, this, &PrintTableDlg::SaveHtml);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

PlayerListPrint::Ticks PrintTableDlg::Ticks() const {
  PlayerListPrint::Ticks t{};
  for (int i = 0; i < PlayerListPrint::kBoxCount; ++i) t[i] = boxes[i]->isChecked();
  return t;
}

void PrintTableDlg::Print() {
  const PlayerListPrint print(list_, Ticks());
  if (!Show(print.WritePlayerList())) return;
  // The preview shows what the file holds, read back.
  std::string text;
  // A file that cannot be read back also returns before accept(), leaving the dialog open.
  if (!ReadWholeFile(print.PlayerListPath(), text, FileKind::Document).done) return;
  QStringList lines;
  for (const auto& line : PlayerListPrint::PreviewLines(text))
    lines << QString::fromStdString(line);
  ShowPreview(lines);
  accept();
}

void PrintTableDlg::SaveHtml() { Show(PlayerListPrint(list_, Ticks()).SavePlayersHtml()); }

void PrintTableDlg::PrintLines(QPrinter* printer, const QStringList& lines) {
  QTextDocument document;
  QFont font("Courier");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(9.5);
  document.setDefaultFont(font);
  QTextCursor cursor(&document);
  QTextBlockFormat block;
  block.setTopMargin(0);
  block.setBottomMargin(0);
  // The document already holds one empty block, so the first line takes that block over instead of
  // leaving a blank paragraph at the top; the zero margins keep lines as tightly spaced as in the
  // text file.
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0)
      cursor.insertBlock(block);
    else
      cursor.setBlockFormat(block);
    cursor.insertText(lines[i]);
  }
  document.print(printer);
}

void PrintTableDlg::ShowPreview(const QStringList& lines) {
  if (PreviewHook()) {
    PreviewHook()(lines);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(Qtr("Report"));
  // Shows the page at zoom 1.0 instead of the preview's own choice; the call is skipped if the
  // dialog has no such child.
  if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) widget->setZoomFactor(1.0);
  // Capturing lines by reference holds because exec() below is modal and returns while lines is
  // still alive; paintRequested fires on every re-render.
  connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
          [&lines](QPrinter* p) { PrintLines(p, lines); });
  preview.exec();
}

}  // namespace norv
