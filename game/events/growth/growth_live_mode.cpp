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

/// A battle of the growth event: the run's trained members against an enemy of the board, whose score beats it.
class GrowthLiveMode : public SoloLiveMode {
 public:
  Array<Ref<Card>> Cards(const LiveStartInfo& info) const override { return info.GrowthInfo->Cards(); }
  int DeckPower(LiveStartInfo& info) const override { return info.GrowthInfo->Parameters.Total; }
  PassiveSkillData PassiveSkills(const LiveStartInfo& info) const override {
    return PassiveSkillData::OfMainCards(info.GrowthInfo->Cards());
  }
  int EventAggregationId(const LiveStartInfo& info) const override {
    const auto enemy = info.GrowthInfo->BattleEnemyMaster();
    return enemy ? enemy->AggregationPrimaryKey : 0;
  }
  Map<int, int> ClubItems(const LiveStartInfo& info) const override { return info.GrowthInfo->ClubItems; }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    const auto enemy = info.GrowthInfo->BattleEnemyMaster();
    const auto factor = [&](int parameter) {
      return enemy->GetMultiplier(parameter, info.GrowthInfo->Parameters.Parameters[parameter]);
    };
    rules.TargetScore = enemy->ConditionValue;
    rules.Gauge = LiveGauge::Target;
    rules.SkillLengthFactor = factor(SkillLengthParameter);
    rules.AccuracyFactor = factor(AccuracyParameter);
    rules.FacesBoss = true;
    rules.RetireQuestion = GameText::LiveGrowthRetireConfirm;
    return rules;
  }

  /// The enemy stands on the stage in the look that the board gave it for this run.
  Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const override {
    const auto enemy = info->GrowthInfo->BattleEnemyMaster();
    const int pictureId = EventGrowthSaveData::Load()->GetRandomEnemyImageId(enemy->EnemyType, enemy->Sequence);
    return GrowthEnemyCharacter::BeginGrowthVSAsync(stage, enemy, pictureId);
  }

  LiveEnding EndingOf(const LiveStartInfo&, const ScoreData&) const override { return LiveEnding::Finish; }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    const auto result = co_await SoloLiveMode::FinishAsync(info, request);
    if (result->Cards.IsEmpty()) result->Cards = info->GrowthInfo->Cards();
    co_return result;
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.PlaysStoryOnHome = false;
    rules.ShowsEventBoost = false;
    rules.RanksAgainstCharts = true;
    return rules;
  }

  /// After the experience, the battle's win or loss plays over the results, and its own result follows.
  Task<bool> GoToEventResultAsync(Ref<LiveResultData> data) const override {
    const auto growth = data->LiveStartInfo->GrowthInfo;
    const auto frame = SceneManager::GetModule<LiveResultCommonModule>();
    const auto animation = Resources::Instantiate<EventGrowthBattleResultBase>(
        IEventGrowthBattleResult::TemplatePathFor(growth->BattleEnemyMaster()), frame);
    co_await animation->LoadTextureAsync(growth->BattleEnemyId, growth->Cards());
    co_await animation->PlayAnimationAndWaitAsync(growth->IsCleared(data->LiveModel->Score()));
    co_await WhenAll(animation->FadeOutAndWaitAsync(), LiveResultGrowthScorePresenter::LoadSceneAsync(data, 0));
    co_return true;
  }

  /// Back to the board only after a won battle of a run that has begun.
  bool OffersBack(const LiveResultData& data) const override {
    const auto event = data.LiveResult->EventData.FirstOrDefault();
    const auto growth = event ? event->EventData.As<EventGrowthData>() : nullptr;
    return growth && growth->IsStarted && data.LiveStartInfo->GrowthInfo->IsCleared(data.LiveModel->Score());
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::GrowthMap) ? GameText::EventGrowthBackToMap : SoloLiveMode::BackButtonText(info);
  }
};

}  // namespace

Ref<LiveMode> LiveModes::Growth() { return New<GrowthLiveMode>(); }

}  // namespace Game
