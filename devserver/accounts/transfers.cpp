// Moving an account to another device: by an account code with a password, or by a sign-in that is linked to it.
// Codes, passwords and transaction keys are kept only as digests. A transaction key names one account for one purpose,
// is spent by its first use and lapses, so a replayed or stale take-over is refused rather than carried out twice.

#include "devserver/accounts/transfers.h"

#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/core/random.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "shared/consts/consts.h"
#include "shared/objects/sns_deep_link_data.h"
#include "shared/services/transfer_service.h"

namespace DevServer {
namespace {

/// How long the player has to confirm a take-over, or to sign in on the page.
constexpr double TransactionMinutes = 30;
constexpr char CodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

enum class Purpose : int { Transfer = 0, Overwrite = 1 };

struct Transaction : RefCounted {
  std::int64_t AccountId = 0;  // Taken over, or (overwriting) the one that takes the link.
  int Kind = 0;
  TransferType Service{};
  NullableString ServiceId;
  DateTime Expires;
  RECORD(Transaction, AccountId, Kind, Service, ServiceId, Expires);
};

struct SignInRequest : RefCounted {
  std::int64_t AccountId = 0;  // 0 for a take-over.
  TransferType Service{};
  DateTime Expires;
  RECORD(SignInRequest, AccountId, Service, Expires);
};

/// What nobody's account holds alone: the indexes by digest.
struct TransferBook : RefCounted {
  Map<std::string, std::int64_t> Codes;  // Digest of the code.
  Map<std::string, std::int64_t> Links;  // "service:identifier".
  Map<std::string, Ref<Transaction>> Transactions;
  Map<std::string, Ref<SignInRequest>> SignIns;
  RECORD(TransferBook, Codes, Links, Transactions, SignIns);
};

/// One account's side.
struct TransferAccount : RefCounted {
  NullableString CodeDigest;
  NullableString Salt;
  NullableString PasswordDigest;
  Map<TransferType, NullableString> ServiceIds;
  bool SpendsCodeAtLogin = false;
  /// Wrong passwords given for the code since the last right one, and the end of the rest that the last try began.
  int WrongTries = 0;
  DateTime RestsUntil;
  RECORD(TransferAccount, CodeDigest, Salt, PasswordDigest, ServiceIds, SpendsCodeAtLogin, WrongTries, RestsUntil);
};

DEFINE_RECORD(Transaction);
DEFINE_RECORD(SignInRequest);
DEFINE_RECORD(TransferBook);
DEFINE_RECORD(TransferAccount);

std::string Hashed(const std::string& secret) { return ToHex(Digest(ToBytes(secret))); }

std::string LinkKey(TransferType service, const std::string& id) {
  return Format("{0}:{1}", ToInt(service), id);
}

bool IsAlphanumeric(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string NewCode() {
  const Bytes noise = SecureRandomBytes(TransferConsts::TransferCodeLength);
  std::string code;
  for (const uint8_t byte : noise) code += CodeAlphabet[byte % (sizeof CodeAlphabet - 1)];
  return code;
}

Ref<TransferBook> Book(Call& call) { return call.Common<TransferBook>(); }

Ref<TransferUserInfo> InfoOf(const Account& account, std::string transactionKey) {
  const auto info = New<TransferUserInfo>();
  info->TransactionKey = std::move(transactionKey);
  const auto user = account.User();
  info->Name = user->Profile->Nickname;
  info->Level = user->Profile->Level ? user->Profile->Level->Value : 0;
  return info;
}

/// A key that names `account` for one purpose until it is spent or lapses.
std::string OpenTransaction(Call& call, const Account& account, Purpose purpose, TransferType service = {},
                            std::string serviceId = {}) {
  const std::string key = ToBase64Url(SecureRandomBytes(24));
  const auto transaction = New<Transaction>();
  transaction->AccountId = account.Id();
  transaction->Kind = static_cast<int>(purpose);
  transaction->Service = service;
  transaction->ServiceId = std::move(serviceId);
  transaction->Expires = call.Now().AddMinutes(TransactionMinutes);
  Book(call)->Transactions.Set(Hashed(key), transaction);
  return key;
}

Ref<Transaction> FindTransaction(Call& call, const std::string& key, Purpose purpose) {
  const Ref<Transaction>* found = Book(call)->Transactions.Find(Hashed(key));
  Require(found && (*found)->Kind == static_cast<int>(purpose) && call.Now() < (*found)->Expires,
          ApiStatusCode::TransferTokenNotFound);
  return *found;
}

/// The device that asks must not already be signed in to the account that it would take over.
void RefuseSameAccount(Call& call, const Account& target, const std::string& userToken) {
  if (userToken.empty()) return;
  const std::optional<Account> current = call.FindAccountByToken(userToken);
  Require(!current || *current != target, ApiStatusCode::TransferSameAccountDenied);
}

Account AccountOf(Call& call, std::int64_t id) {
  const std::optional<Account> account = call.FindAccount(id);
  Require(account.has_value(), ApiStatusCode::TransferUserNotFound);
  return *account;
}

bool IsSignInService(TransferType service) { return service == TransferType::Apple || service == TransferType::Twitter; }

void Unlink(Call& call, const Account& account, TransferType service) {
  const auto side = account.Get<TransferAccount>();
  if (const NullableString* id = side->ServiceIds.Find(service)) Book(call)->Links.Remove(LinkKey(service, *id));
  side->ServiceIds.Remove(service);
}

void Link(Call& call, const Account& account, TransferType service, const std::string& id) {
  if (const std::int64_t* holder = Book(call)->Links.Find(LinkKey(service, id))) {
    if (const auto other = call.FindAccount(*holder)) Unlink(call, *other, service);
  }
  Unlink(call, account, service);
  account.Get<TransferAccount>()->ServiceIds.Set(service, id);
  Book(call)->Links.Set(LinkKey(service, id), account.Id());
}

std::string LinkAddress(const Ref<SNSDeepLinkData>& link) {
  return "velk://sns?sns=" + ToBase64Url(MessagePack::Serialize(link));
}

}  // namespace

// Codes.

HANDLE(ITransferService, GetTransferStatusAsync) {
  const auto side = call.Me().Get<TransferAccount>();
  const auto status = New<TransferStatus>();
  status->IsCodeIssued = !side->CodeDigest.empty();
  status->ServiceIds = side->ServiceIds;
  return status;
}

HANDLE(ITransferService, CreateTransferCodeAsync, NullableString password, TransferType transferType) {
  const int length = Utf16Length(password);
  Require(transferType == TransferType::Code && IsAlphanumeric(password) &&
          length >= TransferConsts::TransferPasswordMinLength && length <= TransferConsts::TransferPasswordMaxLength);
  const Account me = call.Me();
  const auto side = me.Get<TransferAccount>();
  // A new code replaces the old one, which then finds nothing.
  if (!side->CodeDigest.empty()) Book(call)->Codes.Remove(side->CodeDigest);
  std::string code = NewCode();
  while (Book(call)->Codes.ContainsKey(Hashed(code))) code = NewCode();
  side->CodeDigest = Hashed(code);
  side->Salt = ToHex(SecureRandomBytes(16));
  side->PasswordDigest = Hashed(side->Salt + password);
  side->WrongTries = 0;
  side->RestsUntil = {};
  Book(call)->Codes.Set(side->CodeDigest, me.Id());
  return code;
}

HANDLE(ITransferService, GetTransferUserInfoByCodeAsync, NullableString transferCode, NullableString password,
       NullableString userToken) {
  const std::int64_t* holder = Book(call)->Codes.Find(Hashed(ToUpper(transferCode)));
  Require(holder != nullptr, ApiStatusCode::TransferCodeNotFound);
  const std::optional<Account> account = call.FindAccount(*holder);
  Require(account.has_value(), ApiStatusCode::TransferCodeNotFound);
  const auto side = account->Get<TransferAccount>();
  // While the code rests, even the right password finds nothing, so that tries cannot be told apart.
  Require(call.Now() >= side->RestsUntil, ApiStatusCode::LimitExceed);
  if (Hashed(side->Salt + password) != side->PasswordDigest) {
    // The count must outlive the refusal, so the call keeps it before refusing. The try that uses up the code's tries
    // is told so at once.
    const bool rests = ++side->WrongTries >= TransferConsts::TransferPasswordTries;
    if (rests) {
      side->WrongTries = 0;
      side->RestsUntil = call.Now().AddMinutes(TransferConsts::TransferRestMinutes);
    }
    call.Commit();
    Refuse(rests ? ApiStatusCode::LimitExceed : ApiStatusCode::TransferCodeNotFound);
  }
  side->WrongTries = 0;
  RefuseSameAccount(call, *account, userToken);
  return InfoOf(*account, OpenTransaction(call, *account, Purpose::Transfer));
}

HANDLE(ITransferService, TransferAsync, NullableString transactionKey) {
  const Ref<Transaction> transaction = FindTransaction(call, transactionKey, Purpose::Transfer);
  const Account account = AccountOf(call, transaction->AccountId);
  Book(call)->Transactions.Remove(Hashed(transactionKey));
  // The device that had the account is signed out by the new token. The code stays good until that token signs in, so
  // that a device that dies before it has saved the token can take the account over again.
  if (transaction->ServiceId.empty()) account.Get<TransferAccount>()->SpendsCodeAtLogin = true;
  return call.IssueToken(account);
}

void SettleTransfer(Call& call, const Account& account) {
  const auto side = account.Get<TransferAccount>();
  if (!std::exchange(side->SpendsCodeAtLogin, false)) return;
  // A code moves its account once.
  if (!side->CodeDigest.empty()) Book(call)->Codes.Remove(side->CodeDigest);
  side->CodeDigest = side->Salt = side->PasswordDigest = "";
}

// Linked sign-ins.

HANDLE(ITransferService, GetRegisterRequestUrlAsync, TransferType transferType) {
  Require(IsSignInService(transferType));
  return SignInPageAddress(call, call.Me().Id(), transferType);
}

HANDLE(ITransferService, GetTransferRequestUrlAsync, TransferType transferType) {
  Require(IsSignInService(transferType));
  return SignInPageAddress(call, 0, transferType);
}

HANDLE(ITransferService, ContinueRegisterTransferAsync, NullableString transactionKey) {
  const Account me = call.Me();
  const Ref<Transaction> transaction = FindTransaction(call, transactionKey, Purpose::Overwrite);
  Require(transaction->AccountId == me.Id(), ApiStatusCode::TransferTokenNotFound);
  Book(call)->Transactions.Remove(Hashed(transactionKey));
  Link(call, me, transaction->Service, transaction->ServiceId);
  const auto answer = New<TransferRegisterResponse>();
  answer->Type = transaction->Service;
  answer->Identifier = transaction->ServiceId;
  return answer;
}

HANDLE(ITransferService, DeregisterTransferAsync, TransferType transferType) {
  const Account me = call.Me();
  Require(me.Get<TransferAccount>()->ServiceIds.ContainsKey(transferType), ApiStatusCode::TransferUserNotFound);
  Unlink(call, me, transferType);
}

HANDLE(ITransferService, GetTransferUserInfoByTokenAsync, NullableString transactionKey, NullableString userToken) {
  const Ref<Transaction> transaction = FindTransaction(call, transactionKey, Purpose::Transfer);
  const Account account = AccountOf(call, transaction->AccountId);
  RefuseSameAccount(call, account, userToken);
  return InfoOf(account, transactionKey);
}

// This server has no platform sign-in to check a token against: Apple signs in on its page, as Twitter does.

HANDLE(ITransferService, CreateAppleRegisterRequestAsync) {
  call.Me();
  const auto data = New<TransferAppleAuthData>();
  data->Nonce = ToBase64Url(SecureRandomBytes(16));
  data->DisableAppleFramework = true;
  return data;
}

HANDLE(ITransferService, CreateAppleTransferRequestAsync) {
  const auto data = New<TransferAppleAuthData>();
  data->Nonce = ToBase64Url(SecureRandomBytes(16));
  data->DisableAppleFramework = true;
  return data;
}

HANDLE(ITransferService, RegisterFromAppleAuthServiceAsync, NullableString nonce, NullableString idToken) {
  Refuse(ApiStatusCode::TransferAuthorizeFailed);
}

HANDLE(ITransferService, GetTransferUserInfoByAppleAuthServiceAsync, NullableString nonce, NullableString idToken,
       NullableString userToken) {
  Refuse(ApiStatusCode::TransferAuthorizeFailed);
}

// The sign-in page.

std::string SignInPageAddress(Call& call, std::int64_t accountId, TransferType service) {
  const std::string state = ToBase64Url(SecureRandomBytes(24));
  const auto request = New<SignInRequest>();
  request->AccountId = accountId;
  request->Service = service;
  request->Expires = call.Now().AddMinutes(TransactionMinutes);
  Book(call)->SignIns.Set(Hashed(state), request);
  return Format("{0}/sign-in?service={1}&state={2}", call.Host.PagesUrl(), DisplayName(service), state);
}

std::string AnswerSignIn(Call& call, const std::string& state, const std::string& userName) {
  const auto link = New<SNSDeepLinkData>();
  const Ref<SignInRequest>* found = Book(call)->SignIns.Find(Hashed(state));
  Require(found && !userName.empty(), ApiStatusCode::TransferTokenNotFound);
  const Ref<SignInRequest> request = *found;
  Book(call)->SignIns.Remove(Hashed(state));
  link->Target = request->Service;
  if (call.Now() >= request->Expires) {
    link->StatusCode = ToInt(ApiStatusCode::TransferTokenNotFound);
    return LinkAddress(link);
  }
  const std::int64_t* holder = Book(call)->Links.Find(LinkKey(request->Service, userName));
  if (request->AccountId != 0) {
    const Account me = AccountOf(call, request->AccountId);
    if (holder && *holder != me.Id()) {
      const std::string key = OpenTransaction(call, me, Purpose::Overwrite, request->Service, userName);
      link->RegisterOverwriteUserInfo = InfoOf(AccountOf(call, *holder), key);
    } else {
      Link(call, me, request->Service, userName);
    }
  } else if (!holder || !call.FindAccount(*holder)) {
    link->StatusCode = ToInt(ApiStatusCode::TransferUserNotFound);
  } else {
    const Account account = *call.FindAccount(*holder);
    link->SNSTransferData.first = OpenTransaction(call, account, Purpose::Transfer, request->Service, userName);
  }
  return LinkAddress(link);
}

namespace {

const char* PageColour(TransferType service) { return service == TransferType::Apple ? "#111" : "#1d9bf0"; }

}  // namespace

ACCOUNT_PAGE(SignInPage, "sign-in") {
  const std::string* state = query.Find("state");
  const std::optional<TransferType> service = ParseEnum<TransferType>(query.GetValueOrDefault("service"));
  Require(state && service && IsSignInService(*service), ApiStatusCode::TransferTokenNotFound);
  Require(Book(call)->SignIns.ContainsKey(Hashed(*state)), ApiStatusCode::TransferTokenNotFound);
  const std::string name = DisplayName(*service);
  return {200, Format(R"(<!doctype html><html lang="ja"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>{0}にサインイン</title>
<style>body{{font-family:sans-serif;background:#f4f5f7;display:flex;justify-content:center;padding-top:12vh}}
form{{background:#fff;padding:32px 40px;border-radius:16px;box-shadow:0 4px 24px #0002;min-width:320px}}
h1{{color:{1};font-size:24px}}input,button{{font-size:18px;padding:10px;width:100%;box-sizing:border-box;margin-top:12px}}
button{{background:{1};color:#fff;border:0;border-radius:8px}}</style></head>
<body><form action="/pages/sign-in-answer" method="get"><h1>{0}にサインイン</h1>
<p>Velk Tessolar があなたの{0}アカウントを使おうとしています。</p>
<input type="hidden" name="state" value="{2}"><label>ユーザー名<input name="user" required autofocus></label>
<button type="submit">サインインしてゲームに戻る</button></form></body></html>)",
                      HtmlEscape(name), PageColour(*service), HtmlEscape(*state))};
}

ACCOUNT_PAGE(SignInAnswerPage, "sign-in-answer") {
  return {.Location = AnswerSignIn(call, query.GetValueOrDefault("state"), Trim(query.GetValueOrDefault("user")))};
}

CONTROL_COMMAND(AnswerSignInPage, "sign-in-answer STATE USER") {
  Require(arguments.Count() == 2);
  return AnswerSignIn(call, arguments[0], arguments[1]);
}

}  // namespace DevServer
