#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/reward.h"

namespace Game {

/// The places that hand a reward out now.
struct AcquisitionAreas {
  Array<Ref<EventMaster>> Events;
  Array<Ref<ExchangeMaster>> Exchanges;
  Array<Ref<GachaMaster>> Gachas;
  Array<Ref<QuestMapMaster>> QuestMaps;
};

/// Lists where a reward can be had, with a button for each kind of place.
class RewardAcquisitionPopup : public ZVNPopupContentBase {
  COMPONENT(RewardAcquisitionPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<Reward> reward);
  static AcquisitionAreas GetAcquisitionAreas(const Ref<Reward>& reward);

 private:
  using Destination = Task<> (RewardAcquisitionPopup::*)();

  Array<std::string> DescribeAreas() const;
  Task<> AddDestinationAsync(std::string caption, Destination destination);
  Task<> ClosePopupsAsync();
  Task<> OpenEventAsync();
  Task<> OpenGachaAsync();
  Task<> OpenExchangeAsync();
  Task<> OpenQuestAsync();

  Ref<Text> _title;
  Ref<GameObject> _currentlyAvailable;
  Ref<GameObject> _notAvailable;
  Ref<Text> _acquisitionInfo;

  AcquisitionAreas _areas;
};

}  // namespace Game
