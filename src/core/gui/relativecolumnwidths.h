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
  QTableView* table_;
  std::vector<int> widths_;
  std::vector<int> minimums_;
};

}  // namespace norv
