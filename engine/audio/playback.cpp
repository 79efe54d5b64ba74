/*
 * Passes questions and orders on to the state behind the handle. An empty handle ignores orders,
 * reads as removed and gives 0 as its time.
 */
#include "engine/audio/playback.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace Engine {

PlaybackStatus Playback::Status() const {
  if (!_state || _state->IsRemoved) return PlaybackStatus::Removed;
  return _state->AssignedVoice->MixedUntil() ? PlaybackStatus::Playing : PlaybackStatus::Preparing;
}

void Playback::Stop() const {
  if (_state) _state->Stop(_state->FadeOutFrames);
}

void Playback::FadeOut(int milliseconds) const {
  // Widening before the multiplication keeps a long fade from overflowing, and a length of zero or
  // less becomes one frame.
  if (_state) _state->Stop(std::max<int64_t>(int64_t{milliseconds} * AudioSampleRate / 1000, 1));
}

void Playback::Pause(bool pause) const {
  if (IsRemoved()) return;
  _state->Control.IsPaused = pause;
  _state->SendControl();
}

bool Playback::IsPaused() const { return !IsRemoved() && _state->Control.IsPaused; }

double Playback::Time() const { return _state ? _state->HeardPosition() / AudioSampleRate : 0; }

int64_t Playback::TimeSyncedWithAudio() const {
  return _state ? static_cast<int64_t>(_state->HeardPosition() * 1000 / AudioSampleRate) : 0;
}

std::optional<int64_t> Playback::PlayedSamples() const {
  if (Status() != PlaybackStatus::Playing) return std::nullopt;
  // Infinity lies past every mixed frame, so this asks for the newest position. The status check
  // has already ruled out an empty handle.
  return static_cast<int64_t>(_state->PositionAt(HUGE_VAL));
}

}  // namespace Engine
