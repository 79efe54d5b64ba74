#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/card.h"
#include "shared/objects/stamina.h"

namespace Shared {

/// Names a multiplayer room.
struct RoomInfo : RefCounted {
  int RoomId = 0;
  NullableString Key;
  NullableString Comment;
  RECORD(RoomInfo, RoomId, Key, Comment);
};

/// A member of a multiplayer room.
struct RoomUser : RefCounted {
  std::int64_t Id = 0;
  NullableString Name;
  Ref<Shared::Card> Card;
  Array<int> Honors;
  DateTime JoinAt;  // The earliest member owns the room.
  bool IsPlaying = false;
  int ClothesCardId = 0;  // Below 1, the clothes of `Card`.
  Array<int> MainCardIds;
  RECORD(RoomUser, Id, Name, Card, Honors, JoinAt, IsPlaying, ClothesCardId, MainCardIds);
};

/// What every member is told when a multiplayer live begins.
struct MultiLiveStartResponse : RefCounted {
  std::int64_t PlayIdx = 0;
  Map<std::int64_t, Ref<Stamina>> Voltages;  // By user id.
  Map<std::int64_t, Map<int, int>> Stocks;   // By user id.
  int DelayMilliseconds = 0;                 // Between two score samples.
  Map<std::int64_t, int> AssistStatuses;     // By user id.
  RECORD(MultiLiveStartResponse, PlayIdx, Voltages, Stocks, DelayMilliseconds, Gap, AssistStatuses);
};

/// A guest in a DJ simulator's audience.
struct DJSimulatorUser : RefCounted {
  std::int64_t Id = 0;
  NullableString Name;
  Ref<Shared::Card> Card;
  int Sequence = 0;  // The seat.
  RECORD(DJSimulatorUser, Id, Name, Card, Sequence);
};

}  // namespace Shared
