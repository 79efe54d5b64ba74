#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// The headers that frame every call.
struct HeaderKeys {
  /// The enciphered `RequestBase` on the way out, and `ResponseBase` on the way back.
  static constexpr const char* Base = "base-bin";
  /// A fresh random token, on the operations that must not be carried out twice.
  static constexpr const char* RequestToken = "request-token";
  /// Beside the token of a call that was answered before, asked again for that answer alone: the server answers it
  /// from the record of that token and refuses it when it holds none, never carrying it out anew. Sent by a live's
  /// start asked again for its play index, which must never spend again.
  static constexpr const char* AnsweredBefore = "request-answered-before";
};

ENUM(OS, int, iOS = 0, Android = 1, Other = 2, Unclassified = 99);

/// The kinds of pending items that put a badge on a button.
ENUM(NotificationType, int, Present = 0, Like = 1, Mission = 2, FriendRequest = 3, GuestBook = 4, FreeGacha = 6,
     FreeVoltage = 7, Event = 8, Quest = 9, DJSimulatorMulti = 99);

/// Sent in a header with every call.
struct RequestBase : RefCounted {
  Bytes Session;  // As the server last returned it.
  Shared::OS OS{};
  NullableString AppVersionString;
  NullableString DeviceId;
  RECORD(RequestBase, Session, OS, AppVersionString, DeviceId);
};

/// Returned in a header with every answer.
struct ResponseBase : RefCounted {
  std::uint32_t Revision = 0;  // Of the downloadable files; 0 for none.
  DateTime NowServerTime;
  NullableString Hash;  // Names the revision's folder.
  Array<int> ClearedMissions;
  Array<int> ClearedAchievements;
  Array<int> ClearedCharacterMissions;
  Bytes Session;                             // Absent keeps the old one.
  Map<int, int> ResetStocks;                 // Stock id to new amount.
  Map<NotificationType, int> Notifications;  // Kinds not named keep their count.
  RECORD(ResponseBase, Revision, NowServerTime, Hash, ClearedMissions, ClearedAchievements, ClearedCharacterMissions,
         Session, ResetStocks, Notifications);
};

}  // namespace Shared
