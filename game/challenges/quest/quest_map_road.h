#pragma once

#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Engine {
class PlayableDirector;
}  // namespace Engine

namespace Game {

class LoopText;
class QuestMapModel;
class RewardIcon;
class SDCharacter;
struct QuestBlockData;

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

}  // namespace Game
