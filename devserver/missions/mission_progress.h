#pragma once

#include "devserver/frame/account.h"
#include "devserver/live/live_records.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/mission_enums.h"

namespace DevServer {

/// What a mission's `ConditionId` counts. Each mission's text names the same thing.
ENUM(MissionCondition, int, Login = Displayed(1, "ログイン"), LiveClear = Displayed(2, "ライブクリア"),
     CardTraining = Displayed(3, "カード育成"), GachaDraw = Displayed(4, "ガチャ"),
     StoryRead = Displayed(5, "ストーリー"), FullCombo = Displayed(6, "フルコンボ"),
     NormalClear = Displayed(7, "Normalクリア"), HardClear = Displayed(8, "Hardクリア"),
     ExpertClear = Displayed(9, "Expertクリア"), DeckChange = Displayed(10, "編成変更"),
     GradePass = Displayed(11, "段位合格"), GrowthBattleWin = Displayed(12, "育成バトル勝利"),
     GrowthRunFinish = Displayed(13, "育成完走"));

/// Adds to every achievement whose condition it is, and to every open mission that counts the condition, in the groups
/// whose current step has reached it; the beginners' missions count at every step, so that what the tutorial has the
/// player do ahead of a step waits there.
void CountMissions(const Account& account, MissionCondition condition, int amount = 1);
/// Adds to one mission alone, when its group is open and its step reached: for missions that name what they count,
/// such as the pass of one grade.
void CountMission(const Account& account, const MissionDetailMaster& mission, int amount = 1);
/// What a finished live counts: a clear, a full combo, and a clear of each chart by its difficulty.
void CountLiveMissions(const Account& account, const JudgedPlay& play);
/// The rewards of a category's open groups that wait to be received: the missions reached and the panels done, as far
/// as the step reached.
int UnclaimedRewardCount(const Account& account, MissionCategory category);
/// The achievements listed by the screens of events of this type that the account has reached, received or not.
Array<int> ClearedAchievementIds(const Account& account, EventType eventType);

}  // namespace DevServer
