#include <QByteArray>
#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>

#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtfreaderparts.h"

namespace norv {

namespace {

using qtfread::IsDigitAt;
using qtfread::kMaxColumns;
using qtfread::PictureDataHash;

// Counts what the layout pays for as the reader reads it: the text of each
// paragraph and cell, and the paragraphs and cells themselves. The codes of a
// block, a table or a cell, a style definition, a control byte and the marks
// that end blocks and tables are no text, and are passed over exactly as far as
// the reader takes them; an escaped byte, a picture and each byte of a
// character count one; a table counts as the paragraphs around it.
class QtfViewCost {
 public:
  explicit QtfViewCost(const std::string& qtf) : s_(qtf) {}
  // Unbounded, noting where the text may be cut (QtfPieces).
  QtfViewCost(const std::string& qtf, std::vector<size_t>& cuts) : s_(qtf), cuts_(&cuts) {}
  bool Fits() {
    for (pos_ = 0; pos_ < s_.size() && s_[pos_] != '\0'; ++pos_)
      if (!Step()) return false;
    while (!tables_.empty())
      if (!EndTable()) return false;
    return true;
  }

 private:
  bool Step() {
    const char c = s_[pos_];
    if (IsPlain(c)) return PlainRun();
    if (static_cast<unsigned char>(c) < 0x20 && c != '\x01') return true;
    if (c == '[') return SkipBlockCodes();
    if (c == ']') return CloseBlock();
    if (c == '&') return Break();
    if (Pair(c, '^')) {  // a page break
      ++pos_;
      return NewParagraph();
    }
    if (Pair(c, '{')) return StartTable();
    if (!tables_.empty() && Pair(c, '}')) {
      ++pos_;
      return EndTable();
    }
    if (!tables_.empty() && Pair(c, ':')) return NewCell();
    if (c == '`') ++pos_;
    if (c == '@' && At(pos_ + 1) == '@' && !SkipPicture()) return false;
    if (c == '\x01') return LiteralRun();
    return Text(1);
  }
  // A byte that is text whatever stands around it (no mark, code or control
  // byte): a run of them is counted at once.
  static bool IsPlain(char c) {
    static const auto kPlain = [] {
      std::array<bool, 256> plain{};
      for (int b = 0x20; b < 256; ++b) plain[static_cast<size_t>(b)] = true;
      for (const char mark : std::string_view("[]&^{}:`@"))
        plain[static_cast<unsigned char>(mark)] = false;
      return plain;
    }();
    return kPlain[static_cast<unsigned char>(c)];
  }
  bool PlainRun() {
    const size_t start = pos_;
    while (pos_ + 1 < s_.size() && IsPlain(s_[pos_ + 1])) ++pos_;
    return Text(pos_ - start + 1);
  }
  bool StartTable() {
    size_t p = pos_ + 2, columns = 0;
    while (IsDigitAt(s_, p)) {  // the widths
      while (IsDigitAt(s_, p)) ++p;
      ++columns;
      if (At(p) != ':' || !IsDigitAt(s_, p + 1)) break;
      ++p;
    }
    SkipCellCodes(p);
    // A table too deep reads as paragraphs, with no rows to fill.
    const bool flat = tables_.size() >= static_cast<size_t>(kQtfDeepestTable);
    columns = flat ? 1 : std::clamp<size_t>(columns, 1, kMaxColumns);
    tables_.push_back({columns, 1, blocks_});
    return NewParagraph() && NewParagraph();
  }
  // A block left open in a cell ends with it, as one left open in a table does.
  bool NewCell() {
    SkipCellCodes(pos_ + 2);
    ++tables_.back().cells;
    blocks_ = tables_.back().blocks;
    return Within(++cells_, kQtfMostCells) && NewParagraph();
  }
  // The last row is filled up: the document holds, and writes, whole rows.
  bool EndTable() {
    const OpenTable t = tables_.back();
    tables_.pop_back();
    blocks_ = t.blocks;
    for (size_t c = t.cells % t.columns; c > 0 && c < t.columns; ++c)
      if (!Within(++cells_, kQtfMostCells) || !NewParagraph()) return false;
    return true;
  }
  // A stray ']' closes nothing, nor one in a cell what the table stands in.
  bool CloseBlock() {
    if (blocks_ > (tables_.empty() ? 0 : tables_.back().blocks)) --blocks_;
    return true;
  }
  bool Break() {
    if (cuts_ && blocks_ == 0 && tables_.empty()) cuts_->push_back(pos_);
    return NewParagraph();
  }
  bool Within(size_t count, size_t most) const { return cuts_ || count <= most; }
  // Leaves pos_ on the last byte the codes take: the blank that ends them is theirs.
  void SkipCellCodes(size_t p) {
    while (p < s_.size() && s_[p] != ' ' && s_[p] != '\0' &&
           std::string_view("[]&:}").find(s_[p]) == std::string_view::npos)
      ++p;
    pos_ = At(p) == ' ' ? p : p - 1;
  }
  bool SkipBlockCodes() {
    size_t p = pos_ + 1;
    if (s_.compare(p, 3, " $$") == 0) {  // a style definition "[ $$0,0#...:name]"
      pos_ = std::min(s_.find(']', p), s_.size());
      return true;
    }
    ++blocks_;
    while (p < s_.size() && s_[p] != ' ' && s_[p] != ']' && s_[p] != '\0' &&
           !((s_[p] == '{' || s_[p] == '@') && At(p + 1) == s_[p]))
      ++p;
    pos_ = At(p) == ' ' ? p : p - 1;
    return true;
  }
  char At(size_t p) const { return p < s_.size() ? s_[p] : '\0'; }
  bool Pair(char c, char mark) const { return c == mark && At(pos_ + 1) == mark; }
  bool Text(size_t n) {
    length_ += n;
    characters_ += n;
    return Within(length_, kQtfLongestParagraph) && Within(characters_, kQtfMostCharacters);
  }
  bool NewParagraph() {
    length_ = 0;
    return Within(++paragraphs_, kQtfMostParagraphs);
  }
  bool LiteralRun() {
    const size_t end = std::min(s_.find('\x01', pos_ + 1), s_.size());
    const size_t n = end - pos_ - 1;
    pos_ = end;
    return Text(n);
  }
  // "@@format:cx&cy(data)" as the reader reads it: one character. A PNG
  // picture's data counts too, once however often it stands, as the reader
  // decodes it: its bytes and the pixels its header gives.
  bool SkipPicture() {
    size_t p = pos_ + 2;
    const auto skip = [&](auto in) {
      while (p < s_.size() && in(static_cast<unsigned char>(s_[p]))) ++p;
    };
    skip([](unsigned char c) { return std::isalnum(c) != 0; });
    const bool png = p - pos_ == 5 && QByteArray(s_.data() + pos_ + 2, 3).toUpper() == "PNG";
    if (At(p) == ':') skip([](unsigned char c) { return c == ':' || std::isdigit(c) != 0; });
    if (At(p) == '&' || At(p) == '*') {
      ++p;
      skip([](unsigned char c) { return std::isdigit(c) != 0; });
    }
    skip([](unsigned char c) { return c != 0 && c < 0x20; });
    if (At(p) != '(') {
      pos_ = p - 1;
      return true;
    }
    pos_ = std::min(s_.find(')', p), s_.size());
    return !png || CountPicture(std::string_view(s_).substr(p + 1, pos_ - p - 1));
  }
  bool CountPicture(std::string_view data) {
    if (!pictures_.insert(data).second) return true;
    pictureBytes_ += data.size();
    picturePixels_ += PngPixels(data);
    return Within(pictureBytes_, kQtfMostPictureBytes) &&
           Within(picturePixels_, kQtfMostPicturePixels);
  }
  // The width times the height of the PNG picture whose base64 data this is,
  // from its header; 0 for data that starts no PNG picture.
  static uint64_t PngPixels(std::string_view base64) {
    constexpr size_t kHeader = 24;  // signature, the header chunk's length and name, the size
    const QByteArray head = QByteArray::fromBase64(QByteArray::fromRawData(
        base64.data(), static_cast<qsizetype>(std::min<size_t>(base64.size(), 32))));
    if (head.size() < static_cast<qsizetype>(kHeader) || !head.startsWith("\x89PNG\r\n\x1a\n"))
      return 0;
    const auto at = [&head](int i) {
      return static_cast<uint64_t>(static_cast<unsigned char>(head[i]));
    };
    const uint64_t width = at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19);
    const uint64_t height = at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23);
    return width * height;
  }

  const std::string& s_;
  std::vector<size_t>* cuts_ = nullptr;
  size_t pos_ = 0;
  size_t paragraphs_ = 0;
  size_t cells_ = 0;
  size_t length_ = 0;
  size_t characters_ = 0;
  size_t blocks_ = 0;                                               // open
  std::unordered_set<std::string_view, PictureDataHash> pictures_;  // their data
  size_t pictureBytes_ = 0;
  uint64_t picturePixels_ = 0;
  struct OpenTable {
    size_t columns;
    size_t cells;   // read so far
    size_t blocks;  // open around the table
  };
  std::vector<OpenTable> tables_;
};

}  // namespace

bool QtfFitsViews(const std::string& qtf) { return QtfViewCost(qtf).Fits(); }

std::vector<std::string_view> QtfPieces(const std::string& qtf) {
  std::vector<size_t> cuts;
  QtfViewCost(qtf, cuts).Fits();
  std::vector<std::string_view> pieces;
  pieces.reserve(cuts.size() + 1);
  size_t start = 0;
  for (size_t cut : cuts) {
    pieces.push_back(std::string_view(qtf).substr(start, cut - start));
    start = cut + 1;
  }
  pieces.push_back(std::string_view(qtf).substr(start));
  return pieces;
}

bool TextFitsViews(const std::string& text) {
  if (text.size() > kQtfMostCharacters) return false;
  size_t lines = 0;
  for (size_t start = 0; start <= text.size(); ++lines) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end - start > kQtfLongestParagraph || lines >= kQtfMostParagraphs) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace norv
