/*
 * Slides a cell in from the right, keeps it for as long as the subclass's wait lasts, and slides
 * it out again. Entrance and stay form one task whose outcome is held back until the cell has
 * left, so that a failure cannot leave it on screen.
 */
#include "game/ui/list/horizontal_sliding_view.h"

#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "pumice/extensions/transform_extensions.h"

namespace Game {

REGISTER(HorizontalSlidingCellBase, _baseRect, _canvasGroup);

namespace {

constexpr float OffScreenX = 500;
constexpr float EnterSeconds = 0.3f;
constexpr float LeaveSeconds = 0.2f;

}  // namespace

Task<> HorizontalSlidingCellBase::AnimateAsync(float delay, CancellationToken token) {
  SetActive(true);
  SetAnchoredPositionX(_baseRect, OffScreenX);
  // `Settled` hands over the outcome instead of throwing, so the exit below runs in any case.
  const auto stay = co_await EnterAndStayAsync(delay, token).Settled();
  co_await Tween::Sequence(this)
      .Append(Tween::AnchoredMoveX(_baseRect, OffScreenX, LeaveSeconds).SetEase(Ease::InCubic))
      .Join(Tween::Fade(_canvasGroup, 0, LeaveSeconds));
  // Passes a held failure on to the caller.
  stay.Result();
}

Task<> HorizontalSlidingCellBase::EnterAndStayAsync(float delay, CancellationToken token) {
  co_await Tween::Sequence(this)
      .AppendInterval(delay)
      .Append(Tween::AnchoredMoveX(_baseRect, 0, EnterSeconds).SetEase(Ease::OutCubic))
      .Join(Tween::Fade(_canvasGroup, 1, EnterSeconds))
      .CompleteOn(token);
  co_await WaitStandbyAnimationAsync(token);
}

}  // namespace Game
