#pragma once

#include "game/masters/live/live_se_master.h"
#include "game/ui/sort_filter/sort_filter_model.h"

namespace Game {

ENUM(LiveSEPackSortType, int, DebutOrder = Displayed(0, "登場順"));
ENUM(LiveSEPackFilterType, int, Type = Displayed(0, "タップSE種類"), OwnStatus = Displayed(1, "所持状態"),
     EmptySE = Displayed(2, "空打ち"), LongLoop = Displayed(3, "ロングループ"));

/// How the pack list was left, and which packs have been opened.
class LiveSEPackSaveData : public SortFilterSaveData<LiveSEPackSaveData> {
 public:
  bool HasNewLiveSEPack(int packId) const { return !_checkedPackIds.Contains(packId); }
  /// Also saves.
  void MarkAsRead(int packId);

  /// Both are 0 before any choice.
  int PackListColumnCount = 0;
  int SelectedPackId = 0;

  RECORD(LiveSEPackSaveData, _sortFilterSetting, PackListColumnCount, SelectedPackId, _checkedPackIds);

 private:
  Set<int> _checkedPackIds;
};

/// A pack of tap sounds as the player sees it.
struct LiveSEPackModel : RefCounted {
  LiveSEPackModel(Ref<LiveSEPackMaster> master, bool isOwned, bool isNew)
      : Master(std::move(master)), IsOwned(isOwned), IsNew(isNew) {}

  int Id() const { return Master->Id; }
  Array<Ref<LiveSEMaster>> Contents() const;
  /// Whether it is on sale and not yet owned; with `checksStock`, also whether the player can pay.
  bool CanPurchase(bool checksStock) const;
  // Each is empty unless it concerns the player and is near enough to mention.
  std::optional<DateTime> AvailableLimit() const;
  std::optional<DateTime> PurchaseLimit() const;

  const Ref<LiveSEPackMaster> Master;
  bool IsOwned;
  bool IsNew;
  bool IsSelected = false;
};

/// The packs, sorted and filtered.
class LiveSEPackListModel : public SortFilterModel<Ref<LiveSEPackModel>> {
 public:
  LiveSEPackListModel(Array<Ref<LiveSEPackModel>> packs, Ref<LiveSEPackSaveData> saveData);

 private:
  Array<Ref<LiveSEPackModel>> ByDebut(const Array<Ref<LiveSEPackModel>>& packs) const;
};

}  // namespace Game
