#pragma once

#include "game/masters/master.h"
#include "pumice/asset_management/master_forward_reference.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// The stretch of a song that is played at one place of a medley. Times are seconds of the song.
struct MusicMixMaster : MasterBase<std::tuple<int, ChartSectionType>, MusicMixMaster> {
  MASTER_FORWARD_REFERENCE(MusicMaster, Music);
  ChartSectionType Section{};
  float StartTime = 0.0f;
  float StartTimeBpm = 0.0f;
  float EndTime = 0.0f;
  float EndTimeBpm = 0.0f;
  bool EnableLongMixStart = false;
  bool EnableLongMixEnd = false;
  MASTER(MusicMixMaster, (MusicPrimaryKey, Section), MusicPrimaryKey, Section, StartTime, StartTimeBpm, EndTime,
         EndTimeBpm, EnableLongMixStart, EnableLongMixEnd);

  /// The whole song as one section.
  static Ref<MusicMixMaster> Create(const Ref<MusicMaster>& music, float length);
  /// Each song's section for its place, else its middle section, else an empty entry.
  static Array<Ref<MusicMixMaster>> CreateMixList(const Array<Ref<MusicMaster>>& musics);
  /// The same, unless the songs form a hidden mix, which brings sections of its own.
  static Array<Ref<MusicMixMaster>> CreateMixListWithHidden(const Array<Ref<MusicMaster>>& musics);

  float StartDiffTimeByBeats(float beats) const { return 60.0f / StartTimeBpm * beats; }
  float EndDiffTimeByBeats(float beats) const { return 60.0f / EndTimeBpm * beats; }
  /// A live's first song starts playing at `FadeStartTime`, and its volume rises from `FadeInTime` to `StartTime`.
  float FadeLength() const;
  float FadeStartTime() const { return StartTime - FadeLength(); }
  float FadeInTime() const;
  /// Whether a note at `time` belongs to the section. Both ends lie an eighth of a beat early.
  bool InRange(float time) const;
};

/// A sequence of songs whose medley plays with transitions of its own.
struct HiddenMusicMixMaster : MasterBase<int, HiddenMusicMixMaster> {
  int Id = 0;
  Array<int> TriggerMusicIds;
  MASTER(HiddenMusicMixMaster, (Id), Id, TriggerMusicIds);
};

/// The stretch that one song of a hidden mix plays; `Order` counts from 0.
struct HiddenMusicMixDetailMaster : MasterBase<std::tuple<int, int>, HiddenMusicMixDetailMaster> {
  MASTER_REFERENCE(HiddenMusicMixMaster, Mix);
  int Order = 0;
  float StartTime = 0.0f;
  float StartTimeBpm = 0.0f;
  float EndTime = 0.0f;
  float EndTimeBpm = 0.0f;
  bool EnableLongMixStart = false;
  bool EnableLongMixEnd = false;
  MASTER(HiddenMusicMixDetailMaster, (MixPrimaryKey, Order), MixPrimaryKey, Order, StartTime, StartTimeBpm, EndTime,
         EndTimeBpm, EnableLongMixStart, EnableLongMixEnd);
};

/// The notes of one chart within a hidden mix.
struct HiddenMusicMixNoteCountMaster : MasterBase<std::tuple<int, int, ChartDifficulty>, HiddenMusicMixNoteCountMaster>,
                                       INoteCountMaster<HiddenMusicMixNoteCountMaster> {
  int Id = 0;
  int Order = 0;
  ChartDifficulty Difficulty{};
  int NormalCount = 0;
  int SimpleCount = 0;
  MASTER(HiddenMusicMixNoteCountMaster, (Id, Order, Difficulty), Id, Order, Difficulty, NormalCount, SimpleCount);
};

}  // namespace Game
