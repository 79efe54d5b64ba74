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
  /// The host's friends who are playing are asked in while the room waits.
  bool IsInviteFriend = false;
  RECORD(PrivateRoomRequest, RoomId, EventId, Comment, IsFairUse, IsInviteFriend);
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

/// A friend's private room that waits for the player, as its owner asked when making it.
struct PrivateRoomInvitation : RefCounted {
  Ref<PrivateRoomInfo> Info;
  std::int64_t OwnerId = 0;
  NullableString OwnerName;
  RECORD(PrivateRoomInvitation, Info, OwnerId, OwnerName);
};

/// Finds a room before its hub is joined.
struct IMatchingService : Service<IMatchingService> {
  OPERATION(PublicMatchingAsync, Ref<MatchingResponse>(int roomId, int eventId));
  OPERATION(CreatePrivateRoomAsync, Ref<PrivateRoomResponse>(Ref<PrivateRoomRequest> request));
  OPERATION(JoinPrivateRoomAsync, Ref<PrivateRoomResponse>(NullableString key));
  OPERATION(JoinDJSimulatorAsync, Ref<MatchingResponse>());
  /// The private rooms of the player's friends that are waiting for them, oldest first.
  OPERATION(GetPrivateRoomInvitationsAsync, Array<Ref<PrivateRoomInvitation>>());
};

}  // namespace Shared
