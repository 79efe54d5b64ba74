#pragma once

#include "game/challenges/quest/quest_map_road.h"
#include "game/challenges/quest/quest_map_tours.h"
#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class LiveResultPresenterBase;
class RewardIcon;
class QuestMapBackgroundObject;
class QuestMapMissionPanel;
class QuestMapModel;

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
  Task<> PresentClearAsync(Ref<LiveResultPresenterBase> results);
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
