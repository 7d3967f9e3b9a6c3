#pragma once
// Two players who meet, by id or by place in a list.

namespace norv {

struct PlayerPair {
  int first = 0;
  int second = 0;
  bool operator==(const PlayerPair&) const = default;
};

}  // namespace norv
