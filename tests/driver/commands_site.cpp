// Driver commands of the outputs: the statistics and the web site's publishing.
#include <map>
#include <ostream>

#include "core/networkclient.h"
#include "core/textutil.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "outputs/ftpwebsite.h"
#include "outputs/tournamentstatistics.h"

namespace norv {

namespace {

// Prints each file as the progress window would show it.
class PrintedProgress : public FtpUploadProgress {
 public:
  explicit PrintedProgress(std::ostream& out) : out_(out) {}
  void Sending(const std::string& name, int index, int total) override {
    out_ << "sending " << index + 1 << "/" << total << ": " << name << "\n";
  }

 private:
  std::ostream& out_;
};

// The FTP fields as the dialog's "Publish" stores them from what is typed; a
// field not given keeps what "wwwdata.txt" holds (the password stays empty).
bool TypeFtpFields(const std::map<std::string, std::string>& values, FtpWebSite& site) {
  for (const auto& [key, value] : values) {
    if (key == "host")
      site.host = value;
    else if (key == "user")
      site.user = value;
    else if (key == "password")
      site.password = value;
    else if (key == "folder")
      site.remoteFolder = value;
    else if (key != "port" || !ParseIntStrict(value, site.port) || site.port < 1 ||
             site.port > kHighestPort)
      return false;
  }
  return true;
}

// The "WWW site manager" dialog's "Generate local site" and "Publish".
bool RunWww(DriverContext& ctx, const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  FtpWebSite site;
  site.LoadSettings(ctx.session.tournament);
  if (args[1] == "generate") {
    if (args.size() != 2) return false;
    site.GenerateLocalSite(ctx.session.tournament, ctx.session.players);
    return true;
  }
  std::map<std::string, std::string> values;
  if (args[1] != "upload" || !ParseKeyValues(args, 2, values) || !TypeFtpFields(values, site))
    return false;
  FtpUploader uploader;
  PrintedProgress progress(ctx.out);
  const PublishOutcome published = site.Publish(ctx.session.tournament, uploader, progress);
  Show(published.settings);
  Show(published.ended);
  return true;
}

}  // namespace

// The FIDE menu's "Statistics": prints the file the output tab then shows.
NORV_DRIVER_COMMAND("statistics", "statistics",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      if (!Show(CheckStatistics(ctx.session.tournament))) return true;
                      const TextAndPageWritten written =
                          WriteStatisticsFile(ctx.session.tournament, ctx.session.players);
                      Show(written.text.outcome);
                      Show(written.page);
                      if (!written.text.path.empty())
                        ctx.out << "output tab: " << written.text.path << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND("www",
                    "www generate | www upload [host=…] [port=…] [user=…] [password=…] [folder=…]",
                    RunWww);

}  // namespace norv
