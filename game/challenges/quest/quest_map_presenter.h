#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/reusable_list.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/navigation/slide_open_carousel.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/objects/inventory.h"

namespace Engine {
class PlayableDirector;
}  // namespace Engine

namespace Game {

class RewardIcon;
class LoopText;
class QuestMapBackgroundObject;
class QuestMapMissionPanel;
class QuestMapModel;
class SDCharacter;
struct QuestBlockData;
struct QuestMapData;

/// One block of the road: its state, its reward, its name while it is chosen, and the road on to the next.
class QuestMapBlock : public SelectableListItemViewBase<Ref<QuestBlockData>, Ref<QuestMapModel>> {
  COMPONENT(QuestMapBlock, SelectableListItemViewBase);

 public:
  /// A name longer than this runs along its area instead.
  static constexpr int PlainNameLength = 12;

  void UpdateData(const Ref<QuestBlockData>& data) override;
  /// A tap on the reward is a tap on the block.
  Observable<> OnSelected() const override;
  /// The first of the loop rewards once cleared, else the first of the first-clear ones; none hides the icon.
  void SetRewardIcon(bool isCleared);
  /// After a clear: the reward leaps from the block, and the icon turns to what a play brings from now on.
  Task<> PlayRewardAnimationAsync();
  bool IsSelected() const;
  bool IsLast() const;

 private:
  void Awake() override;

  Ref<QuestBlockData> _data;
  Vector3 _iconPanelDefaultPosition;

  Ref<RectTransform> _iconPanelRect;
  Ref<RewardIcon> _rewardIcon;
  Ref<GameObject> _lockIcon;
  Ref<GameObject> _clearedIcon;
  Ref<Graphic> _blockImage;
  /// By `QuestBlockUnlockStatus`.
  Array<Color> _blockColors;
  Ref<Text> _orderText;
  Ref<PlayableDirector> _rewardAnimation;
  Ref<PlayableDirector> _showStockAnimation;
  Ref<GameObject> _road;
  Ref<LoopText> _loopBlockName;
  Ref<Text> _normalBlockName;
  Ref<GameObject> _blockNameArea;
  Ref<CanvasGroup> _blockNameCanvas;
};

/// The road of a map's blocks, over which a small figure of a favourite card walks from block to block, with a marker
/// at the chosen block. It tells the block under the middle of its view as the road scrolls.
class QuestMapBlockListView
    : public SelectableHorizontalGridListManager<QuestMapBlock, Ref<QuestBlockData>, Ref<QuestMapModel>> {
  COMPONENT(QuestMapBlockListView, SelectableHorizontalGridListManager);

 public:
  /// Where the figure stands, above the bottom of the road (her picture leaves room below her feet), and the marker's
  /// middle, on the stone.
  static constexpr float DefaultCharacterYaxis = 92;
  static constexpr float InfoButtonY = 147;
  /// She stands on the left of the stone, clear of the reward over its right.
  static constexpr float CharacterXOffset = -64;
  /// Her head stays inside the road's area at the top of a jump.
  static constexpr float JumpHeight = 60;
  /// A figure that comes from off the view drops in from this far above its block.
  static constexpr float DropHeight = 120;

  /// The seconds of a walk of `jumps` blocks: longer with more of them, never past half a second.
  static float WalkSeconds(int jumps) { return 0.5f - 1.0f / static_cast<float>(jumps + 2); }
  /// The block under the middle of a view `viewWidth` wide, with fractions between two; 0 when the first is centred.
  static float BlockUnderCentre(float viewWidth, float contentPosition, float leftPadding, float itemWidth,
                                float spacing) {
    return (viewWidth / 2 - contentPosition - leftPadding - itemWidth / 2) / (itemWidth + spacing);
  }

  Task<> InitializeAsync(Ref<QuestMapModel> context);
  void SetList(Array<Ref<QuestBlockData>> blocks, float contentPosition = 0) override;
  /// Brings the block to the middle of the view.
  void ScrollTo(int index, float duration);
  /// The figure's cheer after a live, with the chosen block's reward animation.
  Task<> PlayRewardAnimationAsync();
  /// The figure walks to the block that a clear opened, which becomes the choice.
  Task<> PlayProceedAsync(int index);
  Observable<float> OnScrollView() const { return _onScrollView; }
  /// Whether the figure stands within the part of the road on screen.
  bool IsVisibleCharacter() const;
  /// Whether a walk or the cheer is placing the figure.
  bool IsMoving() const { return _moving > 0; }

 private:
  void OnScroll(Vector2 value) override;
  void LateUpdate() override;
  /// Room before the first block and after the last, so that either can stand in the middle of the view.
  void PadRoad();
  float ItemX(int index) const;
  Task<> SetCursorAsync(int index, bool isInitial, float duration);
  void RedrawItems();

  Ref<SDCharacter> _mapCharacter;
  Ref<CanvasGroup> _mapCharacterShadow;
  Ref<RectTransform> _mapCharacterRect;
  Ref<RectTransform> _infoRect;

  int _lastIndex = 0;
  int _moving = 0;
  AutoCancellationTokenSource _animationCanceller;
  Subject<float> _onScrollView;
};

/// A tour on offer: its banner, the time it has left unless it stays for good, and whether a block waits on it.
class QuestMapCarouselCell : public CarouselCell<Ref<QuestMapData>> {
  COMPONENT(QuestMapCarouselCell, CarouselCell);

 public:
  void UpdateContent(const Ref<QuestMapData>& data) override;

 private:
  Ref<RawImage> _banner;
  Ref<Text> _remainText;
  Ref<GameObject> _remainPanel;
  Ref<GameObject> _newPanel;
  AutoCancellationTokenSource _canceller;
};

/// The tours on offer, in a column that slides open over the map and closed again to the chosen tour's banner.
class QuestMapCarousel : public SlideOpenCarousel<Ref<QuestMapData>> {
  COMPONENT(QuestMapCarousel, SlideOpenCarousel);
};

/// A map of quest blocks to play one after another: the maps on offer, the road of blocks that a small figure walks,
/// the chosen block's song and condition, today's rewarded plays and the way to play.
class QuestMapPresenter : public StandardSceneBase {
  COMPONENT(QuestMapPresenter, StandardSceneBase);

 public:
  MARKS(BGM{"bgm_0001"}, NeedsContext{});

  static constexpr int QuestExchangeTicketStockId = 9962;

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<QuestMapModel> model);
  Task<> FinishOpenAsync() override;

 private:
  /// A new shape of the screen moves the blocks: the figure goes back onto hers once she is not walking.
  void OnRectChanged() override { _needsPlacing = true; }
  void LateUpdate() override;

  Task<> LoadMapAsync();
  /// The pictures that the panel shows for the map's blocks, so that neither the walk nor a tap waits for one.
  Task<> LoadBlockPicturesAsync();
  void UpdateView();
  void UpdateMissionPanel();
  bool CanRecovery() const;
  Task<> OnPushDecideButton();
  /// Whether the player spends the map's stock for one more play; and the stock's name.
  Task<std::pair<bool, std::string>> ConfirmRecoveryPlayCountAsync(Ref<QuestMapMaster> map);
  /// Back from a live: the block's rewards, what of them the server converted, and the walk on.
  Task<> PresentClearAsync(Ref<Inventory> gains);
  /// While the week's tickets are held, their rewards are offered.
  Task<> OfferExchangeAsync();
  Task<> ChangeMapsAsync();

  Ref<QuestMapCarousel> _carousel;
  Ref<QuestMapBlockListView> _view;
  Ref<RectTransform> _mapTransform;
  Ref<QuestMapMissionPanel> _missionPanel;
  Ref<Text> _playableCountText;
  Ref<Button> _startButton;
  Ref<Button> _musicSelectButton;
  Ref<Text> _startLockText;
  Ref<RawImage> _recoveryStockIcon;
  Ref<Text> _recoveryStockValueText;

  Ref<QuestMapModel> _model;
  /// The scenery of the map on screen, while one is loaded.
  Ref<QuestMapBackgroundObject> _background;
  /// The start button, or on a map that resets the song pick.
  Ref<Button> _decideButton;
  Array<int> _pendingMaps;
  bool _isChangingMap = false;
  bool _needsPlacing = false;
  /// Held while the map is on screen, so that the texture cache keeps them.
  Array<Ref<Texture>> _blockPictures;
};

}  // namespace Game
