/*
 * Works out how much the chosen items add toward a target and how many more of each may be chosen.
 * Views write `UsingNum` directly; a watcher compares the counts each frame with those of the last
 * calculation and calls `Recalculate` when they differ. That takes back surplus units, renews each
 * item's limit from what is still missing, and publishes the value last.
 */
#include "game/ui/stock/use_item_select_model.h"

#include <limits>

#include "engine/core/numbers.h"
#include "engine/reactive/timers.h"
#include "game/masters/items/stock_master.h"

namespace Game {

UseItemModel::UseItemModel(int stockId, int stockNum, bool allowMaxOver)
    : Master(StockMaster::Get(stockId)),
      OwnedNum(stockNum),
      _effectValue(Master->Exp + Master->RecoveryAmount),
      _allowMaxOver(allowMaxOver) {}

void UseItemModel::CalculateMaxUsableNum(int remainingValue) {
  // Avoids a division by zero; the limit of such an item stays 0.
  if (_effectValue == 0) return;
  // With 25 missing and units worth 10, two more fit, or three with `allowMaxOver`. They are added
  // to `UsingNum` because what is missing is measured after the units already chosen.
  const int extra = _allowMaxOver ? CeilToInt(static_cast<float>(remainingValue) / static_cast<float>(_effectValue))
                                  : remainingValue / _effectValue;
  _maxUsableNum = std::min(UsingNum + extra, OwnedNum);
}

UseItemSelectModel::UseItemSelectModel(int initialValue, int maxValue)
    : _maxValue(maxValue), _initialValue(initialValue) {
  // `_calculatedCounts` starts empty, so the first frame always calculates. The constructor can't
  // do it, since `ItemModels` is still pure virtual there.
  _watcher = EveryUpdate().Subscribe([this] {
    if (_calculatedCounts != ChosenCounts()) Recalculate();
  });
}

Map<int, int> UseItemSelectModel::GetUsedStocks() const {
  Map<int, int> stocks;
  for (const auto& item : ItemModels()) {
    if (item->UsingNum > 0) stocks.GetOrAdd(item->Master->Id) += item->UsingNum;
  }
  return stocks;
}

void UseItemSelectModel::Reset(std::optional<int> initialValue) {
  if (initialValue && *initialValue != _initialValue) {
    _initialValue = *initialValue;
    // A new starting value changes no count, so the watcher alone would miss it.
    Recalculate();
  }
  for (const auto& item : ItemModels()) item->UsingNum = 0;
}

int UseItemSelectModel::TryUseAllItems(const ItemList& models, int initialValue) {
  for (const auto& item : models) item->UsingNum = item->OwnedNum;
  return ReduceOverflowItems(models, initialValue);
}

// Gives back the most valuable units first, but never so many that the total falls below the
// target. For a target of 100 with three units of 30 and five of 10, the total is 140: one 30
// goes, leaving 110, then one 10, leaving 100.
int UseItemSelectModel::ReduceOverflowItems(const ItemList& models, int initialValue) const {
  int64_t total = initialValue;
  for (const auto& item : models) total += int64_t{item->UsingNum} * item->EffectValue();

  for (const auto& item : models.OrderByDescending([](const auto& model) { return model->EffectValue(); })) {
    // The loop goes on when the total equals the target, so that units worth nothing are given
    // back too.
    if (total < _maxValue) break;
    const int64_t effect = item->EffectValue();
    const int64_t spare = effect > 0 ? std::min<int64_t>(item->UsingNum, (total - _maxValue) / effect) : item->UsingNum;
    item->UsingNum -= static_cast<int>(spare);
    total -= spare * effect;
  }
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void UseItemSelectModel::Recalculate() {
  // Subscribers run at the end of this method and may drop the last outside reference; this one
  // keeps the model alive until it returns.
  const Ref<UseItemSelectModel> self(this);
  const ItemList items = ItemModels();
  const int current = std::min(_maxValue, ReduceOverflowItems(items, _initialValue));
  for (const auto& item : items) item->CalculateMaxUsableNum(_maxValue - current);
  // Stored after the surplus is taken back, so that this method's own changes don't set off
  // another calculation next frame.
  _calculatedCounts = ChosenCounts();
  _currentValue.SetValueAndForceNotify(current);
}

Array<int> UseItemSelectModel::ChosenCounts() const {
  return ItemModels().Select([](const auto& item) { return item->UsingNum; });
}

StandardUseItemSelectModel::StandardUseItemSelectModel(int initialValue, int maxValue,
                                                       const Array<std::pair<int, int>>& items)
    : UseItemSelectModel(initialValue, maxValue) {
  for (const auto& [stockId, owned] : items) _itemModels.Add(New<UseItemModel>(stockId, owned, false));
}

}  // namespace Game
