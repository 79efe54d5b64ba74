/*
 * Gives access to the one set of live settings, loaded on first use, and turns a timing gap into a
 * judgement.
 */
#include "game/live/live_config.h"

#include "engine/scene/resources.h"

namespace Game {

REGISTER(LiveConfig, _lanes, _damages, _evaluationTimes, _slideRecoveryTime, ScratchThresholds,
         ScratchDistanceThresholds, ScratchAngles, ScratchInterval, SFlickThreshold, _gapTargetTypes, _feverMargin,
         _feverLengthRate, _partialFullComboDelayTime);

const LiveConfig& LiveConfig::Instance() {
  static const LiveConfig& instance = *Resources::TryLoad<LiveConfig>("LiveConfig");
  return instance;
}

Evaluation LiveConfig::GetEvaluation(float gap) const {
  // The index of the first bound that fits is the judgement itself, so the bounds must rise in the
  // order of Evaluation. With bounds 0.02, 0.05 and 0.1, a gap of -0.04 gives index 1.
  const int index = _evaluationTimes.FindIndex([gap](float bound) { return std::abs(gap) <= bound; });
  return index < 0 ? Evaluation::Miss : static_cast<Evaluation>(index);
}

}  // namespace Game
