#include "devserver/multi/rooms.h"

#include "devserver/frame/server.h"
#include "devserver/live/live_plays.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"

namespace DevServer {
namespace {

constexpr const char* KeyLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int KeyLength = 10;

/// A song that nobody picked: the first valid chart of each song of the live, of the lowest difficulty.
int DefaultChartOf(int musicId) {
  const auto charts = ChartMaster::Where(
      [musicId](const auto& chart) { return chart->MusicPrimaryKey == musicId && chart->IsValid(); });
  if (charts.IsEmpty()) return 0;
  return charts.MinBy([](const auto& chart) { return static_cast<int>(chart->Difficulty); })->Id;
}

}  // namespace

Ref<RoomMember> Room::Owner() const {
  Ref<RoomMember> owner;
  for (const auto& member : Members) {
    if (member->IsComputer() || member->IsGone) continue;
    if (!owner || member->User->JoinAt < owner->User->JoinAt) owner = member;
  }
  return owner;
}

Rooms& Rooms::Of(Call& call) { return call.Host.Transient<Rooms>(); }

Ref<RoomMember> Rooms::SeatOf(const Call& call) {
  return call.Client ? Ref<RoomMember>(dynamic_cast<RoomMember*>(call.Client->State.Get())) : nullptr;
}

Bytes Rooms::IssueTicket(Call& call, RoomTicket ticket) {
  const DateTime now = call.Now();
  for (const auto& key : Tickets.Keys()) {
    if (Tickets[key].Expires <= now) Tickets.Remove(key);
  }
  ticket.Expires = now.AddSeconds(Timings.TicketLife);
  const Bytes token = SecureRandomBytes(24);
  Tickets.Set(ToHex(token), ticket);
  return token;
}

RoomTicket Rooms::TakeTicket(Call& call, const Bytes& token, TicketKind kind) {
  const std::string name = ToHex(token);
  const RoomTicket* ticket = Tickets.Find(name);
  Require(ticket != nullptr, ApiStatusCode::PrivateRoomCannotJoin);
  const RoomTicket taken = *ticket;
  Tickets.Remove(name);
  Require(taken.Kind == kind && taken.Expires > call.Now(), ApiStatusCode::PrivateRoomCannotJoin);
  return taken;
}

std::string Rooms::NewKey() const {
  std::string key;
  for (const std::uint8_t bits : SecureRandomBytes(KeyLength)) key += KeyLetters[bits % 32];
  return key;
}

Ref<Room> Rooms::Open(Call& call, const Ref<Game::MultiRoomMaster>& master, int eventId) {
  const auto room = New<Room>();
  room->Idx = ++LastRoomIdx;
  room->Master = master;
  room->EventId = eventId;
  room->CreatedAt = call.Now();
  room->PhaseEnds = call.Now().AddSeconds(Timings.FillAfter);
  ByIdx.Add(room->Idx, room);
  return room;
}

void Rooms::Close(const Ref<Room>& room) {
  ByIdx.Remove(room->Idx);
  if (room->Private) ByKey.Remove(room->Private->Key);
}

Ref<RoomUser> RoomUserOf(Call& call, std::int64_t accountId) {
  const auto account = call.FindAccount(accountId);
  Require(account.has_value(), ApiStatusCode::PlayerDataNotFound);
  const auto data = account->User();
  const auto user = New<RoomUser>();
  user->Id = accountId;
  user->Name = data->Profile->Nickname;
  const auto deck = data->UserDecks.GetValueOrDefault(data->MainDeckId);
  user->MainCardIds = deck ? deck->MainCardIds() : Array<int>();
  user->Card = data->Profile->ProfileCard;
  if (!user->Card && user->MainCardIds.Any()) {
    const int leader = user->MainCardIds.First();
    user->Card = data->Cards().GetValueOrDefault(leader);
  }
  user->Honors = data->Profile->Honors;
  user->JoinAt = call.Now();
  return user;
}

void Broadcast(const Room& room, const Bytes& message) {
  for (const auto& member : room.Members) {
    if (member->Peer && !member->IsGone) member->Peer->Send(message);
  }
}

Ref<RoomMember> Seat(Call& call, Room& room, std::int64_t accountId, const Ref<HubPeer>& peer) {
  const auto member = New<RoomMember>();
  member->AccountId = accountId;
  member->RoomIdx = room.Idx;
  member->User = RoomUserOf(call, accountId);
  member->Peer = peer;
  member->StampCountedAt = call.Now();
  // Two members never join at the same moment, so that the owner is plain.
  if (room.Members.Any()) {
    const DateTime last = room.Members.Last()->User->JoinAt;
    if (member->User->JoinAt <= last) member->User->JoinAt = last.AddSeconds(0.001);
  }
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnJoin, member->User));
  room.Members.Add(member);
  return member;
}

void Leave(Call& call, Room& room, const Ref<RoomMember>& member) {
  if (member->IsGone) return;
  member->IsGone = true;
  Rooms& rooms = Rooms::Of(call);
  if (room.Phase == RoomPhase::Waiting || room.Phase == RoomPhase::Closed) room.Members.Remove(member);
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnLeave, member->AccountId));
  if (room.Players().IsEmpty()) return rooms.Close(&room);

  // What the room waited for may be complete without the one who left.
  switch (room.Phase) {
    case RoomPhase::MusicSelect: return TryBeginDifficultySelect(call, room, false);
    case RoomPhase::DifficultySelect: return TryFinishDifficultySelect(call, room, false);
    case RoomPhase::Starting: return TryBeginLive(call, room, false);
    case RoomPhase::Live: return TryEndLive(call, room, false);
    default: return;
  }
}

bool IsPickable(const Call& call, const Room& room, int musicId) {
  const auto music = MusicMaster::GetOrDefault(musicId);
  if (!music || music->IsLesson() || music->IsHidden) return false;
  // A medley plays the middle of each song.
  if (room.Master->Type == LiveType::Medley && !MusicRules::IsValid(*music, ChartSectionType::Middle)) return false;
  if (call.Now() < music->StartDate || music->EndDate < call.Now()) return false;
  if (room.Private && room.Private->IsFairUse && !music->CanFairUse) return false;
  return DefaultChartOf(musicId) != 0;
}

Array<int> SongsOf(const Array<int>& chartIds) {
  return chartIds
      .Select([](int id) {
        const auto chart = ChartMaster::GetOrDefault(id);
        return chart && chart->IsValid() ? chart->MusicPrimaryKey : 0;
      })
      .Order();
}

void BeginMusicSelect(Call& call, Room& room) {
  const RoomTimings& timings = Rooms::Of(call).Timings;
  room.Phase = RoomPhase::MusicSelect;
  room.ClientDeadline = call.Now().AddSeconds(timings.MusicSelect);
  room.PhaseEnds = room.ClientDeadline.AddSeconds(timings.Grace);
  room.MusicInfos = {};
  room.SortedMusicIds = {};
  Map<std::int64_t, Ref<Stamina>> voltages;
  for (const auto& member : room.Members) {
    member->Pick.reset();
    member->ChartIds = {};
    member->HasStarted = member->IsFeverReady = false;
    member->Result = nullptr;
    member->IsResultRefused = false;
    member->LastScore = {};
    member->User->IsPlaying = false;
    if (const auto account = call.FindAccount(member->AccountId); account && !member->IsComputer()) {
      voltages.Add(member->AccountId, account->User()->Staminas.GetValueOrDefault(StaminaCategory::Voltage));
    }
  }
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnBeginMusicSelect, room.ClientDeadline, voltages));
}

void TryBeginDifficultySelect(Call& call, Room& room, bool isDeadlinePast) {
  Rooms& rooms = Rooms::Of(call);
  const auto present = room.Present();
  if (!isDeadlinePast && present.Any([](const auto& member) { return !member->Pick; })) return;

  // Whoever stayed silent is given a song by chance, as the client would have sent.
  for (const auto& member : present) {
    if (member->Pick) continue;
    const auto songs = MusicMaster::Where([&](const auto& music) { return IsPickable(call, room, music->Id); });
    if (songs.IsEmpty()) continue;
    member->Pick = MultiLiveSelectMusicInfo{member->AccountId, rooms.Chance.Pick(songs)->Id, true};
    Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnSelectMusic, member->AccountId, member->Pick->MusicId, true));
  }
  Array<MultiLiveSelectMusicInfo> picks;
  for (const auto& member : room.Members) {
    if (member->Pick) picks.Add(*member->Pick);
  }
  if (picks.IsEmpty()) return rooms.Close(&room);

  room.Phase = RoomPhase::DifficultySelect;
  if (room.Master->Type == LiveType::Medley) {
    room.MusicInfos = picks;
    room.SortedMusicIds = rooms.Chance.Shuffled(picks.Select([](const auto& pick) { return pick.MusicId; }));
  } else {
    // A requested song is chosen over one left to chance.
    const auto requested = picks.Where([](const auto& pick) { return !pick.IsDelegation; });
    const MultiLiveSelectMusicInfo chosen = rooms.Chance.Pick(requested.Any() ? requested : picks);
    room.MusicInfos = {chosen};
    room.SortedMusicIds = {chosen.MusicId};
  }
  // The clients' roulette and banners come first, and the last pick's echo is seen before the step begins: the
  // ticks tell it once the pause has passed.
  room.ClientDeadline = call.Now().AddSeconds(rooms.Timings.PickPause + rooms.Timings.DifficultySelect);
  room.PhaseEnds = call.Now().AddSeconds(rooms.Timings.PickPause);
  room.IsStepTold = false;
  for (const auto& member : room.Members) member->ChartIds = {};
}

void TellDifficultySelect(Call& call, Room& room) {
  room.IsStepTold = true;
  room.PhaseEnds = room.ClientDeadline.AddSeconds(Rooms::Of(call).Timings.Grace);
  Array<MultiLiveSelectMusicInfo> candidates;
  for (const auto& member : room.Members) {
    if (member->Pick) candidates.Add(*member->Pick);
  }
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnBeginDifficultySelect, room.MusicInfos, room.ClientDeadline,
                            candidates));
}

void TryFinishDifficultySelect(Call& call, Room& room, bool isDeadlinePast) {
  Rooms& rooms = Rooms::Of(call);
  const auto present = room.Present();
  if (!room.IsStepTold) return;
  if (!isDeadlinePast && present.Any([](const auto& member) { return member->ChartIds.IsEmpty(); })) return;

  for (const auto& member : present) {
    if (member->ChartIds.Any()) continue;
    member->ChartIds = room.SortedMusicIds.Select(DefaultChartOf);
    Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnSelectDifficulty, member->AccountId, member->ChartIds));
  }
  room.Phase = RoomPhase::Starting;
  room.PhaseEnds = call.Now().AddSeconds(rooms.Timings.StartWait);
  room.PlayIdx = ++rooms.LastPlayIdx + 1'000'000'000;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnAllUserDifficultySelected, room.SortedMusicIds));
}

void TryBeginLive(Call& call, Room& room, bool isDeadlinePast) {
  Rooms& rooms = Rooms::Of(call);
  const auto players = room.Players();
  if (!isDeadlinePast && players.Any([](const auto& member) { return !member->HasStarted; })) return;

  // A player who never opened the live is out of it, and its stream ends, so that the player is told rather than left
  // waiting for the others.
  for (const auto& member : players) {
    if (member->HasStarted) continue;
    const Ref<HubPeer> peer = member->Peer;
    Leave(call, room, member);
    if (peer) peer->Disconnect();
  }
  if (!rooms.ByIdx.ContainsKey(room.Idx)) return;

  const auto start = New<MultiLiveStartResponse>();
  start->PlayIdx = room.PlayIdx;
  start->DelayMilliseconds = rooms.Timings.SampleMilliseconds;
  for (const auto& member : room.Present()) {
    member->User->IsPlaying = true;
    if (member->IsComputer()) {
      ReadyToPlay(call, *member);
      start->AssistStatuses.Add(member->AccountId, 0);
      continue;
    }
    const auto account = call.FindAccount(member->AccountId);
    const auto plays = account->Get<LivePlays>();
    start->Voltages.Add(member->AccountId, account->User()->Staminas.GetValueOrDefault(StaminaCategory::Voltage));
    start->Stocks.Add(member->AccountId, account->User()->Inventory->Stocks);
    const int assist = plays->Current ? plays->Current->Request->AssistStatus : 0;
    start->AssistStatuses.Add(member->AccountId, room.Master->ForceAssistOff ? 0 : assist);
  }
  call.Host.Transient<RoomPlays>().MembersByPlay.Set(
      room.PlayIdx, room.Present().Select([](const auto& member) { return member->AccountId; }));
  room.Phase = RoomPhase::Live;
  room.LiveStartedAt = call.Now();
  room.PhaseEnds = call.Now().AddSeconds(rooms.Timings.LiveLimit);
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnBeginLive, start));
}

void TryEndLive(Call& call, Room& room, bool isDeadlinePast) {
  const auto players = room.Players();
  const auto isIn = [](const auto& member) { return member->Result != nullptr || member->IsResultRefused; };
  const bool isEveryPlayerIn = players.All(isIn);
  if (!isDeadlinePast && !isEveryPlayerIn) return;
  if (!isEveryPlayerIn) {
    // A player still in the live when its time is up is out of it, and its stream ends, so that its game plays on
    // alone and says so, where its next sample and its result would be refused by a room that had ended. The last one
    // to leave ends the live for the others, or closes the room.
    for (const auto& member : players) {
      if (isIn(member)) continue;
      const Ref<HubPeer> peer = member->Peer;
      Leave(call, room, member);
      if (peer) peer->Disconnect();
    }
    return;
  }
  // A player whose result the room refused finishes as every member heard it last, not cleared, itself too: every
  // member's results show the same room. It stays in the room, as a private room's next live needs.
  for (const auto& member : players) {
    if (member->Result) continue;
    const auto result = New<MultiLiveResult>();
    result->LiveFinishRequest = New<LiveFinishRequest>();
    result->LiveFinishRequest->PlayIdx = room.PlayIdx;
    result->LiveFinishRequest->ScoreData = member->LastScore;
    result->ClearRank = ClearRank::NotClear;
    member->Result = result;
    Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnFinishLive, member->AccountId, result));
  }
  // Computers finish with the players, and the room waits for none of them.
  for (const auto& member : room.Present()) {
    if (!member->IsComputer() || member->Result) continue;
    const auto result = New<MultiLiveResult>();
    result->LiveFinishRequest = New<LiveFinishRequest>();
    result->LiveFinishRequest->PlayIdx = room.PlayIdx;
    result->LiveFinishRequest->ScoreData = PlayOwnNotes(call, room, *member, true);
    result->ClearRank = ClearOf(*member, member->LastScore);
    member->Result = result;
    Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnFinishLive, member->AccountId, result));
  }
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnAllUserLiveEnded));

  if (!room.Private) {
    room.Phase = RoomPhase::Closed;
    return;
  }
  // A private room waits for its members to come back from their results, and for its owner to start again; it is
  // theirs alone again until the owner opens it anew, as the room's screen shows it when they come back.
  room.Phase = RoomPhase::Waiting;
  room.Private->IsOpened = false;
  room.PhaseEnds = call.Now().AddDays(365);
  for (const auto& member : Array(room.Members)) {
    if (member->IsComputer() || member->IsGone) {
      room.Members.Remove(member);
      if (member->IsComputer()) Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnLeave, member->AccountId));
    }
  }
}

}  // namespace DevServer

namespace DevServer {

void RefuseResult(Call& call) {
  const auto member = Rooms::SeatOf(call);
  const auto room = member && !member->IsGone ? Rooms::Of(call).RoomOf(*member) : nullptr;
  if (!room || room->Phase != RoomPhase::Live || !member->HasStarted || member->Result) return;
  member->IsResultRefused = true;
  TryEndLive(call, *room, false);
}

}  // namespace DevServer
