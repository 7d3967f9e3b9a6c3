#pragma once
// The four pairing steps that hand a list of players to the maximum-weight
// matching: each builds the graph of the pairs that may meet (CanPair) with its
// own weights, runs the matcher and reads the pairs back.
//
// Input ids are indexed from 1 (ids[0] unused), in the list's pairing order.
// Output pairs go to pairs[1..count] (pairs[0] is empty), each in the order of
// its first member in the input, the earlier member first.
#include <cstdint>
#include <vector>

#include "pairing/engines/pairingcontext.h"
#include "pairing/matching/joinedpairs.h"
#include "pairing/matching/playerpair.h"

namespace norv {

// Round 1: position i prefers the player n/2 places below. Everybody is paired
// when any complete pairing exists; the number of pairs, or 0 when someone stays
// unmatched.
int MatchFirstRound(const PairingContext& ctx, int n, const std::vector<int>& ids,
                    std::vector<PlayerPair>& pairs, int round);
// One score group (offset a is 0 for every caller). Plain maximum weight: the
// players left over go to unpaired[1..], their number to unpaired[0]. Returns the
// number of pairs.
int MatchScoreGroup(const PairingContext& ctx, int n, int offset, const std::vector<int>& ids,
                    std::vector<PlayerPair>& pairs, std::vector<int>& unpaired, int round);
// The Amalfi engines' remaining players: `preferences` lists the wanted pairs,
// best first, counted from 0; an earlier pair weighs more, and a pair it does not
// name is never made. The number of pairs, or 0 when someone stays unmatched.
int MatchAmalfi(const PairingContext& ctx, int n, const std::vector<int>& ids,
                std::vector<PlayerPair>& pairs, const std::vector<PlayerPair>& preferences,
                int round);
// The stable-roommates route's last resort: its own preference order by places
// (rounds still to play after this one). The number of pairs, or 0.
int MatchRoommatesFallback(const PairingContext& ctx, int n, const std::vector<int>& ids,
                           std::vector<PlayerPair>& pairs, int round);

// The most pairs ids[1..n] can form by their federations alone while players of
// one federation are kept apart: all but the surplus of the largest federation
// over the others (the placeholder -1 and players without a federation meet
// anybody); n / 2 when federations may meet.
int PairsFederationsAllow(const PairingContext& ctx, int n, const std::vector<int>& ids);
// The most pairs the players can form at all, every pair allowed by CanPair.
int LargestPairing(const PairingContext& ctx, int n, const std::vector<int>& ids, int round);
// The first of the candidates (players of ids[1..n], best first) whose leaving
// lets every other player be paired, every pair allowed by CanPair; 0 when none
// does. One maximum matching decides it, however many candidates there are.
int FirstFreeToLeave(const PairingContext& ctx, int n, const std::vector<int>& ids,
                     const std::vector<int>& candidates, int round);
// The same where who may meet whom is known: `allowed` over the places 0..n-1
// of ids[1..n].
int FirstFreeToLeave(const JoinedPairs& allowed, const std::vector<int>& ids,
                     const std::vector<int>& candidates);

// The weights, for the reports and the tests. Positions i < j are 1-based.
int64_t FirstRoundWeight(int n, int i, int j);
int64_t ScoreGroupWeight(const PairingContext& ctx, int n, int offset, int i, int j, int firstId,
                         int secondId);
// c = L - p for the pair at position p of a preference set of length L.
int64_t AmalfiWeight(int64_t c);

}  // namespace norv
