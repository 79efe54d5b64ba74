/*
 * Brings a result panel in with its sound and clip, or activates it and jumps the clip to its end,
 * so that callers can await both ways alike.
 */
#include "game/live_result/frame/live_result_animation_panel_base.h"

#include "game/app/sound/sound_player.h"
#include "pumice/extensions/animation_extensions.h"

namespace Game {

REGISTER(LiveResultAnimationPanelBase, TextAnimationDuration, _animation);

Task<> LiveResultAnimationPanelBase::ShowAsync(bool isPlayAnimation) {
  if (isPlayAnimation) {
    SoundPlayer::Play(OutgameSE::Scroll);
    return PlayAndWaitFinishedAsync(_animation);
  }
  _animation->SetActive(true);
  _animation->JumpToEnd();
  return {};
}

}  // namespace Game
