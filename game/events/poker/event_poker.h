#pragma once

#include "game/events/event_scene_base.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/event_poker_service.h"
#include "shared/services/event_service.h"

namespace Game {

class EventCommonButtonsView;

/// One playing card of a poker hand: its face with the rank, the suit and the character it shows, or its back. It
/// turns over by folding flat across, and can mark itself as the slot that the next card fills.
class TrumpCard : public Component {
  COMPONENT(TrumpCard, Component);

 public:
  /// The rank as the corners show it: "A", "2" to "10", "J", "Q", "K".
  static std::string ConvertTrumpNumberToString(int number);

  /// Without a card the slot keeps what it shows. With one it shows its face, at once when `isOpen`.
  Task<> SetDataAsync(Ref<EventTrump> card, bool isOpen);
  /// Turns the card face up (or, inverse, face down): the side shown folds flat over `duration`, then the other side
  /// unfolds over as long. None when the slot holds no card.
  std::optional<Tween> PlayOpenAnimation(float duration, bool isInverse);
  Task<> PlayHighlightAnimationAsync();
  void ToggleCharacterHandFrame(bool isActive);
  void ShowNextFrame(bool isHidden);
  bool IsExistData() const { return _data != nullptr; }
  const Ref<EventTrump>& Data() const { return _data; }

 protected:
  void Start() override;

 private:
  Ref<RectTransform> _confirmed;
  Ref<RectTransform> _unconfirmed;
  Array<Ref<Text>> _numberTexts;
  /// By suit.
  Array<Color> _textColors;
  Ref<RawImage> _characterImage;
  Ref<Animation> _highlightAnimation;
  Ref<GameObject> _nextFrame;
  Array<Ref<Image>> _leftSuitImages;
  Array<Ref<Image>> _rightSuitImages;
  Ref<CanvasGroup> _characterHandFrame;
  Ref<RawImage> _trumpCardFrontSide;
  Ref<RawImage> _trumpCardFlipSide;

  Ref<EventTrump> _data;
};

/// The poker event's panel on the event top: the hand drawn so far with the next slot marked, the player's coin rank,
/// and the live, card check, coin ranking and fold buttons.
class EventPokerModule : public EventModuleBase {
  COMPONENT(EventPokerModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventPokerData> data, Ref<EventMaster> master, Ref<EventCommonButtonsView> buttons,
                         Ref<EventInfo> info);

  /// The rank text of the coin ranking: "-" before a rank, "??" while the points are counted.
  static std::string RankText(const Map<std::pair<int, int>, Ref<EventRank>>& ranks, int aggregationId,
                              bool isCounting);

 private:
  Ref<Button> _liveButton;
  Ref<Button> _cardCheckButton;
  Array<Ref<TrumpCard>> _cards;
  Ref<Button> _coinRankingButton;
  Ref<Text> _rankText;
  Ref<Button> _foldButton;
};

/// Whether a hand can be shown: no more cards than a hand holds, each one of the deck's. A damaged answer is refused as
/// one that cannot be read.
bool CanShowHand(const Array<Ref<EventTrump>>& cards);
Task<> RefuseUnlessShowable(Array<Ref<EventTrump>> cards);

/// Shows a hand in its slots face up and marks the slot after it, as the module and the card check do.
void ShowHand(const Array<Ref<TrumpCard>>& slots, const Array<Ref<EventTrump>>& cards);

/// The hand at a larger size, with the bet on it and the way to the hand list.
class EventPokerCardCheckPopup : public ZVNPopupContentBase {
  COMPONENT(EventPokerCardCheckPopup, ZVNPopupContentBase);

 public:
  /// Ends when the player closes it.
  static Task<> CreatePopupAsync(Ref<EventMaster> currentEvent, Ref<EventPokerData> data);
  Task<> ShowAsync(Ref<EventMaster> currentEvent, Ref<EventPokerData> data);

 private:
  Ref<RawImage> _logo;
  Ref<Text> _point;
  Ref<Button> _tableButton;
  Array<Ref<TrumpCard>> _cards;
};

/// The pages of poker hands and what each wins.
struct EventPokerHandTipsPopup {
  static constexpr char PagePathFormat[] = "ondemand/event/poker_role_List_{0:00}.jpg";
  static Task<> ShowPopupAsync();
};

/// Asks before throwing the hand away for a new one, which costs voltage and the bet.
class EventPokerFoldPopup : public ZVNPopupContentBase {
  COMPONENT(EventPokerFoldPopup, ZVNPopupContentBase);

 public:
  /// Asks, then folds and plays it on the hand's own slots, or, with too little voltage, offers its recovery. True
  /// once the fold has been applied to the data and the slots; false when the player declined or had too little.
  static Task<bool> AskAndFoldAsync(Ref<EventMaster> master, Array<Ref<TrumpCard>> cards, Ref<EventPokerData> data);
  /// Ends once the player has chosen: true for the fold, or for the recovery when `voltage` is short of it.
  Task<bool> ShowAsync(int voltage, Ref<EventPokerData> data);
  static Task<> FoldAnimationAsync(Ref<EventPokerFoldResponse> response, Array<Ref<TrumpCard>> cards);

 private:
  Ref<Text> _currentVoltageText;
  Ref<Text> _afterVoltageText;
  Ref<Text> _confirmationText;
  Ref<Text> _pointText;
  Color _voltageValueLackColor;
};

}  // namespace Game
