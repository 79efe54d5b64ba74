#include "devserver/live/live_plays.h"

#include "devserver/accounts/rewards.h"
#include "devserver/accounts/stamina.h"
#include "devserver/events/event_standings.h"
#include "devserver/events/growth_runs.h"
#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/live_service.h"

namespace DevServer {

DEFINE_RECORD(StartedLive);
DEFINE_RECORD(LivePlays);

namespace {

void RequirePlayable(int chartId) {
  const auto chart = ChartMaster::GetOrDefault(chartId);
  Require(chart && chart->IsValid());
}

/// A set list's tally keeps the best of its own songs, played in their order, within its term and once the event's
/// points have unlocked it; another live would set its score, and pay its rewards, for songs that it never had.
void RequireSetlistPlayable(const Account& account, const LiveStartRequest& request) {
  const auto setlist = EventMedleySetlistMaster::GetOrDefault(request.EventAggregationId());
  if (!setlist) return;
  Require(setlist->IsValidTerm(account.CurrentCall().Now()), ApiStatusCode::TermsNotValid);
  Require(MainEventPoints(account, *setlist->Aggregation()->Event()) >= setlist->RequiredPoint);
  const Array<int> songs =
      request.ChartIds().Select([](int chartId) { return ChartMaster::Get(chartId)->MusicPrimaryKey; });
  Require(songs == setlist->MusicIds);
}

void SpendEventItems(const Account& account, const LiveStartRequest& request) {
  if (request.EventAggregationId() != 0) {
    const auto aggregation = EventAggregationBaseMaster::GetOrDefault(request.EventAggregationId());
    Require(aggregation != nullptr);
    const DateTime now = account.CurrentCall().Now();
    Require(aggregation->StartDate() <= now && now < aggregation->ReceptionCloseDate(), ApiStatusCode::TermsNotValid);
    RequireSetlistPlayable(account, request);
    const auto cost = GetStockInfo(*aggregation);
    // A live that the event's item pays for and that no voltage can (a special raid boss's) is never free.
    if (cost && !cost->CanUseBoost) Require(request.BoostUseCount == cost->UseAmount);
    if (request.BoostUseCount == 0) return;
    Require(cost != nullptr);
    // The count is the item spent: a whole number of the live's price, more for a multiplied reward.
    Require(request.BoostUseCount % cost->UseAmount == 0);
    SpendStock(account, cost->StockMaster->Id, request.BoostUseCount);
  } else {
    Require(request.BoostUseCount == 0);
  }
}

}  // namespace

int PaidTimes(const LiveStartRequest& request) {
  int boosts = 0;
  if (request.BoostUseCount > 0) {
    const auto aggregation = EventAggregationBaseMaster::GetOrDefault(request.EventAggregationId());
    const auto cost = aggregation ? GetStockInfo(*aggregation) : nullptr;
    if (cost && cost->UseAmount > 0) boosts = request.BoostUseCount / cost->UseAmount;
  }
  return std::max(request.VoltageUseCount, boosts);
}

// Keeps the progress towards the next unit, unless the gauge was full and there is none.
Ref<Stamina> SpendVoltage(const Account& account, int count) {
  return SpendStamina(account, StaminaCategory::Voltage, count);
}

Ref<Stamina> RequireVoltage(const Account& account, int count) {
  const Ref<Stamina> stamina = account.User()->Staminas[StaminaCategory::Voltage];
  Require(count <= StaminaManager::GetCurrentValue(StaminaCategory::Voltage, stamina, account.CurrentCall().Now()),
          ApiStatusCode::ValueNotEnough);
  return stamina;
}

Ref<LiveStartResponse> StartLive(const Account& account, const Ref<LiveStartRequest>& request) {
  constexpr int MostUses = 1000;
  Require(request && request->ChartIds().Any());
  for (const int count : {request->VoltageUseCount, request->BoostUseCount}) Require(0 <= count && count <= MostUses);
  for (const int chartId : request->ChartIds()) RequirePlayable(chartId);
  // A growth battle is played by the run's members, not by a deck of the player's, and its retire notice keeps
  // nothing of what it took.
  const bool isGrowthBattle = GrowthBattlePower(account, *request).has_value();
  if (!isGrowthBattle) {
    const auto deck = account.User()->UserDecks.GetValueOrDefault(request->DeckId);
    Require(deck && deck->IsFilledMainCards(), ApiStatusCode::MainDeckSettingNotCorrect);
  }

  // The live before, if any, is over: what its start took stays taken, and what its finish would have taken never is.
  const auto answer = New<LiveStartResponse>();
  answer->Staminas.Add(StaminaCategory::Voltage, isGrowthBattle ? SpendVoltage(account, request->VoltageUseCount)
                                                                : RequireVoltage(account, request->VoltageUseCount));
  SpendEventItems(account, *request);
  answer->AffectedStocks = account.Changes()->Stocks;

  const auto plays = account.Get<LivePlays>();
  plays->Current = New<StartedLive>();
  answer->PlayIdx = plays->Current->PlayIdx = ++plays->LastPlayIdx;
  plays->Current->Request = request;
  plays->Current->StartedAt = account.CurrentCall().Now();
  plays->Current->VoltageOwed = isGrowthBattle ? 0 : request->VoltageUseCount;
  return answer;
}

Ref<StartedLive> EndLive(const Account& account, std::int64_t playIdx) {
  const auto plays = account.Get<LivePlays>();
  Require(plays->Current && plays->Current->PlayIdx == playIdx, ApiStatusCode::LiveAlreadyEnded);
  SpendVoltage(account, plays->Current->VoltageOwed);
  return std::exchange(plays->Current, nullptr);
}

HANDLE(ILiveService, StartSoloLiveAsync, Ref<LiveStartRequest> request) { return StartLive(call.Me(), request); }

HANDLE(ILiveService, StartTrainingLiveAsync, int chartId) {
  call.Me();
  RequirePlayable(chartId);
}

CONTROL_COMMAND(LivePlay, "live-play (the last signed-in player's open live: \"open PLAY_IDX owes VOLTAGE\", the "
                          "voltage that its finish takes, or \"none\")") {
  const auto live = call.LastSignedIn().Get<LivePlays>()->Current;
  return live ? Format("open {0} owes {1}", live->PlayIdx, live->VoltageOwed) : "none";
}

}  // namespace DevServer
