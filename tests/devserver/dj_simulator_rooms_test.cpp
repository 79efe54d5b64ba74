#include "devserver/frame/call.h"
#include "shared/services/matching_service.h"
#include "shared/streaming_hub/dj_simulator_hub.h"
#include "tests/devserver/hub_fixtures.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

/// What one member's client heard from the room, in order.
class DJHeard : public HeardLog, public IDJSimulatorHubReceiver {
 public:
  void OnJoin(Ref<DJSimulatorUser> user) override { Note("join", user->Id, user->Sequence); }
  void OnLeave(std::int64_t userId) override { Note("leave", userId); }
  void OnReceiveData(std::int64_t userId, Bytes) override { Note("data", userId); }
  void OnReceiveStamp(std::int64_t userId, int stampId) override { Note("stamp", userId, stampId); }
  void OnReceiveLightStickData(std::int64_t userId, int color, int motion) override {
    Note("light", userId, color, motion);
  }
  void OnReceiveStampChargeData(int stampId, int maxCount) override {
    ChargeStampId = stampId;
    Note("charge", maxCount);
  }
  void OnReceiveStartSpecialAnimation(int cardId) override { Note("special"); }
  void OnReceiveFinishSpecialAnimation() override { Note("finish"); }
  void OnReceiveClubPreset(int unitId, int clubIndex) override { Note("preset"); }
  void OnRoomDestroy() override { Note("destroy"); }
  void OnPing() override {}

  int CountOf(std::string_view prefix) const {
    return Log.Count([&](const std::string& line) { return line.starts_with(prefix); });
  }

  int ChargeStampId = 0;
};

struct DJMember {
  Ref<Phone> Phone = New<DevServer::Phone>();
  std::int64_t Id = 0;
  Ref<DJHeard> Heard = New<DJHeard>();
  IDJSimulatorHub Hub;

  Ref<MatchingResponse> Match() { return ResultOf(Phone->Open<IMatchingService>().JoinDJSimulatorAsync()); }
  void Connect(const std::string& address) { Hub = ConnectHub<IDJSimulatorHub>(address, Heard); }
  int Join() {
    const auto matching = Match();
    Connect(matching->RoomServerUrl);
    return ResultOf(Hub.JoinRoomAsync(matching->Token, false));
  }
};

class DJRoomsTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The room stands still unless a test moves it on.
    for (const std::string timing : {"ComputerGap", "ChargeGap", "PresetGap"})
      Command("dj-room timing " + timing + " 100000");
  }
  void TearDown() override {
    Command("dj-room close");
    HandlerTest::TearDown();
  }

  std::string Command(const std::string& line) { return SendControlCommand(Config::SourcePath(), line); }

  DJMember& NewMember() {
    DJMember& member = _members.emplace_back();
    member.Phone->SignUp();
    member.Id = member.Phone->User()->Profile->Id;
    return member;
  }

  void WaitFor(DJMember& member, const std::string& what) {
    WaitUntil([&] { return member.Heard->Has(what); }, what);
  }
  void WaitUntil(const std::function<bool()>& done, const std::string& what) { RunBroadcastsUntil(done, what); }

  std::deque<DJMember> _members;
};

TEST_F(DJRoomsTest, AGuestCheersTheHostAndOnlyTheInvitedEnter) {
  DJMember& host = NewMember();
  Command("dj-room open 1");
  DJMember& guest = NewMember();
  // Not invited yet, the guest is turned away.
  EXPECT_EQ(StatusOf(guest.Phone->Open<IMatchingService>().JoinDJSimulatorAsync()),
            ToInt(ApiStatusCode::TermsNotValid));
  Command("dj-room invite");

  // The host, who comes after the computer guest, is told of it; the guest takes the next seat.
  host.Join();
  WaitUntil([&] { return host.Heard->CountOf("join") == 1; }, "the computer's join");
  EXPECT_TRUE(host.Heard->Log.First().ends_with(" 0"));
  EXPECT_EQ(guest.Join(), 1);
  WaitFor(host, "join " + std::to_string(guest.Id) + " 1");

  // A ticket is good once, and a stream joins once.
  const auto ticket = guest.Match();
  ResultOf(guest.Hub.PingAsync());
  EXPECT_EQ(StatusOf(guest.Hub.JoinRoomAsync(ticket->Token, false)), ToInt(ApiStatusCode::BadRequest));

  // Stamps and lights reach the host in the guest's name; the guest hears none of its own.
  ResultOf(guest.Hub.SendStampAsync(2));
  ResultOf(guest.Hub.SendLightStickDataAsync(2, 3));
  WaitFor(host, "light " + std::to_string(guest.Id) + " 2 3");
  EXPECT_TRUE(host.Heard->Has("stamp " + std::to_string(guest.Id) + " 2"));
  EXPECT_EQ(guest.Heard->CountOf("stamp"), 0);

  // What no real phone sends is refused: colours and motions out of range, unknown stamps, a host's stamp, and the
  // room's own course, which is the server's.
  const std::pair<int, int> lights[] = {{-1, 0}, {7, 0}, {1 << 30, 0}, {1, 4}, {1, -1}};
  for (const auto& [color, motion] : lights) {
    EXPECT_EQ(StatusOf(guest.Hub.SendLightStickDataAsync(color, motion)), ToInt(ApiStatusCode::BadRequest)) << color;
  }
  EXPECT_EQ(StatusOf(guest.Hub.SendStampAsync(999999)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(host.Hub.SendStampAsync(2)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(guest.Hub.DestroyRoomAsync()), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(guest.Hub.SendStampChargeDataAsync(2, 1)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(guest.Hub.SendClubPresetAsync(1, 0)), ToInt(ApiStatusCode::BadRequest));
}

TEST_F(DJRoomsTest, ATicketSeatsOnlyAnAccountInvitedNowWhileTheTicketLivesAndASeatIsLeft) {
  DJMember& host = NewMember();
  Command("dj-room open 99");  // one seat of a hundred is left
  DJMember& first = NewMember();
  DJMember& second = NewMember();
  DJMember& third = NewMember();
  for (const DJMember* guest : {&first, &second, &third}) Command(Format("as {0} dj-room invite", guest->Id));
  host.Join();
  const int cannot = ToInt(ApiStatusCode::PrivateRoomCannotJoin);

  // A token that no ticket is, and a ticket past its life, seat nobody; the same stream then joins with a good one.
  first.Connect(first.Match()->RoomServerUrl);
  EXPECT_EQ(StatusOf(first.Hub.JoinRoomAsync(Bytes::Repeat(7, 24), false)), cannot);
  const auto stale = first.Match();
  Command("clock +1h");
  EXPECT_EQ(StatusOf(first.Hub.JoinRoomAsync(stale->Token, false)), cannot);
  EXPECT_EQ(ResultOf(first.Hub.JoinRoomAsync(first.Match()->Token, false)), 99);
  // The last seat is taken.
  second.Connect(second.Match()->RoomServerUrl);
  EXPECT_EQ(StatusOf(second.Hub.JoinRoomAsync(second.Match()->Token, false)), cannot);
  // A ticket of the room before seats nobody in the next, which has not invited its account.
  const auto earlier = third.Match();
  Command(Format("as {0} dj-room open", host.Id));
  third.Connect(earlier->RoomServerUrl);
  EXPECT_EQ(StatusOf(third.Hub.JoinRoomAsync(earlier->Token, false)), cannot);
  EXPECT_EQ(Command("dj-room").find(std::to_string(third.Id)), std::string::npos) << Command("dj-room");
}

TEST_F(DJRoomsTest, AsManyComputerGuestsAreSeatedAsAskedUpToTheSeats) {
  DJMember& host = NewMember();
  // Past the few computer players, the club's regulars come, each on a seat and an account of its own.
  EXPECT_NE(Command("dj-room open 40").find("guests 40 "), std::string::npos);
  host.Join();
  WaitUntil([&] { return host.Heard->CountOf("join") == 40; }, "forty joins");
  const auto ids = host.Heard->Log.Select([](const std::string& line) { return line.substr(0, line.rfind(' ')); });
  EXPECT_EQ(ids.Distinct().Count(), 40);
  EXPECT_TRUE(host.Heard->Log.Last().ends_with(" 39"));
  // The same regulars come again, and no more than the room seats.
  EXPECT_NE(Command("dj-room open 40").find("guests 40 "), std::string::npos);
  EXPECT_NE(Command("dj-room open 500").find("guests 100 "), std::string::npos);
}

TEST_F(DJRoomsTest, TheChargeCountsItsStampAndAFloodIsRefused) {
  DJMember& host = NewMember();
  Command("dj-room open");
  DJMember& guest = NewMember();
  Command("dj-room invite");
  host.Join();
  guest.Join();
  WaitFor(host, "join " + std::to_string(guest.Id) + " 0");

  // Both hear the charge; the goal is three at least.
  Command("dj-room next");
  WaitFor(host, "charge 3");
  WaitFor(guest, "charge 3");
  const int target = host.Heard->ChargeStampId;
  const int other = target == 2 ? 3 : 2;
  ResultOf(guest.Hub.SendStampAsync(target));
  ResultOf(guest.Hub.SendStampAsync(other));
  ResultOf(guest.Hub.SendStampAsync(target));
  EXPECT_NE(Command("dj-room").find("charging 2/3"), std::string::npos) << Command("dj-room");
  // Five at once, then one a second: the sixth of the burst is refused and counts nothing.
  ResultOf(guest.Hub.SendStampAsync(other));
  ResultOf(guest.Hub.SendStampAsync(other));
  EXPECT_EQ(StatusOf(guest.Hub.SendStampAsync(target)), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_NE(Command("dj-room").find("charging 2/3"), std::string::npos);

  Command("dj-room next");
  WaitFor(guest, "special");
  Command("dj-room next");
  WaitFor(host, "finish");

  // A guest who goes leaves its seat on the host's screen; the room's close reaches those who stay.
  guest.Hub.Dispose();
  WaitFor(host, "leave " + std::to_string(guest.Id));
  Command("dj-room close");
  WaitFor(host, "destroy");
  EXPECT_EQ(StatusOf(host.Phone->Open<IMatchingService>().JoinDJSimulatorAsync()), ToInt(ApiStatusCode::TermsNotValid));
}

}  // namespace
}  // namespace DevServer
