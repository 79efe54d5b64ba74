#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/ui/sort_filter/filter_types.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/enums/card_enums.h"

namespace Game {

class CheckBoxPanel;
class SortFilterModelBase;
class SortFilterSetting;

/// One sort key on the panel.
class SortFilterRadioButton : public Component {
  COMPONENT(SortFilterRadioButton, Component);

 public:
  const Ref<Toggle>& GetToggle() const { return _toggle; }
  /// Shows the icon of that name, if there is one.
  void ShowParameterIcon(const std::string& parameterName);

 private:
  Ref<Toggle> _toggle;
  Array<Ref<GameObject>> _parameterIcons;
};

/// The panel on which the player sorts and filters a list. Every touch publishes a setting; there is no cancelling.
/// Its layout is `<SortFilterView>`, with a component that derives from `SortFilterViewBase`.
class SortFilterView : public Component {
  COMPONENT(SortFilterView, Component);

 public:
  /// Builds the controls; once. It changes nothing in the model.
  void Show(const Ref<SortFilterModelBase>& model);
  /// `Show`, and from then on the model takes every change and the reset button resets it.
  void Edit(const Ref<SortFilterModelBase>& model);
  /// Publishes nothing.
  void SetValue(const Ref<SortFilterSetting>& setting);

  Observable<Ref<SortFilterSetting>> OnUpdateSetting() const;
  Observable<> OnClickDefaultButton() const;

 protected:
  virtual Array<FilterType> FilterTypes() const = 0;
  virtual int SortTypeCount() const = 0;
  virtual bool SortsByCardParameter() const = 0;

 private:
  void CreateSortButtons();
  void CreateFilterButtons();
  void Publish();

  Ref<Button> _defaultButton;
  OptionalRef<GameObject> _filterArea;
  /// Its parent is shown with it.
  OptionalRef<GameObject> _sortButtonArea;
  Ref<Toggle> _isAscendingToggle;
  Ref<SortFilterRadioButton> _radioButtonBase;
  Ref<CheckBoxPanel> _checkBoxPanelBase;

  Ref<SortFilterModelBase> _model;
  Array<Ref<Toggle>> _sortToggleList;
  Array<Ref<CheckBoxPanel>> _filterPanelList;
  bool _isReady = false;
  Subject<Ref<SortFilterSetting>> _onUpdateSetting;
};

/// A panel with a group for each value of `TFilter` and a key for each value of `TSort`. Either may be `FakeEnum`.
template <class TFilter, class TSort>
class SortFilterViewBase : public SortFilterView {
  GENERIC_COMPONENT(SortFilterViewBase, (SortFilterView));

  Array<FilterType> FilterTypes() const final {
    Array<FilterType> types;
    if constexpr (DescribedEnum<TFilter>) types.AddRange(EnumHelper::GetValues<TFilter>());
    return types;
  }
  int SortTypeCount() const final {
    if constexpr (DescribedEnum<TSort>) return EnumValues<TSort>().Count();
    return 0;
  }
  bool SortsByCardParameter() const final { return std::is_same_v<TSort, CardParameterType>; }
};

/// The panel of the card lists.
class CardSortFilterView : public SortFilterViewBase<CardFilterType, CardParameterType> {
  COMPONENT(CardSortFilterView, SortFilterViewBase);
};

/// The panel of the song select.
class MusicSortFilterView : public SortFilterViewBase<MusicFilterType, MusicSortType> {
  COMPONENT(MusicSortFilterView, SortFilterViewBase);
};

}  // namespace Game
