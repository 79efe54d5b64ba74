// Guest books: the logs that players leave after a live on an open medley of someone's DJ booth. A log is built from
// the play that the server kept when the live finished, never from what the client says of it; each play gives one
// log. The owner of the book may delete any log in it, the author his own, and nobody else any.

#include "devserver/club/guest_book.h"

#include "devserver/accounts/player_text.h"
#include "devserver/club/medleys.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/profile/stamp_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/friend_service.h"

namespace DevServer {

DEFINE_RECORD(BoothPlay);
DEFINE_RECORD(BoothVisits);
DEFINE_RECORD(GuestBook);

namespace {

/// Ids of logs, unique over every guest book.
struct ScoreLogIds : RefCounted {
  // The last id given out. It is raised before use, so the first log gets 1 and 0 stays free to
  // mean "no log" in a play's LogId.
  std::int64_t Last = 0;
  RECORD(ScoreLogIds, Last);
};
DEFINE_RECORD(ScoreLogIds);

// Maps each chart to its song and keeps the order, so the same songs played at other difficulties
// count as the same sequence.
Array<int> SongsOf(const Array<int>& chartIds) {
  return chartIds.Select([](int chartId) { return ChartMaster::Get(chartId)->MusicPrimaryKey; });
}

/// The logs that a guest book shows: those of the newest few song sequences, each with its latest and its best.
Array<Ref<DJBoothScoreLog>> ShownLogs(const GuestBook& book) {
  const int sequences = GetValue(CommonValueType::DJBoothGuestBookSetlistCount);
  const int latest = GetValue(CommonValueType::DJBoothGuestBookLatestListCount);
  const int best = GetValue(CommonValueType::DJBoothGuestBookHighScoreListCount);
  // Logs are stored newest last. Walking them backwards puts the sequence with the most recent log
  // first in keys, which is the order that Take relies on below.
  const auto newestFirst = book.Logs.Reversed();
  Array<std::string> keys;
  for (const auto& log : newestFirst) {
    // The separator keeps sequences apart: songs 12 and 3 give "12_3", songs 1 and 23 give "1_23",
    // where plain joining would give "123" for both.
    const std::string key = Join("_", SongsOf(log->ChartIds).Select([](int id) { return std::to_string(id); }));
    if (!keys.Contains(key)) keys.Add(key);
  }
  // A set, because one log can be both among the latest and among the best. With limits of 2
  // latest and 1 best, logs 9, 7 and 4 (newest first) scoring 10, 30 and 20 give 9 and 7, then 7
  // again, so two logs are shown.
  Set<std::int64_t> shown;
  for (const std::string& key : keys.Take(sequences)) {
    const auto logs = newestFirst.Where([&](const Ref<DJBoothScoreLog>& log) {
      return Join("_", SongsOf(log->ChartIds).Select([](int id) { return std::to_string(id); })) == key;
    });
    for (const auto& log : logs.Take(latest)) shown.Add(log->Id);
    const auto byScore = logs.OrderByDescending([](const Ref<DJBoothScoreLog>& log) { return log->ClearInfo->SoloScore; });
    for (const auto& log : byScore.Take(best)) shown.Add(log->Id);
  }
  // Filtering the whole list again restores one newest-first order over all the sequences,
  // whichever rule picked a log.
  return newestFirst.Where([&](const Ref<DJBoothScoreLog>& log) { return shown.Contains(log->Id); });
}

bool AcceptsComments(const Account& owner) {
  return !owner.Get<ProfileConfigs>()->Hidden.Contains(ProfileAccessType::DJBoothComment);
}

}  // namespace

// Counted afresh from the logs rather than kept as a number, so deleting an unseen log lowers it
// with no further step. With SeenUntil at 10:00, logs of 9:50, 10:05 and 10:20 give 2.
int GuestBook::UnseenCount() const {
  return Logs.Count([this](const Ref<DJBoothScoreLog>& log) { return log->CreatedAt > SeenUntil; });
}

void KeepBoothPlay(const Account& me, const LiveStartRequest& start, std::int64_t playIdx,
                   const Ref<ClearInfo>& result) {
  // A live that does not qualify is passed over without an error here; the refusal comes only if
  // the player later asks WriteScoreLog for a log of it.
  if (!start.DJBoothData) return;
  const std::optional<Account> owner = me.CurrentCall().FindAccount(start.DJBoothData->UserIdx);
  if (!owner) return;
  const Array<int> songs = SongsOf(start.ChartIds());
  // Empty places are dropped before comparing, so a medley of 12, 0, 31 matches charts of songs 12
  // and 31 in that order, but not 31 and 12. If several medleys match, the first gives the title.
  const auto medley = owner->Get<Medleys>()->Setlists.FirstOrDefault([&](const Ref<DJBoothMedley>& setlist) {
    return setlist->MusicIds.Where([](int id) { return id != 0; }) == songs;
  });
  if (!medley) return;
  const auto play = New<BoothPlay>();
  play->PlayIdx = playIdx;
  play->OwnerId = owner->Id();
  play->SetlistTitle = medley->Title;
  play->ChartIds = start.ChartIds();
  play->ClearInfo = result;
  me.Get<BoothVisits>()->Plays.Add(play);
}

Ref<DJBoothScoreLog> WriteScoreLog(const Account& me, std::int64_t playIdx, int stampId, const std::string& comment) {
  Call& call = me.CurrentCall();
  const Ref<BoothVisits> visits = me.Get<BoothVisits>();
  // Only the caller's own plays are searched, so nobody can write a log from another player's
  // live.
  const Ref<BoothPlay> play = visits->Plays.FirstOrDefault([playIdx](const auto& kept) { return kept->PlayIdx == playIdx; });
  Require(play != nullptr, ApiStatusCode::NotDJBoothMedleyLive);
  const Account owner = call.Player(play->OwnerId);
  if (play->LogId != 0) {
    // A call sent again after its answer was lost finds its log written, and is done; any other is a second log.
    const auto written = owner.Get<GuestBook>()->Logs.FirstOrDefault(
        [&](const Ref<DJBoothScoreLog>& log) { return log->Id == play->LogId; });
    // If the log has since been deleted, written is null and the call is refused: LogId stays set,
    // so a deleted log cannot be replaced from the same play.
    Require(written && written->StampId == stampId && written->Comment == comment, ApiStatusCode::LimitExceed);
    return written;
  }
  // Checked after the resend case, so a repeated call still gets its log when the owner has closed
  // comments in between. The owner's own logs are held to the setting too.
  Require(AcceptsComments(owner), ApiStatusCode::UserAccessDisabled);
  if (stampId != 0) {
    // Common stamps are everyone's; the others are the player's own.
    const auto stamp = StampMaster::GetOrDefault(stampId);
    Require(stamp && (stamp->Category == StampCategory::Common || me.User()->Stamps().Contains(stampId)));
  }
  // The last check before anything changes; a refused text uses up no id and leaves the play free
  // for another try.
  RequireAcceptable(comment, CommonValueType::DJBoothCommentMaxLength);

  const auto log = New<DJBoothScoreLog>();
  log->Id = ++call.Common<ScoreLogIds>()->Last;
  log->SetlistTitle = play->SetlistTitle;
  log->Profile = PublicProfile(me);
  log->ChartIds = play->ChartIds;
  log->ClearInfo = play->ClearInfo;
  log->StampId = stampId;
  log->CreatedAt = call.Now();
  log->Comment = comment;
  owner.Get<GuestBook>()->Logs.Add(log);
  // The author's way back to the log: DeleteScoreLogAsync learns from this entry whose book to
  // search.
  visits->Written.Set(log->Id, owner.Id());
  play->LogId = log->Id;
  return log;
}

HANDLE(IDJBoothService, GetScoreLogAsync, std::int64_t targetUserIdx) {
  const Account me = call.Me();
  const Account owner = call.Player(targetUserIdx);
  const Ref<GuestBook> book = owner.Get<GuestBook>();
  const auto answer = New<ScoreLogResponse>();
  answer->Logs = ShownLogs(*book).Select([&](const Ref<DJBoothScoreLog>& stored) {
    // Each writer as he is now.
    const auto log = Clone(stored);
    // Only the clone is changed, so the stored log keeps the profile of the day it was written.
    // That one is shown if the writer's account is not found.
    if (const auto author = call.FindAccount(stored->Profile->Id)) log->Profile = PublicProfile(*author);
    return log;
  });
  // Only the owner has news in his book; looking at it is what makes the news old.
  if (owner == me) {
    // The old border must go into the answer before it moves; the other way round, no log would
    // show as new.
    answer->NewBorder = book->SeenUntil;
    book->SeenUntil = call.Now();
  } else {
    answer->NewBorder = call.Now();
  }
  return answer;
}

HANDLE(IDJBoothService, AddScoreLogAsync, std::int64_t playIdx, int stampId, NullableString comment) {
  WriteScoreLog(call.Me(), playIdx, stampId, comment);
}

HANDLE(IDJBoothService, DeleteScoreLogAsync, std::int64_t id) {
  const Account me = call.Me();
  const Ref<BoothVisits> visits = me.Get<BoothVisits>();
  // Ids are unique over every book, so the id alone tells whether the log lies in the caller's
  // book.
  const bool isMine = me.Get<GuestBook>()->Logs.Any([id](const auto& log) { return log->Id == id; });
  const std::int64_t* written = visits->Written.Find(id);
  Require(isMine || written != nullptr, ApiStatusCode::DataError);
  // The entry is read only when the log is not in the caller's book, and the check above has then
  // made sure that it exists.
  const std::optional<Account> owner = isMine ? me : call.FindAccount(*written);
  Require(owner.has_value(), ApiStatusCode::DataError);
  const Ref<GuestBook> book = owner->Get<GuestBook>();
  const auto log = book->Logs.FirstOrDefault([id](const auto& each) { return each->Id == id; });
  // Reached without a log when the book's owner deleted it first: that removes only the owner's
  // own Written entry, so the author's still points here.
  Require(log != nullptr, ApiStatusCode::DataError);
  book->Logs.Remove(log);
  visits->Written.Remove(id);
}

HANDLE(IFriendService, IsDisabledProfileAccessAsync, std::int64_t userIdx, ProfileAccessType type) {
  return call.Player(userIdx).Get<ProfileConfigs>()->Hidden.Contains(type);
}

CONTROL_COMMAND(GuestLog, "guest-log NICKNAME SCORE [STAMP [COMMENT...]] (that player plays the first open medley of "
                          "the last one signed in, on its Normal charts, and writes a log into its guest book)") {
  Require(arguments.Count() >= 2);
  const std::optional<Account> guest = call.FindAccountByNickname(arguments[0]);
  Require(guest.has_value());
  const Account owner = call.LastSignedIn();
  const auto& setlists = owner.Get<Medleys>()->Setlists;
  auto medley = setlists.FirstOrDefault([](const auto& setlist) { return setlist->IsActive; });
  // With no open medley, a closed one that has a song list will do, since KeepBoothPlay does not
  // ask whether a medley is open.
  if (!medley) medley = setlists.FirstOrDefault([](const auto& setlist) { return setlist->MusicIds.Any(); });
  Require(medley != nullptr, ApiStatusCode::SetlistNotCreated);
  const auto start = New<LiveStartRequest>();
  // Empty places are left out and the order is kept, as KeepBoothPlay compares them; otherwise the
  // play would not be kept and the log would be refused.
  start->SetChartIds(medley->MusicIds.Where([](int id) { return id != 0; }).Select([](int musicId) {
    const auto charts = ChartMaster::Where([musicId](const auto& chart) { return chart->MusicPrimaryKey == musicId; });
    const auto normal = charts.FirstOrDefault([](const auto& chart) { return chart->Difficulty == ChartDifficulty::Normal; });
    return (normal ? normal : charts.First())->Id;
  }));
  start->DJBoothData = New<DJBoothLiveData>();
  start->DJBoothData->UserIdx = owner.Id();
  start->DJBoothData->Title = medley->Title;
  const auto result = New<ClearInfo>();
  result->Score = result->SoloScore = ParseInt(arguments[1]);
  result->TechnicalScore = result->SoloScore / 2;
  result->MaxCombo = 100;
  result->ClearRank = ClearRank::Normal;
  const auto charts = start->ChartIds().Select([](int chartId) { return ChartMaster::Get(chartId); });
  result->ScoreRank = LiveCalculator::GetScoreRank(result->SoloScore, charts);
  result->ComboRank = LiveCalculator::GetComboRank(result->MaxCombo, charts, false);
  // Negative and taken from the log counter: -1 while Last is 0, -5 when it is 4. Each log written
  // raises Last, so the next command gets another index.
  const std::int64_t playIdx = -call.Common<ScoreLogIds>()->Last - 1;
  KeepBoothPlay(*guest, *start, playIdx, result);
  const int stampId = arguments.Count() >= 3 ? ParseInt(arguments[2]) : 0;
  // Given to the guest first, so that WriteScoreLog's ownership check passes; a stamp that the
  // master does not know is still refused there.
  if (stampId > 0) guest->User()->Stamps().Add(stampId);
  const std::string comment = arguments.Count() >= 4 ? Join(" ", arguments.Skip(3)) : "楽しかった！";
  return Format("log {0}", WriteScoreLog(*guest, playIdx, stampId, comment)->Id);
}

CONTROL_COMMAND(ListGuestBook, "guest-book [NICKNAME] (how many logs that player's guest book holds, or the last one "
                               "signed in's, and each, newest first: id, writer, score, stamp, comment)") {
  const std::optional<Account> owner = arguments.Any() ? call.FindAccountByNickname(arguments[0]) : call.LastSignedIn();
  Require(owner.has_value());
  // The whole book, without the limits of ShownLogs, and SeenUntil stays as it is, so listing does
  // not make the owner's news old.
  const auto& logs = owner->Get<GuestBook>()->Logs;
  return Join("\n", Array<std::string>{Format("logs: {0}", logs.Count())}.Concat(
                        logs.Reversed().Select([](const Ref<DJBoothScoreLog>& log) {
                          return Format("{0} {1} {2} {3} {4}", log->Id, std::string(log->Profile->Nickname),
                                        log->ClearInfo->SoloScore, log->StampId, std::string(log->Comment));
                        })));
}

ON_EVERY_ANSWER(CountUnseenGuestBookLogs) {
  call.Response->Notifications.Set(NotificationType::GuestBook, account.Get<GuestBook>()->UnseenCount());
}

}  // namespace DevServer
