#include "game/app/display/aspect_ratio_adjuster.h"

#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"

namespace Game {

REGISTER(AspectRatioAdjuster, _useNonDefaultRatio, _nonDefaultRatioWidth, _nonDefaultRatioHeight);

float AspectRatioAdjuster::GetRate(float ratio) { return ratio / Screen::Size().x * Screen::Size().y; }

void AspectRatioAdjuster::Start() {
  const float rate = GetRate(_useNonDefaultRatio ? NonDefaultWideLimit() : WideLimit);
  if (rate >= 1) return;
  const float inset = (1 - rate) * 0.5f;
  GetRectTransform()->SetAnchorMin({inset, 0});
  GetRectTransform()->SetAnchorMax({1 - inset, 1});
}

}  // namespace Game
