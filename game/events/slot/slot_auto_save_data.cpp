/*
 * Keeps the auto run and the bonus time on the device and answers questions about them. The run's
 * amounts are worked out from the event master and the wallet at each call. For the bonus time,
 * SaveExtensionOffered sets a flag that CanOfferExtension reads and that SetBonusTime clears when
 * the end changes.
 */
#include "game/events/slot/slot_auto_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/app/player_wallet.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "shared/services/event_slot_service.h"

namespace Game {

DEFINE_RECORD_AS(SlotAutoSaveData, "SlotAutoSaveData");

Ref<EventMaster> SlotAutoSaveData::EventMaster() const { return Game::EventMaster::Get(EventId); }

// The medals held now, not those held when the run started.
int SlotAutoSaveData::StockAmount() const { return Player::Wallet().GetStockNum(EventMaster()->StockId); }

int SlotAutoSaveData::UseAmount() const { return EventMaster()->StockAmountPerUse * Multiplier; }

Array<Ref<SlotRewardMaster>> SlotAutoSaveData::RewardMasters() const {
  return RewardIds.Select([](int id) { return SlotRewardMaster::Get(id); });
}

// The event id, the multiplier and the bonus time stay as they are.
void SlotAutoSaveData::ResetRun() {
  RewardIds.Clear();
  ChanceCount = 0;
  StartStockAmount = 0;
  Save();
}

bool SlotAutoSaveData::IsBonusTime() const { return BonusTimeEndDate() > DateTimeHelper::Now(); }

void SlotAutoSaveData::SetBonusTime(const Ref<SlotBonusTime>& bonusTime) {
  // Compared before the end is overwritten; a new end may be offered an extension again, the same
  // end may not.
  if (bonusTime->EndDate != BonusTimeEndDate()) _isCheckedBonusTimeExtendable = false;
  _bonusTimeEndDateTicks = bonusTime->EndDate.Ticks();
  BonusTimeExtendCount = bonusTime->ExtendCount;
  Save();
}

bool SlotAutoSaveData::CanOfferExtension(const Ref<Game::EventMaster>& event) const {
  if (!event->IsOpeningTerm() || IsBonusTime() || _isCheckedBonusTimeExtendable || _isShowingBonusTimeExtendablePopup) {
    return false;
  }
  const int seconds = GetValue(CommonValueType::EventSlotExtendableBonusTimeSeconds);
  // With an end at 12:00:00 and a window of 600 seconds, the offer can be made from 12:00:00 until
  // just before 12:10:00.
  return DateTimeHelper::Now() < BonusTimeEndDate().AddSeconds(seconds);
}

void SlotAutoSaveData::SaveExtensionOffered() {
  _isCheckedBonusTimeExtendable = true;
  Save();
}

bool SlotAutoSaveData::IsSkipBonusTimeStartNoticeTips(const Ref<Game::EventMaster>& event) {
  // The event of the choice is kept with it: the run's `EventId` is set by auto play alone.
  if (_skipBonusTimeNoticeTipsEventId != event->Id || DateTime(_skipBonusTimeNoticeTipsTicks) < event->StartDate) {
    // Resetting also stamps the present time and this event, so a later call during the event
    // finds a valid choice.
    SaveSkipBonusTimeStartNoticeTips(false, event->Id);
  }
  return _isSkipBonusTimeNoticeTips;
}

void SlotAutoSaveData::SaveSkipBonusTimeStartNoticeTips(bool isSkip, int eventId) {
  _isSkipBonusTimeNoticeTips = isSkip;
  _skipBonusTimeNoticeTipsTicks = DateTimeHelper::Now().Ticks();
  _skipBonusTimeNoticeTipsEventId = eventId;
  Save();
}

}  // namespace Game
