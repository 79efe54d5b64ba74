/*
 * Runs one call as one SQLite transaction, which the constructor begins, `Commit` ends, and the
 * destructor otherwise rolls back. Records are read once per account and class into `_records`;
 * handlers change them in place, and `Commit` writes those whose bytes differ from what was read.
 * Records that belong to nobody, such as the clock's setting, go the same way under account 0, so
 * a refused call forgets a moved clock too.
 */
#include "devserver/frame/call.h"

#include <openssl/sha.h>

#include "devserver/frame/server.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"

namespace DevServer {
namespace {

constexpr int SecretSize = 24;
constexpr TimeSpan JapanOffset(9, 0, 0);

// While the clock runs it shows UTC plus nine hours plus `Shift`; while `Still` is set, `Shift`
// has no say.
struct ClockSetting : RefCounted {
  TimeSpan Shift;
  /// The time that the clock shows while it stands still; none while it runs.
  std::optional<DateTime> Still;
  RECORD(ClockSetting, Shift, Still);
};
DEFINE_RECORD(ClockSetting);

/// The client shows these refusals in the server's words; for the wait between replays it has words of its own.
std::string DetailOf(ApiStatusCode code) {
  switch (code) {
    case ApiStatusCode::ReplayUnavailable: return "";
    case ApiStatusCode::NeedToGoTitle: return "タイトル画面に戻ります。";
    case ApiStatusCode::Maintenance: return "ただいまメンテナンス中です。\nしばらくお待ちください。";
    case ApiStatusCode::TemporaryUnavailable: return "ただいま混み合っています。\nしばらくしてからお試しください。";
    default: return DisplayName(code);
  }
}

}  // namespace

Bytes Digest(const Bytes& secret) {
  Bytes digest = Bytes::OfSize(SHA256_DIGEST_LENGTH);
  SHA256(secret.Data(), secret.size(), digest.Data());
  return digest;
}

void Refuse(ApiStatusCode code) { throw RpcException(ToInt(code), DetailOf(code)); }

Ref<Inventory> Account::Changes() const {
  // Taken by reference, so that the inventory made here stays in the map for later uses in this
  // call. `Commit` does not store it.
  Ref<Inventory>& changes = _call->_changes.GetOrAdd(_id);
  if (!changes) changes = New<Inventory>();
  return changes;
}

RefCounted* Account::Load(const Schema& type, bool& isNew) const {
  const std::string& name = type.Record().FullName;
  // A repeated use gets the same object and leaves `isNew` false. As the record is added before
  // `Get` runs `OnCreate`, an `OnCreate` that asks for its own record finds it instead of starting
  // over.
  if (const auto* loaded = _call->_records.Find({_id, name})) return loaded->Record.Untyped();

  Call::LoadedRecord loaded{&type};
  const auto row = _call->_database.FindRow("SELECT value FROM records WHERE account = ? AND name = ?", {_id, name});
  // `Stored` stays empty for a new record, which no serialized value equals, so `Commit` writes it
  // even if nobody changed it.
  isNew = !row;
  if (row) {
    loaded.Stored = row->Blob(0);
    MessagePack::Read(type, &loaded.Record, loaded.Stored);
  } else {
    type.Record().CreateIn(loaded.Record);
  }
  return _call->_records.Add({_id, name}, std::move(loaded)).Record.Untyped();
}

Call::Call(Server& server) : Host(server), _database(server.Storage()) {
  const Ref<ClockSetting> clock = Common<ClockSetting>();
  // `_now` is still the default here, so `SetClock` leaves `Shift` alone. At 03:00 UTC with a
  // shift of two hours, the call's time is 14:00.
  SetClock(clock->Still.value_or(DateTime::UtcNow() + JapanOffset + clock->Shift));
  _database.Run("BEGIN");
}

Call::~Call() {
  if (_isCommitted) return;
  try {
    _database.Run("ROLLBACK");
  } catch (const IoError&) {
    // SQLite has already rolled back, as it does when the disk is full.
  }
}

void Call::SetClock(DateTime now) {
  const Ref<ClockSetting> clock = Common<ClockSetting>();
  if (clock->Still) {
    clock->Still = now;
  } else if (_now != DateTime()) {
    // Going from 10:00 to 12:30 adds two and a half hours, which later calls add to the wall's
    // time again.
    clock->Shift += now - _now;
  }
  _now = now;
  // The terms of master rows are tested against the game's clock.
  DateTimeHelper::SetServerTime(now);
}

// Standing at 10:00 while Japan's wall shows 13:00, a clock let run gets a `Shift` of minus three
// hours, whatever it was before. Stopping a stopped clock or starting a running one changes
// nothing.
void Call::HoldClock(bool isStill) {
  const Ref<ClockSetting> clock = Common<ClockSetting>();
  if (isStill) {
    clock->Still = _now;
  } else if (clock->Still) {
    // It runs on from where it stood.
    clock->Shift = _now - (DateTime::UtcNow() + JapanOffset);
    clock->Still.reset();
  }
}

// With `GameLogicHours` at 4, 02:00 on 5 May still counts as 4 May.
DateTime Call::Today() const { return _now.AddHours(-GetValue(CommonValueType::GameLogicHours)).Date(); }

Account Call::Me() {
  if (const auto account = TryMe()) return *account;
  // `SignIn` keeps replaced sessions in the table, which is how a login elsewhere is told from an
  // unknown session.
  const bool isKnown =
      _database.FindRow("SELECT 1 FROM sessions WHERE session = ?", {Digest(Request->Session)}).has_value();
  Refuse(isKnown ? ApiStatusCode::AnotherDeviceLogined : ApiStatusCode::UserSessionNotValid);
}

std::optional<Account> Call::TryMe() {
  const auto row =
      _database.FindRow("SELECT account FROM sessions WHERE session = ? AND NOT replaced", {Digest(Request->Session)});
  return row ? FindAccount(row->Integer(0)) : std::nullopt;
}

std::optional<Account> Call::FindAccount(std::int64_t id) {
  if (!_database.FindRow("SELECT 1 FROM accounts WHERE id = ?", {id})) return std::nullopt;
  return Account(*this, id);
}

Account Call::Player(std::int64_t id) {
  const std::optional<Account> account = FindAccount(id);
  Require(account.has_value(), ApiStatusCode::PlayerDataNotFound);
  return *account;
}

Account Call::OtherPlayer(std::int64_t id) {
  const Account account = Player(id);
  Require(account != Me(), ApiStatusCode::PlayerDataNotFound);
  return account;
}

std::optional<Account> Call::FindAccountByNickname(const std::string& nickname) {
  for (const Account& account : AllAccounts()) {
    if (account.User()->Profile->Nickname == nickname) return account;
  }
  return std::nullopt;
}

Array<Account> Call::AllAccounts() {
  return _database.Run("SELECT id FROM accounts ORDER BY id").Select([this](const Database::Row& row) {
    return Account(*this, row.Integer(0));
  });
}

Account Call::AddAccount() {
  return {*this, _database.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id")[0].Integer(0)};
}

void Call::DeleteAccount(const Account& account) {
  for (const char* sql : {"DELETE FROM accounts WHERE id = ?", "DELETE FROM sessions WHERE account = ?",
                          "DELETE FROM records WHERE account = ?", "DELETE FROM answers WHERE account = ?"}) {
    _database.Run(sql, {account.Id()});
  }
  // Otherwise `Commit` would insert the loaded records again under the deleted id.
  _records.RemoveAll([&](const auto& entry) { return std::get<0>(entry.Key) == account.Id(); });
}

std::string Call::IssueToken(const Account& account) {
  const std::string token = ToBase64Url(SecureRandomBytes(SecretSize));
  _database.Run("UPDATE accounts SET token = ? WHERE id = ?", {Digest(ToBytes(token)), account.Id()});
  return token;
}

std::optional<Account> Call::FindAccountByToken(const std::string& token) {
  const auto row = _database.FindRow("SELECT id FROM accounts WHERE token = ?", {Digest(ToBytes(token))});
  return row ? FindAccount(row->Integer(0)) : std::nullopt;
}

void Call::SignIn(const Account& account) {
  // The request gets it as well, so that `Me` finds the new session later in this call.
  Request->Session = Response->Session = SecureRandomBytes(SecretSize);
  // Before the insert, or the new session would be marked as replaced too.
  _database.Run("UPDATE sessions SET replaced = 1 WHERE account = ?", {account.Id()});
  _database.Run("INSERT INTO sessions VALUES (?, ?, 0)", {Digest(Response->Session), account.Id()});
}

Account Call::LastSignedIn() {
  if (_actingFor) {
    const std::optional<Account> named = FindAccount(*_actingFor);
    if (!named) throw ArgumentError(Format("There is no account {0}.", *_actingFor));
    return *named;
  }
  const auto row = _database.FindRow("SELECT account FROM sessions ORDER BY rowid DESC LIMIT 1");
  if (!row) throw InvalidOperationError("Nobody has signed in yet.");
  return {*this, row->Integer(0)};
}

void Call::Commit() {
  for (const auto& [key, loaded] : _records) {
    const Bytes value = MessagePack::WritePlain(*loaded.Type, &loaded.Record);
    // Handlers do not report what they change, so the bytes have to tell.
    if (value == loaded.Stored) continue;
    _database.Run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {std::get<0>(key), std::get<1>(key), value});
  }
  _database.Run("COMMIT");
  // Only now, so that a COMMIT that throws still leads to the rollback.
  _isCommitted = true;
}

}  // namespace DevServer
