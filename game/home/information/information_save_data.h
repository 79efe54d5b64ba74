#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"
#include "shared/objects/information.h"

namespace Game {

/// The news that has been read on this device.
class InformationSaveData : public SaveData<InformationSaveData> {
 public:
  Set<int64_t> ReadInformationIds = Set<int64_t>::Empty();
  RECORD(InformationSaveData, Renamed(ReadInformationIds, "_readInformationIds"));

  bool IsRead(const Ref<Information>& item) const { return ReadInformationIds.Contains(item->Id); }
  /// These two also save.
  void MarkAsRead(const Array<Ref<Information>>& items);
  /// Forgets whatever is not among the published items.
  void RemoveOld(const Array<Ref<Information>>& published);
};

}  // namespace Game
