#include "game/app/network/kept_finish.h"

#include <optional>

#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/network/common_filter.h"
#include "game/app/save_data/login_save_data.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "shared/services/api_status_code.h"

namespace Game {

DEFINE_RECORD(KeptFinishSaveData);

namespace KeptFinish {
namespace {

struct Description {
  std::string Title;
  std::string Spent;
  std::string RetireQuestion;
};

std::optional<Description>& Described() {
  static auto& described = *new std::optional<Description>;
  return described;
}

/// The kept finish, if it is the one of that call.
Ref<KeptFinishSaveData> KeptFor(const std::string& methodPath) {
  if (!IsFinish(methodPath) || !KeptFinishSaveData::IsExist()) return nullptr;
  const auto kept = KeptFinishSaveData::Load();
  return kept->MethodPath == methodPath ? kept : nullptr;
}

void Forget() { KeptFinishSaveData::Delete(); }

std::string Note(const KeptFinishSaveData& kept) {
  return kept.Spent.empty() ? GameText::LiveFinishRefused.Format(kept.Title)
                            : GameText::LiveFinishRefusedSpent.Format(kept.Title, kept.Spent);
}

}  // namespace

void Describe(std::string title, std::string spent, std::string retireQuestion) {
  Described() = Description{std::move(title), std::move(spent), std::move(retireQuestion)};
}

void ForgetDescription() { Described().reset(); }

bool IsFinish(const std::string& methodPath) {
  static const auto& finishes =
      *new Set<std::string>{"ILiveService/FinishAsync",          "ILiveService/FinishDJSimulatorAsync",
                            "IEventRaidService/FinishRaidAllStarLiveAsync", "ITowerService/FinishAsync",
                            "IChampionshipService/FinishAsync",  "IGradeService/FinishAsync",
                            "IQuestService/FinishAsync"};
  return finishes.Contains(methodPath);
}

bool MayChange(const RpcException& error) {
  using enum ApiStatusCode;
  if (!error.IsRefusal()) return true;
  static const auto& passing = *new Set<int>{
      ToInt(ApiAlreadyProcessing), ToInt(ReplayUnavailable),   ToInt(NeedToGoTitle),        ToInt(Maintenance),
      ToInt(NeedClientUpdate),     ToInt(TemporaryUnavailable), ToInt(ApiNeedsClientUpdate), ToInt(LoginTokenNotFound),
      ToInt(UserSessionNotValid),  ToInt(UserSessionExpired),  ToInt(AnotherDeviceLogined), ToInt(UserAccessDisabled),
      ToInt(DateHasChanged)};
  return passing.Contains(error.StatusCode());
}

std::string KeepBeforeSending(const RequestContext& context, const std::string& token) {
  if (!IsFinish(context.MethodPath)) return token;
  const auto kept = KeptFor(context.MethodPath);
  // The same finish again, as a retry of its own or one sent after a sign-in: the server knows it by its token.
  if (kept && kept->Arguments == context.Body && !kept->Token.empty()) {
    if (kept->IsRefused) {
      // Refused once, and sent again all the same: what matters is how this one is answered.
      kept->IsRefused = false;
      kept->Save();
    }
    return kept->Token;
  }
  // No live to tell of, as no finish but a live's own has.
  if (!Described()) return token;
  const auto keeping = New<KeptFinishSaveData>();
  keeping->PlayerId = LoginSaveData::Instance()->PlayerId();
  keeping->MethodPath = context.MethodPath;
  keeping->Arguments = context.Body;
  keeping->Token = token.empty() ? CommonFilter::NewRequestToken() : token;
  keeping->Title = Described()->Title;
  keeping->Spent = Described()->Spent;
  keeping->RetireQuestion = Described()->RetireQuestion;
  // On the disk before the call goes: a game killed while it is on its way sends it again.
  keeping->Save();
  return keeping->Token;
}

void Answered(const RequestContext& context) {
  const auto kept = KeptFor(context.MethodPath);
  if (kept && kept->Arguments == context.Body) Forget();
}

void Refused(const std::string& methodPath, const RpcException& error, bool isTold) {
  const auto kept = KeptFor(methodPath);
  if (!kept || MayChange(error)) return;
  if (isTold) {
    Forget();
    return;
  }
  kept->IsRefused = true;
  kept->Save();
}

void GiveUp(const std::string& methodPath) {
  if (KeptFor(methodPath)) Forget();
}

std::string RefusalNote(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  return kept ? Note(*kept) : "";
}

std::string RetireQuestion(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  return kept ? kept->RetireQuestion : "";
}

Task<> TellRefusedAsync() {
  if (!KeptFinishSaveData::IsExist()) co_return;
  const auto kept = KeptFinishSaveData::Load();
  if (!kept->IsRefused) co_return;
  {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    co_await ShowMessageAsync(Note(*kept));
  }
  Forget();
}

bool IsUnanswered(const std::string& playerId) {
  if (!KeptFinishSaveData::IsExist()) return false;
  const auto kept = KeptFinishSaveData::Load();
  return IsFinish(kept->MethodPath) && !kept->IsRefused && kept->PlayerId == playerId;
}

Task<> SendAgainAsync() {
  if (!KeptFinishSaveData::IsExist()) co_return;
  const auto kept = KeptFinishSaveData::Load();
  // One that could not be read has begun again from its defaults, and the title has said so.
  if (!IsFinish(kept->MethodPath) || kept->Token.empty()) {
    Forget();
    co_return;
  }
  if (kept->PlayerId != LoginSaveData::Instance()->PlayerId()) co_return;
  if (kept->IsRefused) co_return co_await TellRefusedAsync();

  std::vector<int> lasting;
  for (const ApiStatusCode code : EnumValues<ApiStatusCode>()) {
    if (!MayChange(RpcException(ToInt(code), ""))) lasting.push_back(ToInt(code));
  }
  const auto sent =
      co_await ApiClient::SendAgainAsync(kept->MethodPath, kept->Arguments, kept->Token, std::move(lasting)).Settled();
  const auto* error = sent.FailureAs<RpcException>();
  if (error && !MayChange(*error)) {
    {
      const auto reachable = InputBlockController::GiveWayWhileHeld();
      co_await ShowMessageAsync(Note(*kept));
    }
    Forget();
    co_return;
  }
  sent.Result();
}

}  // namespace KeptFinish
}  // namespace Game
