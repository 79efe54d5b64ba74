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
  /// The boss that the cursor marks.
  int SelectedBossId = 0;
};

/// A boss's banner: its art, its number, its HP left on a gauge and in whole percents, its room kind and, for the first
/// two attacks of the day, its drop bonus.
class RaidBossSelectCell : public SelectableListItemViewBase<Ref<RaidBossInfo>, Ref<RaidBossSelectListContext>> {
  COMPONENT(RaidBossSelectCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<RaidBossInfo>& info) override;
  /// Taps on the way to the boss's ranking.
  Observable<> OnShowRanking() const;

  Ref<RaidBossInfo> Info;

 private:
  Ref<Text> _roomTypeHeader;
  Ref<Text> _bossNumber;
  Ref<Text> _hpPercentageBeforePoint;
  Ref<GaugeMilestone> _gauge;
  Ref<GameObject> _dimmerOverlay;
  Ref<RawImage> _backgroundImage;
  Ref<Text> _dropBonusView;
  Ref<GameObject> _cursor;
  Ref<Button> _showRankingButton;
  AutoCancellationTokenSource _loadIconCanceller;
};

class RaidBossSelectListView : public SelectableHorizontalGridListManager<RaidBossSelectCell, Ref<RaidBossInfo>,
                                                                          Ref<RaidBossSelectListContext>> {
  COMPONENT(RaidBossSelectListView, SelectableHorizontalGridListManager);

 public:
  /// Puts the cursor on the boss.
  void Select(const Ref<RaidBossInfo>& boss);

 protected:
  void InitializeView(const Ref<RaidBossSelectCell>& view) override;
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
  Ref<GameObject> _noBoss;

  bool _isMulti = false;
  Ref<RaidBossInfo> _currentBossInfo;
  Subject<int> _onSelect;
};

}  // namespace Game
