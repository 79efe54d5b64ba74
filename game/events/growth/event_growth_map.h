#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "engine/async/cancellation.h"
#include "pumice/auto_cancellation_token_source.h"
#include "game/events/event_scene_base.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/events/growth/event_growth_map_model.h"
#include "game/ui/navigation/carousel.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CardIcon;
class EventGrowthMapActionCardView;
class RewardIcon;

/// An arrow that rises or sinks and fades while a number counts from its old value to its new one.
class EventGrowthMapStatusArrowAnimator : public Component {
  COMPONENT(EventGrowthMapStatusArrowAnimator, Component);

 public:
  static constexpr float ArrowUpEndPosY = 71;
  static constexpr float ArrowDownEndPosY = 19;

  Task<> PlayEffectAsync(Ref<Text> text, int before, int after, bool isBuff, std::string prefix,
                         std::function<void()> onFinishTextAnimation = {});

 private:
  void Awake() override;

  Ref<GameObject> _arrow;
  /// The fall's, then the rise's.
  Array<Ref<GameObject>> _arrowPictures;
  Tween _sequence;
};

/// One block of the board: its kind, what stands on it and the highlight of a chosen card's destination.
class EventGrowthMapBlockCarouselCell : public CarouselCell<EventGrowthMapBlockModel> {
  COMPONENT(EventGrowthMapBlockCarouselCell, CarouselCell);

 public:
  /// Where a cell stands at the scroll's edge; the one in the middle stands at none.
  Vector2 EndScrollEdge{-3000, 0};

  void UpdateContent(const EventGrowthMapBlockModel& model) override;
  void UpdatePosition(float position) override;
  const Ref<GrowthBlock>& Data() const { return _data; }
  /// Where the pin stands on the block.
  float BlockWorldPosY() const;
  /// On the board, the members have passed the block.
  virtual bool IsBossDead() const;
  void SelectBlock(bool isSelected) { _selectEffectObj->SetActive(isSelected); }
  /// Flashes into the new block.
  Task<> ChangeBlockAsync(Ref<GrowthBlock> block);
  /// A beaten enemy lies down.
  Task<> RenderFinishedCurrentObjectAsync();

 protected:
  void RenderBlock(const Ref<GrowthBlock>& block);
  Task<> LoadLargeSDImageAsync(bool isDead);

  Ref<RectTransform> _blockTrans;
  /// By category, from none to VS.
  Array<Ref<GameObject>> _blockSprites;
  Ref<GameObject> _selectEffectObj;
  Ref<GameObject> _chestImage;
  Ref<GameObject> _sdObject;
  Ref<RawImage> _sdImage;
  Ref<GameObject> _changeBlockEffect;
  /// What stands on the block, faded while it changes.
  Ref<CanvasGroup> _objectsCanvasGroup;
  /// Where the pin stands, by category: above what stands on the block.
  Array<Ref<RectTransform>> _pinRectTrans;
  Ref<RawImage> _largeSDImage;
  Ref<GameObject> _vsEffectObj;
  Ref<Text> _blockNumber;

  Ref<GrowthBlock> _data;
  EventGrowthMapBlockModel _model;
};

class EventGrowthMapBlockCarousel : public Carousel<EventGrowthMapBlockModel> {
  COMPONENT(EventGrowthMapBlockCarousel, Carousel);

 public:
  /// The cell that shows that block, when it is near enough the view to have one.
  Ref<EventGrowthMapBlockCarouselCell> GetCellInstance(int dataIndex) const;
  /// Lights the block that a chosen card would reach, and only that one. `Carousel::Select` scrolls.
  void Select(int dataIndex);
  void Unselect();
  Task<> RenderFinishedCurrentObjectAsync();
};

/// The overview's cell: the pin on the current block, and how many blocks are left to each one ahead.
class EventGrowthMapBlockCarouselCellForPopup : public EventGrowthMapBlockCarouselCell {
  COMPONENT(EventGrowthMapBlockCarouselCellForPopup, EventGrowthMapBlockCarouselCell);

 public:
  void UpdateContent(const EventGrowthMapBlockModel& model) override;
  bool IsBossDead() const override;

 private:
  Ref<RectTransform> _myPin;
  Ref<Text> _textBlockIndex;
  bool _isTweenSet = false;
};

/// The whole board at a glance, to scroll through.
class EventGrowthMapViewPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthMapViewPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Array<EventGrowthMapBlockModel> blocks, int currentBlockIndex);

 private:
  Ref<EventGrowthMapBlockCarousel> _blockCarousel;
  Ref<Button> _goCurrentButton;
};

/// The board: the carousel of blocks, the player's pin that walks along it, and the overview.
class EventGrowthMapView : public Component {
  COMPONENT(EventGrowthMapView, Component);

 public:
  struct BlockReached {
    Ref<GrowthBlock> Block;
    int CurrentIndex = 0;
  };

  Task<> InitializeAsync(Ref<EventGrowthMapModel> model, Array<int> randomEnemyIds);
  /// A notification for each block passed, the last for the destination.
  Task<BlockReached> MoveBlockAsync(int currentIndex, int nextIndex);
  Task<> ChangeBlockAsync(Map<int, Ref<GrowthBlock>> affectedBlocks);
  Task<> ShowLivePopupAsync(Ref<GrowthBattleEnemyMaster> enemy, Ref<EventMaster> event);
  void SelectBlock(int blockIndex) { _blockCarousel->Select(blockIndex); }
  void UnselectBlock() { _blockCarousel->Unselect(); }
  Task<> RenderFinishedCurrentBlockObjectAsync() { return _blockCarousel->RenderFinishedCurrentObjectAsync(); }
  Observable<BlockReached> OnMoveBlock() const { return _onMoveBlock; }
  Observable<> OnGoLive() const { return _onGoLive; }
  Array<EventGrowthMapBlockModel> CreateBlockModels() const;
  Task<> UpdateMyPinPositionAsync(int index, float duration);

 private:
  Ref<EventGrowthMapBlockCarousel> _blockCarousel;
  Ref<RectTransform> _myPin;
  Ref<Button> _mapViewButton;

  Ref<EventGrowthMapModel> _model;
  Array<int> _randomEnemyIds;
  int _currentBlockIndex = 0;
  Subject<BlockReached> _onMoveBlock;
  Subject<> _onGoLive;
};

/// One member on the board's strip: the card and the total that counts up or down.
class EventGrowthMapMemberCellView : public Component {
  COMPONENT(EventGrowthMapMemberCellView, Component);

 public:
  int CardId() const { return _cardId; }
  Task<> SetDataAsync(Ref<GrowthMember> member);
  Task<> PlayEffectAsync(int before, int after, bool isBuff);

 private:
  Ref<CardIcon> _icon;
  Ref<Text> _totalValue;
  Ref<EventGrowthMapStatusArrowAnimator> _arrowAnimator;
  int _cardId = 0;
};

/// The members' three parameters and skills, slid in on request.
/// One member in the detail window: the three trained parameters, the skill and its level.
class EventGrowthMapMemberDetailWindowCellView : public Component {
  COMPONENT(EventGrowthMapMemberDetailWindowCellView, Component);

 public:
  void SetData(const Ref<GrowthMember>& member);

 private:
  Ref<CardIcon> _icon;
  Ref<EventGrowthMemberParametersView> _paramView;
  Ref<Text> _skillLvText;
};

class EventGrowthMapMemberDetailWindow : public Component {
  COMPONENT(EventGrowthMapMemberDetailWindow, Component);

 public:
  void SetData(const Array<Ref<GrowthMember>>& members);
  Task<> ShowAsync(float duration);
  Task<> HideAsync(float duration);

 private:
  Array<Ref<EventGrowthMapMemberDetailWindowCellView>> _cells;
  Tween _slide;
};

/// The strip of the run's members.
class EventGrowthMapMemberView : public Component {
  COMPONENT(EventGrowthMapMemberView, Component);

 public:
  using Change = std::tuple<int, int, int>;  // card id, before, after

  Task<> InitializeAsync(Array<Ref<GrowthMember>> members);
  void UpdateData(const Array<Ref<GrowthMember>>& members);
  Task<> PlayStatusChangeAnimationAsync(Array<Change> changes, bool isBuff);
  Task<> PlayStatusChangeAnimationAsync(Change target, bool isBuff, bool playSe);

 private:
  Ref<Button> _buttonShowDetail;
  Ref<Button> _buttonHideDetail;
  Ref<EventGrowthMapMemberDetailWindow> _detailWindow;
  Array<Ref<EventGrowthMapMemberCellView>> _cells;
};

/// The board's message window: each message typed at the player's story speed, a tap finishing it.
class EventGrowthMapMessageView : public Component {
  COMPONENT(EventGrowthMapMessageView, Component);

 public:
  void Initialize();
  Task<> ShowMessageAsync(std::string text);
  void ShowAllTexts();
  bool IsMessagePlaying() const;
  Task<> HideMessageWindowAsync();
  Observable<> OnTapScreen() const;

 private:
  Ref<Text> _messageText;
  Ref<RectTransform> _window;
  Ref<Button> _tapButton;
  Tween _typing;
  int _messageLength = 0;
  AutoCancellationTokenSource _canceller;
};

/// A reward of beating an enemy.
class EventGrowthGoBattlePopupRewardCell : public Component {
  COMPONENT(EventGrowthGoBattlePopupRewardCell, Component);

 public:
  Task<> SetDataAsync(Ref<GrowthBattleEnemyRewardMaster> master);

 private:
  Ref<RewardIcon> _reward;
};

/// Names the battle ahead, its enemy, the score to reach and its rewards.
class EventGrowthGoBattlePopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthGoBattlePopup, ZVNPopupContentBase);

 public:
  Observable<> OnGoLive() const { return _onGoLive; }
  Task<> ShowAsync(Ref<GrowthBattleEnemyMaster> enemyMaster, Ref<EventMaster> eventMaster);

 private:
  Ref<RawImage> _enemyImage;
  Ref<Text> _enemyName;
  Ref<Text> _targetScore;
  Ref<EventGrowthGoBattlePopupRewardCell> _reward;
  Ref<GameObject> _emptyMessage;
  Subject<> _onGoLive;
};

/// The board of the running growth run: its blocks, members and hand. Each opening asks the server afresh.
class EventGrowthMapPresenter : public EventSceneBase {
  COMPONENT(EventGrowthMapPresenter, EventSceneBase);
  MARKS(NeedsContext{});

 public:
  using EventSceneBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master);
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<GrowthMapStatus> status);
  Task<> FinishOpenAsync() override;
  const Ref<EventGrowthMapModel>& MapModel() const { return _mapModel; }

  Task<> RenderViewsAsync(Ref<GrowthActionCard> clickedCard, GrowthMoveOutcome outcome,
                          EventGrowthMapView::BlockReached reached);
  Task<> ShowTreasureSelectPopupAsync(Ref<GrowthTreasureCandidate> treasure);

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }

 private:
  using Step = std::pair<std::string, std::function<Task<>()>>;

  Task<> OnCardClickedAsync(Ref<GrowthActionCard> card);
  Task<> DecideAsync(Ref<GrowthActionCard> card);
  /// The move at the server, then the pin's walk, with touches held back.
  Task<std::pair<GrowthMoveOutcome, EventGrowthMapView::BlockReached>> SendAndWalkAsync(Ref<GrowthActionCard> card,
                                                                                        int from);
  Task<> ResetHandsAsync();
  Task<> LoadBackgroundAsync();
  Task<> OnBlockPassedAsync(int index);
  Task<> ShowBattlePopupAsync();
  void QueueMemberStep(const GrowthBlockEffect& effect, int extraValue, const std::string& description);
  void QueueActionCardStep(const GrowthBlockEffect& effect, int extraValue, const std::string& description);
  /// After a failure: the hand is free again, with nothing chosen and nothing left to play.
  void Recover();

  Ref<EventGrowthMapView> _mapView;
  Ref<EventGrowthMapMemberView> _memberView;
  Ref<EventGrowthMapActionCardView> _actionCardView;
  Ref<EventGrowthMapMessageView> _messageView;
  Ref<Transform> _backgroundParent;
  Ref<Toggle> _skipAdvToggle;
  Ref<GameObject> _skipOffDecoration;
  Ref<GameObject> _skipOnDecoration;

  Ref<EventGrowthMapModel> _mapModel;
  Ref<GrowthActionCard> _selectedCard;
  std::deque<Step> _queue;
  AutoCancellationTokenSource _cardAnimation;
  bool _isSkipAdv = false;
};

}  // namespace Game
