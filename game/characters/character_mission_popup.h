#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/mission_service.h"

namespace Game {

class RewardIcon;
class UsingNumberGauge;

/// A mission of a character and how far it has come.
struct CharacterMissionRow {
  Ref<CharacterMissionMaster> Master;
  Ref<Shared::CharacterMissionStatus> Status;

  /// Its goal is reached and its reward not received.
  bool IsClaimable() const;
};

/// One mission: its title, its gauge, its dig rank reward, and a button to receive it or to see what it asks.
class CharacterMissionCell : public Component {
  COMPONENT(CharacterMissionCell, Component);

 public:
  void UpdateData(const CharacterMissionRow& row);
  Observable<> OnReceive() const;
  Observable<> OnDetail() const;

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _description;
  Ref<UsingNumberGauge> _gauge;
  Ref<Button> _button;
  Ref<Button> _receiveButton;
};

/// A character's unfinished missions, those whose reward waits first. Each claim tells how far her dig rank rose.
class CharacterMissionPopup : public ZVNPopupContentBase {
  COMPONENT(CharacterMissionPopup, ZVNPopupContentBase);

 public:
  /// Ends once the popup is open and filled.
  Task<> ShowAsync(int characterId);
  /// The missions that are not finished, those whose reward waits first, in the answer's order otherwise.
  static Task<Array<CharacterMissionRow>> GetData(int characterId);
  /// How many of her missions wait for their reward, as the server counts.
  static Task<int> WaitingRewardCountAsync(int characterId);
  /// Opens it and ends once it has closed again, when the opener refreshes what a claim changed.
  static Task<> ShowUntilClosedAsync(int characterId);

 private:
  void Show(const Array<CharacterMissionRow>& rows);
  Task<> RefreshAsync();
  Task<> ClaimAllAsync();
  Task<> ClaimAsync(Ref<CharacterMissionMaster> mission);

  Ref<CharacterMissionCell> _cellBase;
  Ref<RectTransform> _missionCellListView;
  Ref<GameObject> _emptyView;
  Ref<Button> _allReceiveButton;
  Array<Ref<CharacterMissionCell>> _cells;
  int _characterId = 0;
};

/// After a claim: her dig rank before and after.
class DigRankRewardPopup : public ZVNPopupContentBase {
  COMPONENT(DigRankRewardPopup, ZVNPopupContentBase);

 public:
  /// Shown whatever the increase, also when it is 0.
  Task<> ShowAsync(int characterId, int increase);

 private:
  Ref<RawImage> _characterIcon;
  Ref<Text> _characterText;
  Ref<Text> _rewardText;
};

}  // namespace Game
