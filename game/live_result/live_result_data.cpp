/*
 * Turns a finished play into the data that the result scenes read. CreateAsync sends the request
 * to the service that fits the mode, waits for the answer, notes the player's old values and only
 * then writes the new ones to the player. The noted values are what a scene can compare the new
 * ones with. CreateFromDJSimulator wraps an answer that is already there and leaves the player
 * untouched, and CreateMock builds a made-up result without asking a server.
 */
#include "game/live_result/live_result_data.h"

#include "game/app/api_client.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/save_data/grade_data.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/events/term_filter.h"
#include "game/live/live_mode.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/growth_rules.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/music_select/deck_select/live_deck_select_save_data.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/api_status_code.h"
#include "shared/services/championship_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/grade_service.h"
#include "shared/services/live_service.h"
#include "shared/services/quest_service.h"
#include "shared/services/tower_service.h"

namespace Game {
namespace {

Array<Ref<Card>> DeckCards(const LiveStartInfo& info) {
  return Player::Cards().GetDeck(info.DeckId)->MainCardIds().Select([](int id) { return Player::Cards().All()[id]; });
}

/// For the modes whose answer has little more than the chart's record.
Ref<LiveResult> ResultOf(const LiveStartInfo& info, Array<Ref<Card>> cards, Ref<ClearInfo> record,
                         Ref<Inventory> inventory = nullptr) {
  // Only the first chart gets a record here, and fields that are not set keep their defaults. The
  // inventory stays null unless the caller has one.
  const auto result = New<LiveResult>();
  result->Cards = std::move(cards);
  result->ClearInfos.Add(info.ChartIds().First(), record);
  result->Inventory = inventory;
  return result;
}

Task<Ref<LiveResult>> FinishQuestAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) {
  // The chart id is sent only for a block whose map has a reset; otherwise it is 0. Likewise the
  // deck id is 0 when the quest brings its own deck, because the cards then come from the block
  // and not from the player.
  const int chartId = info->QuestBlockMaster->Map()->HasReset() ? info->ChartIds().First() : 0;
  const int deckId = info->HasQuestDeck() ? 0 : info->DeckId;
  const auto result = co_await UnlessEventEndedAsync(
      ApiClient::Create<IQuestService>().FinishAsync.Handling(TermEnded)(request, chartId, deckId));
  result->Cards = info->HasQuestDeck() ? info->QuestBlockMaster->GetCards() : DeckCards(*info);
  co_return result;
}

// Tries the special modes one after another and returns from the first that matches, so the order
// decides if a play should fit two of them. What is left goes to the LiveMode of the start
// information. Each branch brings its answer into the same LiveResult shape, so that CreateAsync
// need not know which service replied.
Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) {
  if (info->IsTower()) {
    const auto [inventory, record] =
        co_await UnlessEventEndedAsync(ApiClient::Create<ITowerService>().FinishAsync.Handling(TermEnded)(request));
    co_return ResultOf(*info, info->TowerInfo->ValidCards(), record, inventory);
  }
  if (info->IsRaidAllStar()) {
    const auto answer = co_await UnlessEventEndedAsync(
        ApiClient::Create<IEventRaidService>().FinishRaidAllStarLiveAsync.Handling(TermEnded)(request));
    const auto result = ResultOf(*info, info->RaidAllStarInfo->ValidCards(), answer->ClearInfo, answer->Inventory);
    result->EventData = answer->EventData;
    co_return result;
  }
  if (info->IsChampionship()) {
    co_await UnlessEventEndedAsync(ApiClient::Create<IChampionshipService>().FinishAsync.Handling(TermEnded)(request));
    // No answer is read for this mode, so the result holds the deck's cards and neither records
    // nor an inventory.
    const auto result = New<LiveResult>();
    result->Cards = DeckCards(*info);
    co_return result;
  }
  if (info->IsGrade()) {
    // Starts from the record the player already has, which can be null. With 0 HP left nothing is
    // sent and this record stands as the result; with HP left the server's answer takes its place.
    Ref<ClearInfo> record = Player::Songs().FindClearInfo(info->ChartIds().First());
    if (request->ScoreData.Hp > 0) {
      record =
          co_await UnlessEventEndedAsync(ApiClient::Create<IGradeService>().FinishAsync.Handling(TermEnded)(request));
    }
    co_return ResultOf(*info, DeckCards(*info), record);
  }
  if (info->IsQuest()) co_return co_await FinishQuestAsync(info, request);

  const auto result = co_await LiveMode::Of(*info).FinishAsync(info, request);
  // The growth cards only fill a gap: cards that came with the answer are kept.
  if (info->IsGrowth() && result->Cards.IsEmpty()) result->Cards = info->GrowthInfo->Cards();
  co_return result;
}

}  // namespace

Task<Ref<LiveResultData>> LiveResultData::CreateAsync(Ref<Game::LiveStartInfo> startInfo, Ref<Game::LiveModel> model,
                                                      Ref<MultiScoreData> multiScore,
                                                      Ref<Shared::LiveFinishRequest> request) {
  // A play that the server never started, as a starter's is, has nothing to report.
  if (model->LogId == 0) co_return CreateMock();
  const auto data = New<LiveResultData>();
  // Has to come before the rest, since the aggregation id and everything that is applied to the
  // player are read from this answer.
  data->LiveResult = co_await FinishAsync(startInfo, request);
  data->LiveStartInfo = startInfo;
  data->LiveModel = model;
  data->LiveFinishRequest = request;
  data->MultiScore = multiScore;
  // An id without a master leaves StockUseInfo as it was created.
  if (const auto aggregation = EventAggregationBaseMaster::GetOrDefault(data->LiveResult->EventAggregationId)) {
    data->StockUseInfo = aggregation->GetStockInfo();
  }
  // The order matters: once ApplyToPlayer has run, the player's stocks and records are the new
  // ones, and the "previous" values would equal the current ones.
  data->RememberPlayer();
  data->ApplyToPlayer();
  co_return data;
}

Ref<LiveResultData> LiveResultData::CreateFromDJSimulator(Ref<Shared::LiveResult> result, bool isRehearsal,
                                                          DateTime startDate) {
  const auto info = New<Game::LiveStartInfo>();
  info->IsRehearsal = isRehearsal;
  info->IsDJSimulator = true;
  info->DeckId = LiveDeckSelectSaveData::Load()->DeckId;
  // Compared with the time the play started and not with the present, so a bonus that ran out
  // during the play still counts.
  info->IsActiveSlotBonusTime = SlotAutoSaveData::Load()->BonusTimeEndDate() > startDate;

  const auto data = New<LiveResultData>();
  data->LiveStartInfo = info;
  data->LiveResult = result;
  // An empty model, as no chart was played by hand here. Of the previous values only the stocks
  // are taken.
  data->LiveModel = New<Game::LiveModel>();
  data->PrevStocks = Player::Wallet().Stocks();
  return data;
}

namespace {

// Builds an answer by hand from the first chart of the model and the cards of the player's main
// deck. The levels and affection in it are the player's own raised by fixed amounts, so that the
// scenes have a difference to show.
Ref<LiveResult> MockResultOf(const LiveModel& model) {
  constexpr int UserExp = 1000;
  constexpr int CardExp = 200;
  constexpr int Affection = 200;
  constexpr int UnitExpPerCard = 100;
  constexpr int DropAmount = 10;
  const auto result = New<LiveResult>();
  result->BoostMultiplier = 2;
  result->UserExp = UserExp;
  result->CardAffectionExp = Affection;
  result->UnitExp = UnitExpPerCard;
  // One reward for each play type: the solo one uses the first stock in the master list, the other
  // two use coins.
  for (const auto [playType, stockId] : {std::pair{LiveDropRewardPlayType::Solo, StockMaster::GetList().First()->Id},
                                         std::pair{LiveDropRewardPlayType::Multi, StockMaster::CoinId},
                                         std::pair{LiveDropRewardPlayType::Event, StockMaster::CoinId}}) {
    const auto reward = result->Rewards.Add(New<LiveReward>());
    reward->Category = RewardCategory::Stock;
    reward->Id = stockId;
    reward->Num = DropAmount;
    reward->RewardPlayType = playType;
  }

  const auto record = New<ClearInfo>();
  record->Score = 2'000'000;
  record->MaxCombo = 300;
  record->ClearCount = 1;
  result->ClearInfos.Add(model.FirstChart()->Master->Id, record);

  result->ModifiedUserLevel = Raised(*Player::Profile().Level(), UserExp, &UserExpMaster::LevelToExp);
  Map<int, int> unitCards;
  for (const auto& owned : Player::Cards().MainDeckMainCards()) {
    // A copy, so that the player's own card is as it was until a scene takes the result.
    const auto card = result->Cards.Add(Clone(owned));
    // The experience is capped first and the level is then worked out from it, so the 0 given here
    // is only a placeholder. A card with 1,000 experience goes to 1,200, or to 1,100 if that is
    // its maximum.
    card->Level = Level::Create(0, std::min(card->Level->Exp + CardExp, MaxCardExp(*card)));
    card->Level->Value = CardLevelAt(card->Level->Exp);
    card->Affection += Affection;
    const Ref<UnitMaster> unit = card->Master()->Character()->LatestUnit();
    // Counts the deck's cards by unit, leaving out units that cannot train.
    if (unit->CanTraining) ++unitCards.GetOrAdd(unit->Id);
  }
  for (const auto& [unitId, count] : unitCards) {
    const Ref<Level> level = Player::Cards().UnitLevels().GetValueOrDefault(unitId);
    // A unit gains 100 for each of its cards, so three cards give 300. A unit the player has no
    // level for starts from level 1.
    result->ModifiedUnits.Add(unitId, Raised(level ? *level : *Level::Create(1), count * UnitExpPerCard,
                                             &UnitExpMaster::LevelToExp));
  }
  return result;
}

}  // namespace

Ref<LiveResultData> LiveResultData::CreateMock() {
  const auto data = New<LiveResultData>();
  data->LiveStartInfo = LiveStartInfo::CreateMock(/*isMedley=*/true, /*isRave=*/false);
  data->LiveModel = LiveModel::CreateMock(data->LiveStartInfo);
  data->LiveFinishRequest = New<Shared::LiveFinishRequest>();
  data->LiveFinishRequest->ScoreData.Score = 12'345'678;
  data->LiveResult = MockResultOf(*data->LiveModel);
  return data;
}

bool LiveResultData::IsMyDJBoothMedley() const {
  return LiveStartInfo->DJBoothData && Player::IsMe(LiveStartInfo->DJBoothData->UserIdx);
}

// Any rank other than NotClear counts as cleared.
bool LiveResultData::IsCleared() const { return LiveModel->ClearRank() != ClearRank::NotClear; }

ComboRank LiveResultData::ComboRank() const {
  // A medley's combo is judged against all of its charts, a single live's against the first chart
  // alone.
  const int combo = LiveModel->MaxCombo();
  return IsMedley() ? LiveCalculator::GetComboRank(combo, LiveStartInfo->ChartMasters(), LiveStartInfo->IsSimpleMode)
                    : LiveCalculator::GetComboRank(combo, LiveModel->FirstChart()->Master, LiveStartInfo->IsSimpleMode);
}

bool LiveResultData::IsGradeEnd() const { return LiveStartInfo->IsGrade() && GradeData::IsEnd(); }

// Reads the player as it was before the answer is applied, so it must run before ApplyToPlayer.
void LiveResultData::RememberPlayer() {
  const Ref<ChartMaster> chart = LiveModel->FirstChart()->Master;
  const Ref<ClearInfo> record = Player::Songs().FindClearInfo(chart->Id);
  // A medley, or a chart without a record, leaves PrevClearRank at its default, because there is
  // no single earlier rank to compare with.
  if (record && !LiveStartInfo->IsMedley()) PrevClearRank = record->ClearRank;
  PrevMusicRating = Player::Songs().GetLegacyMusicHighScoreRating(chart->MusicPrimaryKey);
  PrevTotalRating = Player::Profile().HighScoreRating();
  PrevStocks = Player::Wallet().Stocks();
}

void LiveResultData::ApplyToPlayer() const {
  Player::UpdateStamina(LiveResult);
  // A rating of 0 in the answer leaves the player's rating alone instead of wiping it.
  if (LiveResult->HighScoreRating > 0) Player::SetHighScoreRating(LiveResult->HighScoreRating);
  Player::UpdateInventory(LiveResult->Inventory);
  TutorialManager::UpdatePhase(TutorialPhase::FinishLive);
  // Records are replaced and never edited, because the scenes compare with the old ones.
  Player::UpdateClearInfos(LiveResult->ClearInfos);
}

}  // namespace Game
