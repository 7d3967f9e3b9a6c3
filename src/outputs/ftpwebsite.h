#pragma once
// The tournament's web publishing: the FTP parameters it keeps in "wwwdata.txt"
// of the tournament folder, the web options of the header, the local site and
// its upload. The password is never kept in any file.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "outputs/ftpuploader.h"

namespace norv {

class Tournament;

constexpr const char* kWebSettingsFileName = "wwwdata.txt";

// What "Publish" tells, in its order: the settings that could not be saved,
// then what ended the upload.
struct PublishOutcome {
  Outcome settings;
  Outcome ended;
};

class FtpWebSite {
 public:
  // Reads "wwwdata.txt" of the tournament folder: host, user and remote folder into
  // this object, the four web options and the two links into `t`. A missing
  // line reads as empty; a file that cannot be read changes nothing.
  void LoadSettings(Tournament& t);
  // Writes "wwwdata.txt": the three texts, then the header's options and links.
  // Failed untold without a tournament folder; refused, with one message, when
  // it could not be written.
  Outcome SaveSettings(const Tournament& t) const;
  // Makes the site's folder and its "flag" folder where missing (and sets them
  // in `t`), and copies into it the flag of every registered player's
  // federation. Silent.
  void GenerateLocalSite(Tournament& t, const PlayerTable& players);

  // "Publish" up to the transfer, once the settings are saved: gathers the files
  // of the site and of its flag folder. Refused with "There is nothing to
  // publish!" when the site holds no file.
  Outcome PrepareUpload(const Tournament& t, FtpUploadJob& job) const;
  // How an upload ended: refused with its failure, or a notice of the count of
  // files sent before a cancel. A complete upload is done without a message.
  static Outcome UploadOutcome(const FtpUploadResult& result);
  // The whole of "Publish", on the calling thread: the settings saved, then the
  // upload; the upload needs no settings file, so it goes on without one.
  PublishOutcome Publish(const Tournament& t, FtpUploader& uploader,
                         FtpUploadProgress& progress) const;

  std::string host;
  std::string user;
  std::string remoteFolder;
  std::string password;
  int port = kDefaultFtpPort;  // not kept: the standard port unless a caller sets one
};

}  // namespace norv
