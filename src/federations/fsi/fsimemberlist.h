#pragma once
// The Italian federation's list of members as its server gives it: the reply
// split at every '<', each piece an entry. Only substring searches are made in
// an entry; a national id in it is followed by ';'.
#include <string>
#include <vector>

namespace norv {

class PlayerRecord;

class FsiMemberList {
 public:
  FsiMemberList() = default;
  // Empty pieces are dropped; a reply without '<' is one entry.
  explicit FsiMemberList(const std::string& reply);

  const std::vector<std::string>& Entries() const { return entries_; }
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

 private:
  std::vector<std::string> entries_;
};

}  // namespace norv
