/*
 * Parses QTF markup into a QTextDocument in one left-to-right pass. QtfReader keeps a stack of
 * Levels, each holding the character and paragraph formats in force inside a '[' block. Plain text
 * collects in a pending string, and Flush inserts it with the top level's character format
 * whenever a code or paragraph boundary comes. '[' reads codes through ReadCodes into a copy of
 * the top level and pushes it, ']' pops it and '&' starts a paragraph. ReadQtfColor reads colour
 * codes for the reader and for outside callers, and the three public functions each wrap a single
 * Run.
 */
#include "core/gui/qtfdocument.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace norv {

namespace {

// Font heights of the digit codes, in points.
constexpr double kDigitPoints[10] = {6, 8, 10, 12, 16, 20, 24, 28, 36, 48};
// 600 dots to the inch; the screen has 96 pixels to the inch.
double DotsToPixels(int dots) { return dots * 96.0 / 600.0; }
// Points are 72 to the inch: 100 dots give 12 points and 600 give 72.
double DotsToPoints(int dots) { return dots * 72.0 / 600.0; }

// An optional '-' and a run of digits, leaving pos after them; with no digits the result is 0,
// though a lone '-' is still consumed. Extra digits are consumed but stop adding once the value
// reaches 100000000, so the result is at most 999999999 and fits an int.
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

// The formats of one nesting depth; OpenBlock copies the outer level whole, so popping restores
// the outer formats exactly.
struct Level {
  QTextCharFormat chars;
  QTextBlockFormat paragraph;
};

// Holds references to the source string and the document, so it lives only within one
// QtfToDocument call.
class QtfReader {
 public:
  QtfReader(const std::string& qtf, QTextDocument& document)
      : s_(qtf), doc_(document), cursor_(&document) {}

  void Run() {
    doc_.clear();
    // A fresh cursor on the cleared document, starting at its single empty block.
    cursor_ = QTextCursor(&doc_);
    Level base;
    base.paragraph = cursor_.blockFormat();
    base.chars = cursor_.charFormat();
    // The bottom level is never popped (see the ']' case), so stack_.back() is valid throughout.
    stack_.push_back(base);
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      // A NUL ends the markup even if bytes follow it.
      if (c == '\0') break;
      if (c == '\x01') {
        ReadLiteralRun();
        continue;
      }
      // Other control bytes, line ends included, show nothing; paragraphs come only from '&' and
      // tabs from "-|".
      if (static_cast<unsigned char>(c) < 0x20) {
        ++pos_;
        continue;
      }
      switch (c) {
        case '[':
          OpenBlock();
          break;
        case ']':
          // Pending text is inserted before the pop, so it gets the closing block's format and not
          // the outer one.
          Flush();
          if (stack_.size() > 1) stack_.pop_back();  // a stray ']' is ignored
          ++pos_;
          break;
        case '&':
          // The text so far stays in the old paragraph; the new block takes the current level's
          // paragraph and character formats.
          Flush();
          cursor_.insertBlock(stack_.back().paragraph, stack_.back().chars);
          ++pos_;
          break;
        // The next character is taken as text whatever it is, so "`[" gives a bracket and "`_" an
        // underscore.
        case '`':
          ++pos_;
          if (pos_ < s_.size()) AppendCharacterAt(pos_);
          break;
        case '_':
          // '_' adds these two bytes as a hard space, not an underscore.
          text_ += "\xC2\xA0";
          ++pos_;
          break;
        // "-|" is a tab; a '-' alone is ordinary text.
        case '-':
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '|') {
            text_ += '\t';
            pos_ += 2;
          } else {
            text_ += c;
            ++pos_;
          }
          break;
        case '@':
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '$') {
            ReadUnicode();
          } else if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '@') {
            SkipObject();
          } else {
            text_ += c;
            ++pos_;
          }
          break;
        default:
          text_ += c;
          ++pos_;
      }
    }
    // Text after the last code. Blocks left unclosed just stay on the stack, which is how a
    // missing ']' is tolerated.
    Flush();
  }

 private:
  // One character, the whole UTF-8 sequence when it starts one.
  void AppendCharacterAt(size_t at) {
    // The lead byte gives the length: 0xC0 to 0xDF two bytes, 0xE0 to 0xEF three, 0xF0 and up
    // four; e.g. 0xE2 takes three.
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(s_[at]);
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    // A sequence cut short by the end of the string takes only the bytes there are.
    n = std::min(n, s_.size() - at);
    if (lead >= 0x20 || lead >= 0x80) text_.append(s_, at, n);
    pos_ = at + n;
  }

  // Everything between two 0x01 bytes, brackets and codes included, is text; with no closing 0x01
  // the rest of the string is.
  void ReadLiteralRun() {
    ++pos_;
    const size_t end = s_.find('\x01', pos_);
    const size_t stop = end == std::string::npos ? s_.size() : end;
    text_.append(s_, pos_, stop - pos_);
    pos_ = end == std::string::npos ? s_.size() : end + 1;
  }

  // "@$hex;": a character given by its code point.
  void ReadUnicode() {
    // Hex digits after "@$" accumulate, so "@$41;" gives code 0x41; a value past 0x10FFFF turns
    // into 0xFFFD. The ';' is optional.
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
    // Codes below 0x20, including the 0 of an empty "@$;", add nothing; the rest are converted to
    // UTF-8 through QString.
    if (code >= 0x20) text_ += QString::fromUcs4(&character, 1).toStdString();
  }

  // "@@format:cx&cy(base64)": embedded objects are not shown in messages.
  void SkipObject() {
    // The name runs to '(' or to a space, ']' or '&', which are left for Run; a parenthesised
    // payload is skipped through its ')', or to the end.
    size_t p = pos_ + 2;
    while (p < s_.size() && s_[p] != '(' && s_[p] != ' ' && s_[p] != ']' && s_[p] != '&') ++p;
    if (p < s_.size() && s_[p] == '(') {
      const size_t close = s_.find(')', p);
      p = close == std::string::npos ? s_.size() : close + 1;
    }
    pos_ = p;
  }

  // With nothing pending this does nothing, so the callers may flush freely before every code.
  void Flush() {
    if (text_.empty()) return;
    cursor_.insertText(QString::fromStdString(text_), stack_.back().chars);
    text_.clear();
  }

  void OpenBlock() {
    Flush();
    ++pos_;
    // A style definition "[ $$0,0#...:name]" shows nothing.
    if (pos_ + 2 < s_.size() && s_.compare(pos_, 3, " $$") == 0) {
      const size_t close = s_.find(']', pos_);
      pos_ = close == std::string::npos ? s_.size() : close + 1;
      return;
    }
    // A copy of the top level, so the block's codes add to the formats it stands in.
    Level level = stack_.back();
    bool paragraphChanged = false;
    ReadCodes(level, paragraphChanged);
    // Pushed even when there were no codes, so the matching ']' has a level to pop.
    stack_.push_back(level);
    // The paragraph codes of a block apply to the paragraph it stands in.
    if (paragraphChanged) cursor_.setBlockFormat(level.paragraph);
  }

  // Reads codes up to the first space, which it consumes so the text starts after it, or up to
  // ']', which it leaves. Flag codes toggle, so "**" returns to the outer weight.
  void ReadCodes(Level& level, bool& paragraphChanged) {
    QTextCharFormat& f = level.chars;
    QTextBlockFormat& b = level.paragraph;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ') {
        ++pos_;
        return;
      }
      if (c == ']') return;  // "[codes]" without text: the caller closes it
      if (c == '\0') return;
      ++pos_;
      switch (c) {
        case '*':
          // The toggle tests the inherited weight: inside a bold block '*' sets normal.
          f.setFontWeight(f.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
          break;
        case '/':
          f.setFontItalic(!f.fontItalic());
          break;
        case '_':
          f.setFontUnderline(!f.fontUnderline());
          break;
        case '-':
          f.setFontStrikeOut(!f.fontStrikeOut());
          break;
        case '`':
          f.setVerticalAlignment(f.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                     ? QTextCharFormat::AlignNormal
                                     : QTextCharFormat::AlignSuperScript);
          break;
        case ',':
          f.setVerticalAlignment(f.verticalAlignment() == QTextCharFormat::AlignSubScript
                                     ? QTextCharFormat::AlignNormal
                                     : QTextCharFormat::AlignSubScript);
          break;
        case '+': {
          // "+100" gives 12 points; zero or a negative size is ignored.
          const int dots = ReadNumber(s_, pos_);
          if (dots > 0) f.setFontPointSize(DotsToPoints(dots));
          break;
        }
        case 'A':
          // Each face letter gives a family list with a generic fallback after the named face.
          f.setFontFamilies({QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
          break;
        case 'R':
          f.setFontFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Serif")});
          break;
        case 'C':
          f.setFontFamilies({QStringLiteral("Courier New"), QStringLiteral("Monospace")});
          break;
        // "!name!" names a face; "!!" keeps the current one, and with no closing '!' the rest of
        // the markup is consumed.
        case '!': {
          const size_t end = s_.find('!', pos_);
          if (end == std::string::npos) {
            pos_ = s_.size();
          } else {
            if (end > pos_)
              f.setFontFamilies({QString::fromStdString(s_.substr(pos_, end - pos_))});
            pos_ = end + 1;
          }
          break;
        }
        case '@': {
          const QColor color = ReadQtfColor(s_, pos_);
          // An invalid colour ('N' or an unknown code) leaves the text colour as it was, whereas
          // '$' clears the background for one.
          if (color.isValid()) f.setForeground(color);
          break;
        }
        case '$': {
          const QColor color = ReadQtfColor(s_, pos_);
          if (color.isValid())
            f.setBackground(color);
          else
            f.clearBackground();
          break;
        }
        case '^': {
          // "^url^" makes the block a link; with no closing '^' the rest of the markup is taken as
          // the URL.
          const size_t end = s_.find('^', pos_);
          const std::string url =
              s_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
          pos_ = end == std::string::npos ? s_.size() : end + 1;
          f.setAnchor(true);
          f.setAnchorHref(QString::fromStdString(url));
          break;
        }
        case '%':  // language: "%XX-YY", "%%" or "%-"
          // Language codes are consumed and discarded.
          if (pos_ < s_.size() && (s_[pos_] == '%' || s_[pos_] == '-')) {
            ++pos_;
          } else {
            while (pos_ < s_.size() &&
                   (std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-'))
              ++pos_;
          }
          break;
        case '{': {
          // Everything through the next '}' is skipped.
          const size_t end = s_.find('}', pos_);
          pos_ = end == std::string::npos ? s_.size() : end + 1;
          break;
        }
        case '<':
          b.setAlignment(Qt::AlignLeft);
          paragraphChanged = true;
          break;
        case '=':
          b.setAlignment(Qt::AlignHCenter);
          paragraphChanged = true;
          break;
        case '>':
          b.setAlignment(Qt::AlignRight);
          paragraphChanged = true;
          break;
        case '#':
          b.setAlignment(Qt::AlignJustify);
          paragraphChanged = true;
          break;
        case 'l':
          // Margins and indents are in dots: "l300" gives 48 pixels.
          b.setLeftMargin(DotsToPixels(ReadNumber(s_, pos_)));
          paragraphChanged = true;
          break;
        case 'r':
          b.setRightMargin(DotsToPixels(ReadNumber(s_, pos_)));
          paragraphChanged = true;
          break;
        case 'i':
          b.setTextIndent(DotsToPixels(ReadNumber(s_, pos_)));
          paragraphChanged = true;
          break;
        case 'b':
          b.setTopMargin(DotsToPixels(ReadNumber(s_, pos_)));
          paragraphChanged = true;
          break;
        case 'a':
          b.setBottomMargin(DotsToPixels(ReadNumber(s_, pos_)));
          paragraphChanged = true;
          break;
        case 't':
          ReadNumber(s_, pos_);
          break;  // tab size
        case 'p':
          if (pos_ < s_.size()) {
            const char k = s_[pos_++];
            // 'w' gives 115 percent, 'h' 150, 'd' 200; any other letter is consumed and gives 100.
            const int percent = k == 'w' ? 115 : k == 'h' ? 150 : k == 'd' ? 200 : 100;
            b.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
            paragraphChanged = true;
          }
          break;
        case 'P':
          b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          paragraphChanged = true;
          break;
        case 'H':
        case 'L':
          ReadNumber(s_, pos_);
          break;  // rules are not drawn
        case 'h':
          // The colour is read only to step past it.
          ReadQtfColor(s_, pos_);
          break;
        case 's':  // paragraph style: only the default style exists here
          if (pos_ < s_.size() && s_[pos_] == '"') {
            const size_t end = s_.find('"', pos_ + 1);
            pos_ = end == std::string::npos ? s_.size() : end + 1;
          } else {
            ReadNumber(s_, pos_);
          }
          break;
        case '~':  // tab stops
          // Consumes any run of these characters: the tab-stop definition is not applied.
          while (pos_ < s_.size() && std::strchr("~<>=.-_0123456789", s_[pos_]) != nullptr &&
                 s_[pos_] != '\0')
            ++pos_;
          break;
        default:
          // "[2 text]" gives 10 points from kDigitPoints.
          if (c >= '0' && c <= '9') f.setFontPointSize(kDigitPoints[c - '0']);
          // anything else is a code this reader does not know: skipped
          break;
      }
    }
  }

  const std::string& s_;
  QTextDocument& doc_;
  QTextCursor cursor_;
  std::vector<Level> stack_;
  // Pending UTF-8 text not yet inserted into the document.
  std::string text_;
  size_t pos_ = 0;
};

}  // namespace

// Reads one colour code and moves pos past it; the reader uses it for the '@', '$' and 'h' codes.
QColor ReadQtfColor(const std::string& s, size_t& pos) {
  if (pos >= s.size()) return {};
  const char c = s[pos++];
  static const QColor digits[10] = {
      QColor(0, 0, 0),     QColor(192, 192, 192), QColor(255, 255, 255), QColor(128, 0, 0),
      QColor(0, 128, 0),   QColor(0, 0, 128),     QColor(255, 0, 0),     QColor(240, 240, 240),
      QColor(0, 255, 255), QColor(255, 255, 0)};
  // Digits index the fixed palette above, e.g. '6' gives pure red.
  if (c >= '0' && c <= '9') return digits[c - '0'];
  // "(r.g.b)" with each part clamped to 0..255: "(300.0.0)" gives (255,0,0). Missing parts stay 0,
  // so "(10.20)" gives (10,20,0). Stray bytes are skipped up to ')', a space or ']'.
  if (c == '(') {
    int parts[3] = {0, 0, 0};
    int n = 0;
    while (pos < s.size() && s[pos] != ')' && n < 3) {
      parts[n++] = std::clamp(ReadNumber(s, pos), 0, 255);
      if (pos < s.size() && s[pos] == '.')
        ++pos;
      else
        break;
    }
    while (pos < s.size() && s[pos] != ')' && s[pos] != ' ' && s[pos] != ']') ++pos;
    if (pos < s.size() && s[pos] == ')') ++pos;
    // "(n)" gives the grey (n,n,n); "()" gives black.
    if (n == 1) return QColor(parts[0], parts[0], parts[0]);
    return QColor(parts[0], parts[1], parts[2]);
  }
  switch (c) {
    case 'N':
      // An invalid colour, which '$' reads as "no background".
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
      // Stepping back leaves the byte for the caller, e.g. in "[@ text]" the space still ends the
      // codes.
      --pos;
      return {};  // not a colour: leave the byte to the caller
  }
}

void QtfToDocument(const std::string& qtf, QTextDocument& document) {
  QtfReader(qtf, document).Run();
}

std::unique_ptr<QTextDocument> QtfDocument(const std::string& qtf) {
  auto document = std::make_unique<QTextDocument>();
  // The document is owned by the returned pointer.
  QtfToDocument(qtf, *document);
  return document;
}

// The temporary document is destroyed once its HTML is taken.
QString QtfToHtml(const std::string& qtf) { return QtfDocument(qtf)->toHtml(); }

}  // namespace norv
