/*
 * Gives an event's screens their background and music, and takes an event type's panel through its
 * states. The panel is inactive after initialising, is activated by ShowAsync and faded in, and
 * goes inactive again once its closing fade has ended.
 */
#include "game/events/event_scene_base.h"

#include "engine/render/canvas_group.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_master.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(EventSceneBase);
REGISTER(EventModuleBase);

std::string EventSceneBase::BackgroundTexturePath() const { return _master->GetBackgroundPath(); }

Task<> EventSceneBase::FinishOpenAsync() {
  const std::string music = _master->BGMPath.IsAbsent() || _master->BGMPath.empty() ? DefaultMusic : _master->BGMPath;
  // The player goes on with a cue that already plays.
  SoundPlayer::BGM()->Play(music);
  return Base::FinishOpenAsync();
}

Task<> EventModuleBase::InitializeAsync() {
  SetActive(false);
  return {};
}

Task<> EventModuleBase::ShowAsync() {
  SetActive(true);
  // Made transparent before the fade starts, so that the panel isn't seen at full strength first.
  _canvasGroup->SetAlpha(0);
  return FadeModuleBase::OpenAsync();
}

Task<> EventModuleBase::CloseAsync() {
  // The block is held by this local until the coroutine ends, so it covers the whole fade.
  const auto block = InputBlockController::BlockWhileHeld();
  co_await FadeModuleBase::CloseAsync();
  SetActive(false);
}

}  // namespace Game
