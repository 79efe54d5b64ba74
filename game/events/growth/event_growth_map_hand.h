#pragma once

#include "engine/async/cancellation.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class EventGrowthMapStatusArrowAnimator;

/// A card of the hand on the board: raised while chosen, turned over when played, dealt from below.
class EventGrowthActionCardForMap : public EventGrowthActionCard {
  COMPONENT(EventGrowthActionCardForMap, EventGrowthActionCard);

 public:
  /// The colours of the card's texts.
  enum class TextColorType { LevelDefault = 0, MoveDefault = 1, Selected = 2 };
  /// A side fully shown, and one squeezed to nothing across: a flip closes one side and opens the other.
  static constexpr Vector3 OpenStatus{1, 1, 1};
  static constexpr Vector3 CloseStatus{0, 1, 1};

  int CardId() const { return _model ? _model->CardId : 0; }
  /// Takes the card's resting place, and where dealt cards come from.
  void Initialize(Ref<RectTransform> bottomBackground);
  Task<> SetDataAsync(Ref<GrowthActionCard> model, CancellationToken token = {}) override;
  Task<> PlaySelectAnimationAsync(CancellationToken token = {}) { return PlayPickAnimationAsync(true, token); }
  Task<> PlayUnselectAnimationAsync(CancellationToken token = {}) { return PlayPickAnimationAsync(false, token); }
  Task<> PlayPickAnimationAsync(bool isSelect, CancellationToken token = {});
  /// A played card turns its back and fades away.
  Task<> PlayTurnOverAnimationAsync(CancellationToken token = {});
  /// A new card comes up from the bottom, face down, and turns over in its place.
  Task<> PlayAddNewCardAnimationAsync(CancellationToken token = {});
  /// Turns the card to its back with `isInverse`, else to its face, each half taking `duration`.
  Task<> PlayOpenAnimationAsync(float duration, bool isInverse, CancellationToken token = {});
  Task<> PlayEffectAsync(int before, int after, bool isBuff);
  void RenderSelect(bool isSelect);
  /// Face up and fully opaque.
  void ResetOpenAnimation();

 private:
  Ref<GameObject> _selectedBaseFrame;
  Ref<EventGrowthMapStatusArrowAnimator> _arrowAnimator;
  Ref<RectTransform> _confirmedStatus;
  Ref<RectTransform> _unconfirmedStatus;
  /// By `TextColorType`.
  Array<Color> _textColors;
  /// The move count's frame: resting, raised.
  Array<Ref<Sprite>> _moveCountFrameSprites;
  Ref<RectTransform> _bottomBackgroundRectTrans;
  Vector3 _defaultPos;
  bool _isSelecting = false;
  bool _isInitialized = false;
};

/// The hand of action cards, its redeal and the run's training rate.
class EventGrowthMapActionCardView : public Component {
  COMPONENT(EventGrowthMapActionCardView, Component);

 public:
  using Change = std::tuple<int, int, int>;  // card id, before, after

  Observable<Ref<GrowthActionCard>> OnClickCard() const { return _onClickCard; }
  Observable<> OnResetAllCards() const;
  Task<> InitializeAsync(Array<Ref<GrowthActionCard>> models, double trainingBonus);
  Task<> RenderCardViewAsync(Array<Ref<GrowthActionCard>> models);
  Task<> SelectAsync(Ref<GrowthActionCard> card, CancellationToken token);
  Task<> UnselectAsync(Ref<GrowthActionCard> card, CancellationToken token);
  Task<> DecideAsync(Ref<GrowthActionCard> card);
  /// The played card's slot deals the new card; the others keep theirs.
  Task<> AddNewCardAsync(Ref<GrowthActionCard> oldCard, Array<Ref<GrowthActionCard>> newHands);
  /// Every card turns over, and the new hand is dealt in the same rhythm.
  Task<> UpdateAllCardsAsync(Array<Ref<GrowthActionCard>> models);
  void SetAllInteractable(bool isInteractable);
  void ActiveResetHandsButtonInteractable(bool isInteractable);
  void UpdateTrainingBonusText(double rate);
  Task<> PlayStatusChangeAnimationAsync(Array<Change> changes, bool isBuff);
  Task<> PlayStatusChangeAnimationAsync(Change target, bool isBuff, bool playSe);

 private:
  void Awake() override;
  Ref<EventGrowthActionCardForMap> SlotOf(int cardId) const;
  /// Starts the play on every slot from the left, a step apart, and ends when all have ended.
  Task<> PlayInTurnAsync(std::function<Task<>(EventGrowthActionCardForMap&)> play);

  Array<Ref<EventGrowthActionCardForMap>> _actionCards;
  Ref<Button> _resetHandsButton;
  Ref<Text> _trainingBonusText;
  Ref<RectTransform> _bottomBackgroundRectTrans;
  Subject<Ref<GrowthActionCard>> _onClickCard;
};

/// Asks before the whole hand is dealt again for voltage.
class EventGrowthResetHandsPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthResetHandsPopup, ZVNPopupContentBase);

 public:
  Task<bool> ShowAsync(int leftCount);

 private:
  /// True when the voltage is short.
  bool Draw(const Ref<ButtonElement>& decide);

  Ref<Text> _currentVoltageText;
  Ref<Text> _afterVoltageText;
  Ref<Text> _confirmationText;
  Ref<Text> _leftCount;
  /// Left out when the voltage is short.
  Ref<GameObject> _leftCountParentObj;
  /// The layout's text, with "{0}" for the cost.
  std::string _confirmationFormat;
};

}  // namespace Game
