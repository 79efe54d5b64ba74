#include "devserver/frame/server.h"

#include <filesystem>

#include "devserver/accounts/new_account.h"
#include "devserver/frame/device_bans.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/web_pages.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/config.h"

namespace DevServer {
namespace {

/// Gives each call of one hub client its own transaction.
class HubDispatcher final : public HubSession {
 public:
  HubDispatcher(Server& server, std::string hub, Ref<HubPeer> peer) : _server(server), _hub(std::move(hub)) {
    _client->Peer = std::move(peer);
  }

  Bytes Invoke(int methodId, ByteSpan arguments) override {
    Bytes result;
    const auto failure = _server.TakeHubFailure(_hub, methodId);
    const auto* hooks = Handlers::All().Refusals.Find(_hub);
    const auto* refused = hooks ? hooks->Find(methodId) : nullptr;
    if (!failure || failure->AfterHandling) {
      try {
        Transact([&](Call& call) { result = Handlers::All().Find(_hub, methodId)(call, arguments); });
      } catch (const RpcException&) {
        if (refused) Transact(*refused);
        throw;
      }
    } else if (refused) {
      // Refused as planned, the call leaves what the server's own refusal of it would.
      Transact(*refused);
    }
    if (!failure) return result;
    if (!failure->Detail.empty()) throw RpcException(failure->Status, failure->Detail);
    Refuse(static_cast<ApiStatusCode>(failure->Status));
  }

  void OnDisconnected() override {
    if (const auto handler = std::exchange(_client->OnDisconnected, nullptr)) Transact(handler);
    _client->State = nullptr;
  }

 private:
  void Transact(const std::function<void(Call&)>& work) {
    Call call(_server);
    call.Client = _client;
    work(call);
    call.Commit();
  }

  Server& _server;
  std::string _hub;
  Ref<HubClient> _client = New<HubClient>();
};

Bytes RunHandler(Call& call, const std::string& methodPath, const Bytes& request) {
  const Array<std::string> names = Split(methodPath, '/');
  RefuseBannedDevice(call, names.First());
  call.Operation = methodPath;
  const Bytes answer = Handlers::All().Find(names.First(), HubMethodId(names.Last()))(call, request);
  if (const auto account = call.TryMe()) {
    for (const Handlers::AnswerHook hook : Handlers::All().AnswerHooks) hook(call, *account);
  }
  return answer;
}

/// Repeats the first answer to a token, so that a retried call pays once, and a retried sign-up makes one account. The
/// token alone tells calls apart; a call without a session, such as a sign-up, files its answer under no account, and
/// its retry finds it also with the session that the first answer gave, as one whose answer was read only in part has.
/// An answer may carry secrets (a sign-up's login token and session), so it is kept under the token's digest and
/// enciphered with a key drawn from the token, which only the caller that sent it holds. A call marked as answered
/// before, as a live's start asked again for its play index, is only ever answered from the record: the same call of
/// the same player under that token, and refused otherwise, so that a token spoilt on the device never pays again.
Bytes RunHandlerOnce(Call& call, const std::string& methodPath, const Bytes& request, const std::string& token,
                     bool isAnsweredBefore) {
  Database& database = call.Host.Storage();
  const auto caller = call.TryMe();
  const Array<Database::Value> key = {caller ? caller->Id() : std::int64_t{0}, methodPath, Digest(ToBytes(token))};
  const Pumice::CryptoManager cipher(Digest(ToBytes("answer\n" + token)), {.KeySize = 256});
  if (const auto row = database.FindRow(
          "SELECT base, body FROM answers WHERE account IN (?, 0) AND operation = ? AND token = ?", key)) {
    call.Response = MessagePack::Deserialize<Ref<ResponseBase>>(cipher.Decrypt(row->Blob(0)));
    return cipher.Decrypt(row->Blob(1));
  }
  if (isAnsweredBefore) Refuse(ApiStatusCode::BadRequest);
  const Bytes answer = RunHandler(call, methodPath, request);
  database.Run("INSERT INTO answers VALUES (?, ?, ?, ?, ?)",
               key.Concat({cipher.Encrypt(MessagePack::SerializePlain(call.Response)), cipher.Encrypt(answer)}));
  return answer;
}

/// The ciphers take their mode from the configuration, which here is the default one.
Identity Prepare(const ServerOptions& options) {
  Pumice::Config::SetInstance({});
  Pumice::MasterLoader::UsePlain = true;
  Pumice::MasterLoader::DirectoryName = std::filesystem::absolute(options.ContentFolder).string() + "/download/Master/";
  return Identity::LoadOrCreate(options.DataFolder);
}

}  // namespace

Server::Server(ServerOptions options)
    : Options(std::move(options)),
      _identity(Prepare(Options)),
      _cipher(_identity.Client.Network.CryptoKey),
      _database(Options.DataFolder + "/accounts.sqlite"),
      _files(Options.ContentFolder, _identity.Client.AssetCryptoKey) {
  try {
    ListenForCalls(_identity.RpcPort);
  } catch (const IoError&) {
    ListenForCalls(0);
  }
  // On the handlers' thread, because a client of the previous run may already be calling.
  _rpc->Run([this] { FinishStarting(); });
  if (Handlers::All().Tickers.Any()) _ticks = std::thread([this] { Tick(); });
}

Server::~Server() {
  {
    const std::lock_guard lock(_tickLock);
    _isStopping = true;
  }
  _tickWake.notify_all();
  if (_ticks.joinable()) _ticks.join();
  // The calls and streams still open end here, while what their handlers use (the rooms kept in memory among it) is
  // still there: a stream's end runs its handler as the server shuts down.
  _http.reset();
  _rpc.reset();
}

void Server::Tick() {
  constexpr auto Period = std::chrono::milliseconds(50);
  std::unique_lock lock(_tickLock);
  while (!_tickWake.wait_for(lock, Period, [this] { return _isStopping; })) {
    lock.unlock();
    try {
      _rpc->Run([this] {
        Call call(*this);
        for (const Handlers::Ticker ticker : Handlers::All().Tickers) ticker(call);
        call.Commit();
      });
    } catch (const std::exception& error) {
      Log::Error(std::string("A tick failed: ") + error.what());
    }
    lock.lock();
  }
}

void Server::FinishStarting() {
  Call call(*this);
  AddComputerAccounts(call);
  call.Commit();

  _http.emplace(_identity.HttpPort,
                HttpPort::Routes{[this](const std::string& name) { return Download(name); },
                                 [this](const std::string& line) { return RunCommand(line); },
                                 [this](const std::string& name, const Map<std::string, std::string>& query) {
                                   return ServePage(name, query);
                                 },
                                 _identity.ControlToken});
  _identity.RpcPort = _rpc->Port();
  _identity.HttpPort = _http->Port();
  _identity.Client.Network.InitUrl = Format("127.0.0.1:{0}", _identity.RpcPort);
  _identity.Client.ControlUrl = _http->ControlUrl();
  _identity.Client.ShareLink = _http->PagesUrl() + "/open?tracker=sample0&fallback=site";
  _identity.Save(Options.DataFolder);
  _filesUrl = _http->FilesUrl();
  _pagesUrl = _http->PagesUrl();
}

void Server::ListenForCalls(int port) {
  _rpc.emplace(RpcServer::Settings{
      Format("127.0.0.1:{0}", port), _identity.Client.Network.RootCertificates, _identity.PrivateKey,
      [this](const std::string& methodPath, const RpcMessage& request) { return Answer(methodPath, request); },
      [this](const std::string& hub, Ref<HubPeer> peer) {
        return Handlers::All().Operations.ContainsKey(hub) ? New<HubDispatcher>(*this, hub, peer) : nullptr;
      }});
}

RpcMessage Server::Answer(const std::string& methodPath, const RpcMessage& request) {
  if (_filesUrl.empty()) throw RpcException(RpcStatus::Unavailable, "The server is starting.");
  CallLog.Add(methodPath);
  const auto failure = TakeFailure(methodPath);
  if (!failure) return Handle(methodPath, request, TakeDamage(methodPath));
  if (failure->AfterHandling) Handle(methodPath, request);
  if (!failure->Detail.empty()) throw RpcException(failure->Status, failure->Detail);
  Refuse(static_cast<ApiStatusCode>(failure->Status));
}

std::optional<PlannedFailure> Server::TakeHubFailure(const std::string& hub, int methodId) {
  const int planned = PlannedFailures.FindIndex([&](const PlannedFailure& failure) {
    const std::size_t slash = failure.Operation.rfind('/');
    const std::string name = slash == std::string::npos ? failure.Operation : failure.Operation.substr(slash + 1);
    const bool isHubs = slash == std::string::npos || failure.Operation.substr(0, slash) == hub;
    return !name.empty() && isHubs && HubMethodId(name) == methodId;
  });
  if (planned < 0) return std::nullopt;
  return PlannedFailures.RemoveAt(planned);
}

std::optional<PlannedFailure> Server::TakeFailure(const std::string& methodPath) {
  const int planned =
      PlannedFailures.FindIndex([&](const PlannedFailure& failure) { return Contains(methodPath, failure.Operation); });
  if (planned >= 0) {
    PlannedFailure& failure = PlannedFailures[planned];
    if (failure.Calls && --*failure.Calls <= 0) return PlannedFailures.RemoveAt(planned);
    return failure;
  }
  if (FailureChance.Value() >= RandomFailureRate) return std::nullopt;
  ++SpoiledByChance;

  using enum ApiStatusCode;
  static const Array<int> refusals = {ToInt(ApiAlreadyProcessing), ToInt(ReplayUnavailable),
                                      ToInt(TemporaryUnavailable), ToInt(ApiNeedsClientUpdate), ToInt(Maintenance)};
  const bool isRefused = FailureChance.Value() < 0.6f;
  return PlannedFailure{.Status = isRefused ? FailureChance.Pick(refusals) : RpcStatus::Unavailable,
                        .AfterHandling = !isRefused && FailureChance.Value() < 0.5f,
                        .Detail = isRefused ? "" : "This call was ordered to fail."};
}

std::optional<PlannedDamage> Server::TakeDamage(const std::string& methodPath) {
  const int planned =
      PlannedDamages.FindIndex([&](const PlannedDamage& damage) { return Contains(methodPath, damage.Operation); });
  if (planned >= 0) return PlannedDamages.RemoveAt(planned);
  if (DamageChance.Value() >= RandomDamageRate) return std::nullopt;
  ++SpoiledByChance;
  constexpr float BaseShare = 0.25f;
  // The ways that come at random: all but the last.
  return PlannedDamage{.Way = static_cast<Damage>(DamageChance.Range(0, static_cast<int>(Damage::OffByOne))),
                       .OfBase = DamageChance.Value() < BaseShare};
}

RpcMessage Server::Handle(const std::string& methodPath, const RpcMessage& request,
                          const std::optional<PlannedDamage>& damage) {
  Call call(*this);
  call.Request = MessagePack::Deserialize<Ref<RequestBase>>(
      Decipher(ToBytes(request.Headers.GetValueOrDefault(HeaderKeys::Base))));
  Require(call.Request != nullptr);
  const Bytes body = Decipher(request.Body);
  const std::string* token = request.Headers.Find(HeaderKeys::RequestToken);
  const bool isAnsweredBefore = request.Headers.ContainsKey(HeaderKeys::AnsweredBefore);
  if (isAnsweredBefore && !token) Refuse(ApiStatusCode::BadRequest);
  Bytes answer =
      token ? RunHandlerOnce(call, methodPath, body, *token, isAnsweredBefore) : RunHandler(call, methodPath, body);
  call.Commit();

  call.Response->Revision = static_cast<std::uint32_t>(_files.Revision());
  call.Response->Hash = Format("r{0}", call.Response->Revision);
  call.Response->NowServerTime = call.Now();
  Bytes base = MessagePack::Serialize(call.Response);
  if (damage) {
    Bytes& spoiled = damage->OfBase ? base : answer;
    spoiled = Spoil(spoiled, damage->Way, DamageChance);
  }
  return {{{HeaderKeys::Base, std::string(AsText(_cipher.Encrypt(base)))}}, _cipher.Encrypt(answer)};
}

Bytes Server::Decipher(const Bytes& bytes) const {
  try {
    return _cipher.Decrypt(bytes);
  } catch (const Pumice::CryptoError& error) {
    throw FormatError(error.what());
  }
}

std::optional<Bytes> Server::Download(const std::string& name) {
  int left = DownloadsToFail;
  while (left > 0 && !DownloadsToFail.compare_exchange_weak(left, left - 1)) {
  }
  if (left > 0) throw IoError("This download was ordered to fail.");
  return _files.Read(name);
}

std::string Server::RunCommand(const std::string& line) {
  Array<std::string> words = Split(Trim(line), ' ', true);
  // "as ID COMMAND..." acts for that account instead of the one that signed in last, as a second player's driver does.
  std::optional<std::int64_t> actingFor;
  if (words.Count() >= 2 && words[0] == "as") {
    actingFor = TryParseLong(words[1]);
    if (!actingFor) throw ArgumentError("as takes the id of an account: as ID COMMAND...");
    words = words.Skip(2);
  }
  const Map<std::string, Handlers::Command>& commands = Handlers::All().Commands;
  const std::string list = Handlers::All().CommandList();
  if (words.IsEmpty() || (words.Count() == 1 && words[0] == "help")) return list;
  const Handlers::Command* command = commands.Find(words.FirstOrDefault());
  if (!command) throw ArgumentError(Format("There is no command {0}. {1}", words[0], list));
  if (words.Count() - 1 < command->WordsNeeded()) {
    throw ArgumentError(Format("{0} needs {1} word(s) after it, where it was given {2}.\nusage: {3}", words[0],
                               command->WordsNeeded(), words.Count() - 1, command->Usage));
  }
  std::string reply;
  try {
    _rpc->Run([&] {
      Call call(*this);
      if (actingFor) call.ActFor(*actingFor);
      reply = command->Run(call, words.Skip(1));
      call.Commit();
    });
  } catch (const Error& error) {
    throw ArgumentError(Format("{0}\nusage: {1}", error.what(), command->Usage));
  }
  return reply;
}

/// A page of a feature's handlers sees the accounts; any other is written from its query alone.
std::optional<PageAnswer> Server::ServePage(const std::string& name, const Map<std::string, std::string>& query) {
  const Handlers::Page* page = Handlers::All().Pages.Find(name);
  if (!page) {
    const std::optional<std::string> written = WebPage::Write(name, query);
    return written ? std::optional<PageAnswer>(PageAnswer{.Html = *written}) : std::nullopt;
  }
  PageAnswer answer;
  try {
    _rpc->Run([&] {
      Call call(*this);
      answer = (*page)(call, query);
      call.Commit();
    });
  } catch (const RpcException& refusal) {
    answer = {400, Format("<p>{0}</p>", HtmlEscape(refusal.Detail()))};
  }
  return answer;
}

}  // namespace DevServer
