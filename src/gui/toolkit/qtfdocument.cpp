#include "gui/toolkit/qtfdocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "gui/toolkit/qtfreaderparts.h"

namespace norv {

double QtfDotsToPixels(int dots) { return dots * 96.0 / 600.0; }
int QtfPixelsToDots(double pixels) { return static_cast<int>(std::lround(pixels * 600.0 / 96.0)); }
double QtfDotsToPoints(int dots) { return dots * 72.0 / 600.0; }
int QtfPointsToDots(double points) { return static_cast<int>(std::lround(points * 600.0 / 72.0)); }

namespace qtfread {

int ReadNumber(const std::string& s, size_t& pos) {
  bool negative = false;
  if (pos < s.size() && s[pos] == '-') {
    negative = true;
    ++pos;
  }
  long value = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    if (value < 100000000) value = value * 10 + (s[pos] - '0');
    ++pos;
  }
  return static_cast<int>(negative ? -value : value);
}

// A measure in dots: margins, spaces, borders, sizes; never below 0 nor above
// what a page holds.
int ReadMeasure(const std::string& s, size_t& pos) {
  return std::clamp(ReadNumber(s, pos), 0, kQtfLargestMeasure);
}

bool IsDigitAt(const std::string& s, size_t pos) {
  return pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]));
}

namespace {

QStringList Faces(const char* const (&names)[2]) {
  return {QString::fromLatin1(names[0]), QString::fromLatin1(names[1])};
}

void Toggle(QTextCharFormat& f, QTextCharFormat::VerticalAlignment a) {
  f.setVerticalAlignment(f.verticalAlignment() == a ? QTextCharFormat::AlignNormal : a);
}

}  // namespace

bool QtfReader::Run() {
  doc_.clear();
  // A document read is no edit to undo, and it is laid out once, whole, at the
  // end: a layout after every insert grows with the square of the document.
  const bool undo = doc_.isUndoRedoEnabled();
  doc_.setUndoRedoEnabled(false);
  cursor_ = QTextCursor(&doc_);
  cursor_.beginEditBlock();
  Level base;
  base.paragraph = cursor_.blockFormat();
  base.chars = cursor_.charFormat();
  stack_.push_back(base);
  const bool read = ReadAll();
  if (read) {
    Flush();
    while (!tables_.empty()) CloseTable();
    MakeLists();
  } else {
    // Dropped before the edit ends: what was read is never laid out.
    cursor_.select(QTextCursor::Document);
    cursor_.removeSelectedText();
  }
  cursor_.endEditBlock();
  doc_.setUndoRedoEnabled(undo);
  return read;
}

// The progress is told every so many bytes; false when it stopped the reading.
bool QtfReader::ReadAll() {
  constexpr size_t kTellEvery = size_t{1} << 16;
  size_t tell = kTellEvery;
  while (pos_ < s_.size() && s_[pos_] != '\0') {
    Step();
    if (!progress_ || pos_ < tell) continue;
    if (!(*progress_)(pos_, s_.size())) return false;
    tell = pos_ + kTellEvery;
  }
  return true;
}

void QtfReader::Step() {
  const char c = s_[pos_];
  if (c == '\x01') return ReadLiteralRun();
  if (static_cast<unsigned char>(c) < 0x20) {
    ++pos_;
    return;
  }
  switch (c) {
    case '[':
      return OpenBlock();
    case ']':
      return CloseBlock();
    case '&':
      return EndParagraph();
    case '`':
      ++pos_;
      if (pos_ < s_.size()) AppendCharacterAt(pos_);
      return;
    case '_':
      text_ += "\xC2\xA0";
      ++pos_;
      return;
    default:
      break;
  }
  if (!StepPair(c)) {
    text_ += c;
    ++pos_;
  }
}

// The codes made of two characters; false when c stands for itself here.
bool QtfReader::StepPair(char c) {
  if (c == '-' && Doubled('|')) {
    text_ += '\t';
    pos_ += 2;
  } else if (c == '@' && Doubled('$')) {
    ReadUnicode();
  } else if (c == '@' && Doubled('@')) {
    ReadObject();
  } else if (c == '{' && Doubled('{')) {
    StartTable();
  } else if (c == '}' && Doubled('}') && flattened_ > 0) {
    EndFlatTable();
  } else if (c == '}' && Doubled('}') && !tables_.empty()) {
    EndTable();
  } else if (c == ':' && Doubled(':') && flattened_ > 0) {
    NextFlatCell();
  } else if (c == ':' && Doubled(':') && !tables_.empty()) {
    NextCell();
  } else if (c == '^' && Doubled('^')) {
    PageBreak();
  } else {
    return false;
  }
  return true;
}

// One character, the whole UTF-8 sequence when it starts one.
void QtfReader::AppendCharacterAt(size_t at) {
  size_t n = 1;
  const auto lead = static_cast<unsigned char>(s_[at]);
  if (lead >= 0xF0)
    n = 4;
  else if (lead >= 0xE0)
    n = 3;
  else if (lead >= 0xC0)
    n = 2;
  // Only the continuation bytes that follow belong to it: never a mark or byte 0.
  size_t length = 1;
  while (length < n && at + length < s_.size() &&
         (static_cast<unsigned char>(s_[at + length]) & 0xC0) == 0x80)
    ++length;
  if (lead >= 0x20) text_.append(s_, at, length);
  pos_ = at + length;
}

// Up to the next byte 1; control bytes mean nothing in it either, and byte 0
// still ends the input.
void QtfReader::ReadLiteralRun() {
  for (++pos_; pos_ < s_.size() && s_[pos_] != '\x01' && s_[pos_] != '\0'; ++pos_)
    if (static_cast<unsigned char>(s_[pos_]) >= 0x20) text_ += s_[pos_];
  if (At(pos_) == '\x01') ++pos_;
}

// "@$hex;": a character given by its code point.
void QtfReader::ReadUnicode() {
  size_t p = pos_ + 2;
  uint32_t code = 0;
  while (p < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[p]))) {
    const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(s_[p])));
    code = code * 16 + static_cast<uint32_t>(h <= '9' ? h - '0' : h - 'a' + 10);
    if (code > 0x10FFFF) code = 0xFFFD;
    ++p;
  }
  if (p < s_.size() && s_[p] == ';') ++p;
  pos_ = p;
  const char32_t character = code;
  if (code >= 0x20) text_ += QString::fromUcs4(&character, 1).toStdString();
}

void QtfReader::Flush() {
  if (pendingBreak_) {
    text_.erase(0, text_.find_first_not_of(' '));  // the blank after a page break
    if (text_.empty()) return;
    ApplyPendingBreak();
  }
  if (text_.empty()) return;
  cursor_.insertText(QString::fromStdString(text_), stack_.back().chars);
  text_.clear();
}

// The character format of a cell's first paragraph is the cell's own format.
// The open table is asked, not the cursor: within the edit block the document
// knows its new tables only by their cells.
bool QtfReader::AtCellStart() const {
  if (tables_.empty()) return false;
  const OpenTable& t = tables_.back();
  return t.table->cellAt(t.row, t.column).firstCursorPosition().block() == cursor_.block();
}

void QtfReader::EndParagraph() {
  Flush();
  ApplyPendingBreak();
  NewParagraph();
  ++pos_;
}

// " ^^ " in the program's own documents: the next paragraph or table starts a
// page. A break with nothing after it makes no empty page.
void QtfReader::PageBreak() {
  text_.erase(text_.find_last_not_of(' ') + 1);  // the blank before it
  Flush();
  pendingBreak_ = tables_.empty();
  pos_ += 2;
}

void QtfReader::ApplyPendingBreak() {
  if (!pendingBreak_) return;
  pendingBreak_ = false;
  NewParagraphUnlessEmpty();
  QTextBlockFormat f = cursor_.blockFormat();
  f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  cursor_.setBlockFormat(f);
}

void QtfReader::NewParagraph() {
  KeepWordWhole();
  cursor_.insertBlock(InForce(stack_.back().paragraph), stack_.back().chars);
}

void QtfReader::NewParagraphUnlessEmpty() {
  if (!BlockIsEmpty()) NewParagraph();
}

// A page break means nothing inside a table: a page layout cannot honour it
// there, and in a header row it breaks the layout of the whole table.
QTextBlockFormat QtfReader::InForce(QTextBlockFormat f) const {
  if (!tables_.empty()) f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  return f;
}

void QtfReader::SetParagraphFormat(QTextBlockFormat f) {
  // A page break met before stays with its paragraph.
  if (cursor_.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
  cursor_.setBlockFormat(f);
}

void QtfReader::OpenBlock() {
  Flush();
  ++pos_;
  // A style definition "[ $$0,0#...:name]" shows nothing.
  if (pos_ + 2 < s_.size() && s_.compare(pos_, 3, " $$") == 0) {
    const size_t close = s_.find(']', pos_);
    pos_ = close == std::string::npos ? s_.size() : close + 1;
    return;
  }
  Level level = stack_.back();
  bool paragraphChanged = false;
  ReadCodes(level, paragraphChanged);
  stack_.push_back(level);
  // The paragraph codes of a block apply to the paragraph it stands in.
  if (paragraphChanged) SetParagraphFormat(InForce(level.paragraph));
  // An empty paragraph takes its height from the codes it was opened with.
  if (BlockIsEmpty() && !AtCellStart()) cursor_.setBlockCharFormat(level.chars);
}

void QtfReader::CloseBlock() {
  Flush();
  // A stray ']' is ignored; one inside a cell never closes what the table stands in.
  if (stack_.size() > InnermostDepth()) stack_.pop_back();
  ++pos_;
}

void QtfReader::ReadCodes(Level& level, bool& paragraphChanged) {
  while (pos_ < s_.size()) {
    const char c = s_[pos_];
    if (c == ' ') {
      ++pos_;
      return;
    }
    if (c == ']' || c == '\0') return;  // "[codes]" without text: the caller closes it
    // A table or a picture right after the codes ("[s0;=@@PNG...").
    if ((c == '{' && Doubled('{')) || (c == '@' && Doubled('@'))) return;
    ++pos_;
    if (!ReadCharacterCode(c, level.chars))
      paragraphChanged |= ReadParagraphCode(c, level.paragraph);
  }
}

// False when c is no character code.
bool QtfReader::ReadCharacterCode(char c, QTextCharFormat& f) {
  switch (c) {
    case '*':
      f.setFontWeight(f.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
      return true;
    case '/':
      f.setFontItalic(!f.fontItalic());
      return true;
    case '_':
      f.setFontUnderline(!f.fontUnderline());
      return true;
    case '-':
      f.setFontStrikeOut(!f.fontStrikeOut());
      return true;
    case '`':
      Toggle(f, QTextCharFormat::AlignSuperScript);
      return true;
    case ',':
      Toggle(f, QTextCharFormat::AlignSubScript);
      return true;
    case '+': {
      const int dots = ReadMeasure(s_, pos_);
      if (dots > 0) f.setFontPointSize(QtfDotsToPoints(dots));
      return true;
    }
    default:
      return ReadFaceOrColour(c, f);
  }
}

bool QtfReader::ReadFaceOrColour(char c, QTextCharFormat& f) {
  switch (c) {
    case 'A':
      f.setFontFamilies(Faces(kQtfSansFace));
      return true;
    case 'R':
      f.setFontFamilies(Faces(kQtfSerifFace));
      return true;
    case 'C':
      f.setFontFamilies(Faces(kQtfMonoFace));
      return true;
    case '!': {
      const std::string name = ReadUntil('!');
      if (!name.empty()) f.setFontFamilies({QString::fromStdString(name)});
      return true;
    }
    case '@': {
      const QColor color = ReadQtfColor(s_, pos_);
      if (color.isValid()) f.setForeground(color);
      return true;
    }
    case '$': {
      const QColor color = ReadQtfColor(s_, pos_);
      if (color.isValid())
        f.setBackground(color);
      else
        f.clearBackground();
      return true;
    }
    default:
      return ReadOtherCharacterCode(c, f);
  }
}

bool QtfReader::ReadOtherCharacterCode(char c, QTextCharFormat& f) {
  switch (c) {
    case '^': {
      f.setAnchor(true);
      f.setAnchorHref(QString::fromStdString(ReadUntil('^')));
      return true;
    }
    case '%':  // language: "%XX-YY", "%%" or "%-"
      if (pos_ < s_.size() && (s_[pos_] == '%' || s_[pos_] == '-')) {
        ++pos_;
      } else {
        while (pos_ < s_.size() &&
               (std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-'))
          ++pos_;
      }
      return true;
    case '{':  // character set
      ReadUntil('}');
      return true;
    default:
      if (c >= '0' && c <= '9') {
        f.setFontPointSize(kQtfDigitPoints[c - '0']);
        return true;
      }
      return false;
  }
}

// The text up to the closing mark, which is skipped too.
std::string QtfReader::ReadUntil(char mark) {
  const size_t end = s_.find(mark, pos_);
  const size_t stop = end == std::string::npos ? s_.size() : end;
  std::string text = s_.substr(pos_, stop - pos_);
  pos_ = end == std::string::npos ? s_.size() : end + 1;
  return text;
}

// True when the paragraph format changed. Anything unknown is skipped.
bool QtfReader::ReadParagraphCode(char c, QTextBlockFormat& b) {
  switch (c) {
    case '<':
      b.setAlignment(Qt::AlignLeft);
      return true;
    case '=':
      b.setAlignment(Qt::AlignHCenter);
      return true;
    case '>':
      b.setAlignment(Qt::AlignRight);
      return true;
    case '#':
      b.setAlignment(Qt::AlignJustify);
      return true;
    case 'P':
      b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      return true;
    case 's':  // paragraph style: only the default style exists here
      if (At(pos_) == '"') {
        ++pos_;
        ReadUntil('"');
      } else {
        ReadNumber(s_, pos_);
      }
      b = stack_.front().paragraph;
      return true;
    default:
      return ReadParagraphMeasure(c, b);
  }
}

bool QtfReader::ReadParagraphMeasure(char c, QTextBlockFormat& b) {
  switch (c) {
    case 'l':
      b.setLeftMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
      return true;
    case 'r':
      b.setRightMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
      return true;
    case 'i':
      b.setTextIndent(QtfDotsToPixels(
          std::clamp(ReadNumber(s_, pos_), -kQtfLargestMeasure, kQtfLargestMeasure)));
      return true;
    case 'b':
      b.setTopMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
      return true;
    case 'a':
      b.setBottomMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
      return true;
    case 'p': {
      const char k = At(pos_);
      if (pos_ < s_.size()) ++pos_;
      const int percent = k == 'w' ? 115 : k == 'h' ? 150 : k == 'd' ? 200 : 100;
      b.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
      return true;
    }
    default:
      SkipParagraphCode(c);
      return false;
  }
}

// Codes that show nothing here: tab size and stops, rules.
void QtfReader::SkipParagraphCode(char c) {
  if (c == 't' || c == 'H' || c == 'L') {
    ReadNumber(s_, pos_);
  } else if (c == 'h') {
    ReadQtfColor(s_, pos_);
  } else if (c == '~') {
    while (pos_ < s_.size() && std::strchr("~<>=.-_0123456789", s_[pos_]) != nullptr &&
           s_[pos_] != '\0')
      ++pos_;
  }
}

}  // namespace qtfread

QStringList QtfFaceFamilies(const QString& face) {
  for (const auto* names : {&kQtfSansFace, &kQtfSerifFace, &kQtfMonoFace})
    if (face == QLatin1String((*names)[0])) return qtfread::Faces(*names);
  return {face};
}

QColor ReadQtfColor(const std::string& s, size_t& pos) {
  if (pos >= s.size()) return {};
  const char c = s[pos++];
  static const QColor digits[10] = {
      QColor(0, 0, 0),     QColor(192, 192, 192), QColor(255, 255, 255), QColor(128, 0, 0),
      QColor(0, 128, 0),   QColor(0, 0, 128),     QColor(255, 0, 0),     QColor(240, 240, 240),
      QColor(0, 255, 255), QColor(255, 255, 0)};
  if (c >= '0' && c <= '9') return digits[c - '0'];
  if (c == '(') {
    int parts[3] = {0, 0, 0};
    int n = 0;
    while (pos < s.size() && s[pos] != ')' && n < 3) {
      parts[n++] = std::clamp(qtfread::ReadNumber(s, pos), 0, 255);
      if (pos < s.size() && s[pos] == '.')
        ++pos;
      else
        break;
    }
    while (pos < s.size() && s[pos] != ')' && s[pos] != ' ' && s[pos] != ']') ++pos;
    if (pos < s.size() && s[pos] == ')') ++pos;
    if (n == 1) return QColor(parts[0], parts[0], parts[0]);
    return QColor(parts[0], parts[1], parts[2]);
  }
  switch (c) {
    case 'N':
      return {};
    case 'b':
      return QColor(0, 0, 128);
    case 'c':
      return QColor(0, 128, 128);
    case 'g':
      return QColor(0, 128, 0);
    case 'k':
      return QColor(0, 0, 0);
    case 'l':
      return QColor(192, 192, 192);
    case 'm':
      return QColor(128, 0, 128);
    case 'o':
      return QColor(128, 64, 0);
    case 'r':
      return QColor(128, 0, 0);
    case 'y':
      return QColor(128, 128, 0);
    case 'B':
      return QColor(0, 0, 255);
    case 'C':
      return QColor(0, 255, 255);
    case 'G':
      return QColor(0, 255, 0);
    case 'K':
      return QColor(128, 128, 128);
    case 'L':
      return QColor(240, 240, 240);
    case 'M':
      return QColor(255, 0, 255);
    case 'W':
      return QColor(255, 255, 255);
    case 'R':
      return QColor(255, 0, 0);
    case 'Y':
      return QColor(255, 255, 0);
    default:
      --pos;
      return {};  // not a colour: leave the byte to the caller
  }
}

bool QtfToDocument(const std::string& qtf, QTextDocument& document) {
  return QtfToDocument(qtf, document, QtfReadProgress()) == QtfRead::Read;
}

QtfRead QtfToDocument(const std::string& qtf, QTextDocument& document,
                      const QtfReadProgress& progress) {
  if (!QtfFitsViews(qtf)) {
    document.clear();
    return QtfRead::TooLarge;
  }
  // Laid out once read, from the start, a piece at a time as it is asked for
  // and while the event loop is idle: a view shows its first screen at once.
  // A document without a page is not laid out as it changes.
  const QSizeF page = document.pageSize();
  document.setPageSize(QSizeF(0, 0));
  const bool read = qtfread::QtfReader(qtf, document, progress ? &progress : nullptr).Run();
  document.setPageSize(page);
  return read ? QtfRead::Read : QtfRead::Stopped;
}

std::unique_ptr<QTextDocument> QtfDocument(const std::string& qtf) {
  auto document = std::make_unique<QTextDocument>();
  (void)QtfToDocument(qtf, *document);  // left empty: the callers check the text first
  return document;
}

QString QtfToHtml(const std::string& qtf) { return QtfDocument(qtf)->toHtml(); }

}  // namespace norv
