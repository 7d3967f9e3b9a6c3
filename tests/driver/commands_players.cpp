// Driver commands of the registration: add, modify, remove, availability, print.
#include <map>
#include <ostream>

#include "commands/registrationcommands.h"
#include "core/textutil.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "players/playerlistprint.h"

namespace norv {

namespace {
// The form fields named by `key=value` arguments; false for an unknown key.
bool FillForm(const std::map<std::string, std::string>& values, RegistrationForm& form) {
  // Keys are visited in the map's sorted order, and the first unknown key returns false with the
  // earlier fields already set. "status" is let through but left to the caller. Any gender other
  // than "m" or "M" sets female.
  for (const auto& [key, value] : values) {
    if (key == "name")
      form.name = value;
    else if (key == "country")
      form.country = value;
    else if (key == "birthday")
      form.birthday = value;
    else if (key == "gender")
      form.male = value == "m" || value == "M";
    else if (key == "title")
      form.title = value;
    else if (key == "idfide")
      form.idfide = value;
    else if (key == "rtgfide")
      form.rtgfide = value;
    else if (key == "idnat")
      form.idnat = value;
    else if (key == "rtgnat")
      form.rtgnat = value;
    else if (key == "kcoeff")
      form.kcoeff = value;
    else if (key != "status")
      return false;
  }
  // An empty map leaves the form untouched and succeeds.
  return true;
}

// A row number of the list (1 = first row; the player id once the list is in id order).
bool RowArgument(Session& session, const std::string& text, int& row) {
  // The number is 1-based: with five rows, "3" gives row 2, while "0", "6" or a non-number fail.
  int id = 0;
  if (!ParseIntStrict(text, id) || id < 1 || id > session.registration.RowCount()) return false;
  row = id - 1;
  return true;
}

bool StatusValue(const std::string& text, Availability& status) {
  // Only "1", "0", an empty value and "bye" are accepted; "bye" is read as the empty code, so
  // "bye" and "" give the same availability.
  if (text != "1" && text != "0" && !text.empty() && text != "bye") return false;
  status = AvailabilityFromCode(text == "bye" ? "" : text);
  return true;
}

void ChangeStatus(Session& session, int row, Availability status) {
  // The status is set first, then the registration's reaction to the change runs and whatever it
  // reports is shown.
  session.registration.SetStatus(row, status);
  (void)Show(session.registration.PlayerStatusChanged(row));
}
}  // namespace

NORV_DRIVER_COMMAND("add",
                    "add name=NAME [country=|birthday=|gender=m|f|title=|idfide=|rtgfide=|"
                    "idnat=|rtgnat=|kcoeff=|status=1|0|bye]...",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      std::map<std::string, std::string> values;
                      // Arguments from index 1 on must all be key=value pairs.
                      if (!ParseKeyValues(args, 1, values)) return false;
                      RegistrationForm form;
                      // The "--" default is set before the typed fields, so a title= key replaces
                      // it.
                      form.title = "--";
                      if (!FillForm(values, form)) return false;
                      Availability status = Availability::Available;
                      // FillForm skips "status", so it is checked here; a bad value rejects the
                      // command before any player is added.
                      if (values.count("status") && !StatusValue(values["status"], status))
                        return false;
                      // The row count before the add shows whether a row was produced: if the add
                      // is refused, the last row index stays below `before` and the status step is
                      // skipped.
                      const int before = ctx.session.registration.RowCount();
                      AddRegisteredPlayer(ctx.session.registration, form);
                      // The new player is the last row.
                      const int added = ctx.session.registration.RowCount() - 1;
                      // A new player starts as Available, so only the other statuses need a
                      // change.
                      if (added >= before && status != Availability::Available)
                        ChangeStatus(ctx.session, added, status);
                      return true;
                    });

NORV_DRIVER_COMMAND("modify-player", "modify-player ID key=value...",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int row = 0;
                      std::map<std::string, std::string> values;
                      // A status is not accepted here; it is changed through the "status" command.
                      if (args.size() < 2 || !RowArgument(ctx.session, args[1], row) ||
                          !ParseKeyValues(args, 2, values) || values.count("status"))
                        return false;
                      RegistrationForm form;
                      // As a click on the row: current, and shown in the form.
                      ctx.session.registration.SetCursor(row);
                      // The form starts from the player's current fields, so keys not given keep
                      // their values.
                      ctx.session.registration.ShowPlayer(row, form);
                      // An unknown key returns false before the modify call, leaving the player
                      // unchanged.
                      if (!FillForm(values, form)) return false;
                      ModifyRegisteredPlayer(ctx.session.registration, form);
                      return true;
                    });

NORV_DRIVER_COMMAND("remove", "remove ID",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int row = 0;
                      if (args.size() != 2 || !RowArgument(ctx.session, args[1], row)) return false;
                      RegistrationForm form;
                      // The removal acts on the current row, so the cursor must be set before it;
                      // the form is passed empty.
                      ctx.session.registration.SetCursor(row);
                      RemoveRegisteredPlayer(ctx.session.registration, form);
                      return true;
                    });

NORV_DRIVER_COMMAND("status", "status ID 1|0|bye",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int row = 0;
                      Availability status = Availability::Available;
                      if (args.size() != 3 || !RowArgument(ctx.session, args[1], row) ||
                          !StatusValue(args[2], status))
                        return false;
                      ChangeStatus(ctx.session, row, status);
                      return true;
                    });

NORV_DRIVER_COMMAND("print-players", "print-players [BOX...]  (box numbers 0..12; none: defaults)",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      PlayerListPrint::Ticks ticks = PlayerListPrint::DefaultTicks();
                      // With no box numbers the default ticks stay; with any, all ticks are
                      // cleared and only the given boxes are set, e.g. "print-players 2 5" ticks
                      // boxes 2 and 5 only.
                      if (args.size() > 1) ticks = {};
                      for (size_t i = 1; i < args.size(); ++i) {
                        int box = -1;
                        // One bad box number rejects the whole command before anything is written;
                        // a repeated box is simply ticked again.
                        if (!ParseIntStrict(args[i], box) || box < 0 ||
                            box >= PlayerListPrint::kBoxCount)
                          return false;
                        ticks[box] = true;
                      }
                      const PlayerListPrint print(ctx.session.registration, ticks);
                      (void)Show(print.WritePlayerList());
                      (void)Show(print.SavePlayersHtml());
                      return true;
                    });

NORV_DRIVER_COMMAND("players", "players",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      // One semicolon-separated line for each row, in the list's current order,
                      // with the status written as its code.
                      for (const RegistrationRow& r : ctx.session.registration.Rows()) {
                        ctx.out << "player: " << r.id << ";" << r.name << ";" << r.country << ";"
                                << r.birthday << ";" << r.gender << ";" << r.title << ";"
                                << r.idfide << ";" << r.rtgfide << ";" << r.idnat << ";" << r.rtgnat
                                << ";" << r.kcoeff << ";" << AvailabilityCode(r.status) << "\n";
                      }
                      return true;
                    });

}  // namespace norv
