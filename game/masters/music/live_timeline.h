#pragma once

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "game/masters/fwd.h"

namespace Game {

/// Lays the sections of a live's songs end to end on one clock, which is the first song's own.
class LiveTimeline {
 public:
  LiveTimeline() = default;
  /// Keeps copies of the sections. Throws when one is missing.
  explicit LiveTimeline(const Array<Ref<MusicMixMaster>>& sections);

  const Array<Ref<MusicMixMaster>>& Sections() const { return _sections; }
  /// For each song, what to add to its own time.
  const Array<float>& TimeCorrections() const { return _timeCorrections; }
  float StartTime() const;
  /// With the lead-in of the first song.
  float TotalLength() const;

  /// The lead-in of a later song is squeezed or stretched to the tempo at which it is mixed in.
  float ToLiveTime(int section, float songTime) const;
  /// The times that lie in the section, on the live's clock.
  Array<float> ToLiveTimes(int section, const Array<float>& songTimes) const;

  /// Leaves out what the first song has before `time`.
  void StartFrom(float time);

 private:
  Array<Ref<MusicMixMaster>> _sections;
  Array<float> _timeCorrections;
};

}  // namespace Game
