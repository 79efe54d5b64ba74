/*
 * Draws the cells of the mission screen's two selectors, banners and steps, each marked by whether
 * it is selected. The banner selector also restacks its cells after every base update, so that
 * they fit its height.
 */
#include "game/missions/mission_selectors.h"

#include "engine/ui/layout.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/masters/date_time_helper.h"

namespace Game {

REGISTER(MissionBannerButton, _banner, _openPeriod, _activeFrame, _inactiveCover);
REGISTER(MissionBannerSelector);
REGISTER(MissionStepButton, _names, _activeObject);
REGISTER(MissionStepSelector);

void MissionBannerButton::UpdateContent(const MissionBanner& banner, bool isSelected) {
  const auto& [group, number] = banner;
  BindAsync(group->GetBannerImageAsync(number), _banner).Forget();
  const bool isLimited = group->Category == MissionCategory::TimeLimited;
  SetActiveFromParent(_openPeriod, isLimited);
  if (isLimited) _openPeriod->SetText(DateTimeHelper::GetRemainString(group->GetMissionOpenPeriod().End));
  _activeFrame->SetActive(isSelected);
  _inactiveCover->SetActive(!isSelected);
}

void MissionBannerSelector::UpdateCells() {
  Base::UpdateCells();
  Layout::Flush();
  const int shown = std::min(Data().Count() - _beginIndex, _cells.Count());
  const float height = _cells.First()->GetRectTransform()->Height();
  const float room = GetRectTransform()->Height() - height;
  // Cells 100 high in a view of 400 leave a room of 300: three stand 100 apart, while seven move
  // up to 50 and overlap by half. The inner max keeps a single cell from dividing by zero.
  const float step = std::min(height, room / static_cast<float>(std::max(shown - 1, 1)));
  for (int slot = 0; slot < shown; ++slot) {
    _cells[slot]->GetRectTransform()->SetAnchoredPosition({0, -step * static_cast<float>(slot)});
    GameObject* cell = _cells[slot]->GetGameObject();
    // Later siblings are drawn on top. With index 2 of 0 to 4 selected, the order becomes 4, 3, 0,
    // 1, 2, so overlaps fall away from the selected banner on both sides.
    _beginIndex + slot <= CurrentIndex() ? cell->SetAsLastSibling() : cell->SetAsFirstSibling();
  }
}

void MissionStepButton::UpdateContent(const Ref<MissionPanelMaster>& panel, bool isSelected) {
  for (const auto& name : _names) name->SetText(panel->Name);
  _activeObject->SetActive(isSelected);
}

}  // namespace Game
