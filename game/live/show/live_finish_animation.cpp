/*
 * Runs the end of a live in order: sounds and voice, the stage's closing pose, the finish
 * animation, then a wait for the voice. The task completes after both delays and the voice, so a
 * caller that awaits it does not cut the voice off.
 */
#include "game/live/show/live_finish_animation.h"

#include "game/app/sound/sound_player.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live/show/cutin/cutin_manager_switcher.h"
#include "game/live/show/stage/live_stage.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

REGISTER(LiveFinishAnimation, _hideObjects, _container, _waitMilliseconds, _seOffsets);

Task<> LiveFinishAnimation::PlayAsync(Ref<LiveStartInfo> startInfo, Ref<LiveModel> model, Type type) {
  const auto seconds = [this](int stage) { return static_cast<float>(_waitMilliseconds[stage]) * 0.001f; };
  PlaySounds(*model, type);
  const auto cutins = GetComponentInParent<LiveMainPresenter>()->GetComponentInChildren<CutinManagerSwitcher>();
  // Unless the rank is a full combo this is an empty playback.
  const Playback voice = cutins->Current()->PlayFullComboVoice(model->ClearRank());
  for (const auto& object : _hideObjects) object->SetActive(false);
  const auto stage = GetComponentInParent<LiveMainPresenter>()->GetComponentInChildren<LiveStage>();
  // Relies on the order of the types: those before Dead get the good pose.
  stage->PlayFinish(type < Type::Dead ? Card::SDPose::Good : Card::SDPose::Bad, seconds(0));

  co_await Delay(seconds(0));
  Resources::Instantiate(Format("FinishAnimation/{0}", ToString(type)), _container);
  co_await Delay(seconds(1));
  co_await CriUtility::WaitFinishedAsync(voice);
}

void LiveFinishAnimation::PlaySounds(const LiveModel& model, Type type) const {
  // The jingles' cues lie in the order of the types.
  const int jingle = ToInt(OutgameSE::Clear) + (type == Type::LiveFinish ? 0 : ToInt(type));
  SoundPlayer::Play(static_cast<OutgameSE>(jingle));
  // From LiveFinish onwards there is no crowd; for earlier types the score rank picks the cheer.
  if (type >= Type::LiveFinish) return;
  SoundPlayer::Play(static_cast<OutgameSE>(ToInt(OutgameSE::Crowd2) + _seOffsets[ToInt(model.ScoreRank())]));
}

}  // namespace Game
