/*
 * Checks each registered player of the tournament against a member list downloaded from the FSI
 * site, and keeps the result. Apply takes the download reply and refuses failed, cancelled or
 * implausible replies. Otherwise it builds the list, matches all listed players in one call and
 * lets PlayerLog set each player's mark and write their part of the log. The marks, the log, the
 * list and the written flag are state that Mark, Log, List and LogWritten read later. A refused
 * reply leaves that state as the check before left it; a cancelled one clears the marks and the
 * log.
 */
#include "federations/fsi/fsimembershipcheck.h"

#include <utility>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "federations/fsi/fsilistedplayers.h"

namespace norv {

namespace {

// The cap in whole megabytes where it is such, otherwise in bytes.
std::string CapText(size_t bytes) {
  constexpr size_t kMegabyte = size_t{1} << 20;
  if (bytes >= kMegabyte && bytes % kMegabyte == 0) return StrFormat("%zu MB", bytes / kMegabyte);
  return StrFormat("%zu byte", bytes);
}

// The message ends with '&', the QTF line break, so each detail that FailureText appends starts on
// a line of its own.
const char* const kCannotConnect =
    "Non riesco a connettermi al sito FSI!&Assicurati che la rete funzioni&";

}  // namespace

const char* FsiMembershipCheck::MarkText(FsiCardMark mark) {
  switch (mark) {
    case FsiCardMark::Found:
      return " OK ";
    case FsiCardMark::NotFound:
      return " NO ";
    case FsiCardMark::Ambiguous:
      return " ?? ";
    default:
      return "    ";
  }
}

std::string FsiMembershipCheck::FailureText(const FsiMemberReply& reply) {
  // What went wrong follows the check's own message on a line of its own.
  const std::string message = kCannotConnect;
  switch (reply.failure) {
    case FsiDownloadFailure::HostNotFound:
      return message + "Il nome del server è sconosciuto";
    case FsiDownloadFailure::NoConnection:
      return message + "Il server rifiuta la connessione o non è raggiungibile";
    case FsiDownloadFailure::TimedOut:
      return message + "Il server non risponde: tempo scaduto";
    case FsiDownloadFailure::BadAddress:
      return message + "L'indirizzo del server non è valido";
    case FsiDownloadFailure::BadStatus:
      // The server's own error text loses its control characters and is then escaped for QTF
      // before it joins the message.
      return message + "Il server ha risposto con un errore: " +
             EscapeQtf(DropControlCharacters(reply.error));
    // The site answered, with more than any member list: no connection failed.
    case FsiDownloadFailure::TooLarge:
      return "La risposta del sito FSI supera i " + CapText(reply.maxListBytes) +
             ": non è un elenco dei tesserati.&Il controllo non è stato fatto";
    // Any other failure shows the reply's error text, escaped for QTF.
    default:
      return message + EscapeQtf(reply.error);
  }
}

Outcome FsiMembershipCheck::Apply(const Tournament& t, const PlayerTable& players,
                                  FsiMemberReply reply) {
  if (reply.cancelled) {
    // Clearing marks_ makes Mark answer Unchecked for every id, so no mark of an earlier check
    // survives a cancelled one.
    marks_.clear();
    log_.clear();
    logWritten_ = false;
    return {false, OutcomeBox::Information,
            "Controllo annullato: nessun giocatore è stato controllato"};
  }
  // A failed download returns before any state is touched, so the previous list, marks and log
  // stay as they were.
  if (!reply.ok) return Outcome::Refused(FailureText(reply));
  // The size limits are checked on the raw body before any list is built from it.
  if (!FsiMemberList::Fits(reply.body))
    return Outcome::Refused(StrFormat(
        "La risposta del sito FSI ha più di %zu voci, o una voce di più di %zu byte: non è un "
        "elenco dei tesserati.&Il controllo non è stato fatto",
        FsiMemberList::kMaxEntries, FsiMemberList::kMaxEntryBytes));
  // The body is moved into the list, not copied.
  FsiMemberList list(std::move(reply.body));
  // An answer without a single member (none at all, or nothing but separators)
  // checked nobody: every player would be "NO".
  if (list.Size() == 0)
    return Outcome::Refused(StrFormat(
        "La risposta del sito FSI (stato %ld) non contiene alcun tesserato: non è un elenco dei "
        "tesserati.&Il controllo non è stato fatto",
        reply.status));
  // What the server sends reaches the log and the dialog without its control bytes.
  log_ = StrFormat("\n[error] OK (no error)\n[status %ld] %s\n\n", reply.status,
                   DropControlCharacters(reply.statusLine).c_str());
  // list_ is replaced only once the new list is known to hold at least one member.
  list_ = std::move(list);
  const int count = FsiListedPlayers(t);
  // There is one slot more than there are players, so ids index the vector directly. Slot 0 stays
  // Unchecked, and Mark never returns it.
  marks_.assign(count + 1, FsiCardMark::Unchecked);
  std::vector<const PlayerRecord*> records;
  // Ids 1..count map to records[0..count-1], and found[id-1] below is the result for player id.
  // players[0] is never looked up.
  for (int id = 1; id <= count; ++id) records.push_back(&players[id]);
  // Every player is matched in one call, with kLoggedMatches as the cap on the entries kept for
  // each player.
  const auto found = list_.MatchAll(records, kLoggedMatches);
  for (int id = 1; id <= count; ++id)
    log_ += PlayerLog(id, players[id].name, found[static_cast<size_t>(id - 1)]);
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + kLogFileName, log_, Durability::Output);
  // The check itself stands: a failed write is only a warning.
  const Outcome written = files.Report();
  // logWritten_ reflects only this check's write, not an earlier one.
  logWritten_ = written.done;
  return logWritten_ ? Outcome::Done() : Outcome::Warning(written.text);
}

std::string FsiMembershipCheck::PlayerLog(int id, const std::string& name,
                                          const FsiMemberList::Found& found) {
  // entry(k) copies the text of the k-th matched list entry.
  const auto entry = [&](size_t k) { return std::string(list_.Entry(found.entries[k])); };
  if (found.count == 0) {
    marks_[id] = FsiCardMark::NotFound;
    return name + ":  non trovato\n\n";
  }
  if (found.count == 1) {
    marks_[id] = FsiCardMark::Found;
    return name + ":  trovato!\n" + entry(0) + "\n\n";
  }
  marks_[id] = FsiCardMark::Ambiguous;
  std::string text = name + ": più corrispondenze\n";
  for (size_t k = 0; k < found.entries.size(); ++k) text += "----" + entry(k) + "\n";
  // found.count is the total number of matches and entries holds those listed. For example, 13
  // matches with 10 entries add "(altre 3 corrispondenze non mostrate)".
  if (found.count > found.entries.size())
    text += StrFormat("----(altre %zu corrispondenze non mostrate)\n",
                      found.count - found.entries.size());
  return text;
}

FsiCardMark FsiMembershipCheck::Mark(int id) const {
  // Before any check, or after a cancelled one, marks_ is empty and every id answers Unchecked. So
  // does any id beyond the last check's player count.
  if (id < 1 || id >= static_cast<int>(marks_.size())) return FsiCardMark::Unchecked;
  return marks_[id];
}

}  // namespace norv
