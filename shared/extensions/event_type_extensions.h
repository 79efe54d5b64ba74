#pragma once

#include "shared/enums/event_enums.h"
#include "shared/enums/user_enums.h"

namespace Shared {

/// The login bonus that runs beside events of this type.
inline LoginBonusType ToLoginBonusType(EventType type) {
  if (type < EventType::Bingo || type > EventType::Rave) {
    throw ArgumentError("No login bonus is implemented for the event type " + ToString(type));
  }
  return LoginBonusType(ToInt(LoginBonusType::EventBingo) + ToInt(type) - ToInt(EventType::Bingo));
}

}  // namespace Shared
