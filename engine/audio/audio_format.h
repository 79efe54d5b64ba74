#pragma once

#include <cstdint>

namespace Engine {

/// Frames a second of every cue, stream and bus.
inline constexpr int AudioSampleRate = 48000;

/// Frames that the mixer renders at a time, and the size of the device's buffer: 5.3 ms.
inline constexpr int AudioBlockFrames = 256;

/// The volume slider that governs a cue. The values index the player's saved volumes.
enum class SoundCategory : uint8_t {
  Music = 0,            ///< Scene and story music. Movies take their volume from this slider too.
  SoundEffect = 1,      ///< Buttons, jingles and every other effect outside a live or a story.
  Voice = 2,            ///< Characters outside a live or a story: title, home, gacha, results, stamps.
  LiveMusic = 3,        ///< Songs, wherever they play, and their previews.
  LiveSoundEffect = 4,  ///< Tap, scratch and hold sounds, and the DJ simulator's effect buttons.
  LiveVoice = 5,        ///< Cut-in and skill voices during a live.
  LiveAudience = 6,     ///< The crowd.
  StoryVoice = 7,
  StorySoundEffect = 8,
};
inline constexpr int SoundCategoryCount = 9;

/// A character's words. While one speaks, the mixer lowers every other category under her.
inline constexpr bool IsSpeech(SoundCategory category) {
  return category == SoundCategory::Voice || category == SoundCategory::LiveVoice ||
         category == SoundCategory::StoryVoice;
}

/// How a cue's samples are stored.
enum class AudioEncoding : uint8_t {
  Opus,  ///< About 12 KB a second in stereo.
  Pcm,   ///< 16-bit samples as they are, for short sounds whose attack matters.
};

/// One left and one right sample, full scale at 1.
struct AudioFrame {
  float Left = 0;
  float Right = 0;
};

}  // namespace Engine
