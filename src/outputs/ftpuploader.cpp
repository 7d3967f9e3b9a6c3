#include "outputs/ftpuploader.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/networkclient.h"
#include "core/paths.h"
#include "core/textutil.h"

namespace norv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRemoteFlagFolder = "flag";

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// Text as a piece of a URL path: every byte but the unreserved ones and '/'
// percent-encoded, and a leading '/' too, so that an absolute folder stays one.
std::string UrlPath(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool unreserved = IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved || (c == '/' && i > 0)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

// One connection to the server, reused by every request of the upload. Each
// request names its folder from the login folder on, so none depends on the
// folder an earlier one left.
class FtpSession {
 public:
  FtpSession(const FtpUploadJob& job, const std::atomic<bool>& cancelled);

  // Logs in, enters the remote folder, then the tournament's folder and its
  // "flag" folder, making each of these two when missing. Done, or the step
  // that failed.
  FtpUploadStatus OpenSite(const FtpUploadJob& job);
  // Stores the local file under its own name in the folder, in binary.
  bool Store(const std::string& folder, const std::string& path);

  // The URL paths of the folders OpenSite entered.
  std::string pages;
  std::string flags;
  // The client's reason for the last failure.
  std::string reason;

 private:
  // Enters the folder (a URL path ending with '/', "" the login folder).
  bool Enter(const std::string& folder) { return Run(folder, nullptr); }
  // Makes `name` inside the folder; whether it worked shows when it is entered.
  void Make(const std::string& folder, const std::string& name);
  bool Run(const std::string& folder, curl_slist* after);
  [[nodiscard]] bool Check(CURLcode code);
  static int BreakOff(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<FtpSession*>(self)->cancelled_ ? 1 : 0;
  }

  CurlHandle curl_;
  const std::atomic<bool>& cancelled_;
  std::string base_;
  char error_[CURL_ERROR_SIZE] = {};
};

FtpSession::FtpSession(const FtpUploadJob& job, const std::atomic<bool>& cancelled)
    : curl_(curl_easy_init(), &curl_easy_cleanup), cancelled_(cancelled) {
  base_ = "ftp://" + job.host + ":" + std::to_string(job.port) + "/";
  CURL* c = curl_.get();
  if (!c) return;
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(c, CURLOPT_USERNAME, job.user.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, job.password.c_str());
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, job.connectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, job.transferTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &FtpSession::BreakOff);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadFromFile);
}

FtpUploadStatus FtpSession::OpenSite(const FtpUploadJob& job) {
  if (!Enter("")) return FtpUploadStatus::ConnectFailed;
  const std::string remote = job.remoteFolder.empty() ? "" : UrlPath(job.remoteFolder) + "/";
  if (!Enter(remote)) return FtpUploadStatus::RemoteFolderFailed;
  // The tournament's folder is one name inside the remote folder, never a path.
  const auto own = PlainFileNamePart(job.siteFolder);
  if (!own) {
    reason = "bad folder name";
    return FtpUploadStatus::TournamentFolderFailed;
  }
  pages = remote + UrlPath(*own) + "/";
  if (!Enter(pages)) {
    Make(remote, *own);
    if (!Enter(pages)) return FtpUploadStatus::TournamentFolderFailed;
  }
  // The pages look for the flags in "flag": a site without one gets it. Where
  // it cannot be made, the flags go beside the pages.
  flags = pages + kRemoteFlagFolder + "/";
  if (!Enter(flags)) {
    Make(pages, kRemoteFlagFolder);
    if (!Enter(flags)) flags = pages;
  }
  return FtpUploadStatus::Done;
}

void FtpSession::Make(const std::string& folder, const std::string& name) {
  const std::string command = "MKD " + name;
  CurlList commands(curl_slist_append(nullptr, command.c_str()), &curl_slist_free_all);
  Run(folder, commands.get());
}

bool FtpSession::Run(const std::string& folder, curl_slist* after) {
  CURL* c = curl_.get();
  if (!c) return Check(CURLE_FAILED_INIT);
  error_[0] = '\0';
  curl_easy_setopt(c, CURLOPT_URL, (base_ + folder).c_str());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, after);
  const CURLcode code = curl_easy_perform(c);
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
  return Check(code);
}

bool FtpSession::Check(CURLcode code) {
  if (code == CURLE_OK) return true;
  reason = error_[0] ? std::string(error_) : std::string(curl_easy_strerror(code));
  return false;
}

bool FtpSession::Store(const std::string& folder, const std::string& path) {
  CURL* c = curl_.get();
  if (!c) return Check(CURLE_FAILED_INIT);
  error_[0] = '\0';
  const std::string name = fs::path(path).filename().string();
  size_t size = 0;
  const int fd = OpenRegularFile(path, &size);
  File file(fd < 0 ? nullptr : ::fdopen(fd, "rb"), &std::fclose);
  if (!file) {
    if (fd >= 0) ::close(fd);
    reason = "cannot read " + name;
    return false;
  }
  curl_easy_setopt(c, CURLOPT_URL, (base_ + folder + UrlPath(name)).c_str());
  curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READDATA, file.get());
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  const CURLcode code = curl_easy_perform(c);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
  curl_off_t sent = 0;
  curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &sent);
  if (code == CURLE_OK && sent != static_cast<curl_off_t>(size)) {
    reason = std::to_string(sent) + " of " + std::to_string(size) + " bytes sent";
    return false;
  }
  return Check(code);
}

}  // namespace

FtpUploader::FtpUploader() { InitNetworkClients(); }

FtpUploadResult FtpUploader::Upload(const FtpUploadJob& job, FtpUploadProgress& progress) {
  FtpUploadResult result;
  // A failure after a cancel is the cancel's doing.
  const auto end = [&](FtpUploadStatus status, const std::string& reason) {
    result.status = cancelled_ ? FtpUploadStatus::Cancelled : status;
    if (result.status != FtpUploadStatus::Cancelled) result.error = reason;
    return result;
  };
  if (!IsPlainHost(job.host)) return end(FtpUploadStatus::ConnectFailed, "bad host name");
  FtpSession ftp(job, cancelled_);
  if (FtpUploadStatus s = ftp.OpenSite(job); s != FtpUploadStatus::Done) return end(s, ftp.reason);
  const int total = static_cast<int>(job.pages.size());
  for (const auto& [files, folder] : {std::pair{&job.pages, ftp.pages}, {&job.flags, ftp.flags}}) {
    for (const std::string& path : *files) {
      progress.Sending(fs::path(path).filename().string(), result.filesSent, total);
      if (cancelled_) return end(FtpUploadStatus::Cancelled, "");
      if (!ftp.Store(folder, path)) return end(FtpUploadStatus::FileFailed, ftp.reason);
      ++result.filesSent;
    }
  }
  return result;
}

}  // namespace norv
