#pragma once
// Keeps a list's visible columns at relative widths of its width, as the
// window is resized.
#include <QObject>
#include <vector>

class QString;
class QTableView;

namespace norv {

// The width a cell of the list needs for `text`, measured as the view measures
// its items: the style's item size in the list's font, and the grid line beside it.
int CellWidth(const QTableView* list, const QString& text);

class RelativeColumnWidths : public QObject {
 public:
  RelativeColumnWidths(QTableView* table, std::vector<int> widths);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Apply();
  // A column never narrower than this, so fixed-width texts show whole.
  void SetMinimum(int column, int pixels);
  // Every column at least as wide as its header and its widest cell as filled
  // at each Apply, so that no text of the list is cut.
  void KeepTextsWhole();
  // Every column at least as wide as its header: a translated header longer
  // than the English one shows whole. Measures no cell, so it costs nothing
  // on a long list.
  void KeepHeadersWhole();
  // Every column at least as wide as its header and as every cell the list
  // holds now, all rows measured (the view itself measures the rows in sight).
  // Made while the list holds every row it may show, the widths then stay
  // still as rows come and go.
  void KeepHeldTextsWhole();
  // Where the list is too narrow for every text, this column gives way first,
  // down to its header: the columns after it stay in sight.
  void GiveWayFirst(int column);
  // The list's width with every shown column at its minimum: its frame and a
  // vertical scroll bar included.
  int NeededWidth() const;

 private:
  bool Shown(size_t column) const;
  // Each column's least width: its own minimum, or its texts' when kept whole.
  std::vector<int> Minimums() const;
  // The minimums within `total` where the giving column can make them fit.
  void GiveWay(std::vector<int>& minimums, int total) const;
  std::vector<int> Widths(int total) const;
  // Each shown column's width: its minimum when held there, else its part of
  // what the held ones leave.
  std::vector<int> Shares(int total, const std::vector<int>& minimums,
                          const std::vector<bool>& atMinimum) const;
  // Holds at its minimum every column whose share fell below it; true when one was added.
  bool HoldAtMinimum(const std::vector<int>& widths, const std::vector<int>& minimums,
                     std::vector<bool>& atMinimum) const;

  QTableView* table_;
  std::vector<int> widths_;
  std::vector<int> minimums_;
  bool keepTextsWhole_ = false;
  bool keepHeadersWhole_ = false;
  int givesWay_ = -1;
};

}  // namespace norv
