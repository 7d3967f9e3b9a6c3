#pragma once
// The certificate of the Italian federation's national master norm: the
// player, the tournament, the games round by round, the opponents' average and
// the points required and made, as a QTF document in the tournament folder
// that the arbiter completes, prints and signs.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/reportfiles.h"

namespace norv {

class Tournament;

struct FsiCertificateRequest {
  int player = 0;
  std::string placeOfBirth;
  std::string rateOfPlay;
  std::string organiser;
};

// The figures of the games played over the board in the rounds applied.
struct FsiCertificateFigures {
  int rounds = 0;
  int games = 0;
  double points = 0;
  int ratingSum = 0;
  int average = 0;  // of the opponents' pairing ratings; 0 without games
  double required = 0;
};

class FsiNormCertificate {
 public:
  // "FSINormaMaestroID=<id>.qtf".
  static std::string FileName(int id);
  static FsiCertificateFigures Figures(const Tournament& t, const PlayerTable& players, int player);
  static std::string Qtf(const Tournament& t, const PlayerTable& players,
                         const FsiCertificateRequest& request);
  // Asked before the certificate is written: refused for an unknown player;
  // done with a warning when he seems short of the norm, for the certificate is
  // written all the same.
  static Outcome Check(const Tournament& t, const PlayerTable& players,
                       const FsiCertificateRequest& request);
  // Writes the certificate that Check let pass. Its path, or "" when Check did
  // not (failed, told there), or refused when the file could not be written.
  static WrittenFile Write(const Tournament& t, const PlayerTable& players,
                           const FsiCertificateRequest& request);
};

}  // namespace norv
