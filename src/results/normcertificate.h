#pragma once
// The FIDE certificate of a title result (the form IT1) for one player and one
// norm, as a QTF document in the tournament folder that the arbiter completes,
// prints and signs. The dialogs that ask for it live in results/gui.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/reportfiles.h"
#include "core/tournament.h"

namespace norv {

struct NormCertificateRequest {
  int player = 0;
  int normType = 0;  // NormType
  std::string placeOfBirth;
  std::string rateOfPlay;
};

// The norm type a norm's name stands for: "GM", "IM", "WIM", and WGM for any other text.
int NormTypeFromText(const std::string& text);
// Done for a registered player 1..N; otherwise refused with "Enter a valid ID for the Player".
Outcome CheckCertificatePlayer(const Tournament& t, int id);
// "fidenormID=<id>as<norm>.qtf".
std::string NormCertificateFileName(int id, int normType);
std::string NormCertificateQtf(const Tournament& t, const PlayerTable& players,
                               const NormCertificateRequest& request);
// Asked before the certificate is written: refused without a running tournament
// or for an unknown player, failed for an unknown norm; done with a warning when
// the player is short of the norm, for the certificate is written all the same.
Outcome CheckNormCertificate(const Tournament& t, const PlayerTable& players,
                             const NormCertificateRequest& request);
// Writes the certificate that CheckNormCertificate let pass and gives its path; ""
// when it did not (failed, told there), or refused when the file could not be written.
WrittenFile WriteNormCertificate(const Tournament& t, const PlayerTable& players,
                                 const NormCertificateRequest& request);

}  // namespace norv
