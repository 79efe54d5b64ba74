#pragma once

#include <functional>

#include "devserver/frame/account.h"
#include "engine/rpc/rpc_server.h"
#include "shared/services/api_status_code.h"
#include "shared/services/call_bases.h"

namespace DevServer {

class Database;
class Server;

/// One client's connection to a hub.
struct HubClient : RefCounted {
  Ref<HubPeer> Peer;
  /// Whatever the hub's handlers keep about the client, such as its seat in a room.
  Ref<RefCounted> State;
  std::function<void(Call&)> OnDisconnected;
};

/// The form in which secrets are kept: their SHA-256.
Bytes Digest(const Bytes& secret);

/// Ends the call with a status, undoing all that it has changed.
[[noreturn]] void Refuse(ApiStatusCode code);

inline void Require(bool condition, ApiStatusCode otherwise = ApiStatusCode::BadRequest) {
  if (!condition) Refuse(otherwise);
}

/// What a handler sees of the server: one transaction at one moment.
class Call {
 public:
  explicit Call(Server& server);
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  /// Rolls back unless committed.
  ~Call();

  /// Japan's wall-clock time, moved by the control port.
  DateTime Now() const { return _now; }
  /// The date on which the present game day began.
  DateTime Today() const;

  /// The signed-in caller. Refuses the call when its session is missing or has been replaced.
  Account Me();
  std::optional<Account> TryMe();
  std::optional<Account> FindAccount(std::int64_t id);
  /// A player's account, the caller's own among them. Refuses the call as `PlayerDataNotFound` when there is none.
  Account Player(std::int64_t id);
  /// Another player's account, never the caller's own. Refuses the call as `PlayerDataNotFound` otherwise.
  Account OtherPlayer(std::int64_t id);
  /// The oldest account with that nickname, as control commands name players.
  std::optional<Account> FindAccountByNickname(const std::string& nickname);
  /// Players and computers, oldest first.
  Array<Account> AllAccounts();
  /// The one record of its class that belongs to nobody in particular, such as a ranking. See `Account::Get`.
  template <class T>
  Ref<T> Common() {
    return Account(*this, 0).Get<T>();
  }

  // Accounts and their secrets.

  /// An account without records or a login token.
  Account AddAccount();
  void DeleteAccount(const Account& account);
  /// A new login token, which replaces the account's old one.
  std::string IssueToken(const Account& account);
  std::optional<Account> FindAccountByToken(const std::string& token);
  /// Answers with a new session and ends the account's earlier ones.
  void SignIn(const Account& account);
  /// The account that control commands act on: the one that the command names with "as ID", else the one that signed
  /// in last.
  Account LastSignedIn();
  /// Makes `LastSignedIn` this account for the rest of the call, as "as ID" before a control command does.
  void ActFor(std::int64_t accountId) { _actingFor = accountId; }

  /// Moves the server's clock for good; one that stands still stays so.
  void SetClock(DateTime now);
  /// Stops the server's clock where it is, so that the wall's time moves it no more, or lets it run on from there.
  void HoldClock(bool isStill);
  void Commit();

  Server& Host;
  /// Without a session on hubs and control commands.
  Ref<RequestBase> Request = New<RequestBase>();
  /// Cleared missions, badges and reset stocks go here.
  Ref<ResponseBase> Response = New<ResponseBase>();
  /// Set on a hub's calls.
  Ref<HubClient> Client;
  /// The unary operation being answered, as "IService/NameAsync"; empty on hubs and control commands.
  std::string Operation;

 private:
  friend class Account;

  struct LoadedRecord {
    const Schema* Type;
    RefBase Record;
    Bytes Stored;
  };

  Database& _database;
  DateTime _now;
  Map<std::tuple<std::int64_t, std::string>, LoadedRecord> _records;
  Map<std::int64_t, Ref<Inventory>> _changes;
  bool _isCommitted = false;
  std::optional<std::int64_t> _actingFor;
};

}  // namespace DevServer
