#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// Knows which entries of a list the player has already seen.
class ICheckableSaveData {
 public:
  virtual ~ICheckableSaveData() = default;
  virtual bool IsChecked(int id) const = 0;
  /// Also saves.
  virtual void MarkAsChecked(const Array<int>& ids) = 0;
};

/// The saved ids behind "new" marks. A subclass says `RECORD(Name, _checkedIdsArray)`.
template <class T>
class CheckableSaveData : public SaveData<T>, public ICheckableSaveData {
 public:
  bool IsChecked(int id) const override { return _checkedIdsArray.Contains(id); }
  void MarkAsChecked(const Array<int>& ids) override {
    _checkedIdsArray = _checkedIdsArray.Union(ids);
    this->SaveOrLater();
  }
  bool AnyUnchecked() const { return ValidIds().Except(_checkedIdsArray).Any(); }

  /// Ids that are no longer valid are forgotten.
  void OnAfterDeserialize() { _checkedIdsArray = _checkedIdsArray.Intersect(ValidIds()); }

 protected:
  virtual Array<int> ValidIds() const { return {}; }

  Array<int> _checkedIdsArray;
};

}  // namespace Game
