/*
 * Draws the profile's slots and the cells of the honor list from state that is handed in or read
 * from the model. The slot row reports taps as slot indices and leaves it to its subscriber to
 * change anything.
 */
#include "game/honors/honor_views.h"

#include "game/ui/card/honor_icon.h"

namespace Game {

REGISTER(HonorEquipmentButton, _icon, _select, _button);
REGISTER(HonorEquipmentTab, _removeButton, _equipButtons);
REGISTER(HonorListCell, _icon, _description, _select, _equipped);
REGISTER(HonorListScrollView);

void HonorEquipmentButton::UpdateView(const Ref<HonorMaster>& honor, bool isSelected) {
  _icon->Setup(honor);
  _select->SetActive(isSelected);
}

void HonorEquipmentTab::Awake() {
  for (int slot = 0; slot < _equipButtons.Count(); ++slot) {
    _equipButtons[slot]->OnClick().Subscribe(this, [this, slot] { _onSelect.OnNext(slot); });
  }
}

void HonorEquipmentTab::UpdateView(const Array<Ref<HonorMaster>>& honors, std::optional<int> selectedIndex) {
  // Slots past the end of the array count as empty: with two honors and three slots, slot 2 gets
  // null.
  const auto honorIn = [&](int slot) { return slot < honors.Count() ? honors[slot] : nullptr; };
  _removeButton->SetInteractable(selectedIndex && honorIn(*selectedIndex));
  for (int slot = 0; slot < _equipButtons.Count(); ++slot) {
    // An empty selectedIndex equals no slot, so without a selection no slot is marked.
    _equipButtons[slot]->UpdateView(honorIn(slot), slot == selectedIndex);
  }
}

void HonorListCell::UpdateData(const Ref<HonorMaster>& honor) {
  const bool isEquipped = Context()->Equipped().Contains(honor);
  _icon->Setup(honor);
  _description->SetText(honor->Description);
  _select->SetActive(Context()->SelectedListHonor() == honor);
  _equipped->SetActive(isEquipped);
  _button->SetInteractable(!isEquipped);
}

}  // namespace Game
