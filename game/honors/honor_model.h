#pragma once

#include "engine/reactive/subject.h"
#include "game/masters/profile/honor_master.h"
#include "game/prelude.h"

namespace Game {

/// The honors being put into the profile's slots. Choosing a slot and an honor, in either order, equips it.
class HonorModel : public RefCounted {
 public:
  /// Starts from the signed-in player's profile.
  HonorModel();

  /// Follows every change of the slots or the selections.
  Observable<> OnUpdate() const { return _onUpdate; }
  /// One for each slot; none where it is empty.
  const Array<Ref<HonorMaster>>& Equipped() const { return _equipped; }
  /// The same with the gaps closed.
  Array<Ref<HonorMaster>> Worn() const;
  bool HasChangeEquip() const { return Worn() != _old; }
  /// The owned honors of the selected type.
  Array<Ref<HonorMaster>> List() const;
  std::optional<int> SelectedEquipIndex() const { return _selectedEquipIndex; }
  const Ref<HonorMaster>& SelectedListHonor() const { return _selectedListHonor; }

  // Selecting what is selected already, or none, clears that selection.
  void SelectEquip(std::optional<int> index);
  void SelectList(const Ref<HonorMaster>& honor);
  void SelectType(HonorType type);
  /// Puts the honor into the selected slot; none empties it.
  void Equip(Ref<HonorMaster> honor);

 private:
  void EquipOrNotify();

  Array<Ref<HonorMaster>> _equipped;
  Array<Ref<HonorMaster>> _list;
  Array<Ref<HonorMaster>> _old;
  HonorType _selectedType = HonorType::Common;
  std::optional<int> _selectedEquipIndex;
  Ref<HonorMaster> _selectedListHonor;
  Subject<> _onUpdate;
};

}  // namespace Game
