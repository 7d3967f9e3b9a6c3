#pragma once
// A rich-text document cut into the pages of a print. The document is laid out
// once at the width of the page, as a view lays it out, and the pages are
// slices of it: a page ends between two lines of a paragraph or between two
// rows of a table, never inside a row that a page holds, so a row keeps its
// height and its rules; a paragraph or table that asks for a page break starts
// a page; a table that goes on past a page repeats its header rows at the top
// of the next. Qt's own page layout does none of this reliably and, on tables
// within tables, costs many times the view's layout.
#include <QSizeF>
#include <QTextDocument>
#include <memory>
#include <vector>

class QPainter;
class QTextBlock;
class QTextTable;

namespace norv {

// The most that header rows repeated on every page of a print may hold, in
// characters and cells (a table inside them counted with its own): column
// titles take a few hundred. Header rows that hold more, or take half a page or
// more, print once.
inline constexpr int kQtfLargestRepeatedHeader = 2'000;

class QtfPages {
 public:
  // A stretch of the document, in its pixels from its top.
  struct Band {
    double top = 0, bottom = 0;
    double Height() const { return bottom - top; }
  };
  struct Page {
    Band body;
    Band header;  // the header rows painted above the body; empty for none
  };

  // Cuts the document into pages of `page` pixels. A document laid out at the
  // page's width (a view's) is used as it is; any other is copied and laid out.
  QtfPages(const QTextDocument& document, QSizeF page);
  ~QtfPages();
  QtfPages(const QtfPages&) = delete;
  QtfPages& operator=(const QtfPages&) = delete;

  const QTextDocument& Document() const { return *document_; }
  QSizeF PageSize() const { return page_; }
  int Count() const { return static_cast<int>(pages_.size()); }
  const std::vector<Page>& Pages() const { return pages_; }
  // Whether the header rows of a table of the document are painted again on
  // every page that the table goes on to.
  bool RepeatsHeader(const QTextTable& table) const;
  // Paints the page (from 0) with its top left corner at the painter's origin,
  // in the pixels of the page.
  void Paint(QPainter& painter, int index) const;

 private:
  // A table of the root frame whose header rows repeat: the band they take,
  // and where the table ends.
  struct Table {
    const QTextTable* table;
    Band header;
    double bottom;
  };
  void Cut();
  void CollectFrame();
  void AddBlock(const QTextBlock& block, bool& breakNext);
  void AddTable(const QTextTable& table, bool& breakNext);
  void AddBreak(double y, bool forced);
  // The rows of a table where a page may begin, from `first` on: their tops are
  // looked for as the pages are cut, a page needing one near its foot.
  struct Rows {
    const QTextTable* table;
    int first;
    double top;  // of the table
  };
  void AddRows(const QTextTable& table, int first);
  double RowBreakAt(const Rows& rows, double limit) const;
  double RowBreak(double limit) const;
  double NextCut(double top, double limit);
  double LineCut(double top, double limit);
  void CollectLines();
  Band HeaderAt(double y) const;
  void PaintBand(QPainter& painter, const Band& band, double at) const;

  std::unique_ptr<QTextDocument> copy_;
  const QTextDocument* document_;
  const QTextTable* firstPiece_ = nullptr;  // of the table whose rows are collected
  QSizeF page_;
  double height_ = 0;
  struct Break {
    double y;
    bool forced;
  };
  std::vector<Break> breaks_;  // in the order of the document
  std::vector<Rows> rows_;     // in the order of the document
  std::vector<Table> tables_;
  // Every line of the document, by its top, made when a page holds no whole row
  // or line of the root frame: its tops where no other line is cut.
  std::vector<Band> lines_;
  std::vector<double> lowestBottom_;  // the lowest bottom of the lines up to each
  std::vector<Page> pages_;
};

}  // namespace norv
