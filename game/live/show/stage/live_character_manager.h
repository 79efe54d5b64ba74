#pragma once

#include "game/live/notes/note.h"

namespace Game {

class ClubCharacter;
class LiveMainPresenter;

/// Lets the figures on the stage dance to the chart and react to the play.
class LiveCharacterManager : public Component, public IEvaluated {
  COMPONENT(LiveCharacterManager, Component);

 public:
  /// The DJ comes first.
  void SetCharacters(const Array<Ref<ClubCharacter>>& characters);
  /// The times at which everyone bobs, ascending.
  void SetRhythmTimes(const Array<float>& times);

  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;
  /// A skill has given life back.
  void OnRecover();
  void Reset();

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool IsOnStage() const;
  void React(const Note& note);
  void EndHold(const Note& note, bool isSuccess);
  void PlayWave(int direction);

  Weak<LiveMainPresenter> _presenter;
  Ref<ClubCharacter> _djCharacter;
  /// From left to right.
  Array<Ref<ClubCharacter>> _characters;
  /// Those besides the DJ who are not holding a note; they take turns.
  Array<Ref<ClubCharacter>> _freeCharacterQueue;
  /// By the note that ends the hold, which is only compared.
  Array<std::pair<const Note*, Ref<ClubCharacter>>> _longCharacters;
  /// The next is the last.
  Array<float> _rhythmTimes;
  int _lastDoubleLineId = 0;
  bool _isFinished = false;
};

}  // namespace Game
