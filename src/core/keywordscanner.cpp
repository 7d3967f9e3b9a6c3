#include "core/keywordscanner.h"

#include <algorithm>
#include <deque>

namespace norv {

KeywordScanner::KeywordScanner(const std::vector<std::string>& keywords)
    : nodes_(1), rootNext_(256, -1), seenIn_(keywords.size(), 0) {
  for (size_t k = 0; k < keywords.size(); ++k) Insert(keywords[k], static_cast<int>(k));
  LinkFailures();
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
  }
  // A keyword given twice is found under its first index.
  if (nodes_[node].keyword < 0) nodes_[node].keyword = index;
}

// Breadth first, so that the failure of each node is linked before its children.
void KeywordScanner::LinkFailures() {
  std::deque<int> queue;
  for (const int child : rootNext_)
    if (child > 0) queue.push_back(child);
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    const Node& n = nodes_[node];
    const int fail = n.fail;
    nodes_[node].output = nodes_[fail].keyword >= 0 ? fail : nodes_[fail].output;
    for (const auto& [c, child] : n.next) {
      nodes_[child].fail = Step(fail, c);
      queue.push_back(child);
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

void KeywordScanner::Find(std::string_view text, std::vector<int>& found) {
  found.clear();
  if (++text_ == 0) {  // the stamps wrapped around: none may pass for this text's
    std::fill(seenIn_.begin(), seenIn_.end(), 0);
    text_ = 1;
  }
  int node = 0;
  for (const char ch : text) {
    node = Step(node, static_cast<unsigned char>(ch));
    // The keywords ending here, longest first. One found before in this text
    // had the shorter ones below it found with it.
    for (int at = nodes_[node].keyword >= 0 ? node : nodes_[node].output; at > 0;
         at = nodes_[at].output) {
      const int k = nodes_[at].keyword;
      if (seenIn_[k] == text_) break;
      seenIn_[k] = text_;
      found.push_back(k);
    }
  }
}

}  // namespace norv
