/*
 * Answers the calls that start a session: the server's addresses, creating an account, logging in
 * by token and deleting. Both ways of logging in end in LogIn, which signs the account in on the
 * call and builds the answer from its profile. The tutorial's progress is kept here too, and
 * control commands inspect accounts or change how new ones begin.
 */
#include "devserver/accounts/new_account.h"
#include "devserver/accounts/transfers.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/home/generic_popups.h"
#include "devserver/missions/mission_progress.h"
#include "engine/serialization/json.h"
#include "shared/services/init_service.h"
#include "shared/services/login_service.h"
#include "shared/services/user_service.h"

namespace DevServer {
namespace {

// Every handler that takes a token goes through here, so an unknown one ends the call with
// LoginTokenNotFound before anything is changed.
Account AccountOfToken(Call& call, const std::string& token) {
  const std::optional<Account> account = call.FindAccountByToken(token);
  Require(account.has_value(), ApiStatusCode::LoginTokenNotFound);
  return *account;
}

// Marks the login on the account and counts it for missions. The token is passed in because only
// the creation of an account issues one here.
Ref<LoginResponse> LogIn(Call& call, const Account& account, const std::string& newToken) {
  call.SignIn(account);
  const Ref<UserResponse> user = account.User();
  user->Profile->LastLoginAt = call.Now();
  CountMissions(account, MissionCondition::Login);
  const auto answer = New<LoginResponse>();
  answer->UserToken = newToken;
  answer->PlayerId = user->Profile->PlayerId;
  // The sample content is small, so the filter stays absent and admits every file, the tables among them.
  return answer;
}

}  // namespace

HANDLE(IInitService, InitializeAsync, Ref<DeviceRequest> request) {
  const auto answer = New<InitializeResponse>();
  answer->MainServerBaseUrl = call.Host.RpcAddress();
  answer->ResourceBaseUrl = call.Host.FilesUrl();
  // The store has no page of the app here: the server's own stands in for it.
  answer->AppStoreUrl = call.Host.PagesUrl() + "/store";
  answer->GenericPopup = StartNotice(call);
  return answer;
}

HANDLE(ILoginService, CreateUserAndLoginAsync, Ref<DeviceRequest> request, NullableString oneSignalId) {
  const Account account = CreateAccount(call);
  // The token is issued for an account that CreateAccount has already filled, so the first login
  // finds a complete profile.
  return LogIn(call, account, call.IssueToken(account));
}

HANDLE(ILoginService, LoginAsync, Ref<DeviceRequest> request, NullableString token, NullableString oneSignalId) {
  const Account account = AccountOfToken(call, token);
  // Comes before LogIn, which signs the account in and copies its player id into the answer.
  SettleTransfer(call, account);
  return LogIn(call, account, "");
}

HANDLE(ILoginService, DeleteUserAsync, NullableString token) { call.DeleteAccount(AccountOfToken(call, token)); }

HANDLE(IUserService, GetFullUserInfoAsync) { return call.Me().User(); }

HANDLE(IUserService, ProcessTutorialPhaseAsync, TutorialPhase phase) {
  // Turns away numbers that name no phase before they can be stored.
  Require(IsDefined(phase));
  // Phases only move on, and None, the end, comes after all of them.
  TutorialPhase& reached = call.Me().User()->TutorialPhase;
  // The reference writes straight into the user, and the client is told the phase that was stored,
  // which need not be the one it sent.
  return reached = TutorialPhaseExtensions::Update(reached, phase);
}

CONTROL_COMMAND(SetNewAccountPhase, "new-account-phase PHASE") {
  // CreateAccount copies this option, so accounts that already exist keep their phase.
  call.Host.Options.NewAccountPhase = EnumArgument<TutorialPhase>(arguments[0]);
  return "";
}

CONTROL_COMMAND(CountAccounts,
                "accounts [list] (how many; with list, each one's id, name and player id, the one "
                "that signed in last marked *)") {
  if (arguments.IsEmpty()) return ToString(call.AllAccounts().Count());
  Require(arguments.Count() == 1 && arguments[0] == "list");
  // Stays empty when nobody has signed in; an empty value equals no id, so no line gets the star.
  std::optional<std::int64_t> last;
  try {
    last = call.LastSignedIn().Id();
  } catch (const InvalidOperationError&) {
    // Nobody has signed in yet.
  }
  return Join("\n", call.AllAccounts().Select([&](const Account& account) {
    const auto profile = account.User()->Profile;
    return Format("{0}{1} {2} {3}", account.Id() == last ? "*" : " ", account.Id(), profile->Nickname,
                  profile->PlayerId);
  }));
}

// Needs an account that has signed in, since LastSignedIn throws without one.
CONTROL_COMMAND(ShowUser, "user") { return JsonSerializer::Serialize(call.LastSignedIn().User(), true); }

}  // namespace DevServer
