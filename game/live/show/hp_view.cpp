/*
 * Draws life as a share of the maximum, with two bars and a number.
 */
#include "game/live/show/hp_view.h"

namespace Game {

namespace {

constexpr float MaxSize = 310;
/// A live that cannot be lost starts with a life far above this.
constexpr int EndlessLife = 100000;

void SetFill(RectTransform& bar, float share) {
  bar.SetActive(share > 0);
  bar.SetWidth(Clamp01(share) * MaxSize);
}

}  // namespace

REGISTER(HPView, _dangerAnimation, _gauge, _gaugeColors, _overflowGauge, _value, _max);

void HPView::SetMaxHP(int max, bool holds) {
  // Keeps UpdateView from dividing by zero; the text still shows the number as given.
  _maxValue = std::max(max, 1);
  _max->SetActive(holds);
  _max->SetText(Format("/{0}", max));
}

void HPView::UpdateView(int life, bool isDanger) {
  const float share = static_cast<float>(life) / static_cast<float>(_maxValue);
  _dangerAnimation->SetActive(isDanger);
  _gauge->SetColor(_gaugeColors[isDanger ? 0 : 1]);
  SetFill(*_gauge->GetRectTransform(), share);
  // With 1500 life of 1000, the first bar is full at 310 and this one is 155 wide.
  SetFill(*_overflowGauge, share - 1);
  _value->SetText(life < EndlessLife ? std::to_string(life) : "∞");
}

}  // namespace Game
