#pragma once

#include "engine/core/array.h"
#include "engine/math/color.h"
#include "game/prelude.h"
#include "shared/objects/note_data.h"

namespace Game {

/// How a chart's notes are spread over its song, as a strip of colours.
class NoteDensity {
 public:
  static constexpr int BucketCount = 512;

  explicit NoteDensity(float songLength) : _songLength(songLength) {}

  /// A note outside the song counts at its nearer end.
  void Add(float time, NoteGroup group);
  /// One for each bucket: red for slides, green for the discs and blue for the rest, the more opaque the denser.
  Array<Color> ToColors() const;

 private:
  struct Bucket {
    float Total() const { return Slider + Disc + Tap; }

    float Slider = 0;
    float Disc = 0;
    float Tap = 0;
  };

  float _songLength;
  Array<Bucket> _buckets = Array<Bucket>::OfSize(BucketCount);
};

}  // namespace Game
