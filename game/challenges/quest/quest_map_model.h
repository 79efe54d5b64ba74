#pragma once

#include "game/masters/fwd.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/quest_service.h"

namespace Game {

/// Which block the player last chose on each quest map, and which map was shown last.
class QuestMapSaveData : public SaveData<QuestMapSaveData> {
 public:
  int LastSelectedQuestMapId = 0;

  /// Quest map id to the index of the block last chosen on it. Stored as two lists of the same order, read as far as
  /// the shorter of them goes.
  Map<int, int>& QuestMapIds();
  /// The block index last chosen on a map; a map never chosen on is added with 0.
  int BlockIndexOf(int mapId) { return QuestMapIds().GetOrAdd(mapId); }
  bool Knows(int mapId) { return QuestMapIds().ContainsKey(mapId); }
  /// Saves soon, unless that is the choice stored already.
  void SaveQuestMap(int mapId, int blockIndex);
  /// Forgets those maps, and the last shown one if it is among them. Saves.
  void RemoveOlds(const Array<int>& mapIds);

  RECORD(QuestMapSaveData, LastSelectedQuestMapId, _mapIds, _blockIds);

 private:
  /// Writes the map's entries to the stored lists, and stores the record, soon or at once.
  void Store(bool isSoon = false);

  Array<int> _mapIds;
  Array<int> _blockIds;
  /// Built from the two lists when first needed.
  std::optional<Map<int, int>> _questMapIds;
  /// The shown map as the store has it.
  int _storedLastSelectedQuestMapId = 0;
};

enum class QuestBlockUnlockStatus { Locked, Unlocked, Cleared };

struct QuestBlockData : RefCounted {
  QuestBlockData(Ref<QuestBlockMaster> master, QuestBlockUnlockStatus status)
      : Master(std::move(master)), Status(status) {}
  Ref<QuestBlockMaster> Master;
  QuestBlockUnlockStatus Status;
};

/// A map of the carousel, with the player's state on it when the server reported one.
struct QuestMapData : RefCounted {
  QuestMapData(Ref<QuestMapMaster> master, Ref<QuestMapStatus> status)
      : Master(std::move(master)), Status(std::move(status)) {}
  Ref<QuestMapMaster> Master;
  Ref<QuestMapStatus> Status;
  bool IsNew() const;
};

/// What the quest map shows, kept across the lives played from it: the maps on offer, the one shown, its blocks and
/// the block chosen, and whether a live has just opened the next block.
class QuestMapModel : public RefCounted {
 public:
  /// `firstSelectMap`: the map to show first, if it is open.
  explicit QuestMapModel(Ref<QuestMapMaster> firstSelectMap = nullptr) : _firstSelectMap(std::move(firstSelectMap)) {}

  /// Takes a new report of the server's.
  void SetStatus(Array<Ref<QuestMapStatus>> statuses);
  void ChangeMap(const Ref<QuestMapMaster>& map);
  void ChangeMap(int index) { ChangeMap(QuestMapMasters[index]); }
  /// Remembers the choice on the device.
  void SelectBlock(int index);
  /// The first block not yet cleared, or, once the last block has been reached, where the player left the cursor.
  void ResetBlockIndex();
  /// Reads the current map's state from the last report.
  void UpdateCurrentData();
  QuestBlockUnlockStatus GetUnlockStatus(int order) const;
  void ResetProceedBlockFlag() { NeedsProceedBlock = false; }

  const Ref<QuestBlockData>& CurrentBlock() const { return BlockData[SelectedIndex]; }
  int SelectedMapIndex() const;
  Array<Ref<QuestMapData>> MapData() const;

  int SelectedIndex = 0;
  Ref<QuestMapStatus> CurrentStatus;
  Ref<QuestMapMaster> CurrentMap;
  Array<Ref<QuestBlockData>> BlockData;
  Array<Ref<QuestMapMaster>> QuestMapMasters;
  /// A block of the current map was newly cleared by the last report and a block follows it.
  bool NeedsProceedBlock = false;

 private:
  Ref<QuestMapStatus> StatusOf(int mapId, const Array<Ref<QuestMapStatus>>& statuses) const;

  Array<Ref<QuestMapStatus>> _status;
  Ref<QuestMapMaster> _firstSelectMap;
  Ref<QuestMapSaveData> _saveData = New<QuestMapSaveData>();
};

}  // namespace Game
