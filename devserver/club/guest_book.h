#pragma once

#include "devserver/frame/account.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// A live played on a DJ booth's medley, kept for the log that the player may write of it into that booth's guest
/// book.
struct BoothPlay : RefCounted {
  std::int64_t PlayIdx = 0;
  std::int64_t OwnerId = 0;
  NullableString SetlistTitle;
  Array<int> ChartIds;
  Ref<Shared::ClearInfo> ClearInfo;
  /// The log written of it; 0 while it has none.
  std::int64_t LogId = 0;
  RECORD(BoothPlay, PlayIdx, OwnerId, SetlistTitle, ChartIds, ClearInfo, LogId);
};

/// The booth plays of an account, and the logs that it wrote elsewhere, for their deletion.
struct BoothVisits : RefCounted {
  Array<Ref<BoothPlay>> Plays;
  /// Log id to the owner of the guest book that holds it.
  Map<std::int64_t, std::int64_t> Written;
  RECORD(BoothVisits, Plays, Written);
};

/// An account's guest book, newest log last.
struct GuestBook : RefCounted {
  Array<Ref<DJBoothScoreLog>> Logs;
  /// When the owner last looked: later logs are new, and counted in the notification.
  DateTime SeenUntil;
  RECORD(GuestBook, Logs, SeenUntil);

  int UnseenCount() const;
};

/// Keeps a finished live for its log, if it was played on a medley of a booth: the request names the booth, and the
/// played charts must be the songs of one of its medleys, in order (one closed during the live still counts). The
/// title is the one stored with that medley.
void KeepBoothPlay(const Account& me, const LiveStartRequest& start, std::int64_t playIdx,
                   const Ref<Shared::ClearInfo>& result);

/// Writes a log of a kept play into its booth's guest book, once.
Ref<DJBoothScoreLog> WriteScoreLog(const Account& me, std::int64_t playIdx, int stampId, const std::string& comment);

}  // namespace DevServer
