/*
 * Finds the roulette triggers of a festival gacha by scanning their table, derives the gauge from
 * their amounts and builds their texture paths.
 */
#include "game/masters/gacha/fes_gacha_masters.h"

#include "engine/core/format.h"

namespace Game {

Array<Ref<FesGachaBuffTriggerMaster>> FesGachaBuffTriggerMaster::GetTriggers(const Ref<GachaMaster>& gacha) {
  return Where([&](const auto& trigger) { return trigger->TargetGacha()->Id == gacha->Id; });
}

int FesGachaBuffTriggerMaster::GetGaugeMaxValue(const Ref<GachaMaster>& gacha) {
  if (gacha->Type != GachaType::FesRoulette) return 0;
  const auto triggers = GetTriggers(gacha);
  // Max runs only when there are triggers.
  return triggers.IsEmpty() ? 0 : triggers.Max([](const auto& trigger) { return trigger->TriggerAmount; });
}

Ref<FesGachaBuffTriggerMaster> FesGachaBuffTriggerMaster::GetNextTrigger(const Ref<GachaMaster>& gacha,
                                                                         int gaugeAmount) {
  constexpr int GainPerDraw = 10;
  // The gauge must land exactly on a mark: at 40, a trigger of 50 matches and one of 60 does not.
  // The last match wins, so the order of rows decides between a mark and an every-draw trigger.
  return GetTriggers(gacha).LastOrDefault([&](const auto& trigger) {
    return trigger->TriggerAmount == 0 || trigger->TriggerAmount == gaugeAmount + GainPerDraw;
  });
}

std::string FesGachaBuffTriggerMaster::GetDiskTexturePath() const {
  return Format("ondemand/gacha/fesGachaRoulette/disk_{0}.png", Id);
}

std::string FesGachaBuffTriggerMaster::GetRewardsTexturePath() const {
  return Format("ondemand/gacha/fesGachaRoulette/reward_{0}.png", Id);
}

}  // namespace Game
