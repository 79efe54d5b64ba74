#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/friends/friendships.h"
#include "devserver/live/live_plays.h"
#include "devserver/multi/rooms.h"
#include "game/masters/events/event_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/profile/stamp_master.h"

namespace DevServer {
namespace {

/// A room kind that can be entered now, with its event if it has one.
Ref<Game::MultiRoomMaster> RequireRoomKind(Call& call, int roomId, int eventId) {
  const auto master = Game::MultiRoomMaster::GetOrDefault(roomId);
  Require(master != nullptr);
  if (eventId != 0) {
    const auto event = Game::EventMaster::GetOrDefault(eventId);
    Require(event != nullptr);
    Require(event->StartDate <= call.Now() && call.Now() < event->ReceptionCloseDate, ApiStatusCode::TermsNotValid);
  }
  return master;
}

/// The deck power that the room asks for, where no event's bonus can raise it.
void RequireDeckPower(const Account& account, const Game::MultiRoomMaster& master, ApiStatusCode otherwise) {
  if (master.Type == LiveType::SingleBattle) return;
  const auto user = account.User();
  const auto deck = user->UserDecks.GetValueOrDefault(user->MainDeckId);
  Require(deck && deck->IsFilledMainCards(), ApiStatusCode::MainDeckSettingNotCorrect);
  Require(master.CanJoin(deck->GetParameterDetail(*user, nullptr, nullptr, {}).Total), otherwise);
}

bool HasDeckPower(const Account& account, const Game::MultiRoomMaster& master) {
  if (master.Type == LiveType::SingleBattle) return true;
  const auto user = account.User();
  const auto deck = user->UserDecks.GetValueOrDefault(user->MainDeckId);
  return deck && deck->IsFilledMainCards() &&
         master.CanJoin(deck->GetParameterDetail(*user, nullptr, nullptr, {}).Total);
}

/// Friends on both sides: a friendship that either has ended, or a request that still waits, asks nobody in.
bool AreFriends(const Account& one, const Account& other) {
  const auto isFriend = [](const Account& from, const Account& to) {
    return from.Get<Friendships>()->Statuses.GetValueOrDefault(to.Id()) >= FriendStatus::Friend;
  };
  return isFriend(one, other) && isFriend(other, one);
}

Ref<MatchingResponse> Matching(Call& call, const Bytes& token) {
  const auto answer = New<MatchingResponse>();
  answer->RoomServerUrl = call.Host.RpcAddress();
  answer->Token = token;
  return answer;
}

/// The seat of the stream that calls, which every call after the join needs.
Ref<RoomMember> RequireSeat(Call& call) {
  const auto member = Rooms::SeatOf(call);
  Require(member && !member->IsGone);
  return member;
}

Room& RoomOf(Call& call, const RoomMember& member) {
  const auto room = Rooms::Of(call).RoomOf(member);
  Require(room != nullptr);
  return *room;
}

/// Gives the stream its seat, and lets the seat go with the stream. An account sits in one room at a time, so a seat
/// that it still holds on an older stream is given up.
Array<Ref<RoomUser>> TakeSeat(Call& call, Room& room, std::int64_t accountId) {
  Rooms& rooms = Rooms::Of(call);
  // Found first and left after: leaving a room that waits takes the seat out of its members, and may close it.
  Array<std::pair<Ref<Room>, Ref<RoomMember>>> held;
  for (const auto& other : rooms.ByIdx.Values()) {
    for (const auto& member : other->Members) {
      if (member->AccountId == accountId && !member->IsGone) held.Add({other, member});
    }
  }
  for (const auto& [other, member] : held) {
    const Ref<HubPeer> peer = member->Peer;
    Leave(call, *other, member);
    if (peer) peer->Disconnect();
  }
  const auto member = Seat(call, room, accountId, call.Client->Peer);
  call.Client->State = member;
  call.Client->OnDisconnected = [member](Call& call) {
    if (const auto room = Rooms::Of(call).RoomOf(*member)) Leave(call, *room, member);
  };
  if (room.Members.Count() >= Room::Seats && room.IsOpenToPublic()) {
    room.Phase = RoomPhase::Matched;
    room.PhaseEnds = call.Now().AddSeconds(rooms.Timings.MatchedPause);
  }
  return room.Users();
}

/// The creator takes the first seat of the room that the matching made; the others join while seats are free.
Array<Ref<RoomUser>> EnterPrivateRoom(Call& call, const std::string& key, const Bytes& token, TicketKind kind) {
  Require(!Rooms::SeatOf(call));
  Rooms& rooms = Rooms::Of(call);
  const RoomTicket ticket = rooms.TakeTicket(call, token, kind);
  Require(ticket.Key == key, ApiStatusCode::PrivateRoomPasswordIncorrect);
  const auto room = rooms.ByKey.GetValueOrDefault(ticket.Key);
  Require(room != nullptr, ApiStatusCode::PrivateRoomPasswordIncorrect);
  const bool isFirst = kind == TicketKind::CreatePrivate;
  Require(
      room->Phase == RoomPhase::Waiting && room->Members.Count() < Room::Seats && room->Members.IsEmpty() == isFirst,
      ApiStatusCode::PrivateRoomCannotJoin);
  return TakeSeat(call, *room, ticket.AccountId);
}

bool IsFair(const ScoreData& score) {
  return score.Hp >= 0 && score.Score >= 0 && score.MaxCombo >= 0 &&
         score.GetEvaluationCounts().All([](int count) { return count >= 0; }) &&
         score.MaxCombo <= score.GetEvaluationCounts().Sum();
}

/// A sample of a member's running live that its charts and deck can give, in either way of playing them. What fails is
/// refused before anyone sees it, and the computers never follow it.
bool IsPossibleSample(const RoomMember& member, const ScoreData& score) {
  if (!IsFair(score) || !member.Start) return false;
  const auto charts = member.Start->ChartIds().Select([](int id) { return ChartMaster::Get(id); });
  return IsPossibleScore(score, charts, false, member.Ceiling.Power, member.Ceiling.NoteMultiplier) ||
         IsPossibleScore(score, charts, true, member.Ceiling.Power, member.Ceiling.NoteMultiplier);
}

}  // namespace

HANDLE(IMatchingService, PublicMatchingAsync, int roomId, int eventId) {
  const Account me = call.Me();
  const auto master = RequireRoomKind(call, roomId, eventId);
  RequireDeckPower(me, *master, ApiStatusCode::ConditionNotSatisfied);
  return Matching(call, Rooms::Of(call).IssueTicket(call, {me.Id(), TicketKind::Public, roomId, eventId}));
}

HANDLE(IMatchingService, CreatePrivateRoomAsync, Ref<PrivateRoomRequest> request) {
  const Account me = call.Me();
  Require(request != nullptr);
  const auto master = RequireRoomKind(call, request->RoomId, request->EventId);
  RequireAcceptable(request->Comment, CommonValueType::PrivateRoomCommentMaxLength);
  RequireDeckPower(me, *master, ApiStatusCode::PrivateRoomCannotJoin);

  Rooms& rooms = Rooms::Of(call);
  const auto room = rooms.Open(call, master, request->EventId);
  room->Private = New<PrivateRoomInfo>();
  do {
    room->Private->Key = rooms.NewKey();
  } while (rooms.ByKey.ContainsKey(room->Private->Key));
  room->Private->RoomId = request->RoomId;
  room->Private->EventId = request->EventId;
  room->Private->Comment = request->Comment;
  room->Private->IsFairUse = request->IsFairUse;
  room->InvitesFriends = request->IsInviteFriend;
  rooms.ByKey.Add(room->Private->Key, room);

  const auto answer = New<PrivateRoomResponse>();
  answer->Info = room->Private;
  answer->Matching = Matching(call, rooms.IssueTicket(call, {me.Id(), TicketKind::CreatePrivate, request->RoomId,
                                                             request->EventId, room->Private->Key}));
  return answer;
}

HANDLE(IMatchingService, JoinPrivateRoomAsync, NullableString key) {
  const Account me = call.Me();
  Rooms& rooms = Rooms::Of(call);
  const auto room = rooms.ByKey.GetValueOrDefault(key);
  Require(room != nullptr, ApiStatusCode::PrivateRoomPasswordIncorrect);
  Require(room->Phase == RoomPhase::Waiting && room->Members.Count() < Room::Seats,
          ApiStatusCode::PrivateRoomCannotJoin);
  RequireDeckPower(me, *room->Master, ApiStatusCode::PrivateRoomCannotJoin);

  const auto answer = New<PrivateRoomResponse>();
  answer->Info = room->Private;
  answer->Matching = Matching(call, rooms.IssueTicket(call, {me.Id(), TicketKind::JoinPrivate, room->Master->Id,
                                                             room->EventId, room->Private->Key}));
  return answer;
}

/// The rooms that the player's friends opened to their friends and that would let the player in now: still waiting,
/// with a seat free, and with their owner in them. Whoever asks is playing, and so is asked in.
HANDLE(IMatchingService, GetPrivateRoomInvitationsAsync) {
  const Account me = call.Me();
  auto invitations = Array<Ref<PrivateRoomInvitation>>::Empty();
  for (const auto& room : Rooms::Of(call).ByIdx.Values()) {
    if (!room->Private || !room->InvitesFriends || room->Phase != RoomPhase::Waiting ||
        room->Members.Count() >= Room::Seats ||
        room->Members.Any([&](const auto& member) { return member->AccountId == me.Id(); })) {
      continue;
    }
    const auto owner = room->Owner();
    const std::optional<Account> host = owner ? call.FindAccount(owner->AccountId) : std::nullopt;
    if (!host || !AreFriends(me, *host) || !HasDeckPower(me, *room->Master)) continue;
    const auto invitation = invitations.Add(New<PrivateRoomInvitation>());
    invitation->Info = room->Private;
    invitation->OwnerId = owner->AccountId;
    invitation->OwnerName = owner->User->Name;
  }
  return invitations;
}

HANDLE(IMultiLiveHub, JoinPublicRoomAsync, Bytes token) {
  Require(!Rooms::SeatOf(call));
  Rooms& rooms = Rooms::Of(call);
  const RoomTicket ticket = rooms.TakeTicket(call, token, TicketKind::Public);
  Ref<Room> room = rooms.ByIdx.Values().FirstOrDefault([&](const Ref<Room>& open) {
    return open->Phase == RoomPhase::Waiting && open->IsOpenToPublic() && open->Master->Id == ticket.RoomId &&
           open->EventId == ticket.EventId && open->Members.Count() < Room::Seats &&
           !(open->Private && open->Private->IsFairUse);
  });
  if (!room) room = rooms.Open(call, Game::MultiRoomMaster::Get(ticket.RoomId), ticket.EventId);
  return TakeSeat(call, *room, ticket.AccountId);
}

HANDLE(IMultiLiveHub, CreatePrivateRoomAsync, NullableString key, Bytes token) {
  return EnterPrivateRoom(call, key, token, TicketKind::CreatePrivate);
}

HANDLE(IMultiLiveHub, JoinPrivateRoomAsync, NullableString key, Bytes token) {
  return EnterPrivateRoom(call, key, token, TicketKind::JoinPrivate);
}

/// Only the stream that stayed in the room knows its way back: a new one carries no ticket, so it is refused. A member
/// whose result is in may come back while the others still play; the room waits for them before it starts again.
HANDLE(IMultiLiveHub, ReJoinPrivateRoomAsync) {
  const auto member = Rooms::SeatOf(call);
  Require(member && !member->IsGone, ApiStatusCode::PrivateRoomCannotJoin);
  const auto room = Rooms::Of(call).RoomOf(*member);
  Require(room && room->Private &&
              (room->Phase == RoomPhase::Waiting || (room->Phase == RoomPhase::Live && member->Result)),
          ApiStatusCode::PrivateRoomCannotJoin);
  member->User->IsPlaying = false;
  Broadcast(*room, BROADCAST(IMultiLiveHubReceiver, OnJoin, member->User));
  // The computers go when the live ends, and come back only when the owner calls them again.
  return room->Members.Where([](const auto& other) { return !other->IsComputer(); }).Select([](const auto& other) {
    return other->User;
  });
}

HANDLE(IMultiLiveHub, OpenPrivateRoomToPublicAsync) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Private && room.Owner() == member && !room.Private->IsFairUse && !room.Private->IsOpened &&
              room.Phase == RoomPhase::Waiting &&
              !room.Members.Any([](const auto& other) { return other->User->IsPlaying; }),
          ApiStatusCode::PrivateRoomCannotOpen);
  room.Private->IsOpened = true;
  room.PhaseEnds = call.Now().AddSeconds(Rooms::Of(call).Timings.FillAfter);
  // A full room has no seat for a stranger: it begins the song pick at its next tick with its members, as the owner's
  // start does, where it waited for a fill that could not come. Its members have seen it full, and hear that the live
  // is coming from the opening.
  if (room.Members.Count() >= Room::Seats) {
    room.Phase = RoomPhase::Matched;
    room.PhaseEnds = call.Now();
  }
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnPrivateRoomOpened));
}

HANDLE(IMultiLiveHub, SendStartMultiPlayAsync) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Private && room.Owner() == member && room.Phase == RoomPhase::Waiting && room.Players().Count() > 1 &&
              !room.Members.Any([](const auto& other) { return other->User->IsPlaying; }),
          ApiStatusCode::PrivateRoomCannotInviteBot);
  FillWithComputers(call, room);
  // The song pick begins at the next tick, without the pause of a room that fills by itself: the guests hear that the
  // live is coming only from its beginning, and should hear it when the owner starts.
  room.Phase = RoomPhase::Matched;
  room.PhaseEnds = call.Now();
}

HANDLE(IMultiLiveHub, SendStampAsync, int stampId) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(StampMaster::ContainsKey(stampId));
  // A burst of a few, then one a second: a flood is refused rather than shown.
  constexpr double MostAllowance = 5;
  const DateTime now = call.Now();
  member->StampAllowance =
      std::min(MostAllowance, member->StampAllowance + (now - member->StampCountedAt).TotalSeconds());
  member->StampCountedAt = now;
  Require(member->StampAllowance >= 1, ApiStatusCode::LimitExceed);
  member->StampAllowance -= 1;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnReceiveStamp, member->AccountId, stampId));
}

HANDLE(IMultiLiveHub, SelectMusicAsync, int musicId, bool isDelegation) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Phase == RoomPhase::MusicSelect && !member->Pick && IsPickable(call, room, musicId));
  member->Pick = MultiLiveSelectMusicInfo{member->AccountId, musicId, isDelegation};
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnSelectMusic, member->AccountId, musicId, isDelegation));
  TryBeginDifficultySelect(call, room, false);
}

HANDLE(IMultiLiveHub, SelectDifficultyAsync, Array<int> chartIds) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Phase == RoomPhase::DifficultySelect && room.IsStepTold && member->ChartIds.IsEmpty());
  // One playable chart of each song of the live, in whatever order the client lists them.
  Require(SongsOf(chartIds) == room.SortedMusicIds.Order());
  member->ChartIds = chartIds;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnSelectDifficulty, member->AccountId, chartIds));
  TryFinishDifficultySelect(call, room, false);
}

HANDLE(IMultiLiveHub, SendLiveStartDataAsync, Ref<LiveStartRequest> request) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Phase == RoomPhase::Starting && !member->HasStarted && request != nullptr);
  Require(request->ChartIds().Order() == member->ChartIds.Order());
  const Account account = call.Player(member->AccountId);
  StartLive(account, request);
  member->Start = request;
  member->Ceiling = PlayCeiling(account, *request, true);
  // Every member's finish names the room's play.
  account.Get<LivePlays>()->Current->PlayIdx = room.PlayIdx;
  member->HasStarted = true;
  TryBeginLive(call, room, false);
}

HANDLE(IMultiLiveHub, SendLiveInfoAsync, ScoreData scoreData) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Phase == RoomPhase::Live && member->HasStarted && !member->Result &&
          IsPossibleSample(*member, scoreData));
  member->LastScore = scoreData;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnReceiveLiveInfo, member->AccountId, scoreData));
}

HANDLE(IMultiLiveHub, SendFeverAvailableAsync) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Phase == RoomPhase::Live && member->HasStarted && room.Master->Type != LiveType::SingleBattle);
  if (member->IsFeverReady) return;
  member->IsFeverReady = true;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnReceiveFeverAvailable, member->AccountId));
  TellFeverIfAllReady(room);
}

HANDLE(IMultiLiveHub, SendResultAsync, Ref<MultiLiveResult> result) {
  const auto member = RequireSeat(call);
  Room& room = RoomOf(call, *member);
  Require(room.Phase == RoomPhase::Live && member->HasStarted && !member->Result);
  Require(result && result->LiveFinishRequest && result->LiveFinishRequest->PlayIdx == room.PlayIdx &&
          IsFair(result->LiveFinishRequest->ScoreData) && member->Start);
  // The result is judged as the finish judges it, its tap log included, and the others see the clear that the server
  // gives it rather than the one it claims.
  const JudgedPlay play =
      JudgeFinish(call, call.Player(member->AccountId), *member->Start, result->LiveFinishRequest, true);
  result->ClearRank = play.ClearRank;
  member->IsResultRefused = false;
  member->Result = result;
  member->LastScore = result->LiveFinishRequest->ScoreData;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnFinishLive, member->AccountId, result));
  TryEndLive(call, room, false);
}

/// A refused result leaves its player in the room, which waits for it no more: the live ends with the others, and every
/// member's results, the refused player's too, show it as the room heard it last.
ON_HUB_REFUSAL(IMultiLiveHub, SendResultAsync) { RefuseResult(call); }

HANDLE(IMultiLiveHub, PingAsync) {}

}  // namespace DevServer
