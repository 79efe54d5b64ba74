/*
 * Keeps the state behind the quest map screen: the maps on offer, the current one with its blocks,
 * and the selected block, which is saved on the device for each map. SetStatus takes in the
 * server's report, prunes the save data and settles which map is current. ChangeMap then derives
 * the status, the blocks and the cursor, and SelectBlock saves the choice. SetStatus has to run
 * before ChangeMap, since it loads the save data and the statuses that the latter reads.
 */
#include "game/challenges/quest/quest_map_model.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/date_time_helper.h"

namespace Game {

DEFINE_RECORD_AS(QuestMapSaveData, "QuestMapSaveData");

Map<int, int>& QuestMapSaveData::QuestMapIds() {
  if (!_questMapIds) {
    _questMapIds.emplace();
    // Remembers the stored map id before a new choice replaces it, so SaveQuestMap can tell
    // whether the choice changed.
    _storedLastSelectedQuestMapId = LastSelectedQuestMapId;
    if (_mapIds.IsAbsent() || _blockIds.IsAbsent()) return *_questMapIds;
    // The two arrays pair up by position. If their lengths differ, as with three maps and two
    // blocks, the surplus is dropped.
    for (int i = 0; i < std::min(_mapIds.Count(), _blockIds.Count()); ++i) _questMapIds->Set(_mapIds[i], _blockIds[i]);
  }
  return *_questMapIds;
}

void QuestMapSaveData::Store(bool isSoon) {
  _mapIds = QuestMapIds().Keys();
  _blockIds = QuestMapIds().Values();
  if (isSoon) {
    SaveSoon();
  } else {
    Save();
  }
  _storedLastSelectedQuestMapId = LastSelectedQuestMapId;
}

void QuestMapSaveData::SaveQuestMap(int mapId, int blockIndex) {
  // A choice that is stored already is not written again, and a new one is written off the frame that made it.
  const int* known = QuestMapIds().Find(mapId);
  if (known && *known == blockIndex && LastSelectedQuestMapId == _storedLastSelectedQuestMapId) return;
  QuestMapIds().Set(mapId, blockIndex);
  Store(true);
}

void QuestMapSaveData::RemoveOlds(const Array<int>& mapIds) {
  for (const int mapId : mapIds) {
    // Zero stands for no last map, which makes SetStatus pick one by itself.
    if (mapId == LastSelectedQuestMapId) LastSelectedQuestMapId = 0;
    QuestMapIds().Remove(mapId);
  }
  Store();
}

bool QuestMapData::IsNew() const { return Status && Master->IsValidTerm() && Status->IsNew(); }

Ref<QuestMapStatus> QuestMapModel::StatusOf(int mapId, const Array<Ref<QuestMapStatus>>& statuses) const {
  return statuses.FirstOrDefault([&](const Ref<QuestMapStatus>& status) { return status && status->Id == mapId; });
}

void QuestMapModel::SetStatus(Array<Ref<QuestMapStatus>> statuses) {
  _saveData = QuestMapSaveData::Load();
  const bool hasStatus = _status.Any() && BlockData.Any();
  if (hasStatus) {
    const Ref<QuestMapStatus> before = StatusOf(CurrentMap->Id, _status);
    const Ref<QuestMapStatus> after = StatusOf(CurrentMap->Id, statuses);
    if (!before || !after) throw ArgumentError("The quest maps' report lacks the map on screen.");
    // Progress from 2 to 3 cleared out of 5 blocks asks for the walk to the next block; from 4 to
    // 5 does not, as no block follows.
    if (before->ClearedOrder < after->ClearedOrder && after->ClearedOrder < BlockData.Count()) NeedsProceedBlock = true;
  }
  _status = std::move(statuses);

  const DateTime now = DateTimeHelper::Now();
  QuestMapMasters = QuestMapMaster::Where([&](const Ref<QuestMapMaster>& map) {
    // The map on screen stays in the list even when its term ends meanwhile.
    return map->IsValidTerm(now) || (hasStatus && map->Id == CurrentMap->Id);
  });
  const Array<int> offered = QuestMapMasters.Select([](const auto& map) { return map->Id; });
  _saveData->RemoveOlds(_saveData->QuestMapIds().Keys().Where([&](int mapId) { return !offered.Contains(mapId); }));

  if (_firstSelectMap && (_firstSelectMap->IsValidTerm(now) || hasStatus)) {
    // Emptied as it is taken, so the requested first map is applied once and later reports keep
    // the player's own choice.
    const auto first = std::exchange(_firstSelectMap, nullptr);
    return ChangeMap(first);
  }
  if (CurrentMap && (CurrentMap->IsValidTerm(now) || hasStatus)) return;
  if (!CurrentMap && _saveData->LastSelectedQuestMapId != 0) {
    return ChangeMap(QuestMapMaster::Get(_saveData->LastSelectedQuestMapId));
  }
  // The best of the maps on offer: a new one first, then the one with the most plays left.
  Array<Ref<QuestMapStatus>> candidates =
      _status.Where([&](const auto& status) { return status && offered.Contains(status->Id); });
  if (candidates.IsEmpty()) throw ArgumentError("No quest map on offer has a status.");
  candidates.Sort([](const auto& a, const auto& b) {
    // A new map with 1 play left still comes before a known one with 3.
    if (a->IsNew() != b->IsNew()) return a->IsNew();
    return a->PlayableCount > b->PlayableCount;
  });
  ChangeMap(QuestMapMaster::Get(candidates.First()->Id));
}

void QuestMapModel::ChangeMap(const Ref<QuestMapMaster>& map) {
  if (CurrentMap && CurrentMap->Id == map->Id) return;
  // The order matters: the blocks' unlock states need the current map's status, and the cursor
  // needs both the blocks and the status.
  CurrentMap = map;
  _saveData->LastSelectedQuestMapId = map->Id;
  UpdateCurrentData();
  ResetBlockIndex();
}

void QuestMapModel::SelectBlock(int index) {
  SelectedIndex = index;
  if (CurrentMap) _saveData->SaveQuestMap(CurrentMap->Id, index);
}

void QuestMapModel::ResetBlockIndex() {
  const int last = BlockData.Count() - 1;
  // The count of cleared blocks doubles as the index of the next one: with 2 of 5 cleared, index 2
  // is the third block. The saved cursor is used only from 4 cleared on, when the last block is
  // open or done.
  const int cleared = CurrentStatus->ClearedOrder;
  // A saved cursor is the device's word, so it is held to the blocks that there are.
  if (cleared >= last && _saveData->Knows(CurrentMap->Id)) {
    return SelectBlock(Clamp(_saveData->BlockIndexOf(CurrentMap->Id), 0, std::max(last, 0)));
  }
  // Without blocks, last is -1 and the outer max still gives index 0.
  SelectBlock(std::max(0, std::min(last, cleared)));
}

void QuestMapModel::UpdateCurrentData() {
  CurrentStatus = StatusOf(CurrentMap->Id, _status);
  if (!CurrentStatus) throw ArgumentError("The quest maps' report lacks the map on screen.");
  BlockData = QuestBlockMaster::Where([&](const auto& block) { return block->MapPrimaryKey == CurrentMap->Id; })
                  .Select([&](const Ref<QuestBlockMaster>& block) {
                    return New<QuestBlockData>(block, GetUnlockStatus(block->Order));
                  });
}

QuestBlockUnlockStatus QuestMapModel::GetUnlockStatus(int order) const {
  // With 2 cleared, orders 1 and 2 are Cleared, 3 is Unlocked and 4 is Locked.
  const int cleared = CurrentStatus->ClearedOrder;
  if (order <= cleared) return QuestBlockUnlockStatus::Cleared;
  return order == cleared + 1 ? QuestBlockUnlockStatus::Unlocked : QuestBlockUnlockStatus::Locked;
}

int QuestMapModel::SelectedMapIndex() const {
  if (!CurrentMap) return -1;
  for (int i = 0; i < QuestMapMasters.Count(); ++i) {
    if (QuestMapMasters[i]->Id == CurrentMap->Id) return i;
  }
  // The current map is not among those listed, which gives the same answer as having no map.
  return -1;
}

Array<Ref<QuestMapData>> QuestMapModel::MapData() const {
  Array<Ref<QuestMapData>> maps;
  for (int i = 0; i < std::min(QuestMapMasters.Count(), _status.Count()); ++i) {
    // A map that the report lacks gets a null status, which IsNew reads as not new.
    maps.Add(New<QuestMapData>(QuestMapMasters[i], StatusOf(QuestMapMasters[i]->Id, _status)));
  }
  return maps;
}

}  // namespace Game
