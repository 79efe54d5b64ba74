#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/consts/sort_direction.h"

namespace Game {

class SortFilterModelBase;

/// `<SortFilterButtons>`: the two buttons above a list that show its sort key, whether it is filtered, and its
/// direction.
class SortFilterButtonView : public Component {
  COMPONENT(SortFilterButtonView, Component);

 public:
  Observable<> OnClickSortTypeButton() const;
  Observable<> OnClickSortDirectionButton() const;

  void SetButtonTexts(std::string sortName, SortDirection direction, bool isFiltered);
  template <DescribedEnum E>
  void SetButtonTexts(E sortType, SortDirection direction, bool isFiltered) {
    SetButtonTexts(DisplayName(sortType), direction, isFiltered);
  }
  /// The same from a model's present setting.
  void SetButtonTexts(const SortFilterModelBase& model);

 private:
  OptionalRef<Graphic> _filterIcon;
  Ref<Button> _sortTypeButton;
  Ref<Button> _sortDirectionButton;
  Color _filterEnableColor;
  Color _filterDisableColor;
};

}  // namespace Game
