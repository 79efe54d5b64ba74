#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// What a mission's `ConditionId` counts. Each mission's text names the same thing.
ENUM(MissionCondition, int, Login = Displayed(1, "ログイン"), LiveClear = Displayed(2, "ライブクリア"),
     CardTraining = Displayed(3, "カード育成"), GachaDraw = Displayed(4, "ガチャ"),
     StoryRead = Displayed(5, "ストーリー"));

/// Adds to every open mission that counts the condition, in the groups whose current step has reached it.
void CountMissions(const Account& account, MissionCondition condition, int amount = 1);

}  // namespace DevServer
