/*
 * Picks the rank marks that match the gauge of the live's rules and, when that gauge is the
 * technical score, moves the technical score to where the score was. Initialize also sets
 * _isTechnical, which derived classes read to decide what their gauge measures.
 */
#include "game/live/show/score_view_base.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(ScoreViewBase, _normalRankBorder, _towerRankBorder, _championshipRankBorder);

// The gauge starts at TechnicalGaugeMinScore instead of 0, so that differences near the top are
// visible. A score halfway between that and the maximum gives 0.5.
float ScoreViewBase::GetTechnicalGaugeValue(int technicalScore) {
  return InverseLerp(TechnicalGaugeMinScore, LiveCalculator::TechnicalScoreMaxValue,
                     static_cast<float>(technicalScore));
}

void ScoreViewBase::Initialize(const LiveStartInfo& startInfo, const ObjectRef& score,
                               const ObjectRef& technicalScore) {
  const LiveGauge gauge = startInfo.Mode().Rules(startInfo).Gauge;
  _isTechnical = gauge == LiveGauge::TechnicalScore;
  _normalRankBorder->SetActive(gauge == LiveGauge::Ranks);
  _towerRankBorder->SetActive(gauge == LiveGauge::Target);
  _championshipRankBorder->SetActive(_isTechnical);
  if (!_isTechnical) return;
  // The two may hang from different corners: the technical score takes the score's corner as well as its place.
  RectTransform* from = score->RectTransformOrNull();
  RectTransform* to = technicalScore->RectTransformOrNull();
  if (from && to) {
    // An anchored position is the distance from the anchors to the pivot, so copying it gives the
    // same place only if both of those are copied too.
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetPivot(from->Pivot());
    to->SetAnchoredPosition(from->AnchoredPosition());
  } else {
    technicalScore->GetTransform()->SetLocalPosition(score->GetTransform()->LocalPosition());
  }
  score->SetActive(false);
}

}  // namespace Game
