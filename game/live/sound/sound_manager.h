#pragma once

#include "game/live/notes/note.h"
#include "game/live/notes/note_time_manager.h"
#include "game/live/sound/sound_manager_base.h"

namespace Engine {
class CueSheet;
}

namespace Game {

class LiveSEPlayer;
class NoteManager;

/// Plays a live's music and is its clock: `Time` is the moment of the live that the player is hearing.
class SoundManager : public SoundManagerBase, public IEvaluated {
  COMPONENT(SoundManager, SoundManagerBase);

 public:
  void Initialize() override;
  /// The first song, and the length of the whole live.
  void SetCue(const Ref<CueSheet>& sheet, float length);
  /// Ends once the last song has taken over.
  Task<> PlayAsync(Array<Ref<DJTransitionBase>> transitions, Ref<MusicMixMaster> firstMix);

  /// Follows the audio, but never backwards. Below a `speedRate` of 1 the clock winds down on its own.
  void UpdateTime(float speedRate);
  float Length() const { return _length; }
  float RemainingTime() const { return _length - Time() + _fadeTime; }

  void TogglePause();
  bool IsPaused() const { return _playback.IsPaused(); }
  /// The music has ended or has been stopped.
  bool IsFinished() const { return _playback.IsRemoved() && !_isMixing; }
  /// Ends the music for good.
  void StopForSkip();

  void Rewind(float time);
  /// Glides the clock back to a second before `time` and plays on from there. Pausing again does not walk further back.
  Task<> RewindAsync(float time);

  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;

  Ref<LiveSEPlayer> SE;
  /// Maps the live clock to the scroll clock.
  NoteTimeManager SoflanManager;

 private:
  void Update() override;
  void OnDestroy() override;
  void ApplySliderEffect();

  Ref<RectTransform> _seekBar;

  Weak<NoteManager> _noteManager;
  float _length = 0;
  /// Where the first song starts playing.
  float _fadeTime = 0;
  /// Turns the main song's time into the live's.
  float _timeCorrection = 0;
  /// A rewind during a mix goes back at least to here, which leaves time to cue the next song again.
  float _mixRewindTime = 0;
  float _prevRewindTime = 0;
  bool _isRewind = false;
  bool _isStopped = false;
  Ref<Note> _effectNextNote;
};

}  // namespace Game
