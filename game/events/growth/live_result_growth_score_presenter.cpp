/*
 * Presents a growth battle's scores as a result scene, one entry of the live's event data at a
 * time. LoadSceneAsync passes the entry's index to InitializeAsync; the scene then clears the
 * stage, counts up the scores and the rank through its score view, and shows rewards, overwriters
 * and tips in turn. A tap leads to the same scene for the next index, and the last entry brings
 * the back buttons. The live's start info must carry a GrowthLiveMode, since the battle is read
 * from it. A debug starter builds such a result from sample data.
 */
#include "game/events/growth/live_result_growth_score_presenter.h"

#include "engine/core/random.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/events/growth/event_growth_overwrite.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/events/growth/growth_live_mode.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/live_result/frame/live_result_debug_starter_base.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

REGISTER(LiveResultGrowthUserCard, _cardIcon, _totalPower, _overwriteBorder);
REGISTER(GrowthScoreDetailPopup, _cell);
REGISTER(LiveResultGrowthScoreView, _score, _totalScore, _highScore, _rank, _detailButton, _userCards);
REGISTER(LiveResultGrowthScorePresenter, _scoreView);

namespace {

constexpr float ClubFadeSeconds = 0.2f;
constexpr int MockParameterMax = 39'999;

/// A card's total at its last level, limit break and skill level: what the training must pass to be kept.
int BorderOf(const Ref<Card>& card) {
  return Card::CreatePerfectCard(card->Id, false, CardIllustType::MaxLimitBreak)->GetParameters().Sum();
}

}  // namespace

void LiveResultGrowthUserCard::SetData(const Ref<Card>& card, int border, const CardIcon::Settings& settings) {
  const int total = card->GetParameters().Sum();
  SetInt(_totalPower, total);
  // Equal counts as passed: at a border of 30,000 the colour changes from a total of 30,000 on.
  _totalPower->SetColor(total >= border ? ColorPreset::ParameterUp : Color::White);
  SetInt(_overwriteBorder, border);
  _cardIcon->SetDataAsync(card, settings).Forget();
}

Task<> GrowthScoreDetailPopup::ShowAsync(Ref<LiveStartGrowthInfo> info) {
  SetTitle(GameText::Detail);
  const auto& cards = info->Cards();
  // Cells and cards may differ in number: with four cells and three cards, cells 0 to 2 are filled
  // and the last is left as it was.
  for (int i = 0; i < std::min(_cell.Count(), cards.Count()); ++i) _cell[i]->SetData(cards[i], i);
  AddCloseButtonAsync().Forget();
  co_await ZVNPopupContentBase::ShowAsync();
}

Task<> LiveResultGrowthScoreView::AnimateAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request,
                                               Ref<EventResponse> response) {
  const int score = request ? request->ScoreData.Score : 0;
  // Growth data is a precondition here: PresentAsync leaves before this call when the response
  // holds none.
  const auto growth = response->EventData.As<EventGrowthData>();
  const auto entry = growth->Ranks.GetValueOrDefault({info->EventAggregationId(), 0});
  // Rank 0 means no standing, and the count-up of the rank below is then left out.
  const int rank = entry ? entry->Rank : 0;
  // The standing may be lower than this battle's score: 50,000 against 62,000 shows 62,000.
  SetInt(_highScore, std::max(entry ? entry->Point : 0, score));

  CardIcon::Settings settings = CardIcon::Settings::Default;
  settings.ShowParameter = false;
  const auto& growthInfo = info->ModeAs<GrowthLiveMode>().GrowthInfo();
  const auto& cards = growthInfo->Cards();
  for (int i = 0; i < std::min(_userCards.Count(), cards.Count()); ++i) {
    _userCards[i]->SetData(cards[i], BorderOf(cards[i]), settings);
  }
  // The handler keeps its own reference to the battle, because it may run after this coroutine has
  // ended.
  AddSE(_detailButton->OnClick()).Subscribe(this, [growthInfo] {
    ShowPopupAsync<GrowthScoreDetailPopup>(growthInfo).Forget();
  });

  co_await ShowAsync(true);
  // The two counts run side by side, and the total is silent so that they do not sound over each
  // other.
  co_await WhenAll(PlayRaiseDurationTimeAsync(_score, score, {.Prefix = "+"}),
                   PlayRaiseDurationTimeAsync(_totalScore, growth->AllSequenceTotalScore, {.HasSound = false}));
  if (rank >= 1) co_await PlayRaiseDurationTimeAsync(_rank, rank);
}

Ref<CardOverwriteParametersDiff> LiveResultGrowthScorePresenter::CreateMockDiff() {
  const auto sample = [] {
    const auto parameter = New<CardOverwriteParameter>();
    for (int i = 0; i < 3; ++i) parameter->Parameters.Add(Random::Range(1, MockParameterMax + 1));
    const auto skills = SkillMaster::GetList();
    if (skills.Any()) parameter->SkillId = Random::Pick(skills)->Id;
    return parameter;
  };
  const auto diff = New<CardOverwriteParametersDiff>();
  diff->AcquiredParameter = sample();
  diff->OwnedParameter = sample();
  return diff;
}

Task<> LiveResultGrowthScorePresenter::LoadSceneAsync(Ref<LiveResultData> data, int eventDataIndex) {
  return SceneManager::LoadSceneAsync<LiveResultGrowthScorePresenter>(
      [data, eventDataIndex](Ref<LiveResultGrowthScorePresenter> scene) {
        return scene->InitializeAsync(data, eventDataIndex);
      });
}

Task<> LiveResultGrowthScorePresenter::InitializeAsync(Ref<LiveResultData> data, int eventDataIndex) {
  // The index is stored before the base class starts, because the methods it leads to read their
  // entry through it.
  _eventDataIndex = eventDataIndex;
  return LiveResultPresenterBase::InitializeAsync(data);
}

Ref<EventResponse> LiveResultGrowthScorePresenter::Response() const {
  // An index past the end gives null, which GrowthData passes on and PresentAsync takes as nothing
  // to show.
  return _data->LiveResult->EventData.ElementAtOrDefault(_eventDataIndex);
}

Ref<EventGrowthData> LiveResultGrowthScorePresenter::GrowthData() const {
  const auto response = Response();
  return response ? response->EventData.As<EventGrowthData>() : nullptr;
}

bool LiveResultGrowthScorePresenter::IsLast() const {
  // With two entries, index 0 gives 1 >= 2 and is not the last, while index 1 gives 2 >= 2 and is.
  // An empty list counts as last too, so the buttons still appear.
  return _eventDataIndex + 1 >= _data->LiveResult->EventData.Count();
}

Task<> LiveResultGrowthScorePresenter::OpenAsync() {
  // The base's opening starts here and is awaited only at the end, so it runs alongside the work
  // on the stage.
  const Task<> fade = Base::OpenAsync();
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  stage->Remove([](const ClubItemObject& item) { return item.HasTransferObjects(); }, false);
  co_await WhenAll(fade, stage->FadeCharactersAsync(0, ClubFadeSeconds));
}

Task<> LiveResultGrowthScorePresenter::InitializeInternalAsync() {
  // The scene's heading takes the chart's place, as on the event's result.
  _commonModule->ToggleChartInfoView(false);
  // The handler captures the data and the next index by value, so it does not depend on this
  // scene, which the next one replaces. From index 0 it opens index 1.
  _commonModule->OnTapNext([data = _data, next = _eventDataIndex + 1] { return LoadSceneAsync(data, next); });
  // Hidden until AnimateAsync has filled it in, so no placeholder values show.
  _scoreView->SetActive(false);
  co_return;
}

Task<> LiveResultGrowthScorePresenter::PresentAsync() {
  const auto growth = GrowthData();
  const auto& info = _data->LiveStartInfo;
  if (!growth) co_return;
  const auto response = Response();
  // The verdict uses the live model's score, as GoToEventResultAsync does, so the rewards here
  // match the win or loss played before.
  const bool isCleared = info->ModeAs<GrowthLiveMode>().GrowthInfo()->IsCleared(_data->LiveModel->Score());

  co_await _scoreView->AnimateAsync(info, _data->LiveFinishRequest, response);
  if (isCleared) co_await ShowEnemyRewardsAsync();
  for (const auto& [key, rank] : growth->Ranks) {
    // A key's first part is the aggregation id; one without an earlier reward point starts from 0,
    // so the popup gets the span from 0 to the present points.
    const int previous = response->LastRewardRequiredPoints.GetValueOrDefault(key.first);
    co_await EventPointRewardMaster::ShowRewardPopupAsync(key.first, previous, rank->Point,
                                                          GameText::HighScoreRewards);
  }
  for (const auto& [cardId, parameter] : growth->FixedCardOverwriteParameters) {
    co_await ShowPopupAsync<CardParameterOverwriterPopup>(cardId, parameter);
  }
  co_await CardParameterOverwriterSelectPopup::TryToShowCardParameterOverwriterSelectPopupAsync(response->EventId,
                                                                                                growth);
  co_await ShowTipsAsync(isCleared);
}

Task<> LiveResultGrowthScorePresenter::ShowEnemyRewardsAsync() {
  const auto enemy = _data->LiveStartInfo->ModeAs<GrowthLiveMode>().GrowthInfo()->BattleEnemyMaster();
  if (!enemy) co_return;
  const auto rewards =
      GrowthBattleEnemyRewardMaster::Where([&](const auto& row) { return row->EnemyPrimaryKey == enemy->Id; })
          .Select([](const Ref<GrowthBattleEnemyRewardMaster>& row) { return row->ToReward(); });
  if (rewards.IsEmpty()) co_return;
  co_await RewardListPopup::ShowAsync(GameText::GrowthEnemyRewardTitleFormat.Format(enemy->GetBattleName()), "",
                                      rewards);
}

Task<> LiveResultGrowthScorePresenter::ShowTipsAsync(bool isCleared) {
  const auto saved = EventGrowthSaveData::Load();
  if (saved->IsSkipLiveResultTips()) co_return;
  const auto growth = GrowthData();
  const auto enemy = _data->LiveStartInfo->ModeAs<GrowthLiveMode>().GrowthInfo()->BattleEnemyMaster();
  std::string tips;
  if (!isCleared) {
    // A win over an enemy that is not the last leaves the name empty, so no tips follow; the last
    // enemy's tips depend on whether the run gave overwriters.
    tips = "ondemand/tips/GrowthLive_Lose_{0:00}.jpg";
  } else if (enemy && enemy->IsLastSequence()) {
    const bool hasOverwriters =
        !growth->FixedCardOverwriteParameters.IsEmpty() || !growth->UnfixedCardOverwriteParameters.IsEmpty();
    tips = hasOverwriters ? "ondemand/tips/GrowthLive_Win_{0:00}.jpg"
                          : "ondemand/tips/GrowthLive_Win_Without_SDCard_{0:00}.jpg";
  }
  if (tips.empty() || !TipsPopUp::Exists(tips)) co_return;
  co_await TipsPopUp::ShowAsync(GameText::Help, tips, false, {},
                                [saved](bool isOn) { saved->SaveSkipLiveResultTips(isOn); });
}

void LiveResultGrowthScorePresenter::ShowButtons() {
  if (IsLast()) _commonModule->ShowBackButtons(_data);
}

}  // namespace Game

namespace Game {
namespace {

/// The sample result of a battle against the growth event's first enemy, fought by four made-up members, which gave
/// one overwriter to choose.
class LiveResultGrowthScoreDebugStarter : public LiveResultDebugStarterBase<LiveResultGrowthScorePresenter> {
  COMPONENT(LiveResultGrowthScoreDebugStarter, LiveResultDebugStarterBase<LiveResultGrowthScorePresenter>);

 protected:
  Task<> InitializeAsync(Ref<LiveResultGrowthScorePresenter> scene) override {
    const auto data = LiveResultData::CreateMock();
    const auto enemy = GrowthBattleEnemyMaster::GetList().FirstOrDefault();
    const auto members = CardMaster::GetList().Take(4).Select([](const Ref<CardMaster>& card) {
      const auto member = New<GrowthMember>();
      member->CardId = card->Id;
      member->Parameters = {MockMemberParameter, MockMemberParameter, MockMemberParameter};
      return member;
    });
    // The mock's start info is copied with a growth mode in place of its own, since the scene asks
    // for GrowthLiveMode. Without enemy masters the battle gets enemy id 0.
    data->LiveStartInfo = New<LiveStartInfo>(
        *data->LiveStartInfo, LiveModes::Growth(New<LiveStartGrowthInfo>(enemy ? enemy->Id : 0, members)));
    const auto growth = New<EventGrowthData>();
    growth->AllSequenceTotalScore = data->LiveFinishRequest->ScoreData.Score;
    // Placed among the unfixed parameters, this gives the select popup something to choose; with
    // no cards loaded it is left out.
    if (members.Any()) growth->UnfixedCardOverwriteParameters.Set(members.First()->CardId, LiveResultGrowthScorePresenter::CreateMockDiff());
    const auto response = New<EventResponse>();
    response->EventId = enemy && enemy->Aggregation() ? enemy->Aggregation()->EventPrimaryKey : 0;
    response->EventData = growth;
    // A single response makes index 0 the last entry, so the sample also shows the back buttons.
    data->LiveResult->EventData = {response};
    return scene->InitializeAsync(data, 0);
  }

 private:
  static constexpr int MockMemberParameter = 12'000;
};

}  // namespace

REGISTER(LiveResultGrowthScoreDebugStarter);

}  // namespace Game
