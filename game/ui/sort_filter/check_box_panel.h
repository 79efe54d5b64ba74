#pragma once

#include "engine/core/set.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/ui/sort_filter/filter_types.h"

namespace Engine {
class ToggleGroup;
}  // namespace Engine

namespace Game {

ENUM(CheckBoxSelectionMode, int, None, One, Multi);

/// One choice of a `CheckBoxPanel`: a box with a text, or with a picture in its place.
class CheckBox : public Component {
  COMPONENT(CheckBox, Component);

 public:
  const Ref<Toggle>& GetToggle() const { return _toggle; }
  void SetText(std::string text);
  /// Only a normal unit has a logo; any other keeps its text.
  void ShowUnitLogo(const std::string& unitName);
  void ShowAttribute(const std::string& attributeName);
  void ShowRarity(const std::string& rarityId);
  /// Follows the name of the player's list of favourite songs.
  void ShowFavoriteDeck(int deckId);
  void SetAsRadioButton(const Ref<ToggleGroup>& group);

 private:
  Ref<Text> _text;
  Ref<Toggle> _toggle;
  Ref<UnitLogo> _unitLogo;
  Ref<AttributeIcon> _attributeIcon;
  Ref<RarityStarIcon> _rarityStarIcon;
  Ref<GameObject> _checkLook;
  Ref<GameObject> _radioLook;
};

/// `<CheckBoxPanel>`: one filter group as a titled block of boxes. Its "all" box and the others exclude each other, and
/// with an "all" box the last tick cannot be removed.
class CheckBoxPanel : public Component {
  COMPONENT(CheckBoxPanel, Component);

 public:
  /// Once. With `hasAll`, the first label is the "all" entry's.
  virtual void Show(FilterType type, const Array<std::string>& labels, bool hasAll, bool disableInteraction = false);
  void SetValue(const Set<int>& positions);
  Set<int> GetOnValues() const;
  /// After the ticks have been made consistent. Radio buttons report once for each choice.
  Observable<> OnValueChanged() const { return _onValueChanged; }

 private:
  void HandleChange(int position, bool isOn);

  Ref<CheckBox> _checkBoxBase;
  Ref<GameObject> _checkBoxArea;
  Ref<Text> _headerText;
  OptionalRef<Text> _alphabetsText;
  Ref<ToggleGroup> _toggleGroup;

  Array<Ref<Toggle>> _checkBoxList;
  CheckBoxSelectionMode _selectionMode = CheckBoxSelectionMode::Multi;
  bool _hasAll = false;
  Subject<> _onValueChanged;
};

}  // namespace Game
