#include "core/keywordscanner.h"

#include <algorithm>

namespace norv {

KeywordScanner::KeywordScanner(const std::vector<std::string>& keywords, size_t maxMoves)
    : nodes_(1), rootNext_(256, -1), classOf_(256, 0), seenIn_(keywords.size(), 0) {
  for (size_t k = 0; k < keywords.size(); ++k) Insert(keywords[k], static_cast<int>(k));
  const std::vector<int> order = LinkFailures();
  firstEnd_.resize(nodes_.size());
  for (size_t node = 0; node < nodes_.size(); ++node)
    firstEnd_[node] = nodes_[node].keyword >= 0 ? static_cast<int>(node) : nodes_[node].output;
  BuildMoves(order, maxMoves);
}

int KeywordScanner::Child(int node, unsigned char c) const {
  if (node == 0) return rootNext_[c];
  for (const auto& [label, child] : nodes_[node].next)
    if (label == c) return child;
  return -1;
}

void KeywordScanner::Insert(const std::string& keyword, int index) {
  if (keyword.empty()) return;
  int node = 0;
  for (const char ch : keyword) {
    const auto c = static_cast<unsigned char>(ch);
    int child = Child(node, c);
    if (child < 0) {
      child = static_cast<int>(nodes_.size());
      nodes_.emplace_back();
      if (node == 0)
        rootNext_[c] = child;
      else
        nodes_[node].next.emplace_back(c, child);
    }
    node = child;
    if (classOf_[c] == 0) classOf_[c] = static_cast<uint16_t>(classes_++);
  }
  // A keyword given twice is found under its first index.
  if (nodes_[node].keyword < 0) nodes_[node].keyword = index;
}

// Breadth first, so that the failure of each node is linked before its children.
std::vector<int> KeywordScanner::LinkFailures() {
  std::vector<int> order = {0};
  for (const int child : rootNext_)
    if (child > 0) order.push_back(child);
  for (size_t at = 1; at < order.size(); ++at) {
    const int node = order[at];
    const Node& n = nodes_[node];
    const int fail = n.fail;
    nodes_[node].output = nodes_[fail].keyword >= 0 ? fail : nodes_[fail].output;
    for (const auto& [c, child] : n.next) {
      nodes_[child].fail = Step(fail, c);
      order.push_back(child);
    }
  }
  return order;
}

// A node's move on a byte is its child, else its failure's move, which breadth
// first order has filled already; a byte of no keyword leads back to the root.
void KeywordScanner::BuildMoves(const std::vector<int>& order, size_t maxMoves) {
  if (nodes_.size() * classes_ > maxMoves) return;
  std::vector<unsigned char> byteOf(classes_, 0);
  for (unsigned c = 0; c < 256; ++c) byteOf[classOf_[c]] = static_cast<unsigned char>(c);
  moves_.assign(nodes_.size() * classes_, 0);
  for (const int node : order) {
    int* row = &moves_[static_cast<size_t>(node) * classes_];
    const int* failRow = &moves_[static_cast<size_t>(nodes_[node].fail) * classes_];
    for (size_t k = 1; k < classes_; ++k) {
      const int child = Child(node, byteOf[k]);
      row[k] = child >= 0 ? child : node == 0 ? 0 : failRow[k];
    }
  }
}

int KeywordScanner::Step(int node, unsigned char c) const {
  for (;;) {
    const int child = Child(node, c);
    if (child >= 0) return child;
    if (node == 0) return 0;
    node = nodes_[node].fail;
  }
}

template <class Next>
void KeywordScanner::Scan(std::string_view text, std::vector<int>& found, Next next) {
  int node = 0;
  for (const char ch : text) {
    node = next(node, static_cast<unsigned char>(ch));
    // The keywords ending here, longest first. One found before in this text
    // had the shorter ones below it found with it.
    for (int at = firstEnd_[node]; at > 0; at = nodes_[at].output) {
      const int k = nodes_[at].keyword;
      if (seenIn_[k] == text_) break;
      seenIn_[k] = text_;
      found.push_back(k);
    }
  }
}

void KeywordScanner::Find(std::string_view text, std::vector<int>& found) {
  found.clear();
  if (++text_ == 0) {  // the stamps wrapped around: none may pass for this text's
    std::fill(seenIn_.begin(), seenIn_.end(), 0);
    text_ = 1;
  }
  if (moves_.empty()) {
    Scan(text, found, [this](int node, unsigned char c) { return Step(node, c); });
    return;
  }
  const int* moves = moves_.data();
  const uint16_t* classOf = classOf_.data();
  const size_t classes = classes_;
  Scan(text, found, [=](int node, unsigned char c) {
    return moves[static_cast<size_t>(node) * classes + classOf[c]];
  });
}

}  // namespace norv
