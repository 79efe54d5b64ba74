#pragma once

#include "engine/core/map.h"
#include "engine/reactive/subject.h"
#include "game/prelude.h"

namespace Game {

struct StockMaster;

/// One kind of item in a selection.
class UseItemModel : public RefCounted {
 public:
  /// With `allowMaxOver` the player may add the one unit that passes the target.
  UseItemModel(int stockId, int stockNum, bool allowMaxOver);

  const Ref<StockMaster> Master;
  int OwnedNum = 0;
  /// Written by the views; the selection notices within a frame.
  int UsingNum = 0;

  int MaxUsableNum() const { return _maxUsableNum; }
  /// What one unit is worth.
  int EffectValue() const { return _effectValue; }
  /// Whether it suits the target especially well, which its view points out.
  virtual bool IsFavored() const { return false; }
  void CalculateMaxUsableNum(int remainingValue);

 protected:
  int _effectValue = 0;

 private:
  int _maxUsableNum = 0;
  bool _allowMaxOver = false;
};

/// Several kinds of item spent toward one target, kept from overshooting it. Its values are 0 until the next frame.
class UseItemSelectModel : public RefCounted {
 public:
  using ItemList = Array<Ref<UseItemModel>>;

  UseItemSelectModel(int initialValue, int maxValue);

  /// In the order in which they are shown.
  virtual ItemList ItemModels() const = 0;
  /// Spends the small items first, and no more than reaches the target.
  virtual void SetRecommendedSelections() { TryUseAllItems(ItemModels(), _initialValue); }
  /// Stock id to count.
  virtual Map<int, int> GetUsedStocks() const;

  /// The starting value with the chosen items, up to the target.
  int CurrentValue() const { return _currentValue.Value(); }
  /// That value now, and after every recalculation even if it is the same.
  Observable<int> OnRecalculated() const { return _currentValue; }
  void Reset(std::optional<int> initialValue = {});

 protected:
  /// Chooses all that is owned of these, takes back what is not needed, and returns the total. Giving that to the next
  /// call draws on a further group only for what is still missing.
  int TryUseAllItems(const ItemList& models, int initialValue);

  int _maxValue = 0;
  int _initialValue = 0;

 private:
  int ReduceOverflowItems(const ItemList& models, int initialValue) const;
  void Recalculate();
  Array<int> ChosenCounts() const;

  ReactiveProperty<int> _currentValue;
  std::optional<Array<int>> _calculatedCounts;
  Subscription _watcher;
};

/// A selection among pairs of stock id and owned count.
class StandardUseItemSelectModel : public UseItemSelectModel {
 public:
  StandardUseItemSelectModel(int initialValue, int maxValue, const Array<std::pair<int, int>>& items);

  ItemList ItemModels() const override { return _itemModels; }

 private:
  ItemList _itemModels;
};

}  // namespace Game
