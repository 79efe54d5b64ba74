/*
 * Shows settings panels on tabs and ends in one of two ways: Apply saves the panels into the
 * records and stores them, while Discard restores the stored settings. Text snapshots taken at
 * opening tell whether anything has changed.
 */
#include "game/settings/multi_tab_option_popup.h"

#include "engine/serialization/json.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/settings/option_panel_base.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(MultiTabOptionPopup, _tab, _tabNames, _tabContents, _panels, _scrollRect);

Task<> MultiTabOptionPopup::ShowAsync(int firstSightTab) {
  const Toggles tabs = _tab->Create(_tabNames);
  ResetToggles(tabs, firstSightTab);
  SetTabContent(tabs, _tabContents);
  Keep(ScrollToggleExtensions::Bind(tabs, _scrollRect));

  // The panels finish initializing before the snapshots are taken, so whatever they write to the
  // records meanwhile does not count as an edit.
  co_await WhenAll(_panels.Select([](const Ref<OptionPanelBase>& panel) { return panel->InitializeAsync(); }));

  const auto cancel = co_await AddCancelButtonAsync();
  cancel->OnClick().Subscribe(this, [this] { Discard(); });
  const auto apply = co_await AddCloseButtonAsync(GameText::Apply, true);
  apply->OnClick().Subscribe(this, [this] {
    Apply();
    return Option::Current()->ValidateAndSaveAsync();
  });

  _initOption = JsonSerializer::Serialize(Option::Current());
  _initAssistOption = JsonSerializer::Serialize(AssistOption::Current());
  co_await Base::ShowAsync();
}

void MultiTabOptionPopup::Discard() {
  // The panels stop observing first, so they do not react while the records change back.
  for (const auto& panel : _panels) panel->StopObserving();
  Option::Discard();
  AssistOption::Discard();
  // Volumes and display are applied again after the discard, when Current holds the stored values.
  Option::Current()->ApplyVolumes();
  Option::Current()->ApplyOutGameDisplaySetting();
}

void MultiTabOptionPopup::Apply() {
  for (const auto& panel : _panels) panel->Save();
}

bool MultiTabOptionPopup::IsChangeSettingValue() const {
  return JsonSerializer::Serialize(Option::Current()) != _initOption ||
         JsonSerializer::Serialize(AssistOption::Current()) != _initAssistOption;
}

}  // namespace Game
