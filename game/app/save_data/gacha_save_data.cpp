/*
 * Decides which gachas are on offer and which of them the player has yet to see. The new marks,
 * the home screen's list and the clean-up after loading all start from GetValidGachaMasters, so
 * they agree on what is on offer. It takes each end date from the static override map first and
 * from the master otherwise. That map is not among the recorded members, so it must be given again
 * in each run.
 */
#include "game/app/save_data/gacha_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

DEFINE_RECORD_AS(GachaSaveData, "GachaSaveData");

DateTime GachaSaveData::GetEndDate(const Ref<GachaMaster>& master) {
  return _overrideEndDate.GetValueOrDefault(master->Id, master->EndDate);
}

std::string GachaSaveData::GetEndDateString(const Ref<GachaMaster>& master) {
  const DateTime end = GetEndDate(master);
  if (!DateTimeHelper::NeedsRemainString(end)) return GameText::NoTimeLimit;
  return GameText::EndAt.Format(end.ToString("MM/dd HH:mm"));
}

Array<Ref<GachaMaster>> GachaSaveData::GetValidGachaMasters(Map<int, DateTime> overrideEndDate) {
  // Stored before the filter below, which reads it through GetEndDate. An absent map keeps the
  // earlier overrides.
  if (!overrideEndDate.IsAbsent()) UpdateEndDate(std::move(overrideEndDate));

  const DateTime now = DateTimeHelper::Now();
  return GachaMaster::Where([&](const auto& gacha) {
    // An equality, so ordinary gachas are hidden during the tutorial and the tutorial's own are
    // hidden outside it.
    return Period{gacha->StartDate, GetEndDate(gacha)}.Contains(now) &&
           gacha->IsTutorial() == TutorialManager::IsBeginnerTutorial();
  });
}

bool GachaSaveData::HasNewGacha() const {
  return GetValidGachaMasters().Any([&](const auto& gacha) { return !CheckedGachaIDs.Contains(gacha->Id); });
}

Array<Ref<GachaMaster>> GachaSaveData::GetNeedLoginPerformanceGachaList() const {
  return GetValidGachaMasters()
      .Where([&](const auto& gacha) { return gacha->ShowHomeAnimation && !CheckedLoginGachaIDs.Contains(gacha->Id); })
      .OrderBy([](const auto& gacha) { return gacha->AscendingSortId; });
}

void GachaSaveData::UpdateFirstGachaId(int newGachaId) {
  LastCheckGachaId = newGachaId;
  Save();
}

void GachaSaveData::CheckGachaType(GachaType newGachaType) {
  CheckedGachaTypes.Add(newGachaType);
  SaveOrLater();
}

void GachaSaveData::OnAfterDeserialize() {
  const auto onOffer = GetValidGachaMasters().Select([](const auto& gacha) { return gacha->Id; });
  // With 3 and 5 on offer and 2 and 3 checked, only 3 stays checked.
  CheckedGachaIDs = onOffer.Intersect(CheckedGachaIDs.Items()).ToSet();
  CheckedLoginGachaIDs = onOffer.Intersect(CheckedLoginGachaIDs.Items()).ToSet();
}

bool GachaMaster::IsNew() const { return !GachaSaveData::Load()->CheckedGachaIDs.Contains(Id); }

}  // namespace Game
