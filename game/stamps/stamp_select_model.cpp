/*
 * Supplies the stamp picker with its lists and keeps what it remembers between openings. The
 * selected tab starts from the loaded record and is written back by SaveCategory alone, while the
 * history is edited inside the record and saved with each pick. Pages are cut from the selected
 * tab's list at the moment of asking, so a view must ask again after either changes.
 */
#include "game/stamps/stamp_select_model.h"

#include "engine/serialization/record_definition.h"
#include "game/app/player_profile.h"
#include "game/masters/common/common_value_master.h"

namespace Game {

DEFINE_RECORD(StampSelectSaveData);

Ref<StampSelectSaveData> StampSelectSaveData::Load() {
  const auto record = SaveData::Load();
  // Marking the record as version 1 keeps a second call from shifting it again. An old 2 becomes
  // 3, Favorites, and 3 becomes 4; 0 and 1 kept their meaning.
  if (std::exchange(record->_version, 1) == 0 && record->LastSelectCategory > StampTabCategory::Rare) {
    record->LastSelectCategory = StampTabCategory(ToInt(record->LastSelectCategory) + 1);
  }
  return record;
}

StampSelectModel::StampSelectModel(int pageCellCount)
    : _pageCellCount(pageCellCount > 0 ? pageCellCount : GetValue(CommonValueType::FavoriteStampMaxCount)) {}

void StampSelectModel::SaveCategory() {
  _saveData->LastSelectCategory = _selectedCategory.Value();
  // A cursor, behind the frame: a disk that refuses it only opens the first tab next time.
  _saveData->SaveSoon();
}

StampPage StampSelectModel::GetStamps(StampTabCategory category) const {
  if (category == StampTabCategory::Favorites) return Player::Profile().GetFavoriteStamps();
  if (category == StampTabCategory::History) return GetStampHistory();
  return Player::Profile().GetStamps().Where([category](const auto& stamp) { return ToInt(stamp->Category) == ToInt(category); });
}

StampPage StampSelectModel::GetStampHistory() const {
  // Ids without a master row are skipped before the lookup, but stay in the saved history.
  return _saveData->StampHistory.Where([](int id) { return StampMaster::ContainsKey(id); }).Select([](int id) {
    return StampMaster::Get(id);
  });
}

Array<StampPage> StampSelectModel::GetStampsChunked() const {
  return GetStamps(_selectedCategory.Value()).Chunk(_pageCellCount);
}

void StampSelectModel::AddHistory(int stampId) {
  auto& history = _saveData->StampHistory;
  // Removing first moves a repeated pick to the front: 5, 3, 8 with 3 picked gives 3, 5, 8.
  history.Remove(stampId);
  history.Insert(0, stampId);
  history = history.Take(_pageCellCount);
  _saveData->Save();
}

}  // namespace Game
