#pragma once

#include <atomic>
#include <condition_variable>
#include <thread>
#include <typeindex>
#include <unordered_map>

#include "devserver/frame/damage.h"
#include "devserver/frame/database.h"
#include "devserver/frame/http_port.h"
#include "devserver/frame/identity.h"
#include "devserver/frame/published_files.h"
#include "engine/core/random.h"
#include "engine/rpc/rpc_server.h"
#include "shared/objects/tutorial_phase.h"

namespace DevServer {

struct ServerOptions {
  /// Keys, the client's settings and the accounts.
  std::string DataFolder;
  /// What the content generator wrote.
  std::string ContentFolder;
  /// A new player starts with the name input, as in the real game.
  TutorialPhase NewAccountPhase = TutorialPhase::Start;
};

/// A failure that a test has ordered.
struct PlannedFailure {
  /// The next call whose method path contains this fails.
  std::string Operation;
  int Status = 0;
  /// The call is carried out, and only its answer is lost.
  bool AfterHandling = false;
  /// In place of the status's own text.
  std::string Detail;
  /// How many of those calls fail in turn, each try of the same call among them; none stops it: until told otherwise.
  std::optional<int> Calls = 1;
};

/// A spoiled answer that a test has ordered.
struct PlannedDamage {
  /// The next call whose method path contains this is carried out, and its answer spoiled.
  std::string Operation;
  Damage Way = Damage::Truncated;
  /// The response base that every answer carries, rather than the operation's own result.
  bool OfBase = false;
};

/// The stand-in for the game's servers. It reads the master tables, which are global, so it has a process to itself.
class Server {
 public:
  /// Returns once it is listening and the client's settings are written.
  explicit Server(ServerOptions options);
  /// Stops the ticks before the handlers go.
  ~Server();

  Database& Storage() { return _database; }
  PublishedFiles& Files() { return _files; }
  /// Also where the hubs are.
  std::string RpcAddress() const { return _identity.Client.Network.InitUrl; }
  std::string FilesUrl() const { return _filesUrl; }
  /// Where its web pages are: a page's address is this, "/" and its name.
  std::string PagesUrl() const { return _pagesUrl; }
  std::string ControlUrl() const { return _identity.Client.ControlUrl; }

  /// What a feature keeps in memory only, for as long as the server runs, such as its open rooms: one object of each
  /// class, made on first use. For the handlers' thread alone.
  template <class T>
  T& Transient() {
    auto& slot = _transient[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  ServerOptions Options;
  Array<PlannedFailure> PlannedFailures;
  /// The share of all other calls that fail, each in one of the ways in which any call can.
  float RandomFailureRate = 0;
  RandomSource FailureChance{0};
  Array<PlannedDamage> PlannedDamages;
  /// The share of all other calls that are carried out and then answered with damage of any kind.
  float RandomDamageRate = 0;
  RandomSource DamageChance{0};
  std::atomic<int> DownloadsToFail = 0;
  /// The planned failure of a hub's operation, if "fail" or "lose-answer" named it whole, with or without its hub
  /// ("IMultiLiveHub/SendLiveStartDataAsync"). A hub's calls fail only as planned, never by chance.
  std::optional<PlannedFailure> TakeHubFailure(const std::string& hub, int methodId);

  /// How many calls have failed or been damaged by chance, as the random shares above order.
  std::atomic<int> SpoiledByChance = 0;
  /// The method path of every unary call since the start.
  Array<std::string> CallLog;

 private:
  void ListenForCalls(int port);
  void FinishStarting();
  /// Runs the tickers until the server stops.
  void Tick();
  RpcMessage Answer(const std::string& methodPath, const RpcMessage& request);
  std::optional<PlannedFailure> TakeFailure(const std::string& methodPath);
  std::optional<PlannedDamage> TakeDamage(const std::string& methodPath);
  RpcMessage Handle(const std::string& methodPath, const RpcMessage& request,
                    const std::optional<PlannedDamage>& damage = std::nullopt);
  Bytes Decipher(const Bytes& bytes) const;
  std::optional<Bytes> Download(const std::string& name);
  std::string RunCommand(const std::string& line);
  std::optional<PageAnswer> ServePage(const std::string& name, const Map<std::string, std::string>& query);

  Identity _identity;
  Pumice::CryptoManager _cipher;
  Database _database;
  PublishedFiles _files;
  std::string _filesUrl;
  std::string _pagesUrl;
  std::optional<RpcServer> _rpc;
  std::optional<HttpPort> _http;
  std::unordered_map<std::type_index, std::shared_ptr<void>> _transient;
  std::mutex _tickLock;
  std::condition_variable _tickWake;
  bool _isStopping = false;
  std::thread _ticks;
};

}  // namespace DevServer
