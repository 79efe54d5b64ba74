/*
 * Counts notes by kind in equal slices of the song and turns the counts into colours.
 */
#include "game/live/training/note_density.h"

#include "engine/core/numbers.h"

namespace Game {

void NoteDensity::Add(float time, NoteGroup group) {
  // Halfway gives bucket 256; the very end gives 512, which is held to 511.
  Bucket& bucket = _buckets[std::min(FloorToInt(InverseLerp(0, _songLength, time) * BucketCount), BucketCount - 1)];
  ++(group == NoteGroup::Slider ? bucket.Slider : group == NoteGroup::Disc ? bucket.Disc : bucket.Tap);
}

Array<Color> NoteDensity::ToColors() const {
  const float densest = _buckets.Max([](const Bucket& bucket) { return bucket.Total(); });
  return _buckets.Select([densest](const Bucket& bucket) {
    const float most = std::max({bucket.Slider, bucket.Disc, bucket.Tap});
    // Avoids dividing by zero. Otherwise 2 slides and 4 taps give red 0.5 and blue 1.
    if (most == 0) return Color::Clear;
    return Color{bucket.Slider / most, bucket.Disc / most, bucket.Tap / most, bucket.Total() / densest};
  });
}

}  // namespace Game
