#include "pairing/engines/svizzeroamalfi.h"

#include <algorithm>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/roundplayers.h"

namespace norv {

SvizzeroAmalfi::SvizzeroAmalfi(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices)
    : ctx_(ctx), tournament_(ctx.t), logs_(logs), notices_(notices) {}

SvizzeroAmalfi::~SvizzeroAmalfi() = default;

// ---- One pairing ----

RoundPairing SvizzeroAmalfi::PairRound(int players, int r) {
  numplayers = players;
  round = r;
  bye_ = 0;
  verboseLog = logs_.Verbose();
  Log("***** Pairing round ", r, "\n", "The colors are not yet assigned\n",
      "The first player in the list has opponent in P = ", tournament_.rounds + 2 - r, "\n\n");
  const int available = BuildRanking();
  // A round needs a game; and without a BYE an odd round would leave a player out.
  if (available < 2 || (available % 2 == 1 && !AssignBye())) return Impossible();
  if (PairPlaces()) return Paired();
  // The BYE is given before the pairs are sought: when the others cannot all be
  // paired, it goes to the next player in its order whose absence lets them.
  if (bye_ != 0 && ByeToAnotherPlayer() && PairPlaces()) return Paired();
  return Impossible();
}

bool SvizzeroAmalfi::PairPlaces() {
  seekerPairs.clear();
  remainingPairs.clear();
  logs_.GroupReport(0, GroupReport());
  const int n = PlaceCount();
  paired.assign(n + 1, 0);
  const size_t wanted = n / 2;
  while (seekerPairs.size() < wanted) {
    Log(Tr("Pair "), seekerPairs.size() + 1, ": ");
    const int s = FirstUnpairedPlace();
    Log(Tr("seeker "), positions[s]);
    const int o = FindOpponent(s);
    Log(Tr(" ... with opponent "), positions[o], "\n");
    if (o == 0) return PairRemaining();
    seekerPairs.push_back({s, o});
    paired[s] = paired[o] = 1;
  }
  return true;
}

RoundPairing SvizzeroAmalfi::Paired() const {
  RoundPairing result;
  result.paired = true;
  // The opponent first; the colours are given afterwards.
  for (const PlayerPair& pair : seekerPairs)
    result.pairs.push_back({positions[pair.second], positions[pair.first]});
  result.pairs.insert(result.pairs.end(), remainingPairs.begin(), remainingPairs.end());
  result.bye = bye_;
  result.halfPointByes = HalfPointByeIds(ctx_.players, numplayers);
  return result;
}

RoundPairing SvizzeroAmalfi::Impossible() {
  Log(" *** L'abbinamento è impossibile! *** \n");
  RoundPairing result;
  result.failure = PairingNotice::AmalfiImpossible;
  return result;
}

int SvizzeroAmalfi::FirstUnpairedPlace() const {
  for (int p = 1; p <= PlaceCount(); ++p)
    if (!paired[p]) return p;
  return 0;
}

// ---- The ranking, the BYE and the report ----

int SvizzeroAmalfi::BuildRanking() {
  std::vector<int> ids = AvailablePlayerIds(ctx_.players, numplayers);
  SortIdsBy(ids.begin(), ids.end(),
            [this](int a, int b) { return CompareAmalfiOrder(ctx_, a, b); });
  positions.assign(1, 0);
  positions.insert(positions.end(), ids.begin(), ids.end());
  return static_cast<int>(ids.size());
}

bool SvizzeroAmalfi::AssignBye() {
  const int p = ByeCandidate({});
  if (p == 0) {
    notices_.Notice(PairingNotice::ByeNotAssigned);
    return false;
  }
  GiveBye(p);
  return true;
}

int SvizzeroAmalfi::ByeCandidate(const std::vector<char>& spareable) const {
  // Ratings play no part: the lowest place that has had no point without a game.
  for (int p = PlaceCount(); p >= 1; --p)
    if (ctx_.fields[positions[p]].byeState == ByeState::Eligible &&
        (spareable.empty() || spareable[p]))
      return p;
  return 0;
}

void SvizzeroAmalfi::GiveBye(int p) {
  const PlayerRecord& player = ctx_.players[positions[p]];
  bye_ = positions[p];
  Log("\n BYE awarded to player: ", bye_, " ", player.name, ", Rating = ", player.pairingRating,
      "\n\n");
  positions.erase(positions.begin() + p);
}

bool SvizzeroAmalfi::ByeToAnotherPlayer() {
  const int refused = bye_;
  BuildRanking();
  // Who can be left out with all the others paired, found by one matching of the
  // whole ranking; nobody when even the best choice would leave two over.
  GrowingMatching complete;
  std::vector<int> vertexPlace;
  for (int p = 1; p <= PlaceCount(); ++p) JoinPlace(complete, vertexPlace, p);
  std::vector<char> spareable(PlaceCount() + 1, 0);
  if (2 * complete.PairCount() + 1 == PlaceCount()) {
    const std::vector<char> missed = complete.MissedByAMaximumMatching();
    for (size_t v = 0; v < missed.size(); ++v) spareable[vertexPlace[v]] = missed[v];
  }
  const int p = ByeCandidate(spareable);
  if (p == 0 || positions[p] == refused) return false;
  Log("\n The round cannot be paired with the BYE to player ", refused, "\n");
  GiveBye(p);
  return true;
}

std::string SvizzeroAmalfi::GroupReport() const {
  std::string text = " Pos   ID   Pnt  dueC \n---------------------\n";
  if (!verboseLog) return text;
  const Tournament& t = tournament_;
  for (int p = 1; p <= PlaceCount(); ++p) {
    const int id = positions[p];
    const PairingRow& player = ctx_.fields[id];
    std::string row = player.dueColour == DueColour::White   ? " (W) "
                      : player.dueColour == DueColour::Black ? " (B) "
                                                             : " (-) ";
    for (int k = 1; k < round; ++k) {
      const int c = t.Color(id, k);
      row += c == 1 ? "W" : (c == -1 ? "B" : "-");
    }
    for (int k = 1; k < round; ++k) row += StrFormat("%4d", t.Opponent(id, k));
    text += StrFormat(" %3d  %3d  %4.1f  %s\n", p, id, player.score, row.c_str());
  }
  return text;
}

// ---- The seekers ----

int SvizzeroAmalfi::Target(int s) const { return s + tournament_.rounds - round + 1; }

SvizzeroAmalfi::ScanOrder SvizzeroAmalfi::ScanFrom(int s) const {
  const int n = PlaceCount();
  const int t = Target(s);
  ScanOrder scan;
  for (int k = std::min(t, n); k > s; --k) scan.places.push_back(k);
  scan.towardsSeeker = scan.places.size();
  for (int k = t + 1; k <= n; ++k) scan.places.push_back(k);
  scan.belowSeeker = scan.places.size();
  for (int k = s - 1; k >= 1; --k) scan.places.push_back(k);
  return scan;
}

bool SvizzeroAmalfi::MayMeet(int s, int k) const {
  return !paired[k] && CanPair(ctx_, positions[s], positions[k], round);
}

int SvizzeroAmalfi::FindOpponent(int s) {
  for (int k : ScanFrom(s).places)
    if (MayMeet(s, k)) return k;
  return 0;
}

void SvizzeroAmalfi::UndoLastPair() {
  if (seekerPairs.empty()) return;
  const PlayerPair last = seekerPairs.back();
  seekerPairs.pop_back();
  paired[last.first] = paired[last.second] = 0;
}

std::vector<int> SvizzeroAmalfi::UnpairedPlaces() const {
  std::vector<int> places;
  for (int p = 1; p <= PlaceCount(); ++p)
    if (!paired[p]) places.push_back(p);
  return places;
}

// ---- The rest by matching ----

bool SvizzeroAmalfi::PairRemaining() { return PairRemainingBy(false); }

bool SvizzeroAmalfi::PairRemainingBy(bool byColour) {
  // Which places can all be paired among themselves is followed as they are
  // freed, so each undo costs one search, not a whole weighted matching; undoing
  // a pair never makes a complete pairing impossible, so the first attempt that
  // can succeed is the one the weighted matching runs on.
  GrowingMatching complete;
  std::vector<int> vertexPlace;
  for (int place : UnpairedPlaces()) JoinPlace(complete, vertexPlace, place);
  for (;;) {
    const std::vector<int> unpaired = UnpairedPlaces();
    // Two players left over are the two who cannot meet.
    if (unpaired.size() != 2 && MatchUnpaired(unpaired, byColour, complete.IsPerfect()))
      return true;
    if (seekerPairs.empty()) return false;
    const PlayerPair last = seekerPairs.back();
    UndoLastPair();
    JoinPlace(complete, vertexPlace, last.first);
    JoinPlace(complete, vertexPlace, last.second);
  }
}

void SvizzeroAmalfi::JoinPlace(GrowingMatching& matching, std::vector<int>& vertexPlace,
                               int place) const {
  std::vector<int> neighbours;
  for (size_t v = 0; v < vertexPlace.size(); ++v)
    if (CanPair(ctx_, positions[place], positions[vertexPlace[v]], round))
      neighbours.push_back(static_cast<int>(v));
  vertexPlace.push_back(place);
  matching.AddVertex(neighbours);
}

bool SvizzeroAmalfi::MatchUnpaired(const std::vector<int>& unpaired, bool byColour, bool possible) {
  Log(Tr(" Pairing: "));
  for (int p : unpaired) Log(positions[p], ", ");
  Log("\n");
  if (!possible) return false;
  const int m = static_cast<int>(unpaired.size());
  std::vector<int> ids{0};
  for (int p : unpaired) ids.push_back(positions[p]);
  std::vector<PlayerPair> pairs;
  if (MatchAmalfi(ctx_, m, ids, pairs, Preferences(unpaired, byColour), round) != m / 2)
    return false;
  remainingPairs.assign(pairs.begin() + 1, pairs.end());
  for (const PlayerPair& pair : remainingPairs)
    Log(StrFormat("%3d - %3d \n", pair.first, pair.second));
  return true;
}

std::vector<PlayerPair> SvizzeroAmalfi::Preferences(const std::vector<int>& unpaired,
                                                    bool byColour) const {
  std::vector<PlayerPair> wanted;
  wanted.reserve(unpaired.size() * (unpaired.size() - 1) / 2);
  for (int p : unpaired) {
    ScanOrder scan = ScanFrom(p);
    const auto towards = scan.places.begin() + static_cast<long>(scan.towardsSeeker);
    if (byColour && Target(p) <= PlaceCount()) {
      const DueColour own = DueAt(p);
      std::stable_partition(scan.places.begin(), towards, [&](int k) { return DueAt(k) != own; });
    }
    // Only the places below p: the pairs above were offered from their side.
    for (size_t i = 0; i < scan.belowSeeker; ++i) {
      const int k = scan.places[i];
      if (MayMeet(p, k)) wanted.push_back({positions[p], positions[k]});
    }
  }
  return wanted;
}

}  // namespace norv
