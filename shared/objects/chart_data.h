#pragma once

#include "engine/async/task.h"
#include "engine/serialization/record.h"
#include "shared/fwd.h"
#include "shared/objects/chart_common_data.h"
#include "shared/objects/note_data.h"

namespace Shared {

/// The content of a chart file: the notes of one song at one difficulty.
struct ChartData : RefCounted {
  /// Scratches closer than this become one stop in simple mode. It is also the finest beat.
  static constexpr float SimpleModeTapInterval = 0.09999f;
  /// In simple mode a slide gives way to any other note on its side that is as close as this.
  static constexpr float SimpleModeSkipAreaInterval = 0.14999f;

  Array<std::tuple<float, float, int>> SoflanDataList;  // Time, scroll speed, discs (1 left, 2 right).
  Array<float> BarLineList;                             // Seconds, ascending.
  Array<Ref<NoteData>> NoteDataList;                    // In time order.
  RECORD(ChartData, Gap, SoflanDataList, BarLineList, NoteDataList);

  Ref<ChartCommonData> CommonData;
  /// The song's audio, registered from `LoadAsync` until `Dispose`.
  Ref<CueSheet> Acb;

  /// Loads a chart with its common data and its song. A chart without a file has no notes.
  static Task<Ref<ChartData>> LoadAsync(Ref<Game::ChartMaster> master);
  /// Releases the song, unless the scenes' music player is playing it.
  void Dispose(const Pumice::BGMPlayer& musicPlayer);

  static std::string GetPath(int chartId);
  /// One file serves all charts whose ids differ only in the last digit.
  static std::string GetCommonDataPath(int chartId);

  /// Numbers and links the notes, and refuses a chart whose chains are broken.
  void OnAfterDeserialize();
  /// Gives whatever timing the common data lacks a default. The song's length is needed only for the fever.
  void FillEmptyCommonData(std::optional<std::int64_t> songMilliseconds);

  /// The notes that are played in one section of a mix. A hold that does not lie wholly inside is left out.
  Array<Ref<NoteData>> GetSectionNotes(Ref<Game::MusicMixMaster> mixMaster) const;
  /// Rewrites the chart for simple mode: scratch runs become stops, and slides become taps where there is room.
  void ToNormalChart();

 private:
  std::string _acbName;
};

}  // namespace Shared
