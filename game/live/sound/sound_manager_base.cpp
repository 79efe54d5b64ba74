#include "game/live/sound/sound_manager_base.h"

#include "engine/async/waits.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/resources.h"
#include "game/app/sound/sound_player.h"
#include "game/live/notes/note.h"
#include "game/live/sound/dj_transition.h"
#include "game/live/sound/sound_effect.h"
#include "game/masters/music/music_mix_master.h"

namespace Game {

namespace {

/// The next song waits this far before its cue point, so that it is running steadily when it gets there.
constexpr int RunUpMs = 100;
/// How long the song that gives way takes to die away. Most transitions leave it at half its volume, which a stop at
/// once would break off.
constexpr int HandOverFadeMs = 250;
/// For a chart without bar lines.
constexpr float DefaultMeasureLength = 2;
/// How long before the transition the next song's start is scheduled, and how far ahead of the output at least.
constexpr double ScheduleAheadSeconds = 0.3;
constexpr double MinimumStartLeadSeconds = 0.06;

int64_t ToMilliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000); }

}  // namespace

REGISTER(SoundManagerBase);

float GetTimeFromSamples(const Playback& playback) {
  return static_cast<float>(static_cast<double>(playback.PlayedSamples().value_or(0)) / AudioSampleRate);
}

void SoundManagerBase::Initialize() {
  _bgmPlayer = New<AudioPlayer>();
  _mixPlayer = New<AudioPlayer>();
  const auto config = Resources::TryLoad<SoundManagerConfig>("Live/SoundManagerConfig");
  _effects = config->SoundEffects.Select([this](const SoundEffectConfig& entry) { return entry.CreateEffect(*this); });
}

void SoundManagerBase::OnDestroy() { StopSongs(); }

float SoundManagerBase::MeasureLength() const {
  const int index = std::min(_measureIndex, MeasureTimeList.Count() - 2);
  return index < 0 ? DefaultMeasureLength : MeasureTimeList[index + 1] - MeasureTimeList[index];
}

void SoundManagerBase::UpdateMeasurePosition() {
  const int lastIndex = MeasureTimeList.Count() - 1;
  while (_measureIndex < lastIndex && Time() > MeasureTimeList[_measureIndex + 1]) ++_measureIndex;
  if (_measureIndex >= lastIndex) return;
  _measurePosition = InverseLerp(MeasureTimeList[_measureIndex], MeasureTimeList[_measureIndex + 1], Time());
}

void SoundManagerBase::UpdateEffect(const IEffectData* data, bool force) {
  if (_effects.Count() == 0) return;
  const int type = data ? data->EffectType() : 0;
  const float amount = data ? data->EffectParameter() : 0;
  SoundEffect& effect = *_effects[type > 0 && type < _effects.Count() ? type : 0];
  if (force || data != _currentEffectData || type != _currentEffectType) effect.OnStart(*_bgmPlayer, amount);
  _currentEffectData = data;
  _currentEffectType = type;
  effect.OnUpdate(*_bgmPlayer, amount);
  _bgmPlayer->Update(_playback);
}

Task<> SoundManagerBase::FadeInAsync(Ref<MusicMixMaster> mix) {
  const bool fades = mix->FadeStartTime() > 0;
  _bgmPlayer->SetStartTime(ToMilliseconds(mix->FadeStartTime()));
  _bgmPlayer->SetVolume(fades ? 0 : 1);
  _playback = SoundPlayer::PlayWithTimeStretch(*_bgmPlayer);
  if (!fades) co_return;

  // The song rises over the whole lead-in, softly until its last beats, so that a medley never opens on silence.
  while (!_playback.IsRemoved() && GetTimeFromSamples(_playback) < mix->StartTime) {
    const float rise = InverseLerp(mix->FadeStartTime(), mix->StartTime, GetTimeFromSamples(_playback));
    SetMainVolume(rise * rise);
    co_await NextFrame();
  }
  SetMainVolume(1);
}

void SoundManagerBase::SetMainVolume(float volume) {
  _bgmPlayer->SetVolume(volume);
  _bgmPlayer->Update(_playback);
}

Task<> SoundManagerBase::MixAsync(Ref<DJTransitionBase> transition, CancellationToken token) {
  while (!co_await TryMixAsync(transition, token)) {
  }
  HandOver();
}

Task<bool> SoundManagerBase::TryMixAsync(Ref<DJTransitionBase> transition, CancellationToken token) {
  const float cue = transition->NextSongCuePoint();
  const float start = transition->TransitionStartTime();
  const float halfFrame = 0.5f / static_cast<float>(Engine::Time::TargetFrameRate());
  const auto nextTime = [this] { return GetTimeFromSamples(_mixPlayback); };

  _restartMixFlag = false;
  _mixPlayer->ResetParameters();
  _mixPlayer->SetVolume(0);
  co_await NextFrame(token);
  // The next song is started on the output's own clock, so that its cue sounds on the very sample at which this one
  // reaches the transition; a start at a frame would land anywhere in that frame.
  while (!_restartMixFlag && (_playback.IsPaused() || start - _playback.Time() > ScheduleAheadSeconds)) {
    co_await NextFrame(token);
  }
  if (_restartMixFlag) co_return false;
  const double untilTransition = start - _playback.Time();
  const double runUp = RunUpMs * 0.001;
  // Too close for its whole run-up, it starts a little way into it.
  const double lead = std::max(untilTransition - runUp, MinimumStartLeadSeconds);
  _mixPlayer->SetStartTime(static_cast<int64_t>(std::llround((cue - untilTransition + lead) * 1000)));
  _mixPlayer->SetVoicePoolIdentifier(AudioPlayer::TimeStretchPoolId);
  _mixPlayback = _mixPlayer->StartIn(lead);
  _isMixScheduled = true;
  while (!_restartMixFlag && (nextTime() < cue || _playback.IsPaused())) co_await NextFrame(token);
  _isMixScheduled = false;
  if (_restartMixFlag) {
    _mixPlayback.Stop();
    co_return false;
  }
  _isMixing = _isNextSongRunning = true;
  _transition = transition;
  _onChangingMusic.OnNext(_mixCount);

  while (!_restartMixFlag && nextTime() < transition->NextSongEndTime()) {
    if (nextTime() - cue > halfFrame) {
      transition->InvokeTransition(*_bgmPlayer, *_mixPlayer, nextTime());
      _bgmPlayer->Update(_playback);
      _mixPlayer->Update(_mixPlayback);
    }
    co_await NextFrame(token);
  }
  co_return !_restartMixFlag;
}

std::optional<double> SoundManagerBase::MixAlignmentError() const {
  if (!_isNextSongRunning || !_transition) return std::nullopt;
  const auto current = _playback.PlayedSamples();
  const auto next = _mixPlayback.PlayedSamples();
  if (!current || !next) return std::nullopt;
  const double currentTime = static_cast<double>(*current) / AudioSampleRate - _transition->TransitionStartTime();
  const double nextTime = static_cast<double>(*next) / AudioSampleRate - _transition->NextSongCuePoint();
  return nextTime - currentTime;
}

void SoundManagerBase::HandOver() {
  _fadingPlayback = _playback;
  _fadingPlayback.FadeOut(HandOverFadeMs);
  std::swap(_bgmPlayer, _mixPlayer);
  std::swap(_playback, _mixPlayback);
  _bgmPlayer->SetTimeStretchRatio(1);
  SetMainVolume(1);
  _isMixing = _isNextSongRunning = false;
  _onChangedMusic.OnNext(++_mixCount);
}

void SoundManagerBase::RestartSong(float songTime) {
  _bgmPlayer->Stop();
  if (_isMixScheduled) {
    _mixPlayback.Stop();
    _restartMixFlag = true;
  }
  if (_isMixing) {
    _mixPlayback.Stop();
    _isNextSongRunning = false;
    _restartMixFlag = true;
    // The transition has filtered, stretched or muted the song.
    _bgmPlayer->ResetParameters();
    _bgmPlayer->SetVolume(1);
    _currentEffectData = nullptr;
  }
  _bgmPlayer->SetStartTime(ToMilliseconds(songTime));
  _playback = SoundPlayer::PlayWithTimeStretch(*_bgmPlayer);
  _measureIndex = 0;
}

void SoundManagerBase::PauseSongs(bool isPaused) {
  // A start scheduled on the output's clock would come in off its bar after the pause: it is made again.
  if (isPaused && _isMixScheduled) {
    _mixPlayback.Stop();
    _restartMixFlag = true;
  }
  _playback.Pause(isPaused);
  _fadingPlayback.Pause(isPaused);
  if (_isNextSongRunning) _mixPlayback.Pause(isPaused);
}

void SoundManagerBase::StopSongs() {
  _playback.Stop();
  _fadingPlayback.Stop();
  _mixPlayback.Stop();
  _isMixing = _isNextSongRunning = false;
}

}  // namespace Game
