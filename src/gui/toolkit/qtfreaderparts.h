#pragma once
// What the pieces of the QTF reader share: the reading of numbers, the codes of
// tables and cells as read, the cells' formats and lines, and the reader itself,
// whose tables, lists and pictures are read in files of their own.
#include <QColor>
#include <QSize>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextListFormat>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gui/toolkit/qtfdocument.h"

class QTextList;
class QTextTable;
class QTextTableCell;

namespace norv::qtfread {

// A table wider than this is cut: nothing the program writes comes near it.
constexpr int kMaxColumns = 64;

int ReadNumber(const std::string& s, size_t& pos);
// A measure in dots: margins, spaces, borders, sizes; never below 0 nor above
// what a page holds.
int ReadMeasure(const std::string& s, size_t& pos);
bool IsDigitAt(const std::string& s, size_t pos);

enum Side { kLeft, kRight, kTop, kBottom };

// The format of a table cell in QTF terms (dots); later cells inherit it.
struct CellCodes {
  std::array<int, 4> border{0, 0, 0, 0};
  std::array<int, 4> margin{25, 25, 15, 15};
  QColor borderColor;  // invalid: the colour of the grid
  QColor background;   // invalid: none
  QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
};

struct TableCodes {
  int left = 0, right = 0, before = 0, after = 0;
  int frame = 10, grid = 4, header = 0;
  QColor frameColor = QColor(Qt::black);
  QColor gridColor = QColor(Qt::black);
  bool pageBreak = false;
};

// Cells covered beyond the cell itself; never inherited.
struct Span {
  int rows = 0, columns = 0;
};

struct SpanAt {
  int row, column;
  Span span;
};

// A picture's data by its length and a sample of its bytes: the same flag on
// every badge of a document is looked up a thousand times, and hashing all of
// its data each time would cost more than comparing it once.
struct PictureDataHash {
  size_t operator()(std::string_view data) const {
    constexpr size_t kSamples = 64;
    size_t h = std::hash<size_t>()(data.size());
    const size_t step = std::max<size_t>(1, data.size() / kSamples);
    for (size_t i = 0; i < data.size(); i += step)
      h = h * 131 + static_cast<unsigned char>(data[i]);
    return h;
  }
};

struct Picture {
  QString name;  // of the document's resource; empty when the data is no picture
  QSize size;    // in pixels, for a picture whose size the code does not give
};

struct Level {
  QTextCharFormat chars;
  QTextBlockFormat paragraph;
};

// The format last made for a cell of a column and what it was made from: the
// cells of a column mostly take the same, and making it costs more than
// comparing what it comes from.
struct MadeFormat {
  bool made = false;
  CellCodes codes;
  std::optional<QtfCellBox> left, above;
  bool lastColumn = false;
  QTextTableCellFormat format;
};

struct OpenTable {
  QTextTable* table = nullptr;
  TableCodes codes;
  CellCodes cell;
  size_t depth = 0;              // the bracket levels outside the table
  int row = 0, column = 0;       // in the piece being read
  bool continued = false;        // the piece continues an earlier one
  QTextTable* before = nullptr;  // the piece it continues
  std::vector<SpanAt> spans;
  std::vector<QtfCellBox> lastBoxes;  // of the cell read last in each column
  std::vector<MadeFormat> made;       // by column
};

// The format of the cell of the row being read in the column, with the lines
// of its place: the table's last row is known only at its end (CloseTable).
QTextTableCellFormat CellFormatAt(OpenTable& t, int column);
// The cell's lines for its place in the table as it stands, from the boxes its
// neighbours keep: in the first row of a piece, the last row of the piece
// before (`before`) is above it; a piece that more pieces follow draws no lines
// below.
void DrawCellLines(QTextTable& table, QTextTableCell cell, const QTextTable* before, bool goesOn);

// A paragraph written as a list item: its style, its level, the length of its
// marker with the tab.
struct ListItem {
  QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
  int level = 0;
  int marker = 0;
};

// Reads a QTF text into a document in one pass: its text, paragraphs and codes
// (qtfdocument.cpp), its tables (qtftables.cpp, their cells' lines in
// qtfcellborders.cpp), its pictures (qtfpictures.cpp) and, at the end, its lists
// (qtflists.cpp).
class QtfReader {
 public:
  QtfReader(const std::string& qtf, QTextDocument& document,
            const QtfReadProgress* progress = nullptr)
      : s_(qtf), doc_(document), cursor_(&document), progress_(progress) {}

  // False when the progress stopped it, the document left empty.
  bool Run();

 private:
  char At(size_t p) const { return p < s_.size() ? s_[p] : '\0'; }
  bool Doubled(char c) const { return At(pos_ + 1) == c; }
  bool BlockIsEmpty() const { return cursor_.block().length() <= 1; }
  size_t InnermostDepth() const { return tables_.empty() ? 1 : tables_.back().depth; }

  // ---- text, paragraphs and codes
  bool ReadAll();
  void Step();
  bool StepPair(char c);
  void AppendCharacterAt(size_t at);
  void ReadLiteralRun();
  void ReadUnicode();
  void Flush();
  bool AtCellStart() const;
  void EndParagraph();
  void PageBreak();
  void ApplyPendingBreak();
  void NewParagraph();
  void NewParagraphUnlessEmpty();
  QTextBlockFormat InForce(QTextBlockFormat f) const;
  void SetParagraphFormat(QTextBlockFormat f);
  void OpenBlock();
  void CloseBlock();
  void ReadCodes(Level& level, bool& paragraphChanged);
  bool ReadCharacterCode(char c, QTextCharFormat& f);
  bool ReadFaceOrColour(char c, QTextCharFormat& f);
  bool ReadOtherCharacterCode(char c, QTextCharFormat& f);
  std::string ReadUntil(char mark);
  bool ReadParagraphCode(char c, QTextBlockFormat& b);
  bool ReadParagraphMeasure(char c, QTextBlockFormat& b);
  void SkipParagraphCode(char c);

  // ---- pictures
  void ReadObject();
  void InsertPicture(std::string_view base64, int cx, int cy);
  const Picture& FindPicture(std::string_view base64);

  // ---- tables
  std::vector<int> ReadWidths();
  void ReadBorderMargin(CellCodes& cell, int first, int last);
  void ReadCellCodes(TableCodes* table, CellCodes& cell, Span& span);
  bool ReadTableCode(char c, TableCodes& t);
  void ReadCellCode(char c, TableCodes& t, CellCodes& cell, Span& span);
  void ReadCellMeasure(char c, CellCodes& cell, Span& span);
  void StartTable();
  void EnterCell(const Span& span);
  void NextCell();
  int PieceRows(const OpenTable& t) const;
  void NextPiece(OpenTable& t);
  void EndTable();
  void SkipEndAfterTable();
  void StartFlatTable();
  void NextFlatCell();
  void EndFlatTable();
  void SkipCellCodes();
  void CloseTable();
  void KeepWordWhole();

  // ---- lists
  void MakeLists();
  void MakeItem(QTextCursor& c, const ListItem& item, std::vector<QTextList*>& open);

  const std::string& s_;
  QTextDocument& doc_;
  QTextCursor cursor_;
  const QtfReadProgress* progress_;
  std::vector<Level> stack_;
  std::vector<OpenTable> tables_;
  std::string text_;
  size_t pos_ = 0;
  bool pendingBreak_ = false;
  int flattened_ = 0;  // tables open beyond the deepest one read as tables
  // By their data, which stays in the text being read.
  std::unordered_map<std::string_view, Picture, PictureDataHash> pictures_;
};

}  // namespace norv::qtfread
