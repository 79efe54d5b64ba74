/*
 * Draws a gain at a point t by interpolating between the states before and after it. Level and
 * progress travel as one number, so a gain over several levels fills the bar again for each.
 */
#include "game/live_result/exp/live_result_exp_gauge_view.h"

#include "game/app/exp_models.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(LiveResultExpGaugeView, _level, _currentValue, _nextLevelExp, _gauge, _gaugeFill, _max, _levelUp);

void LiveResultExpGaugeView::SetData(const Ref<ExpDiffModel>& data, float t) {
  if (!data) return;
  // A gauge that only reaches the maximum through this gain looks ordinary until t is exactly 1.
  const bool isMax = data->Before().IsMaxLevel || (t == 1 && data->After().IsMaxLevel);
  const float position = data->Lerp(&ExpGaugeModel::LevelAndProgress, isMax ? 1 : t);
  const int level = TruncateToInt(position);
  const float exp = data->Lerp([](const ExpGaugeModel& model) { return model.Level->Exp; }, t);

  SetActiveFromParent(_nextLevelExp, !isMax);
  SetInt(_nextLevelExp, data->LerpExpToNextLevel(t));
  // A position of 12.25 shows level 12 with the bar a quarter full.
  _gauge->SetFillAmount(isMax ? 1 : position - static_cast<float>(level));
  if (_max) _max->SetActive(isMax);
  if (_level) SetInt(_level, level);
  if (_currentValue) SetInt(_currentValue, isMax ? data->After().Level->Exp : TruncateToInt(exp));
  if (_levelUp) _levelUp->SetActive(level > data->Levels().first);
}

void LiveResultExpGaugeView::SetColor(Color color) {
  _gaugeFill->SetColor(color);
  _gaugeFill->SetGradient(color);
}

}  // namespace Game
