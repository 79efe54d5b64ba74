/*
 * Runs the one DJ simulator room that the dev server can have open. The "dj-room" command opens it
 * and invites accounts, JoinDJSimulatorAsync gives an invited account a ticket, and JoinRoomAsync
 * trades that ticket for a member tied to the hub stream; a call that skips a step is refused.
 * From then on the tick moves the charge, the club presets and the computer guests along as their
 * deadlines pass. All of them share the DJRoomHall that DJRoomHall::Of returns. Stamps, light
 * sticks and presets go to the hosts alone, while the charge's steps and the closing go to guests'
 * streams too.
 */
#include <random>

#include "devserver/accounts/new_account.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/profile/stamp_master.h"
#include "shared/consts/consts.h"
#include "shared/services/matching_service.h"
#include "shared/streaming_hub/dj_simulator_hub.h"

namespace DevServer {
namespace {

/// How the room's own life runs, in seconds. "dj-room timing NAME SECONDS" changes them.
struct DJRoomTimings {
  /// From a charge's end, or the room's start, to the next charge.
  double ChargeGap = 20;
  /// How long the guests have to send the charge's stamp.
  double ChargeLength = 15;
  /// How long the special cut-in runs before the charge is cleared.
  double SpecialLength = 8;
  /// Between a computer's sends.
  double ComputerGap = 3;
  /// Between the server's choices of a unit's club.
  double PresetGap = 30;
  // From a ticket's issue to its end. JoinRoomAsync wants an expiry later than now, so a ticket
  // exactly this old is refused.
  double TicketLife = 60;
};

/// A host or a guest of the room, on a hub stream; a computer guest has none.
struct DJRoomMember : RefCounted {
  std::int64_t AccountId = 0;
  bool IsHost = false;
  // What OnJoin tells the hosts about a guest. It is built once on joining, so a later change of
  // nickname or card does not show.
  Ref<DJSimulatorUser> User;
  Ref<HubPeer> Peer;
  // Set when the member leaves, is replaced by a newer stream or the room closes. The member stays
  // in Members, so code that walks the list has to skip those that are gone.
  bool IsGone = false;
  // Stamps: a burst of a few, then one a second.
  double StampAllowance = 5;
  // When StampAllowance was last topped up. It has to move with each top-up, or the same seconds
  // would be credited twice.
  DateTime StampCountedAt;
  // Read for computer guests only; a person's stamps and waves come from the hub.
  DateTime NextActionAt;

  bool IsComputer() const { return Peer == nullptr; }
};

// Describe uses the value as an index into its list of names, so the order here and there must
// match.
enum class ChargePhase { Idle, Charging, Special };

/// The one DJ simulator room of the server: its invitations, members and the charge of stamps it runs.
struct DJRoom : RefCounted {
  /// By account: 1 for the host, 2 for a guest.
  Map<std::int64_t, int> Invited;
  // Grows only; who is present is told by Hosts() and Guests().
  Array<Ref<DJRoomMember>> Members;
  // The next guest's seat number, from 0. It never goes down, so a guest who comes back takes a
  // new number and two guests of one room never share one.
  int NextSequence = 0;
  ChargePhase Phase = ChargePhase::Idle;
  // When the tick takes the next step. In Idle this is the start of the next charge.
  DateTime PhaseEnds;
  int ChargeStampId = 0;
  int ChargeGoal = 0;
  // Stamps that matched while charging, for Describe to report against the goal. Time or "next"
  // ends a charge, whether or not the goal is met.
  int ChargeCount = 0;
  DateTime NextPresetAt;
  int Presets = 0;

  Array<Ref<DJRoomMember>> Hosts() const {
    return Members.Where([](const auto& member) { return member->IsHost && !member->IsGone; });
  }
  Array<Ref<DJRoomMember>> Guests() const {
    return Members.Where([](const auto& member) { return !member->IsHost && !member->IsGone; });
  }
};

// Ties a token to the account that asked for it, so the hub learns who is joining from the ticket
// and not from the client's word.
struct DJRoomTicket {
  std::int64_t AccountId = 0;
  DateTime Expires;
};

// Outlives any one room: Room is null while none is open, and Timings and Tickets carry over to
// the next. A ticket from an earlier room gives no entry by itself, since joining looks up the
// invitation again.
struct DJRoomHall {
  Ref<DJRoom> Room;
  Map<std::string, DJRoomTicket> Tickets;
  DJRoomTimings Timings;
  RandomSource Chance{std::random_device{}()};

  static DJRoomHall& Of(Call& call) { return call.Host.Transient<DJRoomHall>(); }
};

// These numbers also go to the client as they are, in TellDJSimulatorRoom's notification. 0 is
// taken: it means that the account is not invited.
constexpr int HostRole = 1;
constexpr int GuestRole = 2;
/// The guests' seats; the audience has no more.
constexpr int MostSeats = 100;
/// The light stick's motions.
constexpr int MostMotions = 4;
// The cap on saved-up stamps, equal to the allowance that a member starts with: a minute of
// silence still buys 5 stamps, not 60.
constexpr double MostStampAllowance = 5;

/// The club's regulars: computer guests past the computer players, accounts made once, as a room first wants them.
struct DJRoomRegulars : RefCounted {
  Array<std::int64_t> AccountIds;
  RECORD(DJRoomRegulars, AccountIds);
};
DEFINE_RECORD(DJRoomRegulars);

/// The accounts of as many computer guests as asked, the computer players first.
Array<std::int64_t> ComputerGuests(Call& call, int count) {
  Array<std::int64_t> ids = ComputerAccounts(call).Select([](const Account& account) { return account.Id(); });
  // A reference into the common record, so the accounts added below are found again by the next
  // room.
  Array<std::int64_t>& regulars = call.Common<DJRoomRegulars>()->AccountIds;
  // Makes just the shortfall. With 3 computer players and 5 guests asked, it creates 2 regulars; a
  // later room asking for 4 creates none and takes the 3 players and the first regular.
  while (ids.Count() + regulars.Count() < count) {
    const Account account = CreateAccount(call);
    const Ref<UserResponse> user = account.User();
    user->Profile->Nickname = "フロアの常連" + std::to_string(regulars.Count() + 1);
    user->Profile->Comment = "毎晩ここで踊ってます";
    // Each shows a card of its own among those that a new player has.
    if (const auto cards = user->Cards().Values(); cards.Any()) {
      user->Profile->ProfileCard = cards[regulars.Count() % cards.Count()];
    }
    // Comes last, because the nickname's number and the card's index are both taken from the count
    // before this regular. With 4 cards, the sixth regular (count 5) shows cards[1].
    regulars.Add(account.Id());
  }
  return ids.Concat(regulars).Take(count);
}

void SendToHosts(const DJRoom& room, const Bytes& message) {
  for (const auto& host : room.Hosts()) {
    if (host->Peer) host->Peer->Send(message);
  }
}

// Reaches guests as well as hosts, but passes over computers, which have no stream, and members
// already marked gone.
void SendToAll(const DJRoom& room, const Bytes& message) {
  for (const auto& member : room.Members) {
    if (member->Peer && !member->IsGone) member->Peer->Send(message);
  }
}

// Builds the member's public face from account data. Guests pass their seat number as the
// sequence, hosts pass -1.
Ref<DJSimulatorUser> UserOf(Call& call, std::int64_t accountId, int sequence) {
  const auto account = call.FindAccount(accountId);
  Require(account.has_value(), ApiStatusCode::PlayerDataNotFound);
  const auto data = account->User();
  const auto user = New<DJSimulatorUser>();
  user->Id = accountId;
  user->Name = data->Profile->Nickname;
  user->Card = data->Profile->ProfileCard;
  if (!user->Card) {
    const auto deck = data->UserDecks.GetValueOrDefault(data->MainDeckId);
    // Without a profile card, the first main card of the main deck stands in. If that is missing
    // too, Card stays null and SpecialCardOf passes the guest over.
    if (deck && deck->MainCardIds().Any()) user->Card = data->Cards().GetValueOrDefault(deck->MainCardIds().First());
  }
  user->Sequence = sequence;
  return user;
}

Ref<DJRoomMember> SeatGuest(Call& call, DJRoom& room, std::int64_t accountId, const Ref<HubPeer>& peer) {
  // Checked before the number is taken, so seats run from 0 to 99 and a refused guest uses none
  // up.
  Require(room.NextSequence < MostSeats, ApiStatusCode::PrivateRoomCannotJoin);
  const auto member = New<DJRoomMember>();
  member->AccountId = accountId;
  member->User = UserOf(call, accountId, room.NextSequence++);
  member->Peer = peer;
  member->StampCountedAt = call.Now();
  room.Members.Add(member);
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnJoin, member->User));
  return member;
}

// Does its work once per member. A replaced stream can come here twice, from JoinRoomAsync and
// again from its own disconnect, and the exchange keeps the hosts from hearing OnLeave a second
// time. A host leaves without notice.
void Leave(DJRoom& room, const Ref<DJRoomMember>& member) {
  if (std::exchange(member->IsGone, true)) return;
  if (!member->IsHost) SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnLeave, member->AccountId));
}

void CountStamp(DJRoom& room, int stampId) {
  if (room.Phase == ChargePhase::Charging && stampId == room.ChargeStampId) ++room.ChargeCount;
}

// The member that JoinRoomAsync stored on this stream. It refuses a call without a stream, a
// stream that has not joined, and one whose member is gone.
Ref<DJRoomMember> RequireMember(Call& call) {
  const auto member = call.Client ? Ref<DJRoomMember>(dynamic_cast<DJRoomMember*>(call.Client->State.Get())) : nullptr;
  Require(member && !member->IsGone);
  return member;
}

// Handlers call RequireMember first. CloseRoom marks its members gone, so a stream left over from
// a closed room is refused there and cannot act in the room opened after it.
DJRoom& RequireRoom(Call& call) {
  const auto room = DJRoomHall::Of(call).Room;
  Require(room != nullptr, ApiStatusCode::TermsNotValid);
  return *room;
}

/// The card whose special cut-in ends a charge: a guest's, as the room's favourite of the moment.
int SpecialCardOf(DJRoomHall& hall, const DJRoom& room) {
  const auto cards = room.Guests().Where([](const auto& guest) { return guest->User->Card != nullptr; });
  // 0 stands for no card, when no present guest has one; the cut-in is still announced.
  if (cards.IsEmpty()) return 0;
  return hall.Chance.Pick(cards)->User->Card->Id;
}

void StartCharge(Call& call, DJRoomHall& hall, DJRoom& room) {
  const auto stamps = StampMaster::GetList();
  // With no stamps in the masters the phase and its deadline stay as they were, so a due tick
  // simply tries again.
  if (stamps.IsEmpty()) return;
  room.Phase = ChargePhase::Charging;
  room.ChargeStampId = hall.Chance.Pick(stamps)->Id;
  // One stamp per present guest, but at least 3: 2 guests give a goal of 3, and 12 give 12.
  room.ChargeGoal = std::max(3, static_cast<int>(room.Guests().Count()));
  room.ChargeCount = 0;
  room.PhaseEnds = call.Now().AddSeconds(hall.Timings.ChargeLength);
  SendToAll(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStampChargeData, room.ChargeStampId, room.ChargeGoal));
}

/// The charge's next step: announced, then the special cut-in, then cleared.
void AdvanceCharge(Call& call, DJRoomHall& hall, DJRoom& room) {
  // Does not look at the clock itself: the tick calls it once PhaseEnds has passed, "next" calls
  // it early. Each step counts its deadline from now, so a step cut short does not shorten the one
  // after it. With the default timings a full round takes 20 + 15 + 8 = 43 seconds.
  switch (room.Phase) {
    case ChargePhase::Idle: StartCharge(call, hall, room); break;
    case ChargePhase::Charging:
      room.Phase = ChargePhase::Special;
      room.PhaseEnds = call.Now().AddSeconds(hall.Timings.SpecialLength);
      SendToAll(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStartSpecialAnimation, SpecialCardOf(hall, room)));
      break;
    case ChargePhase::Special:
      room.Phase = ChargePhase::Idle;
      room.ChargeStampId = room.ChargeGoal = room.ChargeCount = 0;
      room.PhaseEnds = call.Now().AddSeconds(hall.Timings.ChargeGap);
      SendToAll(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveFinishSpecialAnimation));
      break;
  }
}

void WaveForComputer(DJRoomHall& hall, DJRoom& room, const DJRoomMember& computer) {
  const int units = GetValue(CommonValueType::AvailableLatestNormalUnitId);
  // Keeps to what SendLightStickDataAsync accepts from a person: a colour from 1 to the latest
  // unit, or 0 when there is no unit.
  const int color = units > 0 ? hall.Chance.Range(1, units + 1) : 0;
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveLightStickData, computer.AccountId, color,
                              hall.Chance.Range(0, MostMotions)));
}

void StampForComputer(DJRoomHall& hall, DJRoom& room, const DJRoomMember& computer) {
  const auto stamps = StampMaster::GetList();
  if (stamps.IsEmpty()) return;
  // The chance is drawn only while charging. The other three in ten pick from the whole list and
  // may still hit the charge's stamp.
  const int stampId = room.Phase == ChargePhase::Charging && hall.Chance.Value() < 0.7f ? room.ChargeStampId
                                                                                        : hall.Chance.Pick(stamps)->Id;
  CountStamp(room, stampId);
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStamp, computer.AccountId, stampId));
}

/// A computer guest waves a colour or sends a stamp, the charge's more often than not while one runs.
void ActForComputer(Call& call, DJRoomHall& hall, DJRoom& room, DJRoomMember& computer) {
  // Spreads the acts over half to one and a half times the gap, 1.5 to 4.5 seconds at the default
  // 3, so that the guests do not fall into step.
  computer.NextActionAt = call.Now().AddSeconds(hall.Timings.ComputerGap * (0.5 + hall.Chance.NextDouble()));
  // Four acts in ten are waves. During a charge, 0.6 × 0.7, or about 42 in 100, are the charge's
  // stamp by choice.
  if (hall.Chance.Value() < 0.4f) return WaveForComputer(hall, room, computer);
  StampForComputer(hall, room, computer);
}

void ChoosePreset(Call& call, DJRoomHall& hall, DJRoom& room) {
  // Set before the check for units, so a game without any is asked again after a full gap and not
  // on the next tick.
  room.NextPresetAt = call.Now().AddSeconds(hall.Timings.PresetGap);
  const int units = GetValue(CommonValueType::AvailableLatestNormalUnitId);
  if (units < 1) return;
  ++room.Presets;
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveClubPreset, hall.Chance.Range(1, units + 1),
                              hall.Chance.Range(0, 2)));
}

/// Ends the room: everyone is told, the streams end, and nobody is invited any more.
void CloseRoom(DJRoomHall& hall) {
  // Empties the hall first, so a disconnect handler that runs from here on finds no room to leave.
  const auto room = std::exchange(hall.Room, nullptr);
  if (!room) return;
  // Has to come before the loop, since SendToAll skips members marked gone.
  SendToAll(*room, BROADCAST(IDJSimulatorHubReceiver, OnRoomDestroy));
  for (const auto& member : room->Members) {
    member->IsGone = true;
    if (member->Peer) member->Peer->Disconnect();
  }
}

/// What a hostile or broken room server could send the hosts: seats, colours, motions and members out of range, and a
/// flood of stamps. A client drops it all.
void SendHostileFrames(DJRoom& room) {
  const auto stranger = New<DJSimulatorUser>();
  stranger->Id = 987654321;
  stranger->Name = "?";
  stranger->Sequence = 1 << 30;
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnJoin, stranger));
  const auto negative = New<DJSimulatorUser>();
  negative->Id = 987654322;
  negative->Sequence = -7;
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnJoin, negative));
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnJoin, Ref<DJSimulatorUser>()));
  // A real guest where there is one, so that in the frames below the colour, motion or stamp is
  // what the client has to reject, not an unknown member.
  const std::int64_t someone = room.Guests().Any() ? room.Guests().First()->AccountId : 1;
  for (const auto& [color, motion] : {std::pair{999, 0}, {-5, 1}, {1, 999}, {1, -3}, {1 << 30, 1 << 30}}) {
    SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveLightStickData, someone, color, motion));
  }
  // The reverse case: colour and motion are plausible, and the member is the odd part.
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveLightStickData, std::int64_t{555}, 1, 1));
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnLeave, std::int64_t{555}));
  for (const auto& [unit, index] : {std::pair{99, 0}, {-1, 0}, {1, 99}, {1, -1}}) {
    SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveClubPreset, unit, index));
  }
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStampChargeData, -1, -1));
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStartSpecialAnimation, -42));
  const auto stamps = StampMaster::GetList();
  for (int index = 0; index < 500; ++index) {
    // Of the 500 stamps, 10 carry the id 999999 (index 0, 50, up to 450) and 72 come from member
    // 555 (index 0, 7, up to 497). The rest cycle through the real stamps, so the flood is mostly
    // of valid ones.
    const int stampId = index % 50 == 0 ? 999999 : stamps.IsEmpty() ? 1 : stamps[index % stamps.Count()]->Id;
    SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStamp, index % 7 == 0 ? 555 : someone, stampId));
  }
}

// One line such as "hosts 1 guests 4 charge charging 2/4 stamp 12 presets 3". Members who are gone
// are not counted.
std::string Describe(const DJRoom& room) {
  static constexpr const char* Phases[] = {"idle", "charging", "special"};
  return Format("hosts {0} guests {1} charge {2} {3}/{4} stamp {5} presets {6}", room.Hosts().Count(),
                room.Guests().Count(), Phases[static_cast<int>(room.Phase)], room.ChargeCount, room.ChargeGoal,
                room.ChargeStampId, room.Presets);
}

/// Whom a command invited, since it acts on whoever signed in last.
std::string Invitation(const Account& account, std::string_view role) {
  const auto profile = account.User()->Profile;
  return Format("{0}: account {1}, {2} (player id {3}); DJルームへ is in the menu once home opens again", role,
                account.Id(), profile->Nickname, profile->PlayerId);
}

}  // namespace

HANDLE(IMatchingService, JoinDJSimulatorAsync) {
  const Account me = call.Me();
  DJRoomHall& hall = DJRoomHall::Of(call);
  Require(hall.Room && hall.Room->Invited.ContainsKey(me.Id()), ApiStatusCode::TermsNotValid);
  // Joining removes the ticket it uses; those never used are swept out here, at the next request.
  for (const auto& name : hall.Tickets.Keys()) {
    if (hall.Tickets[name].Expires <= call.Now()) hall.Tickets.Remove(name);
  }
  const Bytes token = SecureRandomBytes(24);
  // The map is keyed by the token's hex form, 48 characters for 24 bytes, while the client gets
  // the raw bytes. JoinRoomAsync converts them the same way to find the ticket.
  hall.Tickets.Set(ToHex(token), {me.Id(), call.Now().AddSeconds(hall.Timings.TicketLife)});
  const auto answer = New<MatchingResponse>();
  // The room runs inside this server, so the client is sent back to the same address.
  answer->RoomServerUrl = call.Host.RpcAddress();
  answer->Token = token;
  return answer;
}

ON_EVERY_ANSWER(TellDJSimulatorRoom) {
  const auto& room = DJRoomHall::Of(call).Room;
  // Set on each answer, to 0 as well, so that closing the room takes the invitation back at the
  // client's next call.
  call.Response->Notifications.Set(NotificationType::DJSimulatorMulti,
                                   room ? room->Invited.GetValueOrDefault(account.Id()) : 0);
}

/// A stream joins once, with a ticket of its own account's. A host who comes late is told who is there already.
HANDLE(IDJSimulatorHub, JoinRoomAsync, Bytes token, bool recreate) {
  Require(call.Client && !call.Client->State);
  DJRoomHall& hall = DJRoomHall::Of(call);
  const std::string name = ToHex(token);
  const DJRoomTicket* ticket = hall.Tickets.Find(name);
  Require(ticket != nullptr, ApiStatusCode::PrivateRoomCannotJoin);
  // A copy, because the pointer leads into the map and the next line removes the entry.
  const DJRoomTicket taken = *ticket;
  // Removed before the remaining checks, so a ticket is used up even by a join that they refuse.
  hall.Tickets.Remove(name);
  Require(taken.Expires > call.Now(), ApiStatusCode::PrivateRoomCannotJoin);
  DJRoom& room = RequireRoom(call);
  // Looked up now and not when the ticket was issued: an account invited again in another role
  // since then joins in the new one.
  const int role = room.Invited.GetValueOrDefault(taken.AccountId);
  Require(role != 0, ApiStatusCode::PrivateRoomCannotJoin);

  // An account is in the room once: a stream that it still holds is given up.
  for (const auto& member : room.Members) {
    if (member->AccountId != taken.AccountId || member->IsGone) continue;
    Leave(room, member);
    if (member->Peer) member->Peer->Disconnect();
  }
  Ref<DJRoomMember> member;
  if (role == HostRole) {
    member = New<DJRoomMember>();
    member->AccountId = taken.AccountId;
    member->IsHost = true;
    // A host takes no seat number, so hosts do not count towards MostSeats.
    member->User = UserOf(call, taken.AccountId, -1);
    member->Peer = call.Client->Peer;
    room.Members.Add(member);
    // SeatGuest announces a guest only to hosts present at that moment, so a later host needs this
    // round of OnJoin.
    for (const auto& guest : room.Guests()) member->Peer->Send(BROADCAST(IDJSimulatorHubReceiver, OnJoin, guest->User));
  } else {
    member = SeatGuest(call, room, taken.AccountId, call.Client->Peer);
  }
  // The charge was announced when it began; without this, someone joining midway would not know
  // which stamp to send.
  if (room.Phase == ChargePhase::Charging) {
    member->Peer->Send(
        BROADCAST(IDJSimulatorHubReceiver, OnReceiveStampChargeData, room.ChargeStampId, room.ChargeGoal));
  }
  // Set once everything above has succeeded, so a refused stream can still try again with a new
  // ticket.
  call.Client->State = member;
  call.Client->OnDisconnected = [member](Call& call) {
    // The room open by then may be a later one. That does no harm: CloseRoom has already marked
    // this member gone, and Leave returns at once.
    if (const auto& open = DJRoomHall::Of(call).Room) Leave(*open, member);
  };
  (void)recreate;
  // A host gets 0 and not its -1, so the answer alone does not tell a host from the first guest.
  return member->IsHost ? 0 : member->User->Sequence;
}

HANDLE(IDJSimulatorHub, SendStampAsync, int stampId) {
  const auto member = RequireMember(call);
  DJRoom& room = RequireRoom(call);
  Require(!member->IsHost && StampMaster::ContainsKey(stampId));
  // A burst of a few, then one a second: a flood is refused rather than shown.
  const DateTime now = call.Now();
  // Worked through: five stamps at once bring 5 down to 0. A sixth after 0.4 seconds finds 0.4 and
  // is refused; at 1.1 seconds the allowance is 0.4 + 0.7 = 1.1, so the stamp passes and leaves
  // 0.1.
  member->StampAllowance =
      std::min(MostStampAllowance, member->StampAllowance + (now - member->StampCountedAt).TotalSeconds());
  member->StampCountedAt = now;
  // Stands before CountStamp and the send, so a refused stamp neither helps the charge nor reaches
  // the hosts.
  Require(member->StampAllowance >= 1, ApiStatusCode::LimitExceed);
  member->StampAllowance -= 1;
  CountStamp(room, stampId);
  SendToHosts(room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveStamp, member->AccountId, stampId));
}

HANDLE(IDJSimulatorHub, SendLightStickDataAsync, int colorIndex, int animationIndex) {
  const auto member = RequireMember(call);
  DJRoom& room = RequireRoom(call);
  Require(!member->IsHost);
  // 0 is allowed besides the units' colours: with 5 units, 0 to 5 pass.
  Require(0 <= colorIndex && colorIndex <= GetValue(CommonValueType::AvailableLatestNormalUnitId));
  Require(0 <= animationIndex && animationIndex < MostMotions);
  SendToHosts(
      room, BROADCAST(IDJSimulatorHubReceiver, OnReceiveLightStickData, member->AccountId, colorIndex, animationIndex));
}

// Answers only a present member, so a stream that was replaced or whose room closed learns it from
// the refusal.
HANDLE(IDJSimulatorHub, PingAsync) { RequireMember(call); }

// The room's course is the server's: no member may close it, run its charge or choose its club.
HANDLE(IDJSimulatorHub, DestroyRoomAsync) { Refuse(ApiStatusCode::BadRequest); }
HANDLE(IDJSimulatorHub, SendStampChargeDataAsync, int stampId, int maxCount) { Refuse(ApiStatusCode::BadRequest); }
HANDLE(IDJSimulatorHub, SendStartSpecialAnimationAsync, int cardId) { Refuse(ApiStatusCode::BadRequest); }
HANDLE(IDJSimulatorHub, SendFinishSpecialAnimationAsync) { Refuse(ApiStatusCode::BadRequest); }
HANDLE(IDJSimulatorHub, SendClubPresetAsync, int unitId, int clubIndex) { Refuse(ApiStatusCode::BadRequest); }
HANDLE(IDJSimulatorHub, ResetRoomAsync, int roomId) { Refuse(ApiStatusCode::BadRequest); }

ON_EVERY_TICK(RunDJSimulatorRoom) {
  DJRoomHall& hall = DJRoomHall::Of(call);
  // Holds a reference of its own, which keeps the room alive to the end of the tick.
  const auto room = hall.Room;
  if (!room) return;
  const DateTime now = call.Now();
  // Nothing moves without a host, but the deadlines still lapse. If the host joins 50 seconds
  // after "open", the charge (due at 20) and the preset (due at 30) both start on the next tick.
  if (room->Hosts().Any() && now >= room->PhaseEnds) AdvanceCharge(call, hall, *room);
  if (room->Hosts().Any() && now >= room->NextPresetAt) ChoosePreset(call, hall, *room);
  for (const auto& guest : room->Guests()) {
    if (guest->IsComputer() && room->Hosts().Any() && now >= guest->NextActionAt)
      ActForComputer(call, hall, *room, *guest);
  }
}

CONTROL_COMMAND(DJRoomCommand,
                "dj-room [open [COMPUTERS]|invite|close|next|cheer|hostile|timing NAME SECONDS] (a DJ simulator room: "
                "\"open\" invites the last signed-in player (or the one of \"as ID\") as its host, with computer "
                "guests; \"invite\" that player "
                "as a guest; \"next\" moves the charge of stamps on at once; \"cheer\" has every computer guest wave "
                "and send a stamp; \"hostile\" sends the hosts frames out of range and a flood of stamps; alone it "
                "describes the room)") {
  DJRoomHall& hall = DJRoomHall::Of(call);
  const std::string verb = arguments.ElementAtOrDefault(0);
  if (verb == "open") {
    // The old room is closed properly before it is replaced, so its members are told, disconnected
    // and marked gone.
    CloseRoom(hall);
    hall.Room = New<DJRoom>();
    const Account host = call.LastSignedIn();
    hall.Room->Invited.Set(host.Id(), HostRole);
    hall.Room->PhaseEnds = call.Now().AddSeconds(hall.Timings.ChargeGap);
    hall.Room->NextPresetAt = call.Now().AddSeconds(hall.Timings.PresetGap);
    // Held to the seats: "open 500" seats 100 computers, which leaves none for an invited guest.
    const int computers = std::clamp(arguments.Count() > 1 ? ParseInt(arguments[1]) : 0, 0, MostSeats);
    const auto accounts = ComputerGuests(call, computers);
    for (int index = 0; index < accounts.Count(); ++index) {
      const auto member = SeatGuest(call, *hall.Room, accounts[index], nullptr);
      // Staggers the first acts: at the default gap of 3 the guests begin after 1.5, 3, 4.5
      // seconds and so on.
      member->NextActionAt = call.Now().AddSeconds(hall.Timings.ComputerGap * (index + 1) * 0.5);
    }
    return Describe(*hall.Room) + "\n" + Invitation(host, "host");
  }
  // Handled before the check for a room, so timings can be set ahead of "open". A deadline already
  // running keeps its time; the new value counts from the next one set.
  if (verb == "timing") {
    Require(arguments.Count() == 3);
    const auto seconds = TryParseDouble(arguments[2]);
    Require(seconds.has_value() && *seconds >= 0);
    const Map<std::string, double*> timings{{"ChargeGap", &hall.Timings.ChargeGap},
                                            {"ChargeLength", &hall.Timings.ChargeLength},
                                            {"SpecialLength", &hall.Timings.SpecialLength},
                                            {"ComputerGap", &hall.Timings.ComputerGap},
                                            {"PresetGap", &hall.Timings.PresetGap}};
    // Find returns a pointer to the map's value, itself a pointer into Timings, hence the double
    // dereference below. An unknown name gives null and is refused.
    double* const* timing = timings.Find(arguments[1]);
    Require(timing != nullptr);
    **timing = *seconds;
    return "ok";
  }
  if (verb == "close") {
    CloseRoom(hall);
    return "closed";
  }
  // Past this point a room is needed. The bare command answers "none" without one, and any other
  // verb is refused.
  if (!hall.Room) {
    Require(verb.empty(), ApiStatusCode::TermsNotValid);
    return "none";
  }
  if (verb == "invite") {
    const Account guest = call.LastSignedIn();
    // Replaces an earlier role: inviting the host this way makes it a guest at its next join,
    // while a stream already in the room stays as it is.
    hall.Room->Invited.Set(guest.Id(), GuestRole);
    return Describe(*hall.Room) + "\n" + Invitation(guest, "guest");
  } else if (verb == "next") {
    // Works without a host too, unlike the tick.
    AdvanceCharge(call, hall, *hall.Room);
  } else if (verb == "cheer") {
    for (const auto& guest : hall.Room->Guests()) {
      if (!guest->IsComputer()) continue;
      WaveForComputer(hall, *hall.Room, *guest);
      // Sent on top of the guest's own schedule, as NextActionAt is left alone. During a charge
      // these stamps count towards it.
      StampForComputer(hall, *hall.Room, *guest);
    }
  } else if (verb == "hostile") {
    SendHostileFrames(*hall.Room);
  } else if (!verb.empty()) {
    Refuse(ApiStatusCode::BadRequest);
  }
  return Describe(*hall.Room);
}

}  // namespace DevServer
