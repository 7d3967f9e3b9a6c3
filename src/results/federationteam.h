#pragma once
// The players of each federation as one team: every federation code among the
// registered players (exactly as stored) makes a team, with every player of that
// code as a member. Boards 1 to 4 list the first four members of each team.
#include <array>
#include <string>
#include <vector>

#include "core/playertable.h"

namespace norv {

struct FederationTeam {
  std::string name;          // the members' federation code
  std::vector<int> members;  // player ids in the order taken
  double total = 0;          // the scores of all members
};

constexpr int kFederationBoards = 4;

struct FederationTeams {
  // In the order of each team's first player.
  std::vector<FederationTeam> teams;
  // Board n at index n - 1: every player who is the n-th member of a team.
  std::array<std::vector<int>, kFederationBoards> boards;

  // The teams of the players of `players` taken in `order` (the standings order).
  static FederationTeams Build(const PlayerTable& players, const std::vector<int>& order);
  // The highest total first; equal totals keep the order of their first players.
  std::vector<FederationTeam> Ranked() const;
};

}  // namespace norv
