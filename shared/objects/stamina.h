#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/item_enums.h"

namespace Shared {

/// A value that recovers with time, as of its last change. `StaminaManager` derives the current value.
struct Stamina : RefCounted {
  DateTime LastModifiedDateTime;
  int LastModifiedValue = 0;
  RECORD(Stamina, LastModifiedDateTime, LastModifiedValue);
};

/// An answer that carries the player's staminas.
template <class T>
concept IStaminaObject = std::same_as<decltype(T::Staminas), Map<StaminaCategory, Ref<Stamina>>>;

}  // namespace Shared
