/*
 * Keeps the web-publishing settings as one value a line in the tournament folder, builds the local
 * site's folders and runs one upload of them. LoadSettings reads by line index what SaveSettings
 * writes in the same order: host, user, remote folder, four options as 0 or 1, then the two links.
 * GenerateLocalSite records the folders it makes in the tournament, and PrepareUpload lists the
 * files found in those recorded folders. Publish saves the settings, gathers the files, and hands
 * the job to the uploader only when gathering succeeded.
 */
#include "outputs/ftpwebsite.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "players/federationflag.h"

namespace norv {

namespace {

namespace fs = std::filesystem;

// One line of "wwwdata.txt": a line break inside would shift the lines after it.
std::string SettingsLine(const std::string& text) { return CleanLine(text) + "\n"; }

// The site's files of a folder, by name: not its folders, nor a link (which
// could lead anywhere), nor what a killed write left behind; none without the
// folder.
std::vector<std::string> FilesOf(const std::string& folder) {
  std::vector<std::string> files;
  if (!ReportFiles::FolderReady(folder)) return files;
  std::error_code ec;
  // With an error code the iterator ends at once on a folder it cannot open, so an unreadable
  // folder gives an empty list rather than an exception.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (fs::is_regular_file(entry.symlink_status(ec)) &&
        !IsTemporaryFileName(entry.path().filename().string()))
      files.push_back(entry.path().string());
  // Sorted by full path, so the files go up in the same order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// Makes the folder when it is missing; gives it with its separator once made.
void MakeMissingFolder(const std::string& folder, std::string& setting) {
  std::error_code ec;
  // The setting changes only when this call creates the folder; a folder already there leaves it
  // as it was.
  if (!FolderExists(folder) && fs::create_directory(folder, ec)) setting = folder + kPathSeparator;
}

}  // namespace

void FtpWebSite::LoadSettings(Tournament& t) {
  if (t.tournamentFolder.empty()) return;
  std::string text;
  if (!ReadWholeFile(t.tournamentFolder + kWebSettingsFileName, text, FileKind::Settings).done)
    return;
  std::vector<std::string> lines = SplitLines(text);
  // Pads a short file with empty lines and drops any lines past the ninth, so every index below
  // exists.
  lines.resize(9);
  // Any value other than zero counts as set: "2" gives 1, "0" gives 0.
  auto flag = [](const std::string& line) -> unsigned char { return ParseIntLenient(line) != 0; };
  host = lines[0];
  user = lines[1];
  remoteFolder = lines[2];
  t.optpgn = flag(lines[3]);
  t.optelo = flag(lines[4]);
  t.optelonat = flag(lines[5]);
  t.optflag = flag(lines[6]);
  t.homeLink = lines[7];
  t.gameLink = lines[8];
}

Outcome FtpWebSite::SaveSettings(const Tournament& t) const {
  if (!ReportFiles::FolderReady(t.tournamentFolder)) return Outcome::Failed();
  // Each text stays on one line, so the values keep the positions LoadSettings reads them from.
  std::string text = SettingsLine(host) + SettingsLine(user) + SettingsLine(remoteFolder);
  // Lines four to seven, in the order LoadSettings assigns them back.
  for (unsigned char option : {t.optpgn, t.optelo, t.optelonat, t.optflag})
    text += option ? "1\n" : "0\n";
  text += SettingsLine(t.homeLink) + SettingsLine(t.gameLink);
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + kWebSettingsFileName, text, Durability::Data);
  return files.Report();
}

void FtpWebSite::GenerateLocalSite(Tournament& t, const PlayerTable& players) {
  // The site folder is "www" plus the tournament's file name; a name that cannot be a single file
  // name makes nothing.
  const auto site = PlainFileNamePart("www" + t.fileName);
  if (!site || !ReportFiles::FolderReady(t.tournamentFolder)) return;
  MakeMissingFolder(t.tournamentFolder + *site, t.webFolder);
  if (!t.webFolder.empty()) MakeMissingFolder(t.webFolder + "flag", t.webFlagFolder);
  // Clamped to the valid player ids, so a bad count neither reads past the table nor loops on a
  // negative.
  const int count = std::clamp(t.numplayers, 0, kMaxPlayerId);
  for (int id = 1; id <= count; ++id)
    CopyFederationFlag(t, players[static_cast<size_t>(id)].country);
}

Outcome FtpWebSite::PrepareUpload(const Tournament& t, FtpUploadJob& job) const {
  // Cleared first, so nothing from an earlier job survives into this one.
  job = FtpUploadJob{};
  job.host = host;
  job.port = port;
  job.user = user;
  job.password = password;
  job.remoteFolder = remoteFolder;
  job.siteFolder = "www" + t.fileName;
  job.pages = FilesOf(t.webFolder);
  job.flags = FilesOf(t.webFlagFolder);
  // Only the pages decide: flag files alone are not worth an upload.
  if (!job.pages.empty()) return Outcome::Done();
  return Outcome::Refused(Tr("There is nothing to publish!"));
}

Outcome FtpWebSite::UploadOutcome(const FtpUploadResult& result) {
  const std::string sent = Tr("Files sent: ") + std::to_string(result.filesSent);
  switch (result.status) {
    case FtpUploadStatus::Done:
      break;
    case FtpUploadStatus::Cancelled:
      return Outcome::Notice(Tr("Upload cancelled") + "&" + sent);
    case FtpUploadStatus::ConnectFailed:
      // The error text is escaped because the message is QTF, where characters of the reason could
      // act as markup.
      return Outcome::Refused("Unable to connect!&" + EscapeQtf(result.error));
    case FtpUploadStatus::RemoteFolderFailed:
      return Outcome::Refused(Tr("Unable to enter in the specified folder"));
    case FtpUploadStatus::TournamentFolderFailed:
      return Outcome::Refused(Tr("Unable to enter in the tournament folder"));
    case FtpUploadStatus::FileFailed:
      return Outcome::Refused(Tr("FTP error (file upload): ") + EscapeQtf(result.error));
  }
  return Outcome::Done();
}

PublishOutcome FtpWebSite::Publish(const Tournament& t, FtpUploader& uploader,
                                   FtpUploadProgress& progress) const {
  FtpUploadJob job;
  // Braced: the settings are saved before the files are gathered.
  PublishOutcome published{SaveSettings(t), PrepareUpload(t, job)};
  // The settings outcome does not gate the upload; only a refused or failed PrepareUpload keeps it
  // from running.
  if (published.ended.done) published.ended = UploadOutcome(uploader.Upload(job, progress));
  return published;
}

}  // namespace norv
