#include "game/app/network/kept_finish.h"

#include <optional>
#include <utility>

#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/network/common_filter.h"
#include "game/app/save_data/login_save_data.h"
#include "game/masters/text/live_result_texts.h"
#include "game/masters/text/title_texts.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "shared/services/api_status_code.h"

namespace Game {

DEFINE_RECORD(KeptFinishRecord);
DEFINE_RECORD(KeptFinishSaveData);
DEFINE_RECORD(KeptLiveRecord);
DEFINE_RECORD(KeptLivesSaveData);

void KeptFinishSaveData::OnAfterDeserialize() {
  if (MethodPath.empty()) return;
  const auto single = New<KeptFinishRecord>();
  // Emptied as it is read, so that it is written empty and a finish forgotten is not read back from it.
  static_cast<KeptFinishFields&>(*single) = std::exchange(static_cast<KeptFinishFields&>(*this), {});
  Waiting.TryAdd(single->PlayerId, single);
}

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

std::string SignedIn() { return LoginSaveData::Instance()->PlayerId(); }

/// The kept finish of the player signed in; nil when there is none.
Ref<KeptFinishRecord> KeptOfSignedIn() {
  if (!KeptFinishSaveData::IsExist()) return nullptr;
  return KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(SignedIn());
}

/// The kept finish of the player signed in, if it is the one of that call.
Ref<KeptFinishRecord> KeptFor(const std::string& methodPath) {
  if (!IsFinish(methodPath)) return nullptr;
  const auto kept = KeptOfSignedIn();
  return kept && kept->MethodPath == methodPath ? kept : nullptr;
}

Ref<KeptLiveRecord> LiveOf(const KeptFinishRecord& kept) {
  const auto live = New<KeptLiveRecord>();
  live->Token = kept.Token;
  live->Title = kept.Title;
  live->Spent = kept.Spent;
  return live;
}

/// Saves the note of the lives, and deletes it with its last one.
void SaveLives(const Ref<KeptLivesSaveData>& lives) {
  if (lives->ByPlayer.IsEmpty()) {
    if (KeptLivesSaveData::IsExist()) KeptLivesSaveData::Delete();
  } else {
    lives->Save();
  }
}

/// On the disk beside the finishes of the other players, in place of its own player's; its live noted first.
void Keep(const Ref<KeptFinishRecord>& kept) {
  const auto lives = KeptLivesSaveData::Load();
  lives->ByPlayer.Set(kept->PlayerId, LiveOf(*kept));
  lives->Save();
  const auto store = KeptFinishSaveData::Load();
  store->Waiting.Set(kept->PlayerId, kept);
  store->Save();
}

/// Forgets the kept finish of that player, its live first, and each record with its last one.
void Forget(const std::string& playerId) {
  if (KeptLivesSaveData::IsExist()) {
    const auto lives = KeptLivesSaveData::Load();
    lives->ByPlayer.Remove(playerId);
    SaveLives(lives);
  }
  if (!KeptFinishSaveData::IsExist()) return;
  const auto store = KeptFinishSaveData::Load();
  store->Waiting.Remove(playerId);
  if (store->Waiting.IsEmpty()) {
    KeptFinishSaveData::Delete();
  } else {
    store->Save();
  }
}

void Forget(const KeptFinishRecord& kept) { Forget(kept.PlayerId); }

/// Whether the server refused that finish for want of the voltage that it takes: spent elsewhere since the live began.
bool IsShortOfVoltage(const std::string& methodPath, const RpcException* error) {
  static const auto& takingVoltage =
      *new Set<std::string>{"ILiveService/FinishAsync", "ILiveService/FinishDJSimulatorAsync"};
  return error && error->Is(ApiStatusCode::ValueNotEnough) && takingVoltage.Contains(methodPath);
}

/// What the player is told of the refused live: its title, why when the reason is the player's own, and what it cost.
std::string Note(const KeptFinishRecord& kept, const RpcException* error = nullptr) {
  if (IsShortOfVoltage(kept.MethodPath, error)) {
    return kept.Spent.empty() ? GameText::LiveFinishRefusedVoltage.Format(kept.Title)
                              : GameText::LiveFinishRefusedVoltageSpent.Format(kept.Title, kept.Spent);
  }
  return kept.Spent.empty() ? GameText::LiveFinishRefused.Format(kept.Title)
                            : GameText::LiveFinishRefusedSpent.Format(kept.Title, kept.Spent);
}

std::string LostNote(const KeptLiveRecord& live) {
  if (live.Title.empty()) return GameText::KeptFinishLostUntitled;
  return live.Spent.empty() ? GameText::KeptFinishLost.Format(live.Title)
                            : GameText::KeptFinishLostSpent.Format(live.Title, live.Spent);
}

/// The lives whose kept finishes the device no longer holds, as its note of them names each: a record of finishes
/// that cannot be read begins again empty, and one found empty held a finish all the same, since the last one to go
/// takes the record with it; a live is nameless where the note is lost too.
std::vector<Ref<KeptLiveRecord>> FindLost() {
  static bool isSetAsideTold = false;
  const bool wasStored = KeptFinishSaveData::IsExist();
  if (!wasStored && !KeptLivesSaveData::IsExist()) return {};
  const auto finishes = KeptFinishSaveData::Load();
  // Set aside as it was read, here or by an earlier reading in this run.
  const bool isSetAside = KeptFinishSaveData::WasSetAside() && !std::exchange(isSetAsideTold, true);
  const bool isLost = (wasStored || isSetAside) && finishes->Waiting.IsEmpty();
  const auto lives = KeptLivesSaveData::Load();
  std::vector<Ref<KeptLiveRecord>> lost;
  for (const auto& [playerId, live] : lives->ByPlayer) {
    if (!finishes->Waiting.ContainsKey(playerId)) lost.push_back(live);
  }
  if (isLost && lost.empty()) lost.push_back(New<KeptLiveRecord>());
  return lost;
}

/// Once the lost lives are told: the note names the finishes that the device holds, and a record of none goes, so that
/// each is told once. A game killed before names them again at its next start.
void SettleLost() {
  const auto finishes = KeptFinishSaveData::Load();
  const auto held = New<KeptLivesSaveData>();
  for (const auto& [playerId, kept] : finishes->Waiting) held->ByPlayer.Set(playerId, LiveOf(*kept));
  SaveLives(held);
  if (finishes->Waiting.IsEmpty() && KeptFinishSaveData::IsExist()) KeptFinishSaveData::Delete();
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
      Keep(kept);
    }
    return kept->Token;
  }
  // No live to tell of, as no finish but a live's own has.
  if (!Described()) return token;
  const auto keeping = New<KeptFinishRecord>();
  keeping->PlayerId = SignedIn();
  keeping->MethodPath = context.MethodPath;
  keeping->Arguments = context.Body;
  keeping->Token = token.empty() ? CommonFilter::NewRequestToken() : token;
  keeping->Title = Described()->Title;
  keeping->Spent = Described()->Spent;
  keeping->RetireQuestion = Described()->RetireQuestion;
  // On the disk before the call goes: a game killed while it is on its way sends it again.
  Keep(keeping);
  return keeping->Token;
}

void Answered(const RequestContext& context) {
  const auto kept = KeptFor(context.MethodPath);
  if (kept && kept->Arguments == context.Body) Forget(*kept);
}

void Refused(const std::string& methodPath, const RpcException& error, bool isTold) {
  const auto kept = KeptFor(methodPath);
  if (!kept || MayChange(error)) return;
  if (isTold) {
    Forget(*kept);
    return;
  }
  kept->IsRefused = true;
  Keep(kept);
}

void GiveUp(const std::string& methodPath) {
  if (const auto kept = KeptFor(methodPath)) Forget(*kept);
}

std::string RefusalNote(const std::string& methodPath, const RpcException& error) {
  const auto kept = KeptFor(methodPath);
  return kept ? Note(*kept, &error) : "";
}

bool SaysWhy(const std::string& methodPath, const RpcException& error) { return IsShortOfVoltage(methodPath, &error); }

std::string RetireQuestion(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  return kept ? kept->RetireQuestion : "";
}

Task<> TellRefusedAsync() {
  const auto kept = KeptOfSignedIn();
  if (!kept || !kept->IsRefused) co_return;
  {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    co_await ShowMessageAsync(Note(*kept));
  }
  Forget(*kept);
}

std::vector<std::string> RecordKeys() { return {KeptFinishSaveData::SaveDataKey(), KeptLivesSaveData::SaveDataKey()}; }

void ForgetAccount(const std::string& playerId) { Forget(playerId); }

Task<> TellLostAsync() {
  if (!KeptFinishSaveData::IsExist() && !KeptLivesSaveData::IsExist()) co_return;
  for (const auto& live : FindLost()) {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    co_await ShowMessageAsync(LostNote(*live));
  }
  SettleLost();
}

bool IsUnanswered(const std::string& playerId) {
  if (!KeptFinishSaveData::IsExist()) return false;
  const auto kept = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(playerId);
  return kept && IsFinish(kept->MethodPath) && !kept->IsRefused;
}

Task<> SendAgainAsync() {
  // One that could not be read, or that was found empty, is told of before anything is sent.
  co_await TellLostAsync();
  const auto kept = KeptOfSignedIn();
  if (!kept) co_return;
  if (!IsFinish(kept->MethodPath) || kept->Token.empty()) {
    Forget(*kept);
    co_return;
  }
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
      co_await ShowMessageAsync(Note(*kept, error));
    }
    Forget(*kept);
    co_return;
  }
  sent.Result();
}

}  // namespace KeptFinish
}  // namespace Game
