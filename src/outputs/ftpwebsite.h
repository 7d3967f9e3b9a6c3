#pragma once
// The settings of the tournament's web publishing: the FTP parameters it keeps
// in "wwwdata.txt" of the tournament folder, and the web options of the header.
// The password is never kept in any file.
#include <string>

namespace norv {

constexpr const char* kWebSettingsFileName = "wwwdata.txt";

class FtpWebSite {
 public:
  // Reads "wwwdata.txt" of the tournament folder: host, user and remote folder into
  // this object, the four web options and the two links into theTournament. A
  // missing line reads as empty; a file that cannot be read changes nothing.
  void LoadSettings();

  std::string host;
  std::string user;
  std::string remoteFolder;
  std::string password;
};

}  // namespace norv
