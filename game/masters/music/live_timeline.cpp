/*
 * Chains the sections of a medley by giving each song an offset from its own time to the live's.
 * The constructor fills sections and offsets in step, so one index serves both.
 */
#include "game/masters/music/live_timeline.h"

#include "engine/serialization/message_pack.h"
#include "game/masters/music/music_mix_master.h"

namespace Game {

LiveTimeline::LiveTimeline(const Array<Ref<MusicMixMaster>>& sections) {
  float correction = 0;
  for (const auto& section : sections) {
    if (!section) throw KeyNotFoundError("A song of the medley has no section that can be mixed.");
    // Sections 10 to 70 and 30 to 90 get offsets 0 and 40, so the second starts at 70, where the
    // first ends.
    if (_sections.Any()) correction += _sections.Last()->EndTime - section->StartTime;
    _timeCorrections.Add(correction);
    // StartFrom writes to the first section, so a copy keeps the caller's row unchanged.
    _sections.Add(Clone(section));
  }
}

float LiveTimeline::StartTime() const { return _sections.First()->StartTime; }

float LiveTimeline::TotalLength() const {
  return _sections.Sum([](const auto& section) { return section->EndTime - section->StartTime; }) +
         _sections.First()->FadeLength();
}

float LiveTimeline::ToLiveTime(int section, float songTime) const {
  const float start = _sections[section]->StartTime;
  if (section > 0 && songTime < start) {
    // With a start at 120 BPM after an end at 60, one second of lead-in becomes two.
    songTime = start - (start - songTime) * (_sections[section]->StartTimeBpm / _sections[section - 1]->EndTimeBpm);
  }
  return songTime + _timeCorrections[section];
}

Array<float> LiveTimeline::ToLiveTimes(int section, const Array<float>& songTimes) const {
  return songTimes.Where([&](float time) { return _sections[section]->InRange(time); }).Select([&](float time) {
    return ToLiveTime(section, time);
  });
}

void LiveTimeline::StartFrom(float time) { _sections.First()->StartTime = time; }

}  // namespace Game
