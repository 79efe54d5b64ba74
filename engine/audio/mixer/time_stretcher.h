#pragma once

#include <span>

#include "engine/audio/mixer/audio_clip.h"

namespace Engine {

/// Plays a clip faster or slower at its own pitch.
///
/// `Position` moves at exactly the requested speed. A read head plays the clip at its natural speed, and whenever it
/// has strayed from the position it is cross-faded to the nearby spot whose waveform matches best. The sound therefore
/// never strays more than 9 ms from the position however the speed changes, and at speed 1 it is the clip itself.
class TimeStretcher {
 public:
  explicit TimeStretcher(double position = 0) { Seek(position); }

  double Position() const { return _position; }
  void Seek(double position);

  void Render(const ClipTimeline& timeline, double speed, std::span<AudioFrame, AudioBlockFrames> output);

 private:
  int64_t BestSplice(const ClipTimeline& timeline, int64_t target) const;

  double _position = 0;
  int64_t _head = 0;
  int64_t _fadingHead = 0;
  int _crossFadeLeft = 0;
};

}  // namespace Engine
