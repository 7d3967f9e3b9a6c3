#pragma once
// "Print Registered Players": tick the columns, then write "playerlist.txt" and
// preview it for printing, or write the participants page "players.html".
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

#include "players/playerlistprint.h"

class QCheckBox;
class QPrinter;
class QPushButton;

namespace norv {

class PrintTableDlg : public QDialog {
  Q_OBJECT
 public:
  explicit PrintTableDlg(const PlayerRegistration& list, QWidget* parent = nullptr);

  // "Print": writes "playerlist.txt", previews it, closes the dialog. A failed
  // write is reported and nothing is previewed.
  void Print();
  // "Save players.html": writes the page; the dialog stays open.
  void SaveHtml();
  PlayerListPrint::Ticks Ticks() const;

  // Lays the lines out on the printer in a fixed-pitch face, one paragraph each.
  static void PrintLines(QPrinter* printer, const QStringList& lines);
  // Tests show the lines here instead of the print preview window.
  static void SetPreviewHook(std::function<void(const QStringList& lines)> hook);

  std::array<QCheckBox*, PlayerListPrint::kBoxCount> boxes{};
  QPushButton* btnPrint;
  QPushButton* btnClose;
  QPushButton* btnHtml;

 private:
  void ShowPreview(const QStringList& lines);

  const PlayerRegistration& list_;
};

}  // namespace norv
