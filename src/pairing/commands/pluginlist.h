#pragma once
// The registered external pairing engines: the list of the "Set external
// pairing engine parameters" dialog, kept in "./plugindata.ini" (line 1 the
// count, then status#name#path per engine, status " A" for the active one).
#include <string>
#include <vector>

#include "core/outcome.h"

namespace norv {

class Tournament;

constexpr const char* kPluginListFile = "./plugindata.ini";

struct PluginRow {
  std::string status = " -";  // " A" active, " -" not
  std::string name;           // the pairing system's name
  std::string path;           // the engine's executable
  bool operator==(const PluginRow&) const = default;
};

class PluginList {
 public:
  static constexpr size_t kNameLength = 15;

  std::vector<PluginRow> rows;

  // Reads the file; a missing file leaves the list empty.
  void LoadList(const std::string& path = kPluginListFile);
  // Writes every row; refused, with its message, when the file cannot be written.
  Outcome SaveList(const std::string& path = kPluginListFile) const;
  // "Add engine": refused unless both texts are given.
  Outcome Add(const std::string& name, const std::string& path);
  // "Enable engine": the row (0-based) becomes the only active one.
  void Activate(int row);
  // "Remove engine": the yes/no question the caller asks first; "" for no row.
  std::string RemoveQuestion(int row) const;
  // Then, answered yes, the row goes.
  void Remove(int row);
  // "Done": the first active row becomes the engine of `t` (none: no engine),
  // then the list is written; refused, with its message, when it could not be.
  Outcome Done(Tournament& t, const std::string& path = kPluginListFile) const;
  // The row of a pairing name, -1 when none.
  int Find(const std::string& name) const;
};

}  // namespace norv
