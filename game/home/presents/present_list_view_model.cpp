/*
 * Keeps the one answer that the tabs read, and merges each claim's presents into it by id.
 */
#include "game/home/presents/present_list_view_model.h"

namespace Game {

Array<Ref<Present>> PresentListViewModel::GetPresentData() const {
  if (SelectedType.Value() == Type::Deliveries) return _response->Deliveries;
  const bool isReceived = SelectedType.Value() == Type::ReceivedPresents;
  return _response->Presents.Values()
      .Where([isReceived](const auto& present) { return present->ReceivedAt.has_value() == isReceived; })
      .OrderByDescending([](const auto& present) { return present->ReceivedAt.value_or(present->CreatedAt); });
}

void PresentListViewModel::Update(const Ref<PresentResponse>& claim) {
  for (const auto& [id, present] : claim->Presents) _response->Presents.Set(id, present);
  // Forced, because a claim made on the Presents tab leaves the value unchanged and the list must
  // still refill.
  SelectedType.SetValueAndForceNotify(Type::Presents);
}

}  // namespace Game
