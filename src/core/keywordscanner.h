#pragma once
// Finds which of many keywords a text contains, in one pass over the text
// (an Aho-Corasick automaton): looking up every player in a list of members
// costs the length of the list once, not once per player.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norv {

class KeywordScanner {
 public:
  // The moves of every node go into one table while it stays within `maxMoves`
  // entries (some megabytes by default); larger keyword sets step through the
  // trie, at a few times the cost a byte.
  static constexpr size_t kMaxMoves = size_t{1} << 22;

  // Keyword k is keywords[k]; an empty keyword is never found.
  explicit KeywordScanner(const std::vector<std::string>& keywords, size_t maxMoves = kMaxMoves);

  // The indices of the keywords that occur in `text` (bytes, case-sensitive),
  // each once, in the order their first occurrences end.
  void Find(std::string_view text, std::vector<int>& found);

 private:
  struct Node {
    std::vector<std::pair<unsigned char, int>> next;  // the root uses rootNext_
    int fail = 0;
    int output = -1;   // the longest proper suffix that ends a keyword
    int keyword = -1;  // the keyword this node ends
  };
  int Child(int node, unsigned char c) const;
  int Step(int node, unsigned char c) const;
  void Insert(const std::string& keyword, int index);
  // Links the failures breadth first and gives the nodes in that order.
  std::vector<int> LinkFailures();
  void BuildMoves(const std::vector<int>& order, size_t maxMoves);
  template <class Next>
  void Scan(std::string_view text, std::vector<int>& found, Next next);

  std::vector<Node> nodes_;
  std::vector<int> rootNext_;      // 256 entries, -1 for none
  std::vector<int> firstEnd_;      // per node: itself when it ends a keyword, else its output
  std::vector<uint16_t> classOf_;  // per byte: 0 for a byte of no keyword, else its own class
  size_t classes_ = 1;
  std::vector<int> moves_;        // node * classes_ + class: the next node; empty when too large
  std::vector<uint32_t> seenIn_;  // per keyword: the text it was last found in
  uint32_t text_ = 0;
};

}  // namespace norv
