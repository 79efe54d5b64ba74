#pragma once

#include "devserver/frame/account.h"
#include "shared/objects/reward.h"

namespace DevServer {

/// Puts a reward in the account's present box, where it waits for 30 days.
void SendPresent(const Account& account, const Ref<Reward>& reward, const std::string& message);
/// Has the reward delivered to the present box at `time`, on the home screen after it.
void ScheduleDelivery(const Account& account, const Ref<Reward>& reward, const std::string& message, DateTime time);

}  // namespace DevServer
