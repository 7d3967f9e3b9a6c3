#pragma once
// Reader of QTF, the rich-text markup of the program's messages and documents,
// into a QTextDocument: paragraphs and their alignment, margins, spacing and
// page breaks; bold, italic, underline, strikeout, super- and subscript; sizes,
// faces and colours; escapes, hard spaces, tabs and Unicode characters; tables
// with their widths, spans, borders, margins and header rows; PNG images; list
// items as the writer writes them. Codes it does not know are skipped, never an
// error; a missing ']' is tolerated.
#include <QColor>
#include <QStringList>
#include <QTextDocument>
#include <QTextFormat>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTextTable;

namespace norv {

// QTF counts in dots, 600 to the inch; documents lay out in pixels of 96 to the inch.
double QtfDotsToPixels(int dots);
int QtfPixelsToDots(double pixels);
double QtfDotsToPoints(int dots);
int QtfPointsToDots(double points);

// The font heights of the digit codes 0..9, in points.
inline constexpr double kQtfDigitPoints[10] = {6, 8, 10, 12, 16, 20, 24, 28, 36, 48};
// The faces of the codes A, R and C, each with the generic face that stands in for it.
inline constexpr const char* kQtfSansFace[2] = {"Arial", "Sans Serif"};
inline constexpr const char* kQtfSerifFace[2] = {"Times New Roman", "Serif"};
inline constexpr const char* kQtfMonoFace[2] = {"Courier New", "Monospace"};

// No measure is read larger than this, in dots (6 inches): every page the
// program lays out holds it, so no margin, space, border, font or picture of
// outside text can push a layout into pages without end.
inline constexpr int kQtfLargestMeasure = 3600;
// Tables nest this deep at most; a table deeper in reads as the plain text of its
// cells. The program's own documents nest two levels; each level multiplies the
// cost of the layout.
inline constexpr int kQtfDeepestTable = 4;

// The face codes' families for a face chosen by name: the code's pair for the
// face of a code, so that it reads back the same; the name alone otherwise.
QStringList QtfFaceFamilies(const QString& face);

// QTF has no lists: an item is a paragraph that hangs by one indent step of the
// document per level, and starts with its marker and a tab: a bullet, or its
// number and a point. The reader makes such paragraphs items of lists again.
struct QtfBullet {
  QTextListFormat::Style style;
  const char* marker;  // UTF-8
};
inline constexpr QtfBullet kQtfBullets[] = {{QTextListFormat::ListDisc, "\u2022"},
                                            {QTextListFormat::ListCircle, "\u25E6"},
                                            {QTextListFormat::ListSquare, "\u25AA"}};

// The QTF column widths of a table as read (a QVariantList of ints), kept on the
// table's format so that a document written back keeps the same proportions.
constexpr int kQtfColumnWidths = QTextFormat::UserProperty + 1;

// Tables are laid out with the borders of their cells apart, not collapsed:
// collapsed borders look up the neighbours of each edge of each cell, which
// triples the cost of a large table's layout. The grid is drawn as collapsed
// borders draw it, one line between two cells: each cell draws the line on its
// left and above it, the cells of the last column and row the line on their
// right and below them too; the edge cells' borders are the table's edges, so
// the frame draws nothing. What the QTF codes say is kept beside, for the
// writer: each cell's borders (the grid and the cell's own border) and margins
// with the borders' colour, and the table's frame.
constexpr int kQtfCellBorders = QTextFormat::UserProperty + 2;      // QVariantList of pixels
constexpr int kQtfCellMargins = QTextFormat::UserProperty + 3;      // QVariantList of pixels
constexpr int kQtfCellBorderBrush = QTextFormat::UserProperty + 4;  // QBrush
constexpr int kQtfTableFrame = QTextFormat::UserProperty + 5;       // pixels

// A long table of the document's own flow is read as pieces of some hundred
// cells, tables one right below the other, each after the first marked as
// continuing the one before (a bool on its format): Qt lays a table out whole,
// while a document of many tables is laid out a piece at a time, so the view
// shows the first rows at once and lays out the rest while the window goes on.
// The pieces look as one table (the grid's lines between them as between its
// rows), are written back as one and printed as one, their header rows
// repeated on each page.
constexpr int kQtfTableContinues = QTextFormat::UserProperty + 6;
inline constexpr int kQtfPieceCells = 512;
// The table whose rows `table` continues; null for the first piece or a table
// of its own.
QTextTable* QtfTableContinued(const QTextTable& table);
// The piece that continues the rows of `table`; null for the last piece.
QTextTable* QtfTableContinuation(const QTextTable& table);

// A cell's borders and margins as QTF gives them, each side (left, right, top,
// bottom) in pixels, and the borders' colour: those the reader kept or, for a
// cell of a table made otherwise, those it is laid out with.
struct QtfCellBox {
  std::array<double, 4> border{0, 0, 0, 0};
  std::array<double, 4> margin{0, 0, 0, 0};
  QBrush brush;
};
QtfCellBox QtfCellBoxOf(const QTextTableCellFormat& format);
// A table's frame as QTF gives it, in pixels.
double QtfFrameOf(const QTextTableFormat& format);

// After an edit that added cells to a table read from QTF: each cell from
// `firstRow` on (and each of the row above, whose cells no longer close the
// table) gets the lines of the grid its place asks for. A cell without QTF
// borders of its own, as an edit adds it, takes the format of the cell above
// it, or else before it. A table made otherwise is left as it is.
void QtfDrawGrid(QTextTable& table, int firstRow = 0);

// What a view lays out at most. The layout of a paragraph grows with the square
// of its longest run without a break, that of a document faster than its
// paragraphs and cells: beyond these bounds a document is refused instead of
// laid out. No output of the program comes near them: the standings of 999
// players hold 10,000 cells and some 200,000 characters, a line of a report a
// few hundred.
inline constexpr size_t kQtfMostParagraphs = 100'000;  // cells included
inline constexpr size_t kQtfMostCells = 20'000;
inline constexpr size_t kQtfLongestParagraph = 5'000;  // characters
inline constexpr size_t kQtfMostCharacters = 4'000'000;
// A picture is decoded once however often it stands: the data and the pixels
// of the different pictures are bounded. The program's own flags, one of each
// federation, take 5.4 MB and 15.6 million pixels.
inline constexpr size_t kQtfMostPictureBytes = 8'000'000;  // their base64 data
inline constexpr uint64_t kQtfMostPicturePixels = 32'000'000;
// Whether the QTF text stays within the bounds above; a picture stands as one
// character in its paragraph.
bool QtfFitsViews(const std::string& qtf);
// The QTF text cut at its paragraph breaks that no block or table holds
// across (in "[* a&b]&c" the break before "c"), into pieces that read alone as
// they read within the whole: the lines of a long message, shown a few at a
// time. No bound applies: the pieces are read one by one.
std::vector<std::string_view> QtfPieces(const std::string& qtf);
// Whether a plain text stays within the same bounds, each of its lines a
// paragraph: the text view lays out a line as a paragraph is laid out.
bool TextFitsViews(const std::string& text);
// What a view that refuses a document says.
inline constexpr const char* kQtfTooLargeText =
    "The document is too large to be shown: it holds more paragraphs, table cells or "
    "characters in a paragraph than any output of the program";

// Replaces the document's content by the QTF text; false, with the document
// left empty, when the text does not fit the views.
[[nodiscard]] bool QtfToDocument(const std::string& qtf, QTextDocument& document);
// Told how many bytes of the text have been read, of how many; false stops the
// reading.
using QtfReadProgress = std::function<bool(size_t read, size_t total)>;
enum class QtfRead { Read, TooLarge, Stopped };
// As above, telling `progress` as the reading goes on (a document of a thousand
// badges takes a while); a stopped reading leaves the document empty too.
[[nodiscard]] QtfRead QtfToDocument(const std::string& qtf, QTextDocument& document,
                                    const QtfReadProgress& progress);
// The document of a QTF text; empty when the text does not fit the views.
std::unique_ptr<QTextDocument> QtfDocument(const std::string& qtf);
// QTF as HTML, for labels and other widgets that take rich text.
QString QtfToHtml(const std::string& qtf);
// The PNG data of a picture the reader put into the document, as it was read;
// empty for any other picture. The document keeps the picture itself decoded.
QByteArray QtfPictureData(const QTextDocument& document, const QString& name);
// A QTF colour code: a digit, "(r.g.b)", "(n)", or a colour letter. Reads from
// qtf[pos] on and moves pos past the code; an invalid colour for "N" or an
// unknown code.
QColor ReadQtfColor(const std::string& qtf, size_t& pos);

}  // namespace norv
