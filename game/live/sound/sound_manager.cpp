/*
 * Runs the live clock from the audio, plays a medley through its transitions, and applies slider
 * effects to the song. `_timeCorrection` converts between a song's own time and the live clock.
 * `Update` moves the clock and then the effects, but stands aside while paused or rewinding.
 * `RewindAsync` moves the clock itself and then restarts the song to match. `_isStopped`, set by a
 * skip, tells the running coroutines not to carry on as usual.
 */
#include "game/live/sound/sound_manager.h"

#include "engine/async/waits.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/rect_transform.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_main_presenter.h"
#include "game/live/notes/note_manager.h"
#include "game/live/sound/auto_effect_manager.h"
#include "game/live/sound/dj_transition.h"
#include "game/live/sound/live_se_player.h"
#include "game/masters/music/music_mix_master.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/sound/bgm_player.h"
#include "shared/objects/chart_data.h"

namespace Game {

namespace {

constexpr float SeekBarMaxSize = 542;
constexpr float RewindSeconds = 1;
constexpr float MixRewindMargin = 0.3f;
/// The share of the way that a rewind covers in a frame, and how near counts as there.
constexpr float GlideRate = 0.1f;
constexpr float GlideTolerance = 0.01f;
/// Effect types above this keep time, so latency puts them off the beat.
constexpr int LastNonRhythmicEffect = 10;

bool IsAllowed(const IEffectData& effect) {
  const SoundEffectType allowed = Option::Current()->SoundEffectType;
  return allowed == SoundEffectType::On ||
         (allowed == SoundEffectType::NonRhythmicOnly && effect.EffectType() <= LastNonRhythmicEffect);
}

}  // namespace

REGISTER(SoundManager, _seekBar);

void SoundManager::Initialize() {
  Base::Initialize();
  _noteManager = GetComponentInParent<LiveMainPresenter>()->GetNoteManager();
  SE = New<LiveSEPlayer>();
}

void SoundManager::OnDestroy() {
  Base::OnDestroy();
  _effectNextNote = nullptr;
  if (SE) SE->Dispose();
}

void SoundManager::SetCue(const Ref<CueSheet>& sheet, float length) {
  _bgmPlayer->SetCue(sheet, 0);
  _length = length;
}

// The arguments are taken by value because the coroutine uses them after it has been suspended,
// when the caller's own may be gone.
Task<> SoundManager::PlayAsync(Array<Ref<DJTransitionBase>> transitions, Ref<MusicMixMaster> firstMix) {
  SoundPlayer::BGM()->Stop();
  _timeCorrection = _noteManager->TimeCorrectionArray()[0];
  _fadeTime = firstMix->FadeStartTime();
  co_await FadeInAsync(firstMix);
  // A skip may have come during the fade-in, so the flag is read again after the wait.
  if (transitions.Count() == 0 || _isStopped) co_return;

  _onChangedMusic.OnNext(0);
  for (const auto& transition : transitions) {
    // On the live clock, just ahead of the mix: with a correction of 60 and a start at 88, this is
    // 147.7.
    _mixRewindTime = _timeCorrection + transition->TransitionStartTime() - MixRewindMargin;
    _mixPlayer->SetCue(_noteManager->ChartDataList()[_mixCount + 1]->Acb, 0);
    co_await MixAsync(transition);
    _timeCorrection = _noteManager->TimeCorrectionArray()[_mixCount];
  }
}

void SoundManager::Update() {
  if (IsPaused() || _isRewind || _playback.IsRemoved()) return;
  // The clock goes first, since the automatic effect is looked up by `Time()`.
  UpdateTime(_noteManager->SpeedRate());
  ApplySliderEffect();
}

void SoundManager::UpdateTime(float speedRate) {
  // What is heard lags behind what is played, so the delays come off in milliseconds before the
  // conversion. At 10000 ms played, 150 ms of delays and a correction of 60, the time heard is
  // 69.85.
  const int64_t heardMs =
      _playback.TimeSyncedWithAudio() - Option::Current()->Latency - SoundPlayer::TimeStretchLatencyMs;
  const float heard = _timeCorrection + static_cast<float>(heardMs) * 0.001f;
  // The clock does not step back when the audio reports an earlier time. Below full speed it
  // advances by scaled frame time, but only while it is behind the audio.
  if (heard > Time()) SetTime(speedRate < 1 ? Time() + Engine::Time::DeltaTime() * speedRate : heard, SoflanManager);
  // The check avoids dividing by a length of zero.
  if (_length > 0) _seekBar->SetWidth(Clamp01((Time() - _fadeTime) / _length) * SeekBarMaxSize);
  UpdateMeasurePosition();
}

void SoundManager::ApplySliderEffect() {
  if (const auto automatic = _noteManager->GetAutoEffectManager()) {
    // This has to run before `IsAllowed`, which reads the effect type that it sets.
    automatic->Update(Time());
    if (IsAllowed(*automatic)) return UpdateEffect(automatic.Get(), automatic->IsChanged());
  } else if (const auto held = _noteManager->EffectNote(); held && IsAllowed(*held)) {
    // The effect starts afresh at each point of the slide.
    return UpdateEffect(held.Get(), std::exchange(_effectNextNote, held->Next) != held->Next);
  }
  // Reached when no effect is active or the player's option forbids the one that is.
  UpdateEffect(nullptr, false);
}

void SoundManager::TogglePause() {
  // The notes sounded ahead are due on a clock that stops here, and are sounded again when it comes to them.
  if (!IsPaused()) SE->TakeBackAhead();
  PauseSongs(!IsPaused());
}

void SoundManager::StopForSkip() {
  // Set before anything else, so that a rewind still gliding does not restart the song.
  _isStopped = true;
  StopSongs();
  if (SE) SE->Reset();
}

void SoundManager::Rewind(float time) {
  _prevRewindTime = 0;
  SetTime(time, SoflanManager);
  RestartSong(time);
}

Task<> SoundManager::RewindAsync(float time) {
  const auto block = InputBlockController::BlockWhileHeld();
  _isRewind = true;
  // Keeps the latest point rewound from, capped at `time`. After a rewind from 25 to 24, another
  // at 24.3 still counts from 25 and goes to 24, so repeated rewinds do not creep further back.
  _prevRewindTime = std::min(time, std::max(_prevRewindTime, Time()));
  float target = std::max(_prevRewindTime - RewindSeconds, 0.0f);
  // During a mix the target moves back to before its start if needed, so that the mix is not
  // resumed half way.
  if (_isMixing) target = std::min(target, _mixRewindTime);

  // Each frame covers a tenth of what is left, so one second takes about 44 frames. The distance
  // only shrinks towards zero, hence the tolerance.
  while (Time() - target >= GlideTolerance) {
    SetTime(Time() - GlideRate * (Time() - target), SoflanManager);
    co_await NextFrame();
  }
  // The target is on the live clock, and taking off the correction gives the place in the song.
  if (!_isStopped) RestartSong(target - _timeCorrection);
  while (!_playback.IsRemoved() && _playback.TimeSyncedWithAudio() <= 0) co_await NextFrame();
  // Cleared only once the new playback has progressed or is gone, which keeps `Update` from
  // reading a song that has not started.
  _isRewind = false;
}

void SoundManager::OnEvaluated(const Ref<Note>& note, Evaluation evaluation) { SE->Play(*note, evaluation); }

}  // namespace Game
