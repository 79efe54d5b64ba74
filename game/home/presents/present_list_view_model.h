#pragma once

#include "engine/reactive/subject.h"
#include "game/prelude.h"
#include "shared/services/present_service.h"

namespace Game {

/// The present box's contents, by tab.
class PresentListViewModel : public RefCounted {
 public:
  NESTED_ENUM(Type, int, Presents, ReceivedPresents, Deliveries);

  PresentListViewModel(Ref<PresentResponse> response, Type selectedType)
      : SelectedType(selectedType), _response(std::move(response)) {}

  /// The selected tab's, newest first; deliveries in the server's order.
  Array<Ref<Present>> GetPresentData() const;
  /// Takes in a claim's answer, and shows what still waits.
  void Update(const Ref<PresentResponse>& claim);

  ReactiveProperty<Type> SelectedType;

 private:
  Ref<PresentResponse> _response;
};

}  // namespace Game
