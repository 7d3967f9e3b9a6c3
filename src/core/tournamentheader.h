#pragma once
// The settings of the tournament: names, places, dates, folders, points,
// tie-break order, rounds, pairing system, options, web options, external engine.
#include <array>
#include <string>
#include <vector>

#include "core/gamecodes.h"

namespace norv {

// The last tie-break slot: the tournament file keeps the ten slots 1..10, one for
// each code a slot can hold (TieBreak 1..10).
constexpr int kTieBreakLast = static_cast<int>(TieBreak::MissingPointScore);
// The size of the header's two tie-break arrays, as the program has always had
// them: the slots 1..kTieBreakLast (0, 11 and 12 unused) and the labels indexed by
// TieBreak code (0, 11 and 12 empty).
constexpr int kTieBreakSlots = 13;
static_assert(kTieBreakSlots > kTieBreakLast);
// The USCF federation's converter, run after the USCF export.
constexpr const char* kDefaultUscfConverter = "convert.exe";

class TournamentHeader {
 public:
  TournamentHeader();

  // The codes of the filled tie-break slots, slot 1 up to the first empty one.
  std::vector<int> FilledTieBreakSlots() const;

  std::string tournamentName = "myTournament";
  std::string fileName = "myFile";
  std::string city = "myTown";
  std::string hostfed = "ITA";
  std::string begin = "00.00.0000";
  std::string end = "00.00.0000";
  std::string arbiter = "myArbiter";
  std::string tournamentFolder;  // ends with the path separator
  std::string webFolder;         // tournamentFolder + "www" + fileName + separator
  std::string programFolder;     // no closing separator
  std::string databasePath;
  std::string webFlagFolder;  // webFolder + "flag" + separator
  std::string language;
  int memoRound = 0;
  double win = 1.0;
  double draw = 0.0;
  std::array<int, kTieBreakSlots> tieBreaks{};
  std::array<std::string, kTieBreakSlots> tieBreakLabels;
  int numplayers = 0;
  int rounds = 6;
  int accrounds = 0;
  int acclimithigh = 0;
  int acclimitlow = 0;
  double accpointshigh = 0.0;
  double accpointsmidlle = 0.0;
  double accpointslow = 0.0;
  int currentRound = 0;
  int capacity = 999;
  PairingSystem system = kDefaultPairingSystem;
  int STATUS_ROUND = 0;
  unsigned char isDefined = 0;
  unsigned char isConfirmed = 0;
  unsigned char isDanubian = 0;
  unsigned char isClosed = 0;
  unsigned char isAvoidSameFederation = 0;
  unsigned char isaccelerated = 0;
  unsigned char isDecreasingAcceleration = 0;
  unsigned char verbose = 1;
  unsigned char isfide = 0;
  unsigned char isAcceptThree = 0;
  unsigned char allGroupsMerged = 0;
  unsigned char isSwissLayout = 1;
  unsigned char issetaccelerated = 0;
  unsigned char isNationalGrades = 0;
  unsigned char useItaFederation = 0;
  unsigned char optpgn = 0;
  unsigned char optelo = 0;
  unsigned char optelonat = 0;
  unsigned char optflag = 1;
  unsigned char pluginActive = 0;
  std::string homeLink;
  std::string gameLink;
  std::string pluginPath;
  std::string pluginName;
  // A path inside the program folder, or an absolute one; never searched in PATH.
  std::string uscfConverter = kDefaultUscfConverter;
};

}  // namespace norv
