/*
 * Edits a working copy of the profile's honors. Once both a slot and an honor are selected, the
 * honor goes into the slot and both selections are cleared; until then a selection only notifies
 * the observers. Nothing here writes to the profile.
 */
#include "game/honors/honor_model.h"

#include "game/app/player_profile.h"
#include "game/masters/common/common_value_master.h"

namespace Game {

HonorModel::HonorModel() {
  const Array<int>& wornIds = Player::Profile().Get()->Honors;
  for (int slot = 0; slot < GetValue(CommonValueType::HonorMaxCount); ++slot) {
    // With 3 slots and 2 ids the third slot is empty; ids beyond the last slot are left out.
    _equipped.Add(slot < wornIds.Count() ? HonorMaster::GetOrDefault(wornIds[slot]) : nullptr);
  }
  for (const int id : Player::Profile().Honors()) _list.Add(HonorMaster::Get(id));
  _old = Worn();
}

Array<Ref<HonorMaster>> HonorModel::Worn() const {
  return _equipped.Where([](const auto& honor) { return honor != nullptr; });
}

Array<Ref<HonorMaster>> HonorModel::List() const {
  return _list.Where([this](const auto& honor) { return honor->Type == _selectedType; });
}

void HonorModel::SelectEquip(std::optional<int> index) {
  _selectedEquipIndex = index == _selectedEquipIndex ? std::nullopt : index;
  EquipOrNotify();
}

void HonorModel::SelectList(const Ref<HonorMaster>& honor) {
  _selectedListHonor = honor == _selectedListHonor ? nullptr : honor;
  EquipOrNotify();
}

void HonorModel::SelectType(HonorType type) {
  // Only the honor is deselected; a selected slot can still take one of the new type.
  _selectedListHonor = nullptr;
  _selectedType = type;
  _onUpdate.OnNext();
}

// Taken by value, since EquipOrNotify passes `_selectedListHonor`, which is cleared below.
void HonorModel::Equip(Ref<HonorMaster> honor) {
  if (!_selectedEquipIndex) return;
  _equipped[*_selectedEquipIndex] = honor;
  _selectedEquipIndex.reset();
  _selectedListHonor = nullptr;
  _onUpdate.OnNext();
}

void HonorModel::EquipOrNotify() {
  if (_selectedEquipIndex && _selectedListHonor) return Equip(_selectedListHonor);
  _onUpdate.OnNext();
}

}  // namespace Game
