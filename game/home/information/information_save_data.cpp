#include "game/home/information/information_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD_AS(InformationSaveData, "InformationSaveData");

void InformationSaveData::MarkAsRead(const Array<Ref<Information>>& items) {
  ReadInformationIds.AddRange(items.Select([](const auto& item) { return item->Id; }));
  // A mark lost to a kill or a full disk shows the notice again, at worst.
  SaveOrLater();
}

void InformationSaveData::RemoveOld(const Array<Ref<Information>>& published) {
  ReadInformationIds =
      ReadInformationIds.Items().Intersect(published.Select([](const auto& item) { return item->Id; })).ToSet();
  SaveOrLater();
}

}  // namespace Game
