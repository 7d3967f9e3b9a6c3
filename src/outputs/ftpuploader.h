#pragma once
// Sends the files of the tournament's web site to a folder of an FTP server
// (libcurl): into the remote folder, the tournament's own folder in it (made
// when missing) and its "flag" folder (made when missing). Passive mode, binary
// transfers, TLS when the server offers it, connect and total time-outs. The
// password goes to libcurl only: never into a URL, a log or a message.
#include <atomic>
#include <string>
#include <vector>

namespace norv {

constexpr int kDefaultFtpPort = 21;

struct FtpUploadJob {
  std::string host;
  int port = kDefaultFtpPort;
  std::string user;
  std::string password;
  std::string remoteFolder;        // as typed, sent as one path; "" the login folder
  std::string siteFolder;          // the site's folder in it: "www" + file name
  std::vector<std::string> pages;  // local paths, sent into the site's folder
  std::vector<std::string> flags;  // local paths, sent into its "flag" folder
  long connectTimeoutSeconds = 30;
  long transferTimeoutSeconds = 300;  // the whole of one request
};

enum class FtpUploadStatus {
  Done,
  Cancelled,
  ConnectFailed,           // no connection, no login, or a bad host name
  RemoteFolderFailed,      // the remote folder cannot be entered
  TournamentFolderFailed,  // the tournament folder cannot be made or entered
  FileFailed,              // a file was not stored whole
};

struct FtpUploadResult {
  FtpUploadStatus status = FtpUploadStatus::Done;
  int filesSent = 0;
  std::string error;  // the client's reason, for the failures
};

// Told before each file is sent; called on the thread that runs the upload.
class FtpUploadProgress {
 public:
  virtual ~FtpUploadProgress() = default;
  // `index` counts from 0 over the pages, then the flags; `total` is the number
  // of pages, the whole of the progress window, which the flags then pass.
  virtual void Sending(const std::string& name, int index, int total) = 0;
};

class FtpUploader {
 public:
  FtpUploader();
  // Runs the whole upload and gives how it ended. Files already stored stay on
  // the server whatever happens later.
  [[nodiscard]] FtpUploadResult Upload(const FtpUploadJob& job, FtpUploadProgress& progress);
  // From any thread: the upload stops before the next file, and a transfer under
  // way is broken off.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace norv
