#pragma once

#include "game/events/event_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class DeckPowerView;
class GaugeMilestone;

/// The room kind of the boss chosen last, which the boss select chooses again.
struct RaidBossSelectSaveData : SaveData<RaidBossSelectSaveData> {
  int SelectRoomId = 0;
  RECORD(RaidBossSelectSaveData, SelectRoomId);
};

/// What every banner of one row shares.
struct RaidBossSelectListContext : RefCounted {
  bool IsMulti = false;
  bool IsBossSelect = true;
  /// Boss id to the player's attacks on it today; none outside the boss select.
  std::optional<Map<int, int>> TodayAttackCounts;
  /// The room that every banner of the row has for its art, once the row has measured its banners.
  std::optional<Vector2> ArtSize;
};

/// A boss's banner: its art with its number and its room kind, its HP left on a gauge and in whole percents, and, for
/// the first two attacks of the day, its drop bonus. Banner art differs in size from boss to boss; the row takes its
/// cells' size from the art.
class RaidBossSelectCell : public SelectableListItemViewBase<Ref<RaidBossInfo>, Ref<RaidBossSelectListContext>> {
  COMPONENT(RaidBossSelectCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<RaidBossInfo>& info) override;
  /// Taps on the way to the boss's ranking.
  Observable<> OnShowRanking() const;

  /// Whether the banner art has come and been given its own size. A banner that could not be loaded counts as done,
  /// so that one missing picture holds up neither the row nor the gauge.
  bool IsNativeSize() const { return _isNativeSize; }
  /// The art's own size once it has come, else the room that the cell leaves for it.
  Vector2 BannerSize() const;
  /// The room that the cell leaves for its art.
  Ref<RectTransform> BannerArea() const;

  Ref<RaidBossInfo> Info;

 private:
  Task<> LoadBannerAsync(Ref<RaidBossMaster> boss, bool isFinished, CancellationToken token);
  Task<> SetUpGaugeAsync(Ref<RaidBossInfo> info, CancellationToken token);
  void ShowDropBonus(const RaidBossMaster& boss);
  /// Fits the art into the room that the row has given the cell, never above its own size.
  void FitBanner();

  /// The drop bonus of the day's first attack, and of its second.
  Array<Ref<Sprite>> _dropBonuses;
  Ref<Image> _dropBonusView;
  Ref<Text> _dropBonusMultiplier;
  /// Laid over a banner that is taller than wide.
  Ref<RawImage> _dropStockImage;
  Ref<Text> _roomTypeHeader;
  Ref<Text> _bossNumber;
  Ref<Text> _hpPercentageBeforePoint;
  Ref<GaugeMilestone> _gauge;
  Ref<GameObject> _dimmerOverlay;
  Ref<GraphicEffect> _imageEffect;
  Ref<RawImage> _backgroundImage;
  Ref<Button> _showRankingButton;
  AutoCancellationTokenSource _loadIconCanceller;
  AutoCancellationTokenSource _updateGaugeCanceller;
  bool _isNativeSize = false;
};

/// The row of banners, centred while it fits, and a cursor frame on the chosen boss.
class RaidBossSelectListView : public SelectableHorizontalGridListManager<RaidBossSelectCell, Ref<RaidBossInfo>,
                                                                          Ref<RaidBossSelectListContext>> {
  COMPONENT(RaidBossSelectListView, SelectableHorizontalGridListManager);

 public:
  /// Where a row of `count` cells of one width begins in the viewport: in the middle while it fits, which stops it
  /// scrolling, else at the layout's padding.
  struct RowPlace {
    float LeftPadding = 0;
    bool Scrolls = false;
  };
  static RowPlace PlaceRow(float viewportWidth, float itemWidth, float spacing, int count, float layoutPadding);

  /// Hides the cursor, shows the bosses and then lays the row out again once their banners have come.
  void SetList(Array<Ref<RaidBossInfo>> bosses, float contentPosition = 0) override;
  /// Puts the cursor on the boss's banner, when the row has two or more.
  void Select(const Ref<RaidBossInfo>& boss);

 protected:
  void InitializeView(const Ref<RaidBossSelectCell>& view) override;

 private:
  Task<> UpdateCellSize(CancellationToken token);
  void PlaceCursor();

  OptionalRef<RectTransform> _cellCursor;
  Ref<RaidBossInfo> _selectBoss;
  AutoCancellationTokenSource _measureCanceller;
  /// What the template's cell holds besides its art, and the padding of the layout, known from the first list.
  std::optional<Vector2> _chrome;
  Vector2 _layoutPadding;
};

/// The raid event's bosses that can be fought now, as a row of banners, with the main deck's power against the chosen
/// one. Alone, the fight goes on in the song select with the boss; together, in a room of the boss's kind.
class RaidBossSelectPresenter : public EventSceneBase {
  COMPONENT(RaidBossSelectPresenter, EventSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, bool isMulti);
  /// Tells of a special challenge newly within reach once the screen is up.
  Task<> FinishOpenAsync() override;

  /// Every boss chosen, the first one included.
  Observable<int> OnSelect() const { return _onSelect; }

 private:
  void Choose(const Ref<RaidBossInfo>& boss);
  Task<> JoinAsync();

  Ref<RaidBossSelectListView> _raidBossSelectListView;
  Ref<DeckPowerView> _deckPowerView;
  Ref<GameObject> _deckPowerBossBonus;
  Ref<Button> _joinButton;
  Ref<Button> _createRoomButton;
  Ref<Button> _findRoomButton;
  Ref<Text> _totalDefeatCount;

  bool _isMulti = false;
  Ref<RaidBossInfo> _currentBossInfo;
  Subject<int> _onSelect;
};

}  // namespace Game
