#pragma once
// A reader of the FIDE report layout for the tests: the header records and, from
// each "001" record, the columns the layout fixes (counted in characters).
#include <map>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/textutil.h"

namespace norv {

struct TrfRound {
  bool blank = true;  // ten blanks: no game
  int opponent = 0;   // 0: none ("0000")
  char colour = ' ';  // 'w', 'b' or '-'
  char result = ' ';  // '1', '0', '=', '+' or '-'
};

struct TrfPlayer {
  int id = 0;
  std::string name;
  std::string federation;
  double points = 0;
  int rank = 0;
  std::vector<TrfRound> rounds;
  size_t length = 0;  // characters
};

struct TrfFile {
  bool crlf = true;                           // every line ended by CR LF
  std::map<std::string, std::string> header;  // "012" -> the text after the blank
  std::vector<TrfPlayer> players;
};

namespace trfreader {
// Characters [from, from + count) of a line, 1-based as the layout counts them.
inline std::string Columns(const std::string& line, size_t from, size_t count) {
  const size_t begin = Utf8Left(line, from - 1).size();
  return Utf8Left(line.substr(begin), count);
}

inline TrfRound ReadRound(const std::string& field) {
  TrfRound r;
  if (field == std::string(10, ' ')) return r;
  r.blank = false;
  r.opponent = ParseIntLenient(field.substr(2, 4));
  r.colour = field[7];
  r.result = field[9];
  return r;
}

inline TrfPlayer ReadPlayer(const std::string& line) {
  TrfPlayer p;
  p.length = Utf8Length(line);
  p.id = ParseIntLenient(Columns(line, 5, 4));
  p.name = Columns(line, 15, 33);
  p.federation = Columns(line, 54, 3);
  p.points = ParseDoubleLenient(Columns(line, 81, 4));
  p.rank = ParseIntLenient(Columns(line, 86, 4));
  for (size_t at = 90; at + 9 <= p.length; at += 10)
    p.rounds.push_back(ReadRound(Columns(line, at, 10)));
  return p;
}
}  // namespace trfreader

inline TrfFile ReadTrf(const std::string& text) {
  TrfFile f;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    const bool cr = end > start && text[end - 1] == '\r';
    if (!cr) f.crlf = false;
    const std::string line = text.substr(start, end - start - (cr ? 1 : 0));
    start = end + 1;
    if (line.rfind("001 ", 0) == 0)
      f.players.push_back(trfreader::ReadPlayer(line));
    else
      f.header[line.substr(0, 3)] = line.size() > 4 ? line.substr(4) : "";
  }
  if (start != text.size()) f.crlf = false;
  return f;
}

}  // namespace norv
