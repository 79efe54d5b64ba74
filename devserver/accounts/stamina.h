#pragma once

#include "devserver/frame/account.h"
#include "shared/objects/stamina.h"

namespace DevServer {

/// Adds to a stamina, up to the most that it can hold, and returns its new state.
Ref<Stamina> RestoreStamina(const Account& account, StaminaCategory category, int gain);

/// Takes from a stamina, refusing the call when it holds too little, and returns its new state.
Ref<Stamina> SpendStamina(const Account& account, StaminaCategory category, int count);

}  // namespace DevServer
