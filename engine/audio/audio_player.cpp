/*
 * Collects a cue or a stream with its settings, and starts playbacks from them through
 * AudioSystem. Start copies the current settings into a new PlaybackState, so a later setter
 * reaches sounds already playing only through Update or UpdateAll, whereas Stop and Pause act on
 * them directly. Playbacks stay listed after they end, until a later successful Start drops the
 * removed ones; Status and Rms are worked out from that list.
 */
#include "engine/audio/audio_player.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_system.h"

namespace Engine {
namespace {

/// Unlike `std::clamp` it also turns a NaN away, which would stay in a filter or an echo for good.
float Limited(float value, float least, float most) { return std::fmin(std::fmax(value, least), most); }

// A NaN or a negative time becomes 0, and the cap of a day keeps the rounding in range. 10 ms is
// 480 frames.
int64_t ToFrames(double milliseconds) {
  constexpr double Day = 24 * 60 * 60 * 1000;
  return std::llround(std::fmin(std::fmax(milliseconds, 0), Day) * AudioSampleRate / 1000);
}

}  // namespace

AudioPlayer::~AudioPlayer() { StopImmediately(); }

void AudioPlayer::SetCue(const Ref<CueSheet>& sheet, int id) {
  _stream = nullptr;
  _sheet = sheet;
  _cue = sheet ? sheet->FindCue(id) : std::nullopt;
}

void AudioPlayer::SetCue(const Ref<CueSheet>& sheet, std::string_view name) {
  _stream = nullptr;
  _sheet = sheet;
  _cue = sheet ? sheet->FindCue(name) : std::nullopt;
}

void AudioPlayer::SetStream(const Ref<AudioStream>& stream) {
  _stream = stream;
  _sheet = nullptr;
  _cue.reset();
}

void AudioPlayer::SetStartTime(int64_t milliseconds) { _startFrame = ToFrames(static_cast<double>(milliseconds)); }
void AudioPlayer::SetPreDelayTime(float milliseconds) { _preDelayFrames = ToFrames(milliseconds); }
void AudioPlayer::SetFadeInTime(int milliseconds) { _fadeInFrames = ToFrames(milliseconds); }
void AudioPlayer::SetFadeOutTime(int milliseconds) { _fadeOutFrames = ToFrames(milliseconds); }
void AudioPlayer::SetVolume(float volume) { _settings.Volume = Limited(volume, 0, 8); }
// The ratio stretches duration, so 2 gives half speed; the lower limit also rules out a division
// by zero.
void AudioPlayer::SetTimeStretchRatio(float ratio) { _settings.Speed = 1.0 / Limited(ratio, 0.25f, 4); }

// Turning to one side only lowers the other: 0 degrees gives 1 and 1, 30 gives about 0.71 left and
// 1 right, 90 gives 0 and 1.
void AudioPlayer::SetPanAngle(float degrees) {
  const float side = std::sin(Limited(degrees, -90, 90) * std::numbers::pi_v<float> / 180);
  _settings.Balance = {std::sqrt(std::min(1 - side, 1.0f)), std::sqrt(std::min(1 + side, 1.0f))};
}

void AudioPlayer::SetBandpassFilterParameters(float low, float high) {
  _settings.LowCut = low > 0 ? BiquadShape::HighPass(BiquadShape::ToHertz(low)) : BiquadShape{};
  _settings.HighCut = high < 1 ? BiquadShape::LowPass(BiquadShape::ToHertz(high)) : BiquadShape{};
}

void AudioPlayer::SetBiquadFilterParameters(FilterType type, float frequency, float gain, float q) {
  const auto design = type == FilterType::LowPass ? BiquadShape::LowPass : BiquadShape::HighPass;
  _settings.Filter =
      type == FilterType::Off ? BiquadShape{} : design(BiquadShape::ToHertz(frequency), q, Limited(gain, 0, 8));
}

void AudioPlayer::SetBusSendLevel(std::string_view bus, float level) {
  _settings.Sends[Mixer::BusIndex(bus)] = Limited(level, 0, 1);
}

// Fields not named here return to their defaults; playing sounds keep theirs until an update.
void AudioPlayer::ResetParameters() { _settings = {.Volume = _settings.Volume, .IsMetered = _settings.IsMetered}; }

void AudioPlayer::Update(const Playback& playback) const {
  if (playback.IsRemoved()) return;
  PlaybackState& state = *playback._state;
  state.Control.Settings = _settings;
  // A lead is given only to playbacks started in the time-stretch pool; the others keep normal
  // speed whatever was set.
  if (state.LeadFrames == 0) state.Control.Settings.Speed = 1;
  state.SendControl();
}

void AudioPlayer::UpdateAll() const {
  for (const Playback& playback : _playbacks) Update(playback);
}

Playback AudioPlayer::Start() { return Start(std::nullopt); }

Playback AudioPlayer::StartIn(double seconds) {
  return Start(std::llround(AudioSystem::Instance().HeardFrame() + seconds * AudioSampleRate));
}

Playback AudioPlayer::Start(std::optional<int64_t> outputStartFrame) {
  // Assumed until the system accepts the sound, so that both early returns leave an error behind.
  _status = AudioPlayerStatus::Error;
  if (!_stream && !(_cue && _sheet->IsPlayable())) return {};

  const auto state = New<PlaybackState>();
  state->Control = {.Settings = _settings, .IsPaused = _isPaused};
  state->FadeOutFrames = FadeOutFrames();
  VoiceSource source{.Stream = _stream.Get(), .FadeInFrames = _hasFader ? _fadeInFrames : 0};
  if (_stream) {
    // The source has only a bare pointer, so the state takes a reference of its own.
    state->Stream = _stream;
  } else {
    state->Sheet = _sheet;
    state->Clip = _sheet->ClipOf(_cue->Id);
    if (_voicePool == TimeStretchPoolId) state->LeadFrames = ToFrames(TimeStretchLatencyMs);
    source.Timeline = {state->Clip.get(), _startFrame, _cue->LoopStartFrame, _cue->LoopEndFrame};
    // A cue's own loop wins; without one the whole clip repeats.
    if (_loops && _cue->LoopEndFrame == 0) source.Timeline = {state->Clip.get(), _startFrame, 0, state->Clip->Frames()};
    source.Category = _cue->Category;
    source.DelayFrames = _preDelayFrames + state->LeadFrames;
    source.OutputStartFrame = outputStartFrame;
  }
  if (state->LeadFrames == 0) state->Control.Settings.Speed = 1;
  if (!AudioSystem::Instance().Play(state, source)) return {};

  // The old sounds are stopped only once the new one is accepted, and it is spared because it is
  // not in the list yet. Stop also sets the status, so Playing has to be set after it.
  if (_hasFader) Stop();
  std::erase_if(_playbacks, [](const Playback& playback) { return playback.IsRemoved(); });
  _status = AudioPlayerStatus::Playing;
  _playbacks.emplace_back()._state = state;
  return _playbacks.back();
}

void AudioPlayer::Stop() {
  for (const Playback& playback : _playbacks) playback._state->Stop(FadeOutFrames());
  _status = AudioPlayerStatus::Stopped;
}

void AudioPlayer::StopImmediately() {
  for (const Playback& playback : _playbacks) playback._state->Stop(0);
  _status = AudioPlayerStatus::Stopped;
}

void AudioPlayer::Pause(bool pause) {
  _isPaused = pause;
  for (const Playback& playback : _playbacks) playback.Pause(pause);
}

AudioPlayerStatus AudioPlayer::Status() const {
  if (_status != AudioPlayerStatus::Playing) return _status;
  const auto any = [&](PlaybackStatus status) {
    return std::ranges::find(_playbacks, status, &Playback::Status) != _playbacks.end();
  };
  if (any(PlaybackStatus::Playing)) return AudioPlayerStatus::Playing;
  if (any(PlaybackStatus::Preparing)) return AudioPlayerStatus::Preparing;
  // Only a Start that adds a playback sets Playing, so the list is not empty here. The newest
  // playback decides whether the end counts as a stop.
  return _playbacks.back()._state->Control.FadeOutFrames ? AudioPlayerStatus::Stopped : AudioPlayerStatus::PlayEnded;
}

void AudioPlayer::EnableLevelMeter() {
  _settings.IsMetered = true;
  // Sends every setting to the playing sounds, including earlier changes that were not yet passed
  // on.
  UpdateAll();
}

float AudioPlayer::Rms() const {
  float energy = 0;
  for (const Playback& playback : _playbacks) {
    // Energies add up, not levels: 0.3 and 0.4 give 0.5.
    if (!playback.IsRemoved()) energy += std::pow(playback._state->AssignedVoice->Rms(), 2.0f);
  }
  return std::sqrt(energy);
}

}  // namespace Engine
