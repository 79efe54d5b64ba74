#pragma once

#include "game/live/show/cutin/cutin_casting.h"
#include "game/live/show/cutin/live_cutin_manager_base.h"

namespace Game {

/// Has members of the deck talk in turn, each as soon as the last has finished. A subclass shows them.
class LiveNormalCutinManagerBase : public LiveCutinManagerBase {
  COMPONENT(LiveNormalCutinManagerBase, LiveCutinManagerBase);

 public:
  static constexpr float FinishAnimationSeconds = 1.0f / 3;

  Task<> InitializeAsync(Array<Ref<Card>> cards) override;
  /// Three speak, the card's member last; for a card that is not in the deck, two.
  void Play(int cardId) override;
  void Reset() override;
  bool IsShowing() const override { return IsRunning(); }

  int GetCharacterId(int deckPosition) const { return _characterIds[deckPosition]; }

 protected:
  void Update() override;
  /// The speaker of that panel comes up.
  virtual void PlayAnimation(int panel) = 0;
  virtual void PlayHideAnimation() = 0;

  bool IsRunning() const;
  /// Places in the deck, by panel.
  const Array<int>& Speakers() const { return _cast.Speakers; }
  /// Returns the motion that goes with the line.
  std::string PlayVoice(int panel);

 private:
  struct Turn {
    Line Words;
    double StartTime = 0;
  };

  Line ChooseLine(int panel) const;
  Task<> LoadScriptAsync(int id);

  Array<int> _cardIds;
  Array<int> _characterIds;
  CutinCasting _casting;
  /// By the id of a script.
  Map<int, Ref<CueSheet>> _masterAcbDic;

  CutinCast _cast;
  Array<Turn> _turns;
  int _nextPanel = 0;
  /// When the last line ends, on the frame clock; nothing once the cut-in has begun to close.
  std::optional<double> _hideTime;
  double _hideCompleteTime = 0;
};

}  // namespace Game
