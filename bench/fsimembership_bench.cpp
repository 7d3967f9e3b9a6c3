// The FSI membership check on a member list inside every bound (100,000
// entries of 640 bytes) whose every entry names every player it has room for:
// each of them is found in each entry, and the check still takes one pass over
// the list, its log a few entries a player. Target: well under 2 s of CPU for
// the 64 MB list. Its download: a reply of 64 MB from a server on loopback,
// with its length announced and without; each download takes memory anew.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsimemberdownload.h"
#include "federations/fsi/fsimemberlist.h"
#include "federations/fsi/fsimembershipcheck.h"

using namespace norv;

namespace {

void BM_MembershipCheck(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const int players = static_cast<int>(state.range(0));
  s.tournament = Tournament();
  s.tournament.tournamentFolder =
      (std::filesystem::temp_directory_path() / "norv-bench-fsi").string() + "/";
  std::filesystem::create_directories(s.tournament.tournamentFolder);
  s.tournament.numplayers = players;
  std::string entry;
  for (int id = 1; id <= players; ++id) {
    s.players[id] = PlayerRecord();
    s.players[id].name = "Player" + std::to_string(id) + " Mario";
    s.players[id].idnat = std::to_string(100000 + id);
    if (entry.size() < 600) entry += s.players[id].idnat + ";";
  }
  entry.resize(640, 'x');
  FsiMemberReply reply;
  reply.ok = true;
  reply.body.reserve(FsiMemberList::kMaxEntries * (entry.size() + 1));
  for (size_t i = 0; i < FsiMemberList::kMaxEntries; ++i) reply.body.append("<").append(entry);
  for (auto _ : state) {
    // The download hands its reply over; its copy here is not the check's work.
    state.PauseTiming();
    FsiMemberReply downloaded = reply;
    state.ResumeTiming();
    FsiMembershipCheck check;
    benchmark::DoNotOptimize(check.Apply(s.tournament, s.players, std::move(downloaded)));
    state.counters["log"] = static_cast<double>(check.Log().size());
  }
}
BENCHMARK(BM_MembershipCheck)
    ->Arg(3)
    ->Arg(10)
    ->Arg(999)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A server on loopback that answers every request with the same reply until
// it is stopped: its thread sends, the benchmark's thread downloads.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener_, raw, length) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, raw, &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }
  int Port() const { return port_; }

 private:
  void Serve() {
    for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(client)) {
      char request[4096];
      (void)::recv(client, request, sizeof request, 0);
      for (size_t sent = 0; sent < reply_.size();) {
        const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
    }
  }

  std::string reply_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Argument: 1 when the reply announces its length.
void BM_MemberListDownload(benchmark::State& state) {
  const std::string body(FsiMemberDownload::kMaxListBytes, 'x');
  std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n";
  if (state.range(0)) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  LoopbackServer server(head + "\r\n" + body);
  for (auto _ : state) {
    FsiMemberDownload download;
    const FsiMemberReply reply = download.Get({"127.0.0.1", server.Port()});
    if (!reply.ok || reply.body.size() != body.size()) state.SkipWithError(reply.error.c_str());
  }
}
BENCHMARK(BM_MemberListDownload)
    ->ArgName("length")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
