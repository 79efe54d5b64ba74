#pragma once

#include "devserver/frame/account.h"
#include "shared/objects/reward.h"

namespace DevServer {

/// Puts a reward in the account's present box, where it waits for 30 days.
void SendPresent(const Account& account, const Ref<Reward>& reward, const std::string& message);

}  // namespace DevServer
