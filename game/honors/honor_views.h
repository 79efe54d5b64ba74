#pragma once

#include "game/honors/honor_model.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class HonorIcon;

/// One of the profile's slots.
class HonorEquipmentButton : public Component {
  COMPONENT(HonorEquipmentButton, Component);

 public:
  Observable<> OnClick() const { return _button->OnClick(); }
  void UpdateView(const Ref<HonorMaster>& honor, bool isSelected);

 private:
  Ref<HonorIcon> _icon;
  Ref<GameObject> _select;
  Ref<Button> _button;
};

/// The row of slots, and the button that empties the selected one.
class HonorEquipmentTab : public Component {
  COMPONENT(HonorEquipmentTab, Component);

 public:
  /// The index of a tapped slot.
  Observable<int> OnSelect() const { return _onSelect; }
  Observable<> OnRemove() const { return _removeButton->OnClick(); }
  void UpdateView(const Array<Ref<HonorMaster>>& honors, std::optional<int> selectedIndex);

 private:
  void Awake() override;

  Ref<Button> _removeButton;
  Array<Ref<HonorEquipmentButton>> _equipButtons;
  Subject<int> _onSelect;
};

/// An owned honor. One that is in a slot cannot be picked.
class HonorListCell : public SelectableListItemViewBase<Ref<HonorMaster>, Ref<HonorModel>> {
  COMPONENT(HonorListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<HonorMaster>& honor) override;

 private:
  Ref<HonorIcon> _icon;
  Ref<Engine::Text> _description;
  Ref<GameObject> _select;
  Ref<GameObject> _equipped;
};

class HonorListScrollView : public SelectableVerticalGridListManager<HonorListCell, Ref<HonorMaster>, Ref<HonorModel>> {
  COMPONENT(HonorListScrollView, SelectableVerticalGridListManager);
};

}  // namespace Game
