#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/audio/cue_sheet.h"

namespace Engine {

/// The game's sound as a whole: the output, the registered cue sheets, the category volumes and the buses. Main thread
/// only. Sounds are started by an `AudioPlayer`.
///
/// Every bus feeds "MasterOut". A bus, effect or parameter that is not in this table is an `ArgumentError`.
///
/// | Bus          | Effect | Heard                 | Parameter 0      | Parameter 1       |
/// |--------------|--------|-----------------------|------------------|-------------------|
/// | REVERB_VOICE | Reverb | the reverberation     | decay, s         | level, 0 to 1     |
/// | REVERB       | Reverb | input + reverberation | decay, s         | level, 0 to 1     |
/// | ECHO_MIX     | Echo   | the echoes            | delay, ms        | feedback, below 1 |
/// | ECHO         | Echo   | input + echoes        | delay, ms        | feedback, below 1 |
/// | ROLL         | Roll   | a slice, repeated     | slice length, ms |                   |
/// | LOWPASS      | Filter | the filtered input    | cut-off, Hz      | resonance (Q)     |
/// | HIGHPASS     | Filter | the filtered input    | cut-off, Hz      | resonance (Q)     |
class Audio {
 public:
  static constexpr char MasterBus[] = "MasterOut";

  /// Leaves lock step and plays in real time; silently, on the same clock, when there is no sound device. Opening and
  /// closing stop whatever plays.
  static void OpenDevice();
  static void CloseDevice();
  static bool HasDevice();

  /// The frame loop calls this with each frame's unscaled time. Until `OpenDevice` that is what moves the sound on, and
  /// `output`, when given, receives what was mixed.
  static void Advance(double seconds, std::vector<AudioFrame>* output = nullptr);

  /// Back to the state at start-up.
  static void Reset();

  /// Opens a file and registers it, in place of any sheet of that name. A relative path lies in the streaming assets.
  /// Throws `IoError` or `FormatError`.
  static Ref<CueSheet> AddCueSheet(const std::string& name, const std::string& path);
  /// Registers a sheet that was read with `ReadCueSheet`, in place of any sheet of that name.
  static Ref<CueSheet> AddCueSheet(const std::string& name, Ref<CueSheet> sheet);
  /// Opens a file without registering it, on any thread. A relative path lies in the streaming assets. Throws `IoError`
  /// or `FormatError`.
  static Ref<CueSheet> ReadCueSheet(const std::string& path);
  /// Empty when no sheet has that name.
  static Ref<CueSheet> GetCueSheet(std::string_view name);
  /// Stops the sheet's playbacks. An unknown name is no error.
  static void RemoveCueSheet(std::string_view name);

  /// `category` is the value of a `SoundCategory`.
  static void SetCategoryVolume(int category, float volume);
  static float CategoryVolume(int category);

  static void SetBusEffectParameter(std::string_view bus, std::string_view effect, int index, float value);
  /// Each call with false makes a roll take a new slice.
  static void SetBusEffectBypass(std::string_view bus, std::string_view effect, bool bypass);
};

}  // namespace Engine
