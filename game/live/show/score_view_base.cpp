#include "game/live/show/score_view_base.h"

#include "engine/scene/transform.h"
#include "game/live/live_start_info.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(ScoreViewBase, _normalRankBorder, _towerRankBorder, _championshipRankBorder);

float ScoreViewBase::GetTechnicalGaugeValue(int technicalScore) {
  return InverseLerp(TechnicalGaugeMinScore, LiveCalculator::TechnicalScoreMaxValue,
                     static_cast<float>(technicalScore));
}

void ScoreViewBase::Initialize(const LiveStartInfo& startInfo, const ObjectRef& score,
                               const ObjectRef& technicalScore) {
  const bool hasTarget = startInfo.IsTower() || startInfo.IsGrowth();
  _isChampionship = startInfo.IsChampionship();
  _normalRankBorder->SetActive(!hasTarget && !_isChampionship);
  _towerRankBorder->SetActive(hasTarget);
  _championshipRankBorder->SetActive(_isChampionship);
  if (!_isChampionship) return;
  technicalScore->GetTransform()->SetLocalPosition(score->GetTransform()->LocalPosition());
  score->SetActive(false);
}

}  // namespace Game
