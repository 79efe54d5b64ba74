#pragma once

#include <functional>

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
  /// Asked before the screen is left; false stays on it.
  using Confirmer = std::function<Task<bool>()>;

  Task<> ShowAsync(Ref<Reward> reward, Confirmer loadSceneConfirmer = {});
  static AcquisitionAreas GetAcquisitionAreas(const Ref<Reward>& reward);

 private:
  using Destination = Task<> (RewardAcquisitionPopup::*)();

  Array<std::string> DescribeAreas() const;
  Task<> AddDestinationAsync(std::string caption, Destination destination);
  Task<> GoAsync(Destination destination);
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
  Confirmer _confirmer;
};

}  // namespace Game
