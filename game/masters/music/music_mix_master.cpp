/*
 * Builds the sections that a medley plays, one entry for each song in the given order, and answers
 * timing questions about a section. CreateMixListWithHidden falls back to CreateMixList when the
 * song ids form no hidden mix. Beats become seconds by the section's own start or end tempo.
 */
#include "game/masters/music/music_mix_master.h"

#include <algorithm>

#include "game/masters/music/music_master.h"
#include "shared/logic/live_calculator.h"

namespace Game {

namespace {

constexpr float FadeInBeats = 4.0f;
constexpr float FadeStartGapSeconds = 2.0f;
constexpr float RangeLeadBeats = 0.125f;

}  // namespace

Ref<MusicMixMaster> MusicMixMaster::Create(const Ref<MusicMaster>& music, float length) {
  const auto mix = New<MusicMixMaster>();
  mix->MusicPrimaryKey = music->Id;
  mix->Section = ChartSectionType::Full;
  mix->EndTime = length;
  // The beat helpers divide by these tempos, so both must be set.
  mix->StartTimeBpm = mix->EndTimeBpm = music->MusicBpm;
  return mix;
}

Array<Ref<MusicMixMaster>> MusicMixMaster::CreateMixList(const Array<Ref<MusicMaster>>& musics) {
  return musics.SelectIndexed([&](const Ref<MusicMaster>& music, int index) {
    const auto middle = GetOrDefault({music->Id, ChartSectionType::Middle});
    // The last place is tested before the first, so a lone song takes End, not Begin.
    if (index == musics.Count() - 1) return GetOrDefault({music->Id, ChartSectionType::End}, middle);
    return index == 0 ? GetOrDefault({music->Id, ChartSectionType::Begin}, middle) : middle;
  });
}

Array<Ref<MusicMixMaster>> MusicMixMaster::CreateMixListWithHidden(const Array<Ref<MusicMaster>>& musics) {
  const auto hidden = LiveCalculator::GetHiddenMix(musics.Select([](const auto& music) { return music->Id; }));
  if (!hidden) return CreateMixList(musics);

  return musics.SelectIndexed([&](const Ref<MusicMaster>& music, int index) {
    const auto detail = HiddenMusicMixDetailMaster::Get({hidden->Id, index});
    const auto mix = New<MusicMixMaster>();
    mix->MusicPrimaryKey = music->Id;
    mix->Section = index == musics.Count() - 1 ? ChartSectionType::End : ChartSectionType::Middle;
    // This overrides the line above, so here a lone song is Begin.
    if (index == 0) mix->Section = ChartSectionType::Begin;
    mix->StartTime = detail->StartTime;
    mix->StartTimeBpm = detail->StartTimeBpm;
    mix->EndTime = detail->EndTime;
    mix->EndTimeBpm = detail->EndTimeBpm;
    mix->EnableLongMixStart = detail->EnableLongMixStart;
    mix->EnableLongMixEnd = detail->EnableLongMixEnd;
    return mix;
  });
}

float MusicMixMaster::FadeLength() const {
  // At 120 BPM four beats last 2 s, so the fade takes 4 s; the cap at StartTime keeps
  // FadeStartTime from falling below zero.
  return std::min(StartTime, FadeStartGapSeconds + StartDiffTimeByBeats(FadeInBeats));
}

float MusicMixMaster::FadeInTime() const { return StartTime - StartDiffTimeByBeats(FadeInBeats); }

bool MusicMixMaster::InRange(float time) const {
  // At 120 BPM the lead is 0.0625 s, so a section from 30 to 90 takes notes from 29.9375 to
  // 89.9375 and leaves one at 90 to the next song.
  return time >= StartTime - StartDiffTimeByBeats(RangeLeadBeats) &&
         time <= EndTime - EndDiffTimeByBeats(RangeLeadBeats);
}

}  // namespace Game
