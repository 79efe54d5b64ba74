#pragma once

#include "game/masters/missions/mission_master.h"
#include "game/ui/navigation/multi_page_selector.h"

namespace Game {

/// A group and the number of one of its banners.
using MissionBanner = std::pair<Ref<MissionGroupMaster>, int>;

/// One banner of the mission screen.
class MissionBannerButton : public MultiPageSelectorCell<MissionBanner> {
  COMPONENT(MissionBannerButton, MultiPageSelectorCell);

 public:
  void UpdateContent(const MissionBanner& banner, bool isSelected) override;

 private:
  Ref<RawImage> _banner;
  Ref<Text> _openPeriod;
  Ref<GameObject> _activeFrame, _inactiveCover;
};

/// `<MissionBannerSelector>`: banners in a stack, which overlap behind the selected one when they do not fit.
class MissionBannerSelector : public MultiPageSelector<MissionBannerButton, MissionBanner> {
  COMPONENT(MissionBannerSelector, MultiPageSelector);

 public:
  void UpdateCells() override;
};

/// One step of a banner's missions.
class MissionStepButton : public MultiPageSelectorCell<Ref<MissionPanelMaster>> {
  COMPONENT(MissionStepButton, MultiPageSelectorCell);

 public:
  void UpdateContent(const Ref<MissionPanelMaster>& panel, bool isSelected) override;

 private:
  Array<Ref<Text>> _names;
  Ref<GameObject> _activeObject;
};

/// `<MissionStepSelector>`: those steps in a row.
class MissionStepSelector : public MultiPageSelector<MissionStepButton, Ref<MissionPanelMaster>> {
  COMPONENT(MissionStepSelector, MultiPageSelector);
};

}  // namespace Game
