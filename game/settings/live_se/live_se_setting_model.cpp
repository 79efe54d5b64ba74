/*
 * Holds the state of one preset edit: the packs on offer, the selected pack, the sound in hand and
 * the sound in each slot. Changes go through reactive properties, which the scene observes, and
 * CurrentPreset stays untouched as the base for comparison.
 */
#include "game/settings/live_se/live_se_setting_model.h"

namespace Game {

Array<LiveSEModel> LiveSEModel::SlotsOf(const LiveSE& preset) {
  Map<LiveSECategory, int> ids = preset.LiveSEIds;
  // Vanished sounds must go before the defaults are added, because only then do their slots count
  // as empty.
  ids.RemoveAll([](const auto& entry) { return !LiveSEMaster::ContainsKey(entry.Value); });
  LiveSE::AddDefaultSEToEmptyLiveSEs(ids);
  // The order follows the enum, so two results can be compared entry by entry, as
  // HasChangeFavoriteSE does.
  return EnumHelper::GetValues<LiveSECategory>()
      .Where([](LiveSECategory slot) { return CanSet(slot); })
      .Select([&](LiveSECategory slot) { return LiveSEModel{slot, LiveSEMaster::Get(ids[slot])}; });
}

Map<LiveSECategory, int> LiveSEModel::ToIds(const Array<LiveSEModel>& slots) {
  Map<LiveSECategory, int> ids;
  for (const auto& [slot, sound] : slots) ids.Add(slot, sound->Id);
  return ids;
}

LiveSESettingModel::LiveSESettingModel(const Set<int>& ownedPackIds, Ref<LiveSE> preset,
                                       const Ref<LiveSEPackSaveData>& saveData)
    : FavoriteSEs(LiveSEModel::SlotsOf(*preset)), CurrentPreset(std::move(preset)) {
  Array<Ref<LiveSEPackModel>> packs;
  for (const auto& row : LiveSEPackMaster::GetList()) {
    const bool isOwned = ownedPackIds.Contains(row->Id);
    const auto sale = row->PurchaseMaster();
    // An owned pack stays listed during its own term even when its sale is over. One that is not
    // owned needs a running sale, so a pack without a sale row is left out.
    if ((isOwned && row->IsValidTerm()) || (sale && sale->IsValidTerm()))
      packs.Add(New<LiveSEPackModel>(row, isOwned, saveData->HasNewLiveSEPack(row->Id)));
  }
  PackListModel = New<LiveSEPackListModel>(packs, saveData);
  SelectListedPack(saveData->SelectedPackId);
}

void LiveSESettingModel::SelectListedPack(int packId) {
  const auto listed = PackListModel->CurrentFilteredData();
  const auto wanted =
      listed.FirstOrDefault([packId](const Ref<LiveSEPackModel>& pack) { return pack->Id() == packId; });
  SelectSEPack(wanted ? wanted : listed.FirstOrDefault());
}

Array<Ref<LiveSEMaster>> LiveSESettingModel::SelectedContents() const {
  return SelectedPack.Value() ? SelectedPack.Value()->Contents() : Array<Ref<LiveSEMaster>>();
}

bool LiveSESettingModel::PlaceSelectedSE(LiveSECategory slot) {
  const Ref<LiveSEMaster> sound = SelectedSE.Value();
  auto slots = FavoriteSEs.Value();
  LiveSEModel& target = slots[slots.FindIndex([slot](const LiveSEModel& entry) { return entry.Slot == slot; })];
  // Whether the sound fits is decided by the sound now in the slot, which is asked about the new
  // one's category.
  if (!sound || !target.Master->CanSet(sound->Category)) return false;
  target.Master = sound;
  FavoriteSEs.SetValue(slots);
  SelectedSE.SetValue(nullptr);
  return true;
}

void LiveSESettingModel::SetRecommendSEs() {
  const auto contents = SelectedContents();
  auto slots = FavoriteSEs.Value();
  for (LiveSEModel& entry : slots) {
    // The first preset sound of exactly the slot's category wins. A slot for which the pack has
    // none keeps its sound.
    const auto recommended = contents.FirstOrDefault([&](const Ref<LiveSEMaster>& sound) {
      return sound->IsPreset && sound->Category == entry.Slot && entry.Master->CanSet(sound->Category);
    });
    if (recommended) entry.Master = recommended;
  }
  FavoriteSEs.SetValue(slots);
  SelectedSE.SetValue(nullptr);
}

}  // namespace Game
