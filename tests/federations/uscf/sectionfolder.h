#pragma once
// A section of an event as the USCF report tests find it: a folder holding one
// of the hand-made section files ("open": 12 players over 7 rounds, "u1600": 8
// over 9).
#include <filesystem>
#include <string>

#include "support/norvtest.h"

namespace norv {

// Makes `parent` + `name` with the fixture's "uscfsctn.txt"; gives the folder.
inline std::string MakeSectionFolder(const std::string& parent, const std::string& name) {
  const std::string folder = parent + name;
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(FixturePath("uscfreport/" + name + "/uscfsctn.txt"),
                             folder + "/uscfsctn.txt");
  return folder;
}

}  // namespace norv
