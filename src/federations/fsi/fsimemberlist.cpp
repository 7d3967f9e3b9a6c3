#include "federations/fsi/fsimemberlist.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/keywordscanner.h"
#include "core/playerrecord.h"
#include "core/textutil.h"

namespace norv {

namespace {

// What an entry must hold to match the player: his key ("id;") when his
// national id is a number from 1, else the first two words of his name in
// capitals (an empty second word is in every entry); nothing to look for in a
// name without a word.
std::vector<std::string> SearchWords(const PlayerRecord& p) {
  if (ParseIntLenient(p.idnat) >= 1) return {p.idnat + ";"};
  const std::vector<std::string> words = SplitSkipEmpty(p.name, ' ');
  const std::string first = words.empty() ? "" : TrimLeft(words[0]);
  if (first.empty()) return {};
  const std::string second = words.size() > 1 ? ToUpper(TrimRight(words[1])) : "";
  if (second.empty()) return {ToUpper(first)};
  return {ToUpper(first), second};
}

// The players' words, each once, and for each player the indices of his.
struct PlayerWords {
  std::vector<std::string> words;
  std::vector<std::vector<int>> ofPlayer;
};

PlayerWords WordsOf(const std::vector<const PlayerRecord*>& players) {
  PlayerWords w;
  std::unordered_map<std::string, int> index;
  for (const PlayerRecord* p : players) {
    std::vector<int>& mine = w.ofPlayer.emplace_back();
    for (std::string& word : SearchWords(*p)) {
      const auto [at, added] = index.try_emplace(word, static_cast<int>(w.words.size()));
      if (added) w.words.push_back(std::move(word));
      mine.push_back(at->second);
    }
  }
  return w;
}

// Whether a piece may hold a byte that DropControlCharacters takes out: a
// control byte, DEL, or the first byte of a bidirectional mark. Counted over
// the whole piece, in a loop the compiler vectorises.
bool MayHoldControls(std::string_view piece) {
  unsigned any = 0;
  for (const char ch : piece) {
    const auto c = static_cast<unsigned char>(ch);
    any |= static_cast<unsigned>((c < 0x20 && c != '\t') | (c == 0x7F) | (c == 0xE2));
  }
  return any != 0;
}

}  // namespace

bool FsiMemberList::Fits(const std::string& reply) {
  size_t entries = 0;
  for (size_t start = 0; start < reply.size();) {
    const size_t end = std::min(reply.find('<', start), reply.size());
    if (end - start > kMaxEntryBytes) return false;
    if (end > start && ++entries > kMaxEntries) return false;
    start = end + 1;
  }
  return true;
}

// The reply split at every '<', empty pieces dropped. The server's control
// bytes (ESC, BEL, NUL...) are no part of an entry: they would reach the log
// file and the dialog. None of them is a '<', so each piece loses its own where
// it lies, and only the few pieces that may hold one are gone through byte by
// byte; the others stay as they came.
FsiMemberList::FsiMemberList(std::string reply) : text_(std::move(reply)) {
  for (size_t start = 0; start < text_.size();) {
    const size_t end = std::min(text_.find('<', start), text_.size());
    size_t length = end - start;
    if (MayHoldControls(std::string_view(text_).substr(start, length))) {
      const std::string kept = DropControlCharacters(text_.substr(start, length));
      text_.replace(start, kept.size(), kept);
      length = kept.size();
    }
    if (length > 0)
      spans_.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(length));
    start = end + 1;
  }
}

std::vector<std::string> FsiMemberList::Entries() const {
  std::vector<std::string> entries;
  for (size_t k = 0; k < Size(); ++k) entries.emplace_back(Entry(k));
  return entries;
}

int FsiMemberList::MatchKey(const std::string& key, std::vector<std::string>& out) const {
  const size_t before = out.size();
  for (size_t k = 0; k < Size(); ++k)
    if (Entry(k).find(key) != std::string_view::npos) out.emplace_back(Entry(k));
  return static_cast<int>(out.size() - before);
}

int FsiMemberList::MatchName(const std::string& first, const std::string& second,
                             std::vector<std::string>& out) const {
  const std::string a = ToUpper(first), b = ToUpper(second);
  const size_t before = out.size();
  for (size_t k = 0; k < Size(); ++k) {
    const std::string_view entry = Entry(k);
    if (entry.find(a) != std::string_view::npos && entry.find(b) != std::string_view::npos)
      out.emplace_back(entry);
  }
  return static_cast<int>(out.size() - before);
}

std::vector<std::string> FsiMemberList::Matches(const PlayerRecord& p) const {
  std::vector<std::string> found;
  const std::vector<std::string> words = SearchWords(p);
  if (words.size() == 1) MatchKey(words[0], found);
  if (words.size() == 2) MatchName(words[0], words[1], found);
  return found;
}

std::vector<FsiMemberList::Found> FsiMemberList::MatchAll(
    const std::vector<const PlayerRecord*>& players, size_t kept) const {
  const PlayerWords w = WordsOf(players);
  // The players each word is the first of: an entry holding it may match them.
  std::vector<std::vector<size_t>> firstOf(w.words.size());
  for (size_t s = 0; s < players.size(); ++s)
    if (!w.ofPlayer[s].empty()) firstOf[static_cast<size_t>(w.ofPlayer[s][0])].push_back(s);
  KeywordScanner scanner(w.words);
  std::vector<Found> found(players.size());
  std::vector<size_t> inEntry(w.words.size(), SIZE_MAX);  // the entry a word was last seen in
  std::vector<int> present;
  for (size_t e = 0; e < Size(); ++e) {
    scanner.Find(Entry(e), present);
    for (const int word : present) inEntry[static_cast<size_t>(word)] = e;
    for (const int word : present) {
      for (const size_t s : firstOf[static_cast<size_t>(word)]) {
        const auto& mine = w.ofPlayer[s];
        if (!std::all_of(mine.begin(), mine.end(),
                         [&](int k) { return inEntry[static_cast<size_t>(k)] == e; }))
          continue;
        if (found[s].entries.size() < kept) found[s].entries.push_back(e);
        ++found[s].count;
      }
    }
  }
  return found;
}

}  // namespace norv
