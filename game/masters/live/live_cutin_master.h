#pragma once

#include "game/masters/characters/character_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/master.h"

namespace Game {

/// A short voiced exchange of up to three characters during a live. An empty slot has the id 0.
struct LiveCutinMaster : MasterBase<int, LiveCutinMaster>,
                         ITermMaster<LiveCutinMaster>,
                         IConditionalMaster<LiveCutinMaster> {
  int Id = 0;
  int CharacterId1 = 0;
  NullableString Text1;
  NullableString Motion1;
  int CharacterId2 = 0;
  NullableString Text2;
  NullableString Motion2;
  int CharacterId3 = 0;
  NullableString Text3;
  NullableString Motion3;
  MASTER_REFERENCES(ConditionMaster, Conditions);
  DateTime StartDate;
  DateTime EndDate;
  MASTER(LiveCutinMaster, (Id), Id, CharacterId1, Text1, Motion1, CharacterId2, Text2, Motion2, CharacterId3, Text3,
         Motion3, ConditionsPrimaryKey, StartDate, EndDate);

  /// The character and the motion of slot 0, 1 or 2.
  int Item(int index) const { return index == 0 ? CharacterId1 : index == 1 ? CharacterId2 : CharacterId3; }
  std::string GetMotion(int index) const { return index == 0 ? Motion1 : index == 1 ? Motion2 : Motion3; }
  bool Has1() const { return CharacterId1 > 0; }
  bool Has2() const { return CharacterId2 > 0; }
  bool Has3() const { return CharacterId3 > 0; }
  int Priority() const { return (Has1() ? 1 : 0) + (Has3() ? 2 : 0); }
  /// A line of one character alone.
  bool IsGeneral() const { return Has1() + Has2() + Has3() == 1; }
};

/// A short story that may follow a live whose deck holds all of its characters.
struct LiveResultEpisodeMaster : MasterBase<int, LiveResultEpisodeMaster> {
  int Id = 0;
  MASTER_REFERENCES(CharacterMaster, Characters);
  MASTER(LiveResultEpisodeMaster, (Id), Id, CharactersPrimaryKey);
};

}  // namespace Game
