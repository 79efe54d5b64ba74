#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Explains a reward that has no popup of its own. Each operation ends when the popup has opened.
class StockDetailPopup : public ZVNPopupContentBase {
  COMPONENT(StockDetailPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<StockMaster> stock);
  Task<> ShowAsync(Ref<GachaRouletteMaster> item, int totalSteps);
  Task<> ShowAsync(Ref<MapBirthdayFlowerMaster> flower);
  Task<> ShowCardStackAsync(Ref<CardMaster> card);
  Task<> ShowClothAsync(Ref<ClothMaster> cloth);
  Task<> ShowSDCardAsync(Ref<CardMaster> card);

 private:
  Task<> FillAsync(std::string title, std::string summary);
  void ShowOwnedCount(std::string count, bool isFull);

  Ref<StockIcon> _icon;
  Ref<Text> _summary;
  Ref<Text> _currentNum;
  Ref<Text> _currentNumLabel;
};

}  // namespace Game
