// Driver commands of the FIDE norms: the norm finder's rows and the norm
// certificate, as Rating Report > FIDE gives them.
#include <ostream>

#include "commands/fidereportcommands.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "results/normcertificate.h"

namespace norv {

NORV_DRIVER_COMMAND("find-norm", "find-norm",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      // Before round 3 the finder neither writes nor shows anything.
                      const auto rows = FindNorms(ctx.session);
                      // An empty result means there is nothing to print, and the command still
                      // counts as handled.
                      if (!rows) return true;
                      // A count line comes first, then one line for each row with its four norm
                      // columns.
                      ctx.out << "norm rows: " << rows->size() << "\n";
                      for (const NormFinderRow& r : *rows)
                        ctx.out << StrFormat("norm: %d;%s;%s;%s;%d;%d;%d;%d;%d\n", r.id,
                                             r.name.c_str(), r.title.c_str(), r.federation.c_str(),
                                             r.rating, r.norms[0], r.norms[1], r.norms[2],
                                             r.norms[3]);
                      return true;
                    });

NORV_DRIVER_COMMAND("certificate", "certificate ID NORM [\"PLACE OF BIRTH\" [\"RATE OF PLAY\"]]",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int id = 0;
                      // Three to five words, and the id must be a whole number; the norm word is
                      // not checked here but converted below.
                      if (args.size() < 3 || args.size() > 5 || !ParseIntStrict(args[1], id))
                        return false;
                      // When the FIDE reports are not available, the command ends as handled
                      // without writing.
                      if (!FideReportsAvailable(ctx.session)) return true;
                      // A missing place of birth or rate of play is passed as an empty string.
                      const NormCertificateRequest request{id, NormTypeFromText(args[2]),
                                                           args.size() > 3 ? args[3] : "",
                                                           args.size() > 4 ? args[4] : ""};
                      // A refused check shows its message and nothing is written.
                      if (!Show(CheckNormCertificate(ctx.session.tournament, ctx.session.players,
                                                     request)))
                        return true;
                      const WrittenFile certificate = WriteNormCertificate(
                          ctx.session.tournament, ctx.session.players, request);
                      if (Show(certificate.outcome))
                        ctx.out << "wrote "
                                << certificate.path.substr(certificate.path.find_last_of('/') + 1)
                                << "\n";
                      return true;
                    });

}  // namespace norv
