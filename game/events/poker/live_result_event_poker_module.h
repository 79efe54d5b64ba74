#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/app/sound/outgame_se.h"
#include "game/masters/fwd.h"
#include "shared/services/event_poker_service.h"

namespace Engine {
class PlayableDirector;
}  // namespace Engine

namespace Game {

class AnimationSequencer;
class TrumpCard;

/// The showdown of a full hand: the hand's own performance and sound, and what it multiplies the bet by.
class LiveResultEventPokerCutIn : public Component {
  COMPONENT(LiveResultEventPokerCutIn, Component);

 public:
  void PlayAnimation(PokerHandCategory hand, const Array<Ref<EventTrump>>& cards);

 private:
  /// By hand.
  Array<Ref<PlayableDirector>> _handAnimations;
  Array<OutgameSE> _ses;
  Ref<Text> _rate;
};

/// What a live did to the poker table: the card it dealt turning over, each character hand that the card completes
/// with what it adds to the bet, and once the table is full, the best hand and the coins that it wins.
class LiveResultEventPokerModule : public FadeModuleBase {
  COMPONENT(LiveResultEventPokerModule, FadeModuleBase);

 public:
  using FadeModuleBase::InitializeAsync;
  /// The whole presentation.
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventPokerData> data);
  Task<> OpenAsync() override;

  /// The best five of the cards, and the cards that make it.
  static std::pair<PokerHandCategory, Array<Ref<EventTrump>>> GetHand(const Array<Ref<EventTrump>>& cards);

 private:
  Task<> PresentTableAsync(Ref<EventMaster> master, Ref<EventPokerData> data);
  Task<> PresentShowdownAsync(Ref<EventPokerData> data);
  /// A fold from the table, which clears the bet shown.
  Task<> FoldAsync(Ref<EventMaster> master, Ref<EventPokerData> data);
  void ShowBet(int total, int now);

  Array<Ref<TrumpCard>> _cards;
  Ref<Button> _tableButton;
  Ref<Text> _betTotal;
  Ref<Text> _betNow;
  Ref<Text> _getCoin;
  Ref<CanvasGroup> _getCoinCanvas;
  Ref<LiveResultEventPokerCutIn> _cutin;
  Ref<CanvasGroup> _cutinCanvasGroup;
  Ref<Button> _cutinFinishButton;
  Ref<PlayableDirector> _coinAnimation;
  Ref<Animation> _getCoinTextFlash;
  Ref<AnimationSequencer> _characterHandAnimation;
  Array<Ref<Text>> _characterHandTexts;
  Ref<Text> _characterHandCoinText;
  Ref<Button> _foldButton;
  /// Shown while a character hand waits for a touch.
  Ref<GameObject> _tapPrompt;

  int _shownTotal = 0;
  int _shownNow = 0;
};

}  // namespace Game
