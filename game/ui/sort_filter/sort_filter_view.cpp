/*
 * Builds the sort and filter controls from a model's labels and turns the player's touches into
 * new settings. In `Edit` a touch runs in a circle: `Publish` reads the controls, the model stores
 * the result and announces it, and `SetValue` puts it back on the controls. `_isReady` breaks that
 * circle, as `Publish` does nothing while it is false. Buttons and panels are matched to the
 * model's keys and groups by position alone.
 */
#include "game/ui/sort_filter/sort_filter_view.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/ui/sort_filter/check_box_panel.h"
#include "game/ui/sort_filter/sort_filter_model.h"

namespace Game {

REGISTER(SortFilterRadioButton, _toggle, _parameterIcons);
REGISTER(SortFilterView, _defaultButton, _filterArea, _sortButtonArea, _isAscendingToggle, _radioButtonBase,
         _checkBoxPanelBase);
REGISTER(CardSortFilterView);
REGISTER(MusicSortFilterView);

void SortFilterRadioButton::ShowParameterIcon(const std::string& parameterName) {
  // Icons with another name are switched off, so a name without an icon leaves none showing.
  for (const auto& icon : _parameterIcons) icon->SetActive(icon->Name() == parameterName);
}

void SortFilterView::Show(const Ref<SortFilterModelBase>& model) {
  _model = model;
  if (model->HasFilter() && _filterArea) CreateFilterButtons();
  if (model->HasSort() && _sortButtonArea && SortTypeCount() > 0) CreateSortButtons();
  // Comes last because it sets the controls created above, and because it opens the view for
  // publishing.
  SetValue(model->CurrentSetting());
}

void SortFilterView::Edit(const Ref<SortFilterModelBase>& model) {
  Show(model);
  // The view is already filled by `Show`, so these subscriptions start with the next change.
  OnUpdateSetting().Subscribe(this, [this](const Ref<SortFilterSetting>& setting) { _model->UpdateSetting(setting); });
  OnClickDefaultButton().Subscribe(this, [this] { _model->ResetAll(); });
  model->OnUpdateSetting().Subscribe(this, [this](const Ref<SortFilterSetting>& setting) { SetValue(setting); });
}

void SortFilterView::SetValue(const Ref<SortFilterSetting>& setting) {
  // Changes that the controls report while they are being set must not come back as new settings.
  // The flag also starts out false, which keeps the controls quiet while they are built.
  _isReady = false;
  if (_sortToggleList.HasIndex(setting->SortType())) _sortToggleList[setting->SortType()]->SetIsOn(true);
  _isAscendingToggle->SetIsOn(setting->SortDirection() == SortDirection::Ascending);
  for (int group = 0; group < std::min(_filterPanelList.Count(), setting->FilterValues().Count()); ++group) {
    // The stored ticks are shown, not those of `OuterFilterValues`, because `Publish` reads the
    // panels back as the stored ticks.
    _filterPanelList[group]->SetValue(setting->FilterValues()[group]);
  }
  _isReady = true;
}

Observable<Ref<SortFilterSetting>> SortFilterView::OnUpdateSetting() const {
  return AddSE<Ref<SortFilterSetting>>(_onUpdateSetting, OutgameSE::Select);
}

Observable<> SortFilterView::OnClickDefaultButton() const {
  return AddSE(_defaultButton->OnClick(), OutgameSE::Select);
}

void SortFilterView::CreateSortButtons() {
  SetActiveFromParent(_sortButtonArea, true);
  // A button's place in `_sortToggleList` is the sort type that `Publish` stores, so the order of
  // the labels must not change here.
  for (const SortLabel& label : _model->SortLabels().Take(SortTypeCount())) {
    const auto button = Instantiate(_radioButtonBase, _sortButtonArea);
    button->GetGameObject()->SetName(label.Name);
    button->SetActive(true);
    if (SortsByCardParameter()) button->ShowParameterIcon(label.Name);
    const auto toggle = _sortToggleList.Add(button->GetToggle());
    toggle->SetText(label.DisplayName);
    // When one key is turned off as another is turned on, the one turned on does the publishing,
    // so a change of key gives one setting and not two.
    toggle->OnChange().Where([](bool isOn) { return isOn; }).Subscribe(this, [this] { Publish(); });
  }
  // Connected here and not in `Show`, so without sort buttons the direction toggle publishes
  // nothing.
  _isAscendingToggle->OnChange().Subscribe(this, [this] { Publish(); });
}

void SortFilterView::CreateFilterButtons() {
  _filterArea->SetActive(true);
  for (int group = 0; const FilterType& type : FilterTypes()) {
    const auto panel = _filterPanelList.Add(Instantiate(_checkBoxPanelBase, _filterArea));
    panel->GetGameObject()->SetName(type.Identifier() + "Filter");
    panel->SetActive(true);
    // The model must have at least as many groups as `FilterTypes` returns, in the same order.
    panel->Show(type, _model->FilterLabels()[group], !_model->HasNotAllFilterIndexes().Contains(group),
                _model->CurrentSetting()->IsOverwritten(group));
    panel->OnValueChanged().Subscribe(this, [this] { Publish(); });
    ++group;
  }
}

void SortFilterView::Publish() {
  if (!_isReady) return;
  const auto current = _model->CurrentSetting();
  int sortType = current->SortType();
  SortDirection direction = current->SortDirection();
  // Without sort buttons the key and the direction stay as they were.
  if (_sortToggleList.Any()) {
    sortType = GetOnIndex(_sortToggleList);
    direction = _isAscendingToggle->IsOn() ? SortDirection::Ascending : SortDirection::Descending;
    if (sortType < 0) return;
  }
  // Groups without a panel keep what they had.
  auto choices = _filterPanelList.Select([](const Ref<CheckBoxPanel>& panel) { return panel->GetOnValues(); });
  // With two panels and five stored groups, the panels supply groups 0 and 1, and `Skip(2)` adds
  // groups 2 to 4 unchanged.
  choices.AddRange(current->FilterValues().Skip(choices.Count()));
  _onUpdateSetting.OnNext(New<SortFilterSetting>(sortType, direction, choices, current->OverwriteFilterValues()));
}

}  // namespace Game
