/*
 * Moves the left and right anchors inwards by equal shares when the screen is too wide.
 */
#include "game/app/display/aspect_ratio_adjuster.h"

#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"

namespace Game {

REGISTER(AspectRatioAdjuster, _useNonDefaultRatio, _nonDefaultRatioWidth, _nonDefaultRatioHeight);

float AspectRatioAdjuster::GetRate(float ratio) { return ratio / Screen::Size().x * Screen::Size().y; }

void AspectRatioAdjuster::Update() {
  // A 16:9 limit on a 2400x1080 screen gives a rate of 0.8, so an inset of 0.1 and anchors at 0.1
  // and 0.9.
  const float inset = GetInset(_useNonDefaultRatio ? NonDefaultWideLimit() : WideLimit);
  if (inset != GetRectTransform()->AnchorMin().x) GetRectTransform()->SetAnchors({inset, 0}, {1 - inset, 1});
}

}  // namespace Game
