#include "game/masters/profile/login_bonus_master.h"

namespace Game {

Array<Ref<LoginBonusItemMaster>> LoginBonusMaster::GetItems(int eventId) const {
  auto days = LoginBonusItemMaster::Where([&](const auto& day) { return day->LoginBonusPrimaryKey == Id; });
  if (eventId >= 1) {
    for (const auto& replacement : EventLoginBonusItemMaster::Where(
             [&](const auto& day) { return day->LoginBonusPrimaryKey == Id && day->EventId == eventId; })) {
      days.RemoveAll([&](const auto& day) { return day->Sequence == replacement->Sequence; });
      days.Add(replacement->ToLoginBonusItemMaster());
    }
  }
  return days.OrderBy([](const auto& day) { return day->Sequence; });
}

Array<int> LoginBonusItemMaster::GetPositions() const {
  if (Positions.Count() == 2) return Positions;
  return LoginBonusPositionTemplateMaster::Get({LoginBonus()->PositionId, Sequence})->Positions;
}

Ref<LoginBonusItemMaster> EventLoginBonusItemMaster::ToLoginBonusItemMaster() const {
  const auto day = New<LoginBonusItemMaster>();
  day->LoginBonusPrimaryKey = LoginBonusPrimaryKey;
  day->Sequence = Sequence;
  day->RewardsPrimaryKey = RewardsPrimaryKey;
  day->Positions = Array<int>::Empty();
  return day;
}

}  // namespace Game
