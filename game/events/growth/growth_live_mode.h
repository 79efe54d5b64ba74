#pragma once

#include "game/live/solo_live_mode.h"

namespace Game {

class LiveStartGrowthInfo;

/// A battle of the growth event: the run's trained members against an enemy of the board, whose score beats it.
class GrowthLiveMode : public SoloLiveMode {
 public:
  explicit GrowthLiveMode(Ref<LiveStartGrowthInfo> growthInfo);

  /// The battle: its members, their trained parameters, their club items and the enemy.
  const Ref<LiveStartGrowthInfo>& GrowthInfo() const { return _growthInfo; }

  Array<Ref<Card>> Cards(const LiveStartInfo& info) const override;
  int DeckPower(LiveStartInfo& info) const override;
  PassiveSkillData PassiveSkills(const LiveStartInfo& info) const override;
  int EventAggregationId(const LiveStartInfo& info) const override;
  Map<int, int> ClubItems(const LiveStartInfo& info) const override;
  LiveRules Rules(const LiveStartInfo& info) const override;
  /// The enemy stands on the stage in the look that the board gave it for this run.
  Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const override;
  LiveEnding EndingOf(const LiveStartInfo& info, const Shared::ScoreData& score) const override;
  Task<Ref<Shared::LiveResult>> FinishAsync(Ref<LiveStartInfo> info,
                                            Ref<Shared::LiveFinishRequest> request) const override;
  ResultRules Results(const LiveStartInfo& info) const override;
  /// After the experience, the battle's win or loss plays over the results, and its own result follows.
  Task<bool> GoToEventResultAsync(Ref<LiveResultData> data) const override;
  /// Back to the board only after a won battle of a run that has begun.
  bool OffersBack(const LiveResultData& data) const override;
  std::string BackButtonText(const LiveStartInfo& info) const override;

 private:
  Ref<LiveStartGrowthInfo> _growthInfo;
};

}  // namespace Game

namespace Game::LiveModes {

/// A battle of a growth event's board, as `growthInfo` describes it.
Ref<LiveMode> Growth(Ref<LiveStartGrowthInfo> growthInfo);

}  // namespace Game::LiveModes
