#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/core/ref.h"

namespace Engine {

class AudioClip;
struct EncodedAudio;

/// What a sheet says about one of its cues.
struct CueInfo {
  int Id = 0;
  std::string Name;
  /// In milliseconds; -1 for a cue that loops for ever.
  int64_t Length = 0;
  SoundCategory Category = SoundCategory::Music;
  int64_t LoopStartFrame = 0;
  int64_t LoopEndFrame = 0;
};

/// A bank of sounds, read from a file that `CueSheetWriter` made. Nothing is decoded until it is heard.
class CueSheet : public RefCounted {
 public:
  /// Throws `FormatError` for a truncated or damaged file.
  explicit CueSheet(std::span<const uint8_t> file);
  ~CueSheet() override;

  /// In the order of the file.
  const std::vector<CueInfo>& Cues() const { return _cues; }
  std::optional<CueInfo> FindCue(int id) const;
  std::optional<CueInfo> FindCue(std::string_view name) const;

  /// Unlocks a sheet that was written with this key. Any other key changes nothing.
  void SetKey(uint64_t key);
  /// False while the sheet waits for its key, and after `Release`.
  bool IsPlayable() const { return _keyCheck == 0 && !_isReleased; }

  /// Stops the sheet's playbacks and frees its sounds. Its cues can still be listed.
  void Release();

 private:
  friend class AudioPlayer;

  void CreateClips(uint64_t key);
  std::shared_ptr<AudioClip> ClipOf(int cueId) const;

  std::vector<CueInfo> _cues;
  std::vector<EncodedAudio> _lockedSounds;
  std::vector<std::shared_ptr<AudioClip>> _clips;
  uint64_t _keyCheck = 0;
  bool _isReleased = false;
};

}  // namespace Engine
