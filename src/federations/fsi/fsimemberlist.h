#pragma once
// The Italian federation's list of members as its server gives it: the reply
// split at every '<', each piece an entry. Only substring searches are made in
// an entry; a national id in it is followed by ';'.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norv {

class PlayerRecord;

class FsiMemberList {
 public:
  // The federation counts some tens of thousands of members, an entry being one
  // of them. A reply of more entries, or of a longer one, is no list of
  // members: every player is searched in every entry, and a matching entry goes
  // into the log whole.
  static constexpr size_t kMaxEntries = 100'000;
  static constexpr size_t kMaxEntryBytes = 1'024;
  // Whether the reply's entries stay within both bounds.
  static bool Fits(const std::string& reply);

  FsiMemberList() = default;
  // Empty pieces are dropped; a reply without '<' is one entry. The list keeps
  // the reply's text: a reply handed over is not copied.
  explicit FsiMemberList(std::string reply);

  size_t Size() const { return spans_.size(); }
  std::string_view Entry(size_t k) const {
    return std::string_view(text_).substr(spans_[k].first, spans_[k].second);
  }
  // Every entry, in list order.
  std::vector<std::string> Entries() const;
  // Appends every entry that contains the key; gives how many.
  int MatchKey(const std::string& key, std::vector<std::string>& out) const;
  // Appends every entry that contains both words, upper-cased (the list is in
  // capitals; an empty second word is in every entry); gives how many.
  int MatchName(const std::string& first, const std::string& second,
                std::vector<std::string>& out) const;
  // The entries of a player: by his national id followed by ';' when it is a
  // number from 1, else by the first two words of his name; none for a name
  // without a word.
  std::vector<std::string> Matches(const PlayerRecord& p) const;

  // How many entries a player matched, and the first `kept` of them (indices
  // into Entries(), in list order).
  struct Found {
    size_t count = 0;
    std::vector<size_t> entries;
  };
  // Matches of every player, as Matches finds them, in one pass over the list:
  // the time grows with the list and the players, not with their product.
  std::vector<Found> MatchAll(const std::vector<const PlayerRecord*>& players, size_t kept) const;

 private:
  // The reply, each entry in its place without the server's control bytes, and
  // where each starts and how long it is.
  std::string text_;
  std::vector<std::pair<uint32_t, uint32_t>> spans_;
};

}  // namespace norv
