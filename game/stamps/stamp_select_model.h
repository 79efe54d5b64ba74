#pragma once

#include "engine/reactive/subject.h"
#include "game/masters/profile/stamp_master.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The first three are the values of `StampCategory`.
ENUM(StampTabCategory, int, Common = Displayed(0, "基本"), Rare = Displayed(1, "レア"),
     Collabo = Displayed(2, "コラボ"), Favorites = Displayed(3, "お気に入り"), History = Displayed(4, "履歴"));

using StampPage = Array<Ref<StampMaster>>;

/// What the stamp picker remembers.
struct StampSelectSaveData : SaveData<StampSelectSaveData> {
  /// Newest first.
  Array<int> StampHistory;
  StampTabCategory LastSelectCategory = StampTabCategory::Common;
  /// 0 in a record from before there was a tab of collaborations.
  int _version = 0;
  RECORD(StampSelectSaveData, StampHistory, LastSelectCategory, _version);

  /// With its tab in the present numbering.
  static Ref<StampSelectSaveData> Load();
};

/// The stamps of each tab, a page at a time, and the history of those picked.
class StampSelectModel : public RefCounted {
 public:
  static constexpr int DefaultPageCellCount = -1;

  /// The history is as long as a page.
  explicit StampSelectModel(int pageCellCount = DefaultPageCellCount);

  const ReactiveProperty<StampTabCategory>& SelectedCategory() const { return _selectedCategory; }
  void SetStampCategory(StampTabCategory category) { _selectedCategory.SetValue(category); }
  void SaveCategory();

  StampPage GetStamps(StampTabCategory category) const;
  StampPage GetStampHistory() const;
  Array<StampPage> GetStampsChunked() const;
  void AddHistory(int stampId);

 private:
  Ref<StampSelectSaveData> _saveData = StampSelectSaveData::Load();
  ReactiveProperty<StampTabCategory> _selectedCategory{_saveData->LastSelectCategory};
  int _pageCellCount;
};

}  // namespace Game
