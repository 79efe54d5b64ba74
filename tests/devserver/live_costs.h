#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/devserver/server_fixtures.h"

/// The table of docs/live_costs.md, played against the handlers: each kind of live that it names has a driver here that
/// starts and finishes one play of it, and tells what the player holds of its prices and how many of its finishes the
/// server counted. A file of drivers adds its kinds with `LIVE_COST_KIND`.
namespace DevServer {

class LiveCostsTest;

/// What a start answered.
struct StartedPlay {
  std::int64_t PlayIdx = 0;
  /// The voltage that the answer's staminas give, when it carries them.
  std::optional<int> AnsweredVoltage;
};

/// One kind of live, for one fresh player.
class LiveKind {
 public:
  virtual ~LiveKind() = default;

  /// Readies the player for as many starts as a row makes (three at most), after the voltage is set to `Voltage` and
  /// the clock stands still.
  virtual void Prepare() {}
  /// Sends a start with that request token; a refusal fails the test.
  virtual StartedPlay Start(const std::string& token) = 0;
  /// What the game tells the server of a retire: for most kinds nothing, and the next start closes the play.
  virtual void Retire(std::int64_t playIdx) {}
  /// Sends the finish of the play with that token, and returns its status.
  virtual int Finish(std::int64_t playIdx, const std::string& token) = 0;
  /// How much the player holds of the kind's own price besides voltage (items, cores, entry rights).
  virtual int Items() { return 0; }
  /// How many of its finishes the server has counted.
  virtual int Counted() = 0;

  /// The voltage and the items that one start asks.
  int VoltagePerStart = 0;
  int ItemsPerStart = 0;
  /// The operation, as the dev server's `fail` command names it, that a failed finish fails.
  std::string FinishOperation = "ILiveService/FinishAsync";
};

using LiveKindMaker = std::function<std::unique_ptr<LiveKind>(LiveCostsTest&)>;
/// Names the driver of a kind, as the table's first column names it.
bool AddLiveKind(const std::string& name, LiveKindMaker make);

#define LIVE_COST_KIND(NAME, TYPE)                                                                         \
  [[maybe_unused]] static const bool LiveCostKind##TYPE = ::DevServer::AddLiveKind(NAME, [](auto& test) { \
    return std::unique_ptr<::DevServer::LiveKind>(new TYPE(test));                                         \
  })

/// A server in this process with the masters that a counted finish needs, and a player that can sign in again.
class LiveCostsTest : public HandlerTest {
 public:
  /// The voltage that each row's player starts with.
  static constexpr int Voltage = 5;

  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  /// A new account, signed in, whose calls go through `Phone()`.
  void NewPlayer();
  /// Signs in again with the account's token, as the next launch does.
  void SignInAgain();
  int CurrentVoltage();
  Phone& Player() { return *_phone; }
  /// A client of the service whose token-marked calls carry that token, marked as answered before while
  /// `AsksAsAnsweredBefore`, as a kept finish asks its start again.
  template <class ServiceType>
  ServiceType WithToken(const std::string& token) {
    RpcHeaders headers = {{HeaderKeys::RequestToken, token}};
    if (AsksAsAnsweredBefore) headers.Add(HeaderKeys::AnsweredBefore, "1");
    return WithHeaders(_phone->Open<ServiceType>(), headers);
  }
  bool AsksAsAnsweredBefore = false;
  int ClearCount(int chartId);
  /// The masters that a counted finish needs, over the content's own, and a voltage that time does not raise while a
  /// row plays.
  static void LoadLiveMasters();
  /// A finish of chart 21 that every deck can play.
  static ScoreData FairScore();

 protected:
  void SetUp() override;

 private:
  std::string _token;
  std::string _startedAt;
};

}  // namespace DevServer
