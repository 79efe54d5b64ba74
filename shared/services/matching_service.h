#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// Where a room is, and the ticket to join it.
struct MatchingResponse : RefCounted {
  NullableString RoomServerUrl;
  Bytes Token;  // Good for one join.
  RECORD(MatchingResponse, RoomServerUrl, Token);
};

/// The host's choices for a private room.
struct PrivateRoomRequest : RefCounted {
  int RoomId = 0;
  int EventId = 0;
  NullableString Comment;
  bool IsFairUse = false;
  RECORD(PrivateRoomRequest, RoomId, EventId, Comment, IsFairUse);
};

/// A private room as its members see it.
struct PrivateRoomInfo : RefCounted {
  NullableString Key;  // What others join by.
  int RoomId = 0;
  int EventId = 0;
  NullableString Comment;
  bool IsOpened = false;  // To public matching.
  bool IsFairUse = false;
  RECORD(PrivateRoomInfo, Key, RoomId, EventId, Comment, IsOpened, IsFairUse);
};

/// A private room and the way into it.
struct PrivateRoomResponse : RefCounted {
  Ref<PrivateRoomInfo> Info;
  Ref<MatchingResponse> Matching;
  RECORD(PrivateRoomResponse, Info, Matching);
};

/// Finds a room before its hub is joined.
struct IMatchingService : Service<IMatchingService> {
  OPERATION(PublicMatchingAsync, Ref<MatchingResponse>(int roomId, int eventId));
  OPERATION(CreatePrivateRoomAsync, Ref<PrivateRoomResponse>(Ref<PrivateRoomRequest> request));
  OPERATION(JoinPrivateRoomAsync, Ref<PrivateRoomResponse>(NullableString key));
  OPERATION(JoinDJSimulatorAsync, Ref<MatchingResponse>());
};

}  // namespace Shared
