/*
 * Measures how a private dev server carries many full rooms whose members send stamps to one
 * another. It fills the rooms through server commands and hub clients, sends stamps on a staggered
 * schedule, then compares the deliveries heard with those expected and prints latency and memory.
 * Clients, listeners and the sending loop share one thread, so callbacks run only while Await,
 * Pump or the loop runs posted work. The listeners write into one shared record of sends, from
 * which the report is made.
 */
#include "tools/room_bench/room_bench.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>

#include "devserver/control/private_server.h"
#include "engine/async/main_thread.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/rpc/rpc_channel.h"
#include "pumice/config.h"
#include "shared/streaming_hub/multi_live_hub.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Tools {
namespace {

using namespace Engine;
using namespace Shared;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Where each member's sends began, in order, so that the k-th stamp heard from a member is its k-th send.
struct Sends {
  Map<std::int64_t, Array<Clock::time_point>> Times;
  Array<double> Latencies;
  // Counts every delivery, even one that finds no send time to be measured against.
  int Heard = 0;
};

/// One member's client, which hears only stamps.
class StampListener final : public MultiLiveHubReceiver {
 public:
  explicit StampListener(Sends& sends) : _sends(sends) {}

  void OnReceiveStamp(std::int64_t userId, int) override {
    ++_sends.Heard;
    // The count before this stamp is its index: the third stamp heard from a member is timed
    // against that member's times[2]. This holds as long as none of the member's stamps goes
    // missing.
    const int index = _heardFrom.GetOrAdd(userId)++;
    const auto* times = _sends.Times.Find(userId);
    if (times && index < times->Count()) {
      _sends.Latencies.Add(std::chrono::duration<double, std::milli>(Clock::now() - (*times)[index]).count());
    }
  }

 private:
  Sends& _sends;
  Map<std::int64_t, int> _heardFrom;
};

struct Member {
  std::int64_t Id = 0;
  Ref<StampListener> Listener;
  IMultiLiveHub Hub;
  Clock::time_point NextSend;
};

// Runs posted work while it waits, since a task whose completion is posted to this thread would
// otherwise never finish. It has no time limit.
template <class T>
T Await(const Task<T>& task) {
  while (!task.IsCompleted()) {
    MainThread::WaitForPost(std::chrono::milliseconds(5));
    MainThread::RunPosted();
  }
  return task.Result();
}

void Pump(double milliseconds) {
  const auto end = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
  while (Clock::now() < end) {
    MainThread::WaitForPost(std::chrono::milliseconds(1));
    MainThread::RunPosted();
  }
}

// Reads the number after the word "rss", so "rss 5120" gives 5120; a missing word or an unreadable
// number gives 0.
long ResidentKilobytesOf(const std::string& stats) {
  const auto words = Split(stats, ' ');
  const int at = words.IndexOf("rss");
  return at >= 0 && at + 1 < words.Count() ? TryParseLong(words[at + 1]).value_or(0) : 0;
}

// Sorts its own copy, so the caller's order stays. Of 10 values, a share of 0.5 takes index 5, and
// a share of 1.0 would give 10 but is capped at 9, the largest.
double Percentile(Array<double> values, double share) {
  if (values.IsEmpty()) return 0;
  values = values.Order();
  return values[std::min(values.Count() - 1, static_cast<int>(share * values.Count()))];
}

}  // namespace

bool BenchRooms(int roomCount, double seconds, const std::string& contentFolder) {
  constexpr int Seats = 4;
  // Written as a negated range so that a NaN, which fails every comparison, is refused too.
  if (roomCount < 1 || roomCount > MostBenchRooms || !(seconds >= 1 && seconds <= MostBenchSeconds)) {
    throw ArgumentError(Format("The room bench takes 1 to {0} rooms for 1 to {1} seconds, not {2} for {3}.",
                               MostBenchRooms, MostBenchSeconds, roomCount, seconds));
  }

  // The rooms and stamps are the content's: a server without it refuses every room.
  const std::string content = contentFolder.empty() ? DevServer::PrivateServer::TestContentFolder() : contentFolder;
  if (!FileExists(content + "/manifest.json")) {
    // Only the build's own folder is made by the command that runs the bench.
    const std::string remedy = contentFolder.empty()
                                   ? "./dev bench rooms generates it first"
                                   : "name a folder that the content generator wrote (velk_content --out FOLDER "
                                     "writes one), or leave out --content for the one that ./dev bench rooms generates";
    std::cerr << "There is no generated content in " << content << ", so the server has no rooms to fill: " << remedy
              << ".\n";
    return false;
  }
  DevServer::PrivateServer server(content);
  // Comes before the configuration is read below, so that the clients get this server's address
  // and certificates.
  Pumice::Config::SetSourcePath(server.SettingsPath());
  // The rooms wait, full, with nothing happening but their stamps.
  for (const char* timing : {"FillAfter 100000", "MatchedPause 100000"})
    server.Command(std::string("rooms timing ") + timing);
  // The baseline for the memory report, taken before any room is opened.
  const long before = ResidentKilobytesOf(server.Command("rooms stats"));

  const std::string url = Pumice::Config::Instance().Network.InitUrl;
  const std::string certificates = Pumice::Config::Instance().Network.RootCertificates;
  Sends sends;
  std::vector<Member> members;
  int stampId = 0;
  const auto joinStart = Clock::now();
  for (int room = 0; room < roomCount; ++room) {
    // The answer holds a word and the stamp's id, then an id and a token for each seat.
    std::istringstream lines(server.Command(Format("rooms players {0} 1", Seats)));
    std::string word;
    lines >> word >> stampId;
    // One channel for each room, shared by its four members' hubs.
    const Ref<RpcChannel> channel = RpcChannel::Create(url, certificates);
    for (int seat = 0; seat < Seats; ++seat) {
      Member member;
      std::string token;
      lines >> member.Id >> token;
      member.Listener = New<StampListener>(sends);
      member.Hub = Await(ConnectHubAsync<IMultiLiveHub>(channel, member.Listener));
      Await(member.Hub.JoinPublicRoomAsync(FromHex(token)));
      members.push_back(member);
    }
  }
  const double joinMilliseconds = Since(joinStart);
  // Lets what the joins set off settle before memory is read, so the figure covers open rooms
  // without stamp traffic.
  Pump(500);
  const std::string stats = server.Command("rooms stats");
  const long after = ResidentKilobytesOf(stats);

  // Each member sends a stamp a second, at its own moment in the second, as the room allows.
  const auto start = Clock::now();
  for (size_t index = 0; index < members.size(); ++index) {
    // Spreads the first sends over one second: of 1000 members, the one at index 250 starts at 250
    // ms.
    members[index].NextSend = start + std::chrono::milliseconds(static_cast<int>(1000 * index / members.size()));
  }
  int sent = 0;
  int refused = 0;
  Array<Task<>> answers;
  const auto end = start + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    for (Member& member : members) {
      if (Clock::now() < member.NextSend) continue;
      // Counted from the planned moment, not from now, so a late turn of the loop does not shift
      // the schedule: a member that starts at 250 ms is next due at 1350 and 2450.
      member.NextSend += std::chrono::milliseconds(1100);
      // Noted before the send, so that the listener finds the time when the stamp comes back.
      sends.Times.GetOrAdd(member.Id).Add(Clock::now());
      answers.Add(member.Hub.SendStampAsync(stampId));
      ++sent;
    }
    MainThread::WaitForPost(std::chrono::milliseconds(1));
    MainThread::RunPosted();
  }
  // Gives the last stamps and answers time to arrive; an answer still open after this counts as
  // refused.
  Pump(2000);
  for (const auto& answer : answers) {
    if (!answer.IsSucceeded()) ++refused;
  }
  // An accepted stamp is expected at all four seats, the sender's own included: 1000 sent and 10
  // refused make 3960 deliveries.
  const int expected = (sent - refused) * Seats;
  const int lost = expected - sends.Heard;

  std::cout << Format("rooms {0} of {1} hub clients, joined in {2:F0} ms; server: {3}\n", roomCount, Seats,
                      joinMilliseconds, stats);
  std::cout << Format("stamps sent {0}, refused {1}; deliveries expected {2}, heard {3}, lost {4}\n", sent, refused,
                      expected, sends.Heard, lost);
  std::cout << Format("delivery latency: median {0:F2} ms, 99th percentile {1:F2} ms, most {2:F2} ms\n",
                      Percentile(sends.Latencies, 0.5), Percentile(sends.Latencies, 0.99),
                      Percentile(sends.Latencies, 1.0));
  std::cout << Format("server memory: {0} KB more with the rooms open, {1:F1} KB a room\n", after - before,
                      static_cast<double>(after - before) / roomCount);
  for (Member& member : members) member.Hub.Dispose();
  Pump(200);
  // Hearing more than expected makes the loss negative, which fails the bench as well.
  return lost == 0 && refused == 0;
}

}  // namespace Tools
