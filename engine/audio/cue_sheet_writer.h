#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_codec.h"

namespace Engine {

/// Everything about a cue but its sound.
struct CueDefinition {
  int Id = 0;
  std::string Name;
  SoundCategory Category = SoundCategory::SoundEffect;
  int Channels = 2;
  AudioEncoding Encoding = AudioEncoding::Opus;
  /// With a `LoopEndFrame` above 0 the cue is endless: on reaching that frame it carries on from `LoopStartFrame`.
  int64_t LoopStartFrame = 0;
  int64_t LoopEndFrame = 0;
};

/// Builds a cue-sheet file. Writers on different threads share nothing.
///
///     CueSheetWriter sheet;
///     sheet.Add({.Id = 0, .Name = "bgm_title", .Category = SoundCategory::Music}, samples);
///     return sheet.Finish();
class CueSheetWriter {
 public:
  /// Appends a cue. The samples are interleaved, at `AudioSampleRate`. Throws when the id is taken.
  void Add(const CueDefinition& cue, std::span<const float> samples);

  /// The file. With a key other than 0 the sheet plays only once it has been given that key.
  std::vector<uint8_t> Finish(uint64_t key = 0) const;

 private:
  std::vector<std::pair<CueDefinition, EncodedAudio>> _cues;
};

inline constexpr char CueSheetSignature[] = "VCS1";

}  // namespace Engine
