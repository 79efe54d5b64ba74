#pragma once

#include "game/events/event_scene_base.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/event_bingo_service.h"

namespace Game {

class BingoAcquiredRewardsPopup;
class BingoCard;

/// The current card of a bingo event, full screen: it fetches the card or plays a live's draw, opens the rewards,
/// switches a completed card to the next and lets the player give a card up for the next.
class BingoCardPanel : public FullScreenPopupContentBase {
  COMPONENT(BingoCardPanel, FullScreenPopupContentBase);

 public:
  /// Each newly shown current card.
  Observable<Ref<BingoModel>> OnNextCard() const { return _onNextCard; }
  /// Ends once the panel is open, its draw played, a completed card switched and the buttons live.
  Task<> ShowAsync(Ref<EventMaster> eventMaster, Ref<BingoCardTypeData> cardTypeData = nullptr,
                   Ref<BingoLottery> lottery = nullptr);

  /// The next card button answers only a card with a line.
  static bool CanMoveToNextCard(const BingoModel& model);
  /// Whether cards and a draw can be shown: 24 numbers of the balls on cards that the master data knows, and balls
  /// and rewards that can be; no cards cannot. A damaged answer is refused as one that cannot be read.
  static bool CanShow(const BingoCardTypeData* cards, const BingoLottery* lottery);

 private:
  Task<> ShowCardAsync(Ref<EventMaster> eventMaster, Ref<BingoCardTypeData> cardTypeData, Ref<BingoLottery> lottery);
  Task<> AnimateAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model, Ref<BingoLottery> lottery);
  Task<> NextCardAsync(Ref<EventMaster> eventMaster);
  void UpdateNextCardButton(const BingoModel& model);
  void UpdateSpecialBingoIcon();
  void UpdateCardView();
  void Hide();

  Ref<BingoCard> _bingoCard;
  /// What the lottery pays, made ready before it runs.
  Ref<BingoAcquiredRewardsPopup> _acquiredRewards;
  Ref<Button> _rewardsButton;
  Ref<Button> _nextCardButton;
  Ref<Button> _closeButton;
  Ref<GameObject> _specialBingoIcon;
  Ref<Text> _header;

  Subject<Ref<BingoModel>> _onNextCard;
  Ref<BingoCardTypeData> _data;
  bool _existSpecialBingo = false;
  bool _isClosed = false;
};

/// Which type the next card shall be.
class BingoCardTypeSelectPopup : public ZVNPopupContentBase {
  COMPONENT(BingoCardTypeSelectPopup, ZVNPopupContentBase);

 public:
  static constexpr char ImageFilePathFormat[] = "ondemand/event/bingo/select_button/bingo_select_{0}_{1}.png";
  /// Nothing when the player closes it.
  Task<std::optional<BingoCardType>> ShowAsync(int eventId);

 private:
  Ref<Button> _normalCard;
  Ref<Button> _specialCard;
  std::optional<BingoCardType> _result;
};

/// Fails the flow, as an answer that cannot be read, when the cards or the draw cannot be right.
Task<> RefuseUnlessShowable(Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery);
/// Whether the player holds a special card to play next.
bool HoldsSpecialBingoCard();

/// Opens the card panel and ends when it closes; `onNextCard` hears each new current card.
Task<> ShowBingoCardPanelAsync(Ref<EventMaster> master, Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery,
                               std::function<void(Ref<BingoModel>)> onNextCard = {});

}  // namespace Game
