#pragma once

#include "engine/core/ref.h"
#include "game/prelude.h"

namespace Game {

struct MusicMixMaster;

/// The way in which one song of a medley gives way to the next. Times are seconds of a song's own audio.
class DJTransitionBase : public RefCounted {
 public:
  DJTransitionBase(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next);

  virtual float TransitionLength() const = 0;
  /// Where the mix begins in the playing song.
  virtual float TransitionStartTime() const;
  /// The place in the next song that is lined up with `TransitionStartTime`.
  virtual float NextSongCuePoint() const;
  /// Where the mix ends in the next song.
  float NextSongEndTime() const;
  /// Shapes both songs for one frame; `time` is the next song's.
  virtual void InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const = 0;

 protected:
  const Ref<MusicMixMaster> _prevMixData;
  const Ref<MusicMixMaster> _nextMixData;
};

/// Thins out the playing song for a bar, and brings the next one in over the last beat.
class CutInDJTransition : public DJTransitionBase {
 public:
  using DJTransitionBase::DJTransitionBase;

  float TransitionLength() const override;
  void InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const override;
};

/// Lets the playing song die away in an echo, which hides any clash of tempo or key.
class EchoCutInDJTransition : public DJTransitionBase {
 public:
  EchoCutInDJTransition(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next);

  float TransitionLength() const override;
  void InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const override;
};

/// Plays both songs beat on beat while their common tempo glides from one's to the other's.
class LongMixDJTransition : public DJTransitionBase {
 public:
  /// `beats` are the next song's, and each of them lasts `rate` beats of the playing song.
  LongMixDJTransition(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next, int beats, float rate);

  float TransitionLength() const override;
  float TransitionStartTime() const override;
  float NextSongCuePoint() const override;
  void InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const override;

 private:
  const float _transitionBeats;
  const float _prevTransitionBeats;
  const float _nextSongBpm;
};

/// Chooses the transition that two songs' tempos and keys allow.
class DJTransitionBuilder {
 public:
  /// Throws `KeyNotFoundError` when a section is missing.
  static Ref<DJTransitionBase> Create(const Ref<MusicMixMaster>& previous, const Ref<MusicMixMaster>& next);
  /// No transition out of the section begins earlier than this.
  static float GetFastestMixBeginTime(const MusicMixMaster& section);
};

}  // namespace Game
