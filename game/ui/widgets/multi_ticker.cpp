/*
 * Slides an arrow-shaped banner in from one side and out at the other, while a square one just
 * appears and vanishes.
 */
#include "game/ui/widgets/multi_ticker.h"

namespace Game {

namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

REGISTER(MultiTicker, _form, _mainMessage);

void MultiTicker::SetText(std::string newText) { _mainMessage->SetText(std::move(newText)); }

Task<> MultiTicker::ShowAsync() {
  ShowImmediately();
  if (_form == MultiTickerForm::Square) co_return;
  const Vector3 place = GetTransform()->LocalPosition();
  // The resting place is read first, since this moves the banner away: a right arrow starts at
  // -1900 and later leaves to 1900.
  GetTransform()->SetLocalPosition({-ExitX(), place.y, 0});
  co_await Tween::LocalMoveX(this, place.x, SlideSeconds).SetEase(Ease::InOutCubic);
}

Task<> MultiTicker::HideAsync() {
  if (_form != MultiTickerForm::Square)
    co_await Tween::LocalMoveX(this, ExitX(), SlideSeconds).SetEase(Ease::InOutCubic);
  HideImmediately();
}

}  // namespace Game
