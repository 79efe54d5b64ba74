#pragma once

#include "engine/core/array.h"
#include "shared/prelude.h"

namespace Shared {

/// The record of a play that goes into `LiveFinishRequest::Logs`: three bytes for each touch that fired a note.
class TapLog {
 public:
  static constexpr int EntrySize = 3;

  explicit TapLog(int noteCount = 0) { _bytes.Reserve(noteCount * EntrySize); }

  /// `x` runs from 0 at the left of the play area to 1 at its right. `began` tells a tap from a flick.
  void Add(float seconds, float x, bool began);
  void Clear() { _bytes.Truncate(0); }
  const Bytes& ToBytes() const { return _bytes; }

  /// The seconds of each entry of a log, at the log's resolution.
  static Array<float> Times(const Bytes& log);

 private:
  Bytes _bytes;
};

}  // namespace Shared
