#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "shared/enums/user_enums.h"

namespace Game {

/// One calendar of login rewards.
struct LoginBonusMaster : MasterBase<int, LoginBonusMaster>, ITermMaster<LoginBonusMaster> {
  int Id = 0;
  LoginBonusType Type{};
  NullableString Title;
  int Order = 0;
  bool Loop = false;
  DateTime StartDate;
  DateTime EndDate;
  int PositionId = 0;  ///< The template that places its days.
  int SubscriptionId = 0;
  NullableString BackgroundImage;  ///< Under "ondemand/loginBonus/"; empty for the picture named after the id.
  NullableString ForegroundImage;
  Array<int> DatePositions;  ///< Where the period is written; empty for nowhere.
  int LimitDays = 0;
  int ComebackDays = 0;
  MASTER(LoginBonusMaster, (Id), Id, Type, Title, Order, Loop, StartDate, EndDate, PositionId, SubscriptionId,
         BackgroundImage, ForegroundImage, DatePositions, LimitDays, ComebackDays);

  bool IsCampaign() const { return Type == LoginBonusType::Campaign || Type >= LoginBonusType::EventBingo; }
  /// The open event whose days replace the bonus's own, or 0. Of several, the last counts.
  int GetEventId(std::optional<DateTime> now = std::nullopt) const;
  /// The days in order. An event replaces the days that it defines; 0 asks for no event.
  Array<Ref<LoginBonusItemMaster>> GetItems(int eventId) const;
};

/// One day of a login bonus.
struct LoginBonusItemMaster : MasterBase<std::tuple<int, int>, LoginBonusItemMaster> {
  MASTER_REFERENCE(LoginBonusMaster, LoginBonus);
  int Sequence = 0;
  MASTER_REFERENCES(RewardMaster, Rewards);
  Array<int> Positions;
  MASTER(LoginBonusItemMaster, (LoginBonusPrimaryKey, Sequence), LoginBonusPrimaryKey, Sequence, RewardsPrimaryKey,
         Positions);

  /// The day's own place on the screen, else the template's.
  Array<int> GetPositions() const;
};

/// The place of one day in a layout of days.
struct LoginBonusPositionTemplateMaster : MasterBase<std::tuple<int, int>, LoginBonusPositionTemplateMaster> {
  int Id = 0;
  int Sequence = 0;
  Array<int> Positions;
  MASTER(LoginBonusPositionTemplateMaster, (Id, Sequence), Id, Sequence, Positions);
};

/// A day of a login bonus that differs during one event.
struct EventLoginBonusItemMaster : MasterBase<std::tuple<int, int, int>, EventLoginBonusItemMaster> {
  MASTER_REFERENCE(LoginBonusMaster, LoginBonus);
  int EventId = 0;
  int Sequence = 0;
  MASTER_REFERENCES(RewardMaster, Rewards);
  MASTER(EventLoginBonusItemMaster, (LoginBonusPrimaryKey, EventId, Sequence), LoginBonusPrimaryKey, EventId, Sequence,
         RewardsPrimaryKey);

  Ref<LoginBonusItemMaster> ToLoginBonusItemMaster() const;
};

}  // namespace Game
