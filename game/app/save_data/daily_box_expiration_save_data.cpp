/*
 * Decides when the end of a daily box calls for a warning and remembers the last day warned of.
 * DueAlertDay only asks, so the day it gives has to be passed to MarkAsRead, or the same warning
 * stays due.
 */
#include "game/app/save_data/daily_box_expiration_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/date_time_helper.h"
#include "pumice/extensions/list_extensions.h"

namespace Game {

DEFINE_RECORD_AS(DailyBoxExpirationSaveData, "DailyBoxExpirationSaveData");

std::optional<int> DailyBoxExpirationSaveData::DueAlertDay(int purchaseItemId, DateTime expireAt) const {
  // 2.3 days left count as 3, and an end that has passed counts as 0.
  const int leftDay = static_cast<int>(std::ceil(std::max((expireAt - DateTimeHelper::Now()).TotalDays(), 0.0)));
  // A box without an entry counts as warned at 6, which makes 5 the first day that is due.
  const int warnedDay = ExpirationIds.GetValueOrDefault(purchaseItemId, DailyBoxFirstAlertLeftDay + 1);
  return leftDay < warnedDay ? std::optional(leftDay) : std::nullopt;
}

void DailyBoxExpirationSaveData::MarkAsRead(int purchaseItemId, int leftDay) {
  ExpirationIds.Set(purchaseItemId, leftDay);
  SaveOrLater();
}

void DailyBoxExpirationSaveData::RemoveOld(int purchaseItemId) {
  ExpirationIds.Remove(purchaseItemId);
  Save();
}

void DailyBoxExpirationSaveData::OnBeforeSerialize() {
  // The map is saved as two arrays, in which the same position belongs to the same box.
  _ids = ExpirationIds.Keys();
  _alertedDays = ExpirationIds.Values();
}

void DailyBoxExpirationSaveData::OnAfterDeserialize() {
  ZipExecute(_ids, _alertedDays, [this](int id, int day) { ExpirationIds.Set(id, day); });
}

}  // namespace Game
