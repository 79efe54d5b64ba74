/*
 * Gathers what the results scenes show after a live: the server's answer, the model that was
 * played and the player's state from before. CreateAsync sends the finish, remembers the old
 * ratings, records and stocks, and only then writes the answer into the player's data. The
 * simulator and mock paths fill the same fields without that last step, so they leave the player
 * as he was. The finish can also be packed as a call and kept, together with what is needed to
 * describe it or to start the live again.
 */
#include "game/live/live_result_data.h"

#include "engine/serialization/message_pack.h"
#include "game/app/network/kept_finish.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_mode.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/growth_rules.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/logic/live_calculator.h"

namespace Game {

namespace {

/// The moment by which the live's results tell whether it was played in an event's bonus time, kept with its finish;
/// none for a live whose results add no bonus.
DateTime BonusTimeMoment(const LiveStartInfo& info) {
  return info.Mode().Results(info).ShowsPointBonus ? info.PreparedAt : DateTime();
}

}  // namespace

std::optional<PackedCall> LiveResultData::FinishCall(const Game::LiveStartInfo& startInfo,
                                                     const Ref<Shared::LiveFinishRequest>& request) {
  // A play index of 0 means that the server issued none, so there is no play to finish and no call
  // to make.
  if (request->PlayIdx == 0) return std::nullopt;
  return startInfo.Mode().FinishCall(startInfo, request);
}

std::string LiveResultData::KeepFinish(const Game::LiveStartInfo& startInfo, const PackedCall& call) {
  // Stays empty when the mode gives no call for starting again. Otherwise the call is kept with
  // the token of the start that was answered, since the two are used as a pair.
  std::optional<KeptFinish::StartAgain> start;
  if (const auto startCall = startInfo.Mode().StartAgainCall(startInfo)) {
    start = KeptFinish::StartAgain{*startCall, startInfo.AnsweredStart.Token};
  }
  return KeptFinish::KeepFromEnd(call, startInfo.GetMusicInfo().first, startInfo.Spent,
                                 startInfo.Mode().Rules(startInfo).RetireQuestion, start, BonusTimeMoment(startInfo));
}

Task<Ref<LiveResultData>> LiveResultData::CreateAsync(Ref<Game::LiveStartInfo> startInfo, Ref<Game::LiveModel> model,
                                                      Ref<MultiScoreData> multiScore,
                                                      Ref<Shared::LiveFinishRequest> request) {
  // A play that the server never started, as a starter's is, has nothing to report.
  if (model->LogId == 0) co_return CreateMock();
  const auto data = New<LiveResultData>();
  {
    // The finish is kept on the device until it is answered, and a refusal for good tells what the live cost.
    KeptFinish::Describe(startInfo->GetMusicInfo().first, startInfo->Spent,
                         startInfo->Mode().Rules(*startInfo).RetireQuestion, BonusTimeMoment(*startInfo));
    // Runs when this block is left, whether FinishAsync returns or throws, so that the description
    // does not outlast the request it belongs to. The co_await therefore has to stay inside the
    // block.
    const Disposable described([] { KeptFinish::ForgetDescription(); });
    data->LiveResult = co_await startInfo->Mode().FinishAsync(startInfo, request);
  }
  // An event that the game holds no row of, as in a damaged answer, has no page to show; the rest of the results stand.
  data->LiveResult->EventData.RemoveAll(
      [](const auto& event) { return !event || !EventMaster::GetOrDefault(event->EventId); });
  data->LiveStartInfo = startInfo;
  data->LiveModel = model;
  data->LiveFinishRequest = request;
  data->MultiScore = multiScore;
  if (const auto aggregation = EventAggregationBaseMaster::GetOrDefault(data->LiveResult->EventAggregationId)) {
    data->StockUseInfo = GetStockInfo(*aggregation);
  }
  // Has to come before ApplyToPlayer, which overwrites the rating and records read here; the other
  // way round, the scenes would compare the new values with themselves.
  data->RememberPlayer();
  data->ApplyToPlayer();
  co_return data;
}

Ref<LiveResultData> LiveResultData::CreateFromDJSimulator(Ref<LiveMode> mode, Ref<Shared::LiveResult> result,
                                                          bool isRehearsal, DateTime prevStartDate) {
  const auto info = New<Game::LiveStartInfo>(std::move(mode));
  info->IsRehearsal = isRehearsal;
  info->DeckId = LiveDeckSelectSaveData::Load()->DeckId;
  info->PreparedAt = prevStartDate;

  const auto data = New<LiveResultData>();
  data->LiveStartInfo = info;
  data->LiveResult = result;
  data->LiveModel = New<Game::LiveModel>();
  // Only the stocks are remembered. RememberPlayer would not work here, because it reads the first
  // chart and this model has none.
  data->PrevStocks = Player::Wallet().Stocks();
  return data;
}

namespace {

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
    // The gain stops at the card's cap: with a cap of 1,000, a card at 900 ends at 1,000 and not
    // 1,100. The level is created as 0 and gets its real value on the next line, which needs the
    // capped experience.
    card->Level = Level::Create(0, std::min(card->Level->Exp + CardExp, MaxCardExp(*card)));
    card->Level->Value = CardLevelAt(card->Level->Exp);
    card->Affection += Affection;
    const Ref<UnitMaster> unit = card->Master()->Character()->LatestUnit();
    // Counts the cards of each unit that can train, so that a unit is raised once by the sum:
    // three cards give it 3 * 100 = 300 experience.
    if (unit->CanTraining) ++unitCards.GetOrAdd(unit->Id);
  }
  for (const auto& [unitId, count] : unitCards) {
    // A unit for which the player has no level yet is raised from level 1.
    const Ref<Level> level = Player::Cards().UnitLevels().GetValueOrDefault(unitId);
    result->ModifiedUnits.Add(
        unitId, Raised(level ? *level : *Level::Create(1), count * UnitExpPerCard, &UnitExpMaster::LevelToExp));
  }
  return result;
}

}  // namespace

Ref<LiveResultData> LiveResultData::CreateMock() {
  const auto data = New<LiveResultData>();
  data->LiveStartInfo = LiveStartInfo::CreateMock(/*isMedley=*/true);
  // The order matters: the model draws its judgements from the start info's charts, and the result
  // below files its record under the model's first chart.
  data->LiveModel = LiveModel::CreateMock(data->LiveStartInfo);
  data->LiveFinishRequest = New<Shared::LiveFinishRequest>();
  data->LiveFinishRequest->ScoreData.Score = 12'345'678;
  data->LiveResult = MockResultOf(*data->LiveModel);
  return data;
}

bool LiveResultData::IsCleared() const { return LiveModel->ClearRank() != ClearRank::NotClear; }

ComboRank LiveResultData::ComboRank() const {
  const int combo = LiveModel->MaxCombo();
  // A medley's combo runs through all its charts, so it is ranked against all of them; any other
  // live is ranked against its first chart alone.
  return IsMedley() ? LiveCalculator::GetComboRank(combo, LiveStartInfo->ChartMasters(), LiveStartInfo->IsSimpleMode)
                    : LiveCalculator::GetComboRank(combo, LiveModel->FirstChart()->Master, LiveStartInfo->IsSimpleMode);
}

bool LiveResultData::EndsRun() const { return LiveStartInfo->Mode().EndsRun(*LiveStartInfo); }

void LiveResultData::RememberPlayer() {
  const Ref<ChartMaster> chart = LiveModel->FirstChart()->Master;
  const Ref<ClearInfo> record = Player::Songs().FindClearInfo(chart->Id);
  // A chart without a record leaves PrevClearRank unset, and so does a medley, whose clear covers
  // more than the one chart looked up here.
  if (record && !LiveStartInfo->IsMedley()) PrevClearRank = record->ClearRank;
  PrevMusicRating = Player::Songs().GetLegacyMusicHighScoreRating(chart->MusicPrimaryKey);
  PrevTotalRating = Player::Profile().HighScoreRating();
  PrevStocks = Player::Wallet().Stocks();
}

void LiveResultData::ApplyToPlayer() const {
  Player::UpdateStamina(LiveResult);
  // A rating of 0 or less in the answer leaves the player's present one in place.
  if (LiveResult->HighScoreRating > 0) Player::SetHighScoreRating(LiveResult->HighScoreRating);
  Player::UpdateInventory(LiveResult->Inventory);
  TutorialManager::UpdatePhase(TutorialPhase::FinishLive);
  // Records are replaced and never edited, because the scenes compare with the old ones.
  Player::UpdateClearInfos(LiveResult->ClearInfos);
}

}  // namespace Game
