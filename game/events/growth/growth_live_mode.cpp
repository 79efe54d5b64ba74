/*
 * Carries a growth battle through a solo live: the deck hooks answer from the battle's own data,
 * while Rules, FinishAsync and Results take the solo mode's answer and change parts of it. Before
 * the live, BringOpponentAsync puts the enemy on the stage; after it, GoToEventResultAsync plays
 * the win or loss and loads the growth score scene. The battle is held by reference and is not
 * replaced here, so stage, verdict and results speak of the same enemy and members.
 */
#include "game/events/growth/growth_live_mode.h"

#include "engine/scene/resources.h"
#include "game/app/links/routes/events.h"
#include "game/events/growth/event_growth_battle_result.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/events/growth/growth_enemy_character.h"
#include "game/events/growth/live_result_growth_score_presenter.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/live/stage/club_background_module.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

namespace {

// The deck parameters that a growth enemy turns into factors.
constexpr int SkillLengthParameter = 0;
constexpr int AccuracyParameter = 2;

}  // namespace

GrowthLiveMode::GrowthLiveMode(Ref<LiveStartGrowthInfo> growthInfo) : _growthInfo(std::move(growthInfo)) {
  // The other methods use the battle without testing it, so a null one must stop here.
  if (!_growthInfo) throw ArgumentError("a growth battle is fought by its members");
}

Array<Ref<Card>> GrowthLiveMode::Cards(const LiveStartInfo&) const { return _growthInfo->Cards(); }

int GrowthLiveMode::DeckPower(LiveStartInfo&) const { return _growthInfo->Parameters.Total; }

PassiveSkillData GrowthLiveMode::PassiveSkills(const LiveStartInfo&) const {
  return PassiveSkillData::OfMainCards(_growthInfo->Cards());
}

int GrowthLiveMode::EventAggregationId(const LiveStartInfo&) const {
  const auto enemy = _growthInfo->BattleEnemyMaster();
  // Zero stands for a battle whose enemy cannot be found.
  return enemy ? enemy->AggregationPrimaryKey : 0;
}

Map<int, int> GrowthLiveMode::ClubItems(const LiveStartInfo&) const { return _growthInfo->ClubItems; }

LiveRules GrowthLiveMode::Rules(const LiveStartInfo& info) const {
  LiveRules rules = SoloLiveMode::Rules(info);
  const auto enemy = _growthInfo->BattleEnemyMaster();
  // Each factor pairs the enemy's multiplier for a parameter with the trained value at the same
  // index, so for accuracy both use index 2. Index 1 gives no factor.
  const auto factor = [&](int parameter) {
    return enemy->GetMultiplier(parameter, _growthInfo->Parameters.Parameters[parameter]);
  };
  rules.TargetScore = enemy->ConditionValue;
  rules.Gauge = LiveGauge::Target;
  rules.SkillLengthFactor = factor(SkillLengthParameter);
  rules.AccuracyFactor = factor(AccuracyParameter);
  rules.FacesBoss = true;
  rules.Formation = ClubBackgroundModule::RaidFormationIndex;
  rules.RetireQuestion = GameText::LiveGrowthRetireConfirm;
  return rules;
}

Task<> GrowthLiveMode::BringOpponentAsync(Ref<LiveStartInfo>, Ref<LiveCharacterManager> stage) const {
  const auto enemy = _growthInfo->BattleEnemyMaster();
  // The picture is looked up by enemy type and sequence, the same pair that the result module
  // uses, so both ask for the same saved look.
  const int pictureId = EventGrowthSaveData::Load()->GetRandomEnemyImageId(enemy->EnemyType, enemy->Sequence);
  return GrowthEnemyCharacter::BeginGrowthVSAsync(stage, enemy, pictureId);
}

// A lost battle ends like a won one; the verdict comes later in GoToEventResultAsync.
LiveEnding GrowthLiveMode::EndingOf(const LiveStartInfo&, const ScoreData&) const { return LiveEnding::LiveFinish; }

Task<Ref<LiveResult>> GrowthLiveMode::FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const {
  const auto result = co_await SoloLiveMode::FinishAsync(info, request);
  // Only an empty card list is filled in, so cards that the solo finish did return are kept.
  if (result->Cards.IsEmpty()) result->Cards = _growthInfo->Cards();
  co_return result;
}

ResultRules GrowthLiveMode::Results(const LiveStartInfo& info) const {
  ResultRules rules = SoloLiveMode::Results(info);
  rules.RecommendsSongs = false;
  rules.PlaysStoryOnHome = false;
  rules.ShowsEventBoost = false;
  rules.RanksAgainstCharts = true;
  return rules;
}

Task<bool> GrowthLiveMode::GoToEventResultAsync(Ref<LiveResultData> data) const {
  const auto growth = _growthInfo;
  const auto frame = SceneManager::GetModule<LiveResultCommonModule>();
  const auto animation = Resources::Instantiate<EventGrowthBattleResultBase>(
      IEventGrowthBattleResult::TemplatePathFor(growth->BattleEnemyMaster()), frame);
  // A picture that cannot be read costs the outcome's show, not the way on: the battle's result opens without it.
  const auto loaded = co_await animation->LoadTextureAsync(growth->BattleEnemyId, growth->Cards()).Settled();
  // Settled keeps a failed load from throwing at the await, so the unused animation can be
  // destroyed and the score scene still loads.
  if (loaded.IsFaulted()) {
    loaded.Forget();
    animation->GetGameObject()->Destroy();
    co_await LiveResultGrowthScorePresenter::LoadSceneAsync(data, 0);
    co_return true;
  }
  co_await animation->PlayAnimationAndWaitAsync(growth->IsCleared(data->LiveModel->Score()));
  // The score scene loads during the fade-out; index 0 starts it at the first event response, and
  // it moves through the rest itself.
  co_await WhenAll(animation->FadeOutAndWaitAsync(), LiveResultGrowthScorePresenter::LoadSceneAsync(data, 0));
  co_return true;
}

bool GrowthLiveMode::OffersBack(const LiveResultData& data) const {
  // Without an event response, or with one of another event type, growth is null and no way back
  // is offered.
  const auto event = data.LiveResult->EventData.FirstOrDefault();
  const auto growth = event ? event->EventData.As<EventGrowthData>() : nullptr;
  return growth && growth->IsStarted && _growthInfo->IsCleared(data.LiveModel->Score());
}

std::string GrowthLiveMode::BackButtonText(const LiveStartInfo& info) const {
  return LeadsBackTo(info, Routes::GrowthMap) ? GameText::EventGrowthBackToMap : SoloLiveMode::BackButtonText(info);
}

Ref<LiveMode> LiveModes::Growth(Ref<LiveStartGrowthInfo> growthInfo) {
  return New<GrowthLiveMode>(std::move(growthInfo));
}

}  // namespace Game
