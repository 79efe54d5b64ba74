#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/master.h"
#include "shared/enums/card_enums.h"
#include "shared/enums/user_enums.h"

namespace Game {

/// One voice line of a card that guides the player on the home screen.
struct NavigationCardVoiceMaster : MasterBase<int, NavigationCardVoiceMaster> {
  int Id = 0;
  MASTER_REFERENCE(CardMaster, Card);
  NavigationCardVoiceCategory Categories{};
  int Value1 = 0;  ///< Time: the window's start as HHMM. Weekday: 0 for Sunday to 6.
  int Value2 = 0;  ///< Time: the window's end, possibly after midnight.
  DateTime StartDate;
  DateTime EndDate;
  MASTER(NavigationCardVoiceMaster, (Id), Id, CardPrimaryKey, Categories, Value1, Value2, StartDate, EndDate);

  std::string CueName() const;

  using MasterBase::GetList;
  static Array<Ref<NavigationCardVoiceMaster>> GetList(const Ref<Shared::Card>& card);
};

/// A navigation card's own wording of one local notification.
struct NavigationCardNotifyMaster : MasterBase<int, NavigationCardNotifyMaster> {
  int Id = 0;
  MASTER_REFERENCE(CardMaster, Card);
  PushNotificationType Categories{};
  NullableString Text;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(NavigationCardNotifyMaster, (Id), Id, CardPrimaryKey, Categories, Text, StartDate, EndDate);
};

}  // namespace Game
