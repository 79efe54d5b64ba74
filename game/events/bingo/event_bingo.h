#pragma once

#include "game/app/skip.h"
#include "game/events/event_scene_base.h"
#include "game/ui/navigation/multi_page_selector.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "pumice/list/list_item_view_base.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "shared/services/event_bingo_service.h"

namespace Engine {
class PlayableDirector;
}  // namespace Engine

namespace Game {

class CharacterVoicePlayer;
class RewardIcon;
class RewardWithName;
class Tab;
class BingoAcquiredRewardsPopup;

/// One numbered square of a bingo card: covered while its number is still to come.
class BingoSquare : public Component {
  COMPONENT(BingoSquare, Component);

 public:
  void Render(std::uint8_t number);
  const Ref<Animation>& OpenAnimation() const { return _openAnimation; }
  const Ref<Animation>& ReachAnimation() const { return _reachAnimation; }

 private:
  Ref<Text> _numberText;
  Ref<GameObject> _closeImage;
  Ref<Animation> _openAnimation;
  Ref<Animation> _reachAnimation;
  Array<Ref<GameObject>> _resetObjects;
  /// What the cover hides, drawn only once the square is open or opening.
  Array<Ref<GameObject>> _underCover;
};

/// One drawn ball, face down until it opens.
class BingoBallView : public Component {
  COMPONENT(BingoBallView, Component);

 public:
  void RenderHidingNumber(std::uint8_t number);
  void OpenImmediately();
  const Ref<Animation>& OpenAnimation() const { return _openAnimation; }

 private:
  Ref<GameObject> _hideImage;
  Ref<Text> _numberText;
  Ref<Animation> _openAnimation;
};

/// The row of balls that one draw took.
class BingoBallContainer : public Component {
  COMPONENT(BingoBallContainer, Component);

 public:
  void RenderHidingNumbers(const Bytes& numbers);
  void AllOpenImmediately();
  void Clear();
  Array<Ref<Animation>> OpenAnimations() const;

 private:
  Ref<BingoBallView> _ballBase;
  Ref<Transform> _container;
  Array<Ref<BingoBallView>> _balls;
};

/// The card as the player sees it, and the draw played on it: balls open, squares open, new lines flash and reaches
/// are pointed out, while one of the cast calls them.
class BingoCard : public Component {
  COMPONENT(BingoCard, Component);

 public:
  static constexpr int BallNumInFrame = 10;
  static constexpr int ColumnBallNumInFrame = 2;
  static constexpr int RowBallNumInFrame = 5;
  static constexpr float BallFrameMargin = 25;

  /// Draws the card of the model; with a lottery, lays out its balls face down.
  Task<> RenderAsync(Ref<BingoModel> model, Ref<BingoLottery> lottery);
  /// Plays the draw of a card rendered with the same lottery, and opens the hit squares in the model.
  Task<> PlayLotteryAnimationAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model, Ref<BingoLottery> lottery);
  void Clear();
  void ClearCardNumbers();
  void UpdateRemainingBallNum(int number);

  /// What the card's heading says of the next bonus card, and in which of its two styles.
  struct BonusHeading {
    std::string Text;
    int Style = 1;
    bool IsShown = false;
  };
  static BonusHeading BonusHeadingOf(const BingoModel& model);

  /// The voice of a draw: its kind and level.
  struct Voice {
    int Type = 0;  // CharacterVoiceType.
    int Level = 0;
  };
  static Voice ChooseVoice(int newBingoLines, int reachLines, bool hasNewReach);
  /// The squares that a reach points out: those still covered on any reach line, once each, in line order.
  static Array<int> ReachSquares(const Bytes& numbers, const Set<int>& reachLines);
  /// How many frames a draw of so many balls adds below the first ten.
  static int AddedFrames(int balls);

 private:
  Task<> PrepareCharacterAsync(Ref<EventMaster> eventMaster, bool hasNewBingo, Voice voice);
  void React(int type, bool withPerformance);
  /// Awaits the step, or jumps it to its end on a tap of the skip button.
  Task<bool> StepAsync(Task<> step);

  Ref<Text> _bingoCardNumText;
  Ref<RawImage> _bingoCardImage;
  Ref<Text> _bonusCardHeaderText;
  Ref<Image> _bonusCardHeaderImage;
  Ref<Text> _bingoBallRemaining;
  /// By style: cards to go before a bonus card, and the bonus card itself.
  Array<Ref<Sprite>> _bonusCardHeaderSprites;
  Array<Color> _bonusCardHeaderTextColors;
  Ref<RewardIcon> _completeRewardIcon;
  /// The complete reward's icon of the card shown last, so that an older card's slower picture does not come over it.
  AutoCancellationTokenSource _iconCanceller;
  Ref<Text> _completeRewardCardText;
  Ref<Text> _completeRewardNameText;
  Ref<Text> _completeRewardNumText;
  Array<Ref<BingoSquare>> _squares;
  Array<Ref<Animation>> _bingoEffects;
  Ref<PlayableDirector> _bingoAnimation;
  Ref<Text> _bingoCountText;
  Ref<PlayableDirector> _reachAnimation;
  Ref<Text> _reachCountText;
  Ref<BingoBallContainer> _ballContainer;
  Ref<RectTransform> _scrollContent;
  Ref<RectTransform> _framesParent;
  Ref<RectTransform> _bingoBallFrameBase;
  Ref<RawImage> _sdCharacter;
  Ref<Button> _animationSkipButton;

  Ref<CharacterVoicePlayer> _voicePlayer;
  Voice _voice;
  /// The skip button's, made anew for each step that it cuts short.
  Skip _animationCancel;
};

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
  /// Ends when the player closes it.
  Task<> WaitCloseAsync();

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
  Subject<> _closed;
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

/// One reward phase of a card type, for its selector.
struct BingoRewardPhaseSelectData {
  Ref<BingoCardMaster> Master;
  /// None for the last phase.
  Ref<BingoCardMaster> NextMaster;
  int CardNumber = 0;
  BingoCardType CardType{};

  /// "1枚目〜5枚目", "6枚目", "7枚目〜".
  std::string Label() const;
  /// Phases already passed cannot be chosen.
  bool IsSelectable() const;
};

class BingoRewardPhaseSelectButton : public MultiPageSelectorCell<BingoRewardPhaseSelectData> {
  COMPONENT(BingoRewardPhaseSelectButton, MultiPageSelectorCell);

 public:
  void UpdateContent(const BingoRewardPhaseSelectData& data, bool isSelected) override;
  Observable<> OnClick() const override;

 private:
  Ref<Button> _button;
  Ref<Text> _selectedLabel;
  Ref<Text> _unselectedLabel;
};

class BingoRewardPhaseSelector : public MultiPageSelector<BingoRewardPhaseSelectButton, BingoRewardPhaseSelectData> {
  COMPONENT(BingoRewardPhaseSelector, MultiPageSelector);
};

struct BingoRewardCellModel {
  Ref<BingoRewardMaster> Master;
  int RemainingNum = 0;
};

class BingoRewardCell : public ListItemViewBase<BingoRewardCellModel> {
  COMPONENT(BingoRewardCell, ListItemViewBase);

 public:
  void UpdateData(const BingoRewardCellModel& model) override;

 private:
  Ref<RewardIcon> _itemIcon;
  Ref<Text> _name;
  Ref<Text> _amount;
  Ref<Text> _amountInBox;
};

class BingoRewardList : public VerticalGridListManager<BingoRewardCell, BingoRewardCellModel> {
  COMPONENT(BingoRewardList, VerticalGridListManager);
};

/// What a card can still pay: by card type, reward phase and category.
class BingoRewardConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(BingoRewardConfirmPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<BingoCardTypeData> cardTypeData);

  /// The rows of a phase and category, with what is left of each on the shown card.
  static Array<BingoRewardCellModel> CellModels(const BingoModel& model, int phaseIndex, BingoRewardCategory category);

 private:
  void RenderView(const Ref<BingoModel>& model);
  void Refill();

  Ref<Text> _cardNumber;
  Ref<BingoRewardPhaseSelector> _phaseSelector;
  Ref<Toggle> _categoryToggleBase;
  Ref<BingoRewardList> _rewardList;
  Ref<Tab> _cardTypeTab;

  Ref<BingoCardTypeData> _data;
  Ref<BingoModel> _shown;
  int _phaseIndex = 0;
  BingoRewardCategory _category = BingoRewardCategory::Bingo;
};

/// What one draw paid, by category.
class BingoAcquiredRewardsPopup : public ZVNPopupContentBase {
  COMPONENT(BingoAcquiredRewardsPopup, ZVNPopupContentBase);

 public:
  /// Lays the rewards out and reads their icons, so that the popup shows at once when the lottery ends.
  Task<> PrepareAsync(Map<int, int> rewards);

 private:
  /// By category.
  Array<Ref<Transform>> _rewardsContainers;
  Ref<RewardWithName> _rewardViewBase;
};

/// Fails the flow, as an answer that cannot be read, when the cards or the draw cannot be right.
Task<> RefuseUnlessShowable(Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery);
/// Whether the player holds a special card to play next.
bool HoldsSpecialBingoCard();
Ref<Reward> ToReward(const BingoRewardMaster& row);
/// What completing a card of this phase pays.
Ref<BingoRewardMaster> CompleteRewardOf(const BingoCardMaster& card);

/// Opens the card panel and ends when it closes; `onNextCard` hears each new current card.
Task<> ShowBingoCardPanelAsync(Ref<EventMaster> master, Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery,
                               std::function<void(Ref<BingoModel>)> onNextCard = {});

}  // namespace Game
