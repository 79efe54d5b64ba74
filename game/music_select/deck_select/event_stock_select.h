#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/save_data/save_data.h"

namespace Game {

struct LiveStartStockInfo;

/// The multiple of an event's item that the player spends on one live, for as many times the rewards.
class EventStockSelectSaveData : public SaveData<EventStockSelectSaveData> {
 public:
  /// The choice, halved until `held` pays for it; 0 when not even one play can be paid for.
  int AffordableMultiplier(int price, int held) const;

  int Multiplier = 1;
  RECORD(EventStockSelectSaveData, Multiplier);
};

/// One multiple on offer.
class EventStockSelectCell : public Component {
  COMPONENT(EventStockSelectCell, Component);

 public:
  void Render(int price, int multiplier);
  void UpdateView(int chosenMultiplier) { _onObject->SetActive(chosenMultiplier == _multiplier); }
  /// The cell's multiple, at each tap.
  Observable<int> OnSelect() const;

 private:
  Ref<Text> _useAmount;
  Ref<Text> _multiplierText;
  Ref<Button> _button;
  Ref<GameObject> _onObject;
  int _multiplier = 1;
};

/// Chooses the multiple, and saves it.
class EventStockSelectPopup : public ZVNPopupContentBase {
  COMPONENT(EventStockSelectPopup, ZVNPopupContentBase);

 public:
  /// `price` is the amount for one play. Ends when the popup has closed.
  Task<> ShowAsync(Ref<StockMaster> stock, int price);

 private:
  void ShowChoice(int multiplier, int price, int held);

  Array<Ref<EventStockSelectCell>> _cells;
  Array<Ref<RawImage>> _images;
  Ref<Text> _beforeNum;
  Ref<Text> _afterNum;
};

/// Stands in for the voltage button when a live spends an event's item.
class EventStockSelectButton : public Component {
  COMPONENT(EventStockSelectButton, Component);

 public:
  void Initialize(const Ref<LiveStartStockInfo>& info);
  int UseAmount() const { return _useAmount; }

 private:
  Task<> ChooseAsync(Ref<LiveStartStockInfo> info);
  void ApplyChoice(const LiveStartStockInfo& info);

  Ref<Button> _button;
  Ref<RawImage> _image;
  Ref<Text> _balloonText;
  int _useAmount = 0;
};

}  // namespace Game
