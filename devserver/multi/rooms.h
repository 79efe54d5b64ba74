#pragma once

#include <random>
#include "devserver/frame/call.h"
#include "devserver/live/live_records.h"

#include "engine/core/random.h"
#include "shared/services/matching_service.h"
#include "shared/streaming_hub/multi_live_hub.h"

namespace DevServer {

/// How long each step of a room lasts, in seconds. The control command "rooms timing" changes them.
struct RoomTimings {
  /// A public room waits this long for players before computers take the free seats.
  double FillAfter = 8;
  /// Between two computers taking seats.
  double ComputerJoinGap = 0.8;
  /// From the last seat taken to the song pick, so that everyone sees the full room. A private room that its owner
  /// starts goes on at once.
  double MatchedPause = 1.5;
  /// The song pick's deadline, as the clients count it.
  double MusicSelect = 30;
  /// After a deadline the server waits this long for the clients' own sends, then acts for the silent ones.
  double Grace = 3;
  /// From the last pick to the difficulty select.
  double PickPause = 1.5;
  /// The difficulty select's deadline, counted from its start: the roulette plays first.
  double DifficultySelect = 35;
  /// From the last choice, for every client to open its live and send its start.
  double StartWait = 30;
  /// Between two score samples.
  int SampleMilliseconds = 500;
  /// From the live's start to its song's first sound on the clients, which show the song's banner and the room's
  /// target first: the computers play their notes by the song's time from then on. As measured on a client in a
  /// window, from the live's start to the song's first note judged, less that note's time in the chart.
  double SongLeadIn = 5.4;
  /// The longest a live may run before the room stops waiting for results.
  double LiveLimit = 300;
  /// A matching ticket is good for this long.
  double TicketLife = 60;
};

/// What a ticket of the matching service lets its holder do on the hub.
enum class TicketKind { Public, CreatePrivate, JoinPrivate };

struct RoomTicket {
  std::int64_t AccountId = 0;
  TicketKind Kind{};
  int RoomId = 0;
  int EventId = 0;
  std::string Key;
  DateTime Expires;
};

enum class RoomPhase {
  /// Seats fill; a private room waits for its owner.
  Waiting,
  /// Full, about to begin the song pick.
  Matched,
  MusicSelect,
  DifficultySelect,
  /// Every choice is in; the clients open their lives.
  Starting,
  Live,
  /// A public room after its live: nobody joins it again.
  Closed,
};

/// One seat of a room: a player on a hub stream, or a computer.
struct RoomMember : RefCounted {
  std::int64_t AccountId = 0;
  std::int64_t RoomIdx = 0;
  Ref<RoomUser> User;
  /// None for a computer.
  Ref<HubPeer> Peer;
  /// The stream has ended; the seat stays until the room lets it go.
  bool IsGone = false;

  std::optional<MultiLiveSelectMusicInfo> Pick;
  Array<int> ChartIds;
  bool HasStarted = false;
  /// The member's start, and the most that its deck can score in the room: what its samples and result are held to.
  Ref<LiveStartRequest> Start;
  DeckCeiling Ceiling;
  bool IsFeverReady = false;
  Ref<MultiLiveResult> Result;
  /// The room refused the member's result: the live does not wait for another, and ends with the member's last score
  /// that it took, not cleared, as every member has heard it. A result that fits may still come before the end.
  bool IsResultRefused = false;
  ScoreData LastScore;

  // Computers only.
  DateTime NextAction;
  /// The share of its notes that a computer judges perfect or better; the rest go worse.
  float Skill = 1;
  /// When each note of its charts comes, in seconds of the song (none when their notes cannot be read), how many it
  /// has played, the combo that it is on, and what one of its notes is worth at its deck's power.
  Array<float> NoteTimes;
  int NotesPlayed = 0;
  int Combo = 0;
  float BaseScore = 0;
  DateTime FeverAt;
  DateTime NextStampAt;
  DateTime NextSampleAt;

  // Stamps: a burst of a few, then one a second.
  double StampAllowance = 5;
  DateTime StampCountedAt;

  bool IsComputer() const { return Peer == nullptr; }
  /// Takes part in what the room waits for.
  bool IsPresent() const { return !IsGone; }
};

/// A multiplayer room.
struct Room : RefCounted {
  std::int64_t Idx = 0;
  Ref<Game::MultiRoomMaster> Master;
  int EventId = 0;
  /// None for a public room.
  Ref<PrivateRoomInfo> Private;
  /// A private room whose owner's friends are asked in while it waits for players.
  bool InvitesFriends = false;
  RoomPhase Phase = RoomPhase::Waiting;
  DateTime CreatedAt;
  /// When the server itself acts next in this phase: the next computer, the end of a deadline's grace.
  DateTime PhaseEnds;
  /// What the clients are told.
  DateTime ClientDeadline;
  /// In joining order.
  Array<Ref<RoomMember>> Members;

  Array<MultiLiveSelectMusicInfo> MusicInfos;
  Array<int> SortedMusicIds;
  std::int64_t PlayIdx = 0;
  DateTime LiveStartedAt;
  bool IsEventEndTold = false;
  /// The members have been told that the present step began; the difficulty select waits out a pause first.
  bool IsStepTold = true;
  /// The step whose times the computers were given last: a member's call, such as the last player's start, may have
  /// moved the room on since, between two of the room's own steps.
  RoomPhase ScheduledPhase = RoomPhase::Waiting;
  bool IsScheduledStepTold = true;

  static constexpr int Seats = 4;

  bool IsOpenToPublic() const { return !Private || Private->IsOpened; }
  Array<Ref<RoomMember>> Present() const {
    return Members.Where([](const auto& member) { return member->IsPresent(); });
  }
  Array<Ref<RoomMember>> Players() const {
    return Members.Where([](const auto& member) { return !member->IsComputer() && member->IsPresent(); });
  }
  Ref<RoomMember> Owner() const;
  Array<Ref<RoomUser>> Users() const {
    return Members.Select([](const auto& member) { return member->User; });
  }
};

/// The open rooms and tickets of one server.
struct Rooms {
  Map<std::int64_t, Ref<Room>> ByIdx;
  Map<std::string, Ref<Room>> ByKey;
  /// By the ticket's bytes in hexadecimal; they are random.
  Map<std::string, RoomTicket> Tickets;
  RoomTimings Timings;
  std::int64_t LastRoomIdx = 0;
  std::int64_t LastPlayIdx = 0;
  RandomSource Chance{std::random_device{}()};

  static Rooms& Of(Call& call);

  /// The seat that a stream has taken, if any.
  static Ref<RoomMember> SeatOf(const Call& call);
  Ref<Room> RoomOf(const RoomMember& member) const { return ByIdx.GetValueOrDefault(member.RoomIdx); }

  Bytes IssueTicket(Call& call, RoomTicket ticket);
  /// The ticket's one use. Refuses a ticket that is unknown, spent, expired, another kind or another account's.
  RoomTicket TakeTicket(Call& call, const Bytes& token, TicketKind kind);
  /// A key that nobody can guess: fifty bits from the system's secure source.
  std::string NewKey() const;

  Ref<Room> Open(Call& call, const Ref<Game::MultiRoomMaster>& master, int eventId);
  void Close(const Ref<Room>& room);
};

/// A member as the others see them.
Ref<RoomUser> RoomUserOf(Call& call, std::int64_t accountId);

/// Sends to every member on a stream, the sender included.
void Broadcast(const Room& room, const Bytes& message);

/// Seats a player or a computer and tells the others.
Ref<RoomMember> Seat(Call& call, Room& room, std::int64_t accountId, const Ref<HubPeer>& peer);
/// A player's stream has ended, or a computer goes.
void Leave(Call& call, Room& room, const Ref<RoomMember>& member);

/// The steps of a room that follow one another.
void BeginMusicSelect(Call& call, Room& room);
void TryBeginDifficultySelect(Call& call, Room& room, bool isDeadlinePast);
void TellDifficultySelect(Call& call, Room& room);
void TryFinishDifficultySelect(Call& call, Room& room, bool isDeadlinePast);
void TryBeginLive(Call& call, Room& room, bool isDeadlinePast);
void TryEndLive(Call& call, Room& room, bool isDeadlinePast);
/// The room has refused the result of the member who calls, by its own judgement or as planned: the member is in.
void RefuseResult(Call& call);

/// What a member may pick: on sale, with a chart, no lesson, valid for a mix's middle part in a medley room, and free
/// to stream in a fair-use room.
bool IsPickable(const Call& call, const Room& room, int musicId);
/// The songs that the charts belong to, as a sorted list.
Array<int> SongsOf(const Array<int>& chartIds);

/// Readies a computer for the live of its charts as it begins: its notes' times, its deck's worth of a note, a full
/// life.
void ReadyToPlay(Call& call, RoomMember& computer);
/// A computer plays its own charts by the room's clock, whatever the members play: each note that the song has reached
/// since the live began is judged as well as its skill lets it, and scores at its deck's power with its combo, and
/// a note that goes badly costs it life. Given `isFinished`, it plays every note that is left, as the song's end would.
/// Returns its score as it stands, which reaches the others with its finish alone once the live is over.
ScoreData PlayOwnNotes(Call& call, const Room& room, RoomMember& computer, bool isFinished);
/// The clear of a computer's finish, by the rule that clears any play: its life and its combo over its charts' notes.
ClearRank ClearOf(const RoomMember& computer, const ScoreData& score);

/// Seats computers in every free seat at once.
void FillWithComputers(Call& call, Room& room);
/// Tells everyone once every member's fever gauge is full.
void TellFeverIfAllReady(Room& room);
/// What the server does without being called: computers act, deadlines pass.
void Advance(Call& call, Room& room);

}  // namespace DevServer
