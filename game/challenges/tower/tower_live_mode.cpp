#include "game/challenges/tower/tower_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/term_filter.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/challenges/tower_master.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/tower_service.h"

namespace Game {
namespace {

/// A floor of the tower: the all-star deck against the floor's target score, every skill in deck order, and straight
/// back to the floors when it ends.
class TowerLiveMode : public SoloLiveMode {
 public:
  int DeckPower(LiveStartInfo& info) const override { return info.TowerInfo->Parameters().Total; }
  PassiveSkillData PassiveSkills(const LiveStartInfo& info) const override {
    return PassiveSkillData::OfMainCards(info.TowerInfo->ValidCards());
  }
  Map<int, int> ClubItems(const LiveStartInfo& info) const override { return info.TowerInfo->ClubItems(); }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.TargetScore = info.TowerInfo->Master->TargetScore;
    rules.Gauge = LiveGauge::Target;
    rules.TopRank = ScoreRank::S;
    rules.KeepsSkillOrder = true;
    rules.FiresEverySkill = true;
    rules.ShowsComboCutins = false;
    rules.MakesNotesAtOnce = true;
    rules.RetiresFreely = true;
    return rules;
  }

  LiveEnding EndingOf(const LiveStartInfo& info, const ScoreData& score) const override {
    return score.Score >= info.TowerInfo->Master->TargetScore ? LiveEnding::MissionSuccess : LiveEnding::MissionFailed;
  }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    const auto [inventory, record] =
        co_await UnlessEventEndedAsync(ApiClient::Create<ITowerService>().FinishAsync.Handling(TermEnded)(request));
    co_return ChartResult(*info, info->TowerInfo->ValidCards(), record, inventory);
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.LeavesAtOnce = true;
    rules.ShowsHighScore = false;
    rules.ShowsScoreRank = false;
    return rules;
  }

  void OnBackOffered(const LiveResultData& data) const override {
    data.LiveStartInfo->TowerInfo->ShowRewardPopup(data.LiveModel->Score());
  }
};

}  // namespace

Ref<LiveMode> LiveModes::Tower() { return New<TowerLiveMode>(); }

}  // namespace Game
