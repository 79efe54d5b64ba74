#pragma once

#include "engine/audio/playback.h"
#include "game/live/sound/live_acb_container.h"
#include "shared/logic/evaluation.h"
#include "shared/objects/note_data.h"

namespace Game {

class Note;

/// The sounds of taps, each from where its lane is, and the one hum that all holds share.
class LiveSEPlayer : public RefCounted {
 public:
  LiveSEPlayer();

  /// Sounds a judged note, unless `PlayAhead` has sounded it already.
  void Play(const Note& note, Evaluation evaluation);
  /// `position` runs from 0 at the left to 6 at the right.
  void Play(int position, LiveSECategory category, Evaluation evaluation);
  /// Sounds a note that will be judged `expected` on a later frame at its own time, `delay` seconds from the moment
  /// being heard, rather than with that frame. A note is sounded ahead once. Until the sound begins, a later frame that
  /// expects `None` takes it back, and a judgement that comes out otherwise puts its own sound, if any, in its place.
  void PlayAhead(const Note& note, Evaluation expected, float delay);
  /// Takes back the sounds played ahead that have not begun, and forgets every note played ahead.
  void TakeBackAhead();
  /// Whether a note that falls due `delay` seconds from now has to be sounded ahead on this frame of `frameSeconds`.
  /// The mixer runs up to a block ahead of what is heard, so waiting for the next frame could put it behind its time.
  static bool IsDueAhead(float delay, float frameSeconds) { return delay < 2 * frameSeconds; }

  /// One call of each for each hold.
  void PlayLoop();
  void StopLoop();
  /// Forgets every hold.
  void Reset();
  void Dispose() { _seAcb.Dispose(); }

 private:
  struct Ahead {
    const Note* Target;
    int CueId;
    Playback Sound;
  };

  LiveSECategory CategoryOf(const NoteData& note) const;
  AudioPlayer& PlayerAt(int position) const;
  static int CueOf(Evaluation evaluation);
  int AheadIndexOf(const Note& note) const;

  LiveAcbContainer _seAcb;
  Array<Ref<AudioPlayer>> _sePlayers;
  Array<Ahead> _ahead;
  Ref<AudioPlayer> _loopSePlayer;
  Playback _loopSe;
  int _loopSeCount = 0;
  bool _hasLongEnd = false;
};

}  // namespace Game
