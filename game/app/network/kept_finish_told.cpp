// What the player is told of a kept finish: its refusal with what the live cost, the note that its result goes again,
// the question before a start, a live given up or lost, and what a live counted later brought.
#include "game/app/network/kept_finish_told.h"

#include <utility>

#include "engine/serialization/message_pack.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/kept_finish_records.h"
#include "game/masters/text/live_result_texts.h"
#include "game/masters/text/title_texts.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "shared/services/api_status_code.h"
#include "shared/services/call_bases.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/live_result.h"

namespace Game::KeptFinish {

namespace {

/// Whether the server refused that finish for want of the voltage that it takes: spent elsewhere since the live began.
bool IsShortOfVoltage(const std::string& methodPath, const RpcException* error) {
  static const auto& takingVoltage =
      *new Set<std::string>{"ILiveService/FinishAsync", "ILiveService/FinishDJSimulatorAsync"};
  return error && error->Is(ApiStatusCode::ValueNotEnough) && takingVoltage.Contains(methodPath);
}

/// What the live counted later brought, as its results would tell it: nil for a kind whose finish answers none, and for
/// an answer that cannot be read, which counted all the same. An all-star live's results keep its event points and
/// holdings, not the rewards that its answer lists.
Ref<LiveResult> ResultOf(const CountedLiveRecord& live) {
  static const auto& withResults = *new Set<std::string>{
      "ILiveService/FinishAsync", "ILiveService/FinishDJSimulatorAsync", "IQuestService/FinishAsync"};
  try {
    if (withResults.Contains(live.MethodPath)) return MessagePack::Deserialize<Ref<LiveResult>>(live.Answer);
    if (live.MethodPath != "IEventRaidService/FinishRaidAllStarLiveAsync") return nullptr;
    const auto answer = MessagePack::Deserialize<Ref<RaidAllStarLiveResult>>(live.Answer);
    if (!answer) return nullptr;
    const auto result = New<LiveResult>();
    result->EventData = answer->EventData;
    result->Inventory = answer->Inventory;
    return result;
  } catch (const std::exception&) {
    return nullptr;
  }
}

/// That the live's result is kept and goes again, said beside a failure of its finish until the player has heard it at
/// a sign-in or before a start: from then on its failures say nothing more of it.
std::string GoesAgainNote(const Ref<KeptFinishRecord>& kept) {
  return kept && !kept->IsToldItGoesAgain ? GameText::KeptFinishFailedGoesAgain.Format(kept->Title) : "";
}

}  // namespace

std::string Note(const KeptFinishRecord& kept, const RpcException* error) {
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

Task<> TellAsync(std::string message) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_await ShowMessageAsync(message);
}

Task<bool> AskAsync(std::string message, std::string cancel, std::string ok, Popup::PressHandler onPressed) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_return co_await Popup()
      .OnPressed(std::move(onPressed))
      .BackKeyPresses(1)
      .ShowOkCancelPopupAsync(message, cancel, ok);
}

std::string GivenUpNote(const KeptFinishRecord& kept, bool isChosen) {
  if (isChosen) {
    return kept.Spent.empty() ? GameText::KeptFinishGivenUp.Format(kept.Title)
                              : GameText::KeptFinishGivenUpSpent.Format(kept.Title, kept.Spent);
  }
  return kept.Spent.empty() ? GameText::KeptFinishFailingAlike.Format(kept.Title)
                            : GameText::KeptFinishFailingAlikeSpent.Format(kept.Title, kept.Spent);
}

Task<> TellAndForgetAsync(Ref<KeptFinishRecord> kept, std::string note) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_await Popup().OnPressed([kept](int) { Settle(*kept); }).ShowOkPopupAsync(std::move(note));
}

Task<> GiveUpAsync(Ref<KeptFinishRecord> kept, std::string note) {
  MarkGivenUpOrLater(kept, note);
  co_await TellAndForgetAsync(kept, std::move(note));
}

Task<bool> KeepGivingUpAsync(std::string title, std::function<bool()> giveUp) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  do {
    const bool retries =
        co_await Popup(GameText::Error)
            .ShowOkCancelPopupAsync(GameText::KeptFinishGiveUpUnsaved.Format(title), GameText::Cancel, GameText::Retry);
    if (!retries) co_return false;
  } while (!giveUp());
  co_return true;
}

Task<bool> GiveUpUnwrittenAsync(std::string methodPath) {
  const auto kept = KeptFor(methodPath);
  if (!kept) co_return true;
  co_return co_await KeepGivingUpAsync(kept->Title, [methodPath] { return GiveUp(methodPath); });
}

Disposable& HeldUntilTold() {
  static auto& held = *new Disposable;
  return held;
}

void Refusing(const std::string& methodPath, const RpcException& error) {
  const auto kept = KeptFor(methodPath);
  if (kept && IsRefusedForGood(error)) MarkGivenUpOrLater(kept, Note(*kept, &error));
}

std::string RefusalNote(const std::string& methodPath, const RpcException& error) {
  const auto kept = KeptFor(methodPath);
  return kept ? Note(*kept, &error) : "";
}

std::string KeptNote(const std::string& methodPath) { return GoesAgainNote(KeptFor(methodPath)); }

std::string KeptNote(const RequestContext& context) {
  if (!context.Options.Headers.ContainsKey(HeaderKeys::AnsweredBefore)) return KeptNote(context.MethodPath);
  const auto kept = KeptOfSignedIn();
  const bool isItsStart = kept && IsFinish(kept->MethodPath) && kept->StartMethodPath == context.MethodPath;
  return isItsStart ? GoesAgainNote(kept) : "";
}

bool SaysWhy(const std::string& methodPath, const RpcException& error) { return IsShortOfVoltage(methodPath, &error); }

std::string RetireQuestion(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  return kept ? kept->RetireQuestion : "";
}

Task<> TellRefusedAsync() {
  const auto kept = KeptOfSignedIn();
  if (!kept || !kept->IsRefused) co_return;
  co_await TellAndForgetAsync(kept, kept->Told.empty() ? Note(*kept) : kept->Told);
}

Task<> TellLostAsync() {
  if (!KeptFinishSaveData::IsExist() && !KeptLivesSaveData::IsExist()) co_return;
  for (const auto& live : FindLost()) {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    co_await ShowMessageAsync(LostNote(*live));
  }
  SettleLost();
}

Task<> TellCountedAsync() {
  // Handed on as this ends, however it ends.
  const Disposable held = std::exchange(HeldUntilTold(), Disposable());
  static bool isSpoiltTold = false;
  const bool isStored = CountedLivesSaveData::IsExist();
  const auto counted = CountedLivesSaveData::Load();
  // Spoilt, here or as a later live was noted in this run, or found emptied, since the last note to go takes the
  // record with it: a live counted later is told without what it brought.
  const bool isSpoilt = CountedLivesSaveData::WasSetAside() && !std::exchange(isSpoiltTold, true);
  if (isSpoilt || (isStored && HasNone(*counted))) {
    co_await TellAsync(GameText::KeptLiveCountedNoteLost);
    SaveOrDeleteCounted(counted);
  }
  if (const auto live = counted->Lives.GetValueOrDefault(SignedIn())) {
    {
      const auto reachable = InputBlockController::GiveWayWhileHeld();
      co_await Routes::CountedLive.OpenAsync(live->Title, ResultOf(*live), live->PreparedAt);
    }
    ForgetCounted(SignedIn());
    co_return;
  }
  const std::string note = counted->Notes.GetValueOrDefault(SignedIn());
  if (note.empty()) co_return;
  co_await TellAsync(note);
  ForgetCounted(SignedIn());
}

}  // namespace Game::KeptFinish
