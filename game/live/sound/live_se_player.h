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

  void Play(const Note& note, Evaluation evaluation);
  /// `position` runs from 0 at the left to 6 at the right.
  void Play(int position, LiveSECategory category, Evaluation evaluation);

  /// One call of each for each hold.
  void PlayLoop();
  void StopLoop();
  /// Forgets every hold.
  void Reset();
  void Dispose() { _seAcb.Dispose(); }

 private:
  LiveSECategory CategoryOf(const NoteData& note) const;

  LiveAcbContainer _seAcb;
  Array<Ref<AudioPlayer>> _sePlayers;
  Ref<AudioPlayer> _loopSePlayer;
  Playback _loopSe;
  int _loopSeCount = 0;
  bool _hasLongEnd = false;
};

}  // namespace Game
