#pragma once
// Keeps a list's visible columns at relative widths of its width, as the
// window is resized.
#include <QObject>
#include <vector>

class QTableView;

namespace norv {

class RelativeColumnWidths : public QObject {
 public:
  RelativeColumnWidths(QTableView* table, std::vector<int> widths);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Apply();
  // A column never narrower than this, so fixed-width texts show whole.
  void SetMinimum(int column, int pixels);

 private:
  bool Shown(size_t column) const;
  std::vector<int> Widths(int total) const;
  // Each shown column's width: its minimum when held there, else its part of
  // what the held ones leave.
  std::vector<int> Shares(int total, const std::vector<bool>& atMinimum) const;
  // Holds at its minimum every column whose share fell below it; true when one was added.
  bool HoldAtMinimum(const std::vector<int>& widths, std::vector<bool>& atMinimum) const;

  QTableView* table_;
  std::vector<int> widths_;
  std::vector<int> minimums_;
};

}  // namespace norv
