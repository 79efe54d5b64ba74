/*
 * Drives a multiplayer room without a server: tests call the room's receiver as the server would
 * and end a fake connection by hand. They check who is seated, how a live carries on once its
 * connection is gone, and when connections are closed. RoomServerConnection and the logging
 * interceptor are also tested directly, each behind an IMultiLiveHub that wraps the fake.
 */
#include "game/app/player_updates.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/room_server_connection.h"
#include "game/multi/streaming_logging_interceptor.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

constexpr int MyId = 7;

/// A connection that stays up until it is disposed.
struct OpenConnection : HubConnection {
  // Each call is answered at once with a nil body, so awaiting one does not wait for a reply.
  Task<Bytes> InvokeAsync(const char*, OperationMark, Bytes) override { return Task<Bytes>::FromResult(NilBody()); }
  void Dispose() override { Ended.TrySetResult(); }
  Task<> WaitForDisconnect() override { return Ended.GetTask(); }
  bool IsConnected() const override { return !Ended.IsCompleted(); }

  // The one source of truth for the connection's end: Dispose completes it, and both
  // WaitForDisconnect and IsConnected read it.
  TaskCompletionSource<> Ended;
};

class RoomConnection : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The room tells the player's own join from the others by this profile id.
    const auto user = New<UserResponse>();
    user->Profile = New<UserProfile>();
    user->Profile->Id = MyId;
    Player::SetData(user);
    _room = GameObject::Create("Room")->AddComponent<MultiConnectionHolderModule>();
    _room->SetClient(IMultiLiveHub{{_connection}});
  }
  void TearDown() override {
    SceneTest::TearDown();
    Player::SetData(nullptr);
  }

  void Join(int id) {
    const auto user = New<RoomUser>();
    user->Id = id;
    // Newcomers join later than those already seated: 1, 2 and 7, in this order, get 0, 1 and 2
    // seconds.
    user->JoinAt = DateTime(2030, 1, 1).AddSeconds(_room->Users().Count());
    _room->Receiver()->OnJoin(user);
  }
  Array<int> Seats() const {
    return _room->Users().Select([](const auto& user) { return static_cast<int>(user->Id); });
  }

  Ref<OpenConnection> _connection = New<OpenConnection>();
  Ref<MultiConnectionHolderModule> _room;
};

TEST_F(RoomConnection, SeatsThePlayerFirstAndKeepsSeatsOnceTheLiveHasBegun) {
  // The player comes third yet sits first, and the second join of 2 adds no seat.
  for (const int id : {1, 2, MyId, 2, 3}) Join(id);
  EXPECT_EQ(Seats(), Array<int>({MyId, 1, 2, 3}));
  EXPECT_FALSE(_room->IsRoomOwner());

  // User 1 leaves before the live and loses the seat; user 2 leaves after it has begun and keeps
  // it.
  _room->Receiver()->OnLeave(1);
  _room->Receiver()->OnBeginLive(New<MultiLiveStartResponse>());
  _room->Receiver()->OnLeave(2);
  EXPECT_EQ(Seats(), Array<int>({MyId, 2, 3}));
  EXPECT_TRUE(_room->IsConnecting());
}

TEST_F(RoomConnection, ALiveThatLosesItsRoomFinishesAlone) {
  int interruptions = 0;
  _room->OnInterruptLive().Subscribe(_room, [&] { ++interruptions; });
  Join(MyId);
  _room->Receiver()->OnBeginLive(New<MultiLiveStartResponse>());
  _connection->Dispose();
  // The room learns of the end through its wait on the connection, which needs frames to resume.
  RunFrames();
  EXPECT_EQ(interruptions, 1);
  EXPECT_FALSE(_room->IsConnecting());

  // Taken before the sends, so that an end announced while they run is not missed.
  const auto allEnded = _room->Receiver()->OnAllUserLiveEndedAsObservable().FirstAsync();
  Await(_room->Client().SendLiveInfoAsync({.Score = 1234}));
  Await(_room->Client().SendResultAsync(New<MultiLiveResult>()));
  EXPECT_EQ(_room->PlayData()[MyId].ScoreData.Score, 1234);
  // No other user is left to wait for, so the player's own result ends the live for all.
  EXPECT_TRUE(allEnded.IsSucceeded());
}

TEST_F(RoomConnection, LeavingClosesTheConnectionWithoutAMessage) {
  _room->GetGameObject()->DestroyImmediately();
  RunFrames(2);
  EXPECT_FALSE(_connection->IsConnected());
}

TEST_F(RoomConnection, AClientThatConnectsOnceTheRoomIsClosedIsLetGoAndTheEndOfAReplacedOneIsNoLoss) {
  const auto room = New<RoomServerConnection>();
  const IMultiLiveHub first{{New<OpenConnection>()}};
  const IMultiLiveHub second{{New<OpenConnection>()}};
  room->Hold(first.Invoker);
  // IsLost tells whether the end of this client would mean losing the room; it is true here
  // although the client is still connected.
  EXPECT_TRUE(room->IsLost(first));
  room->Hold(second.Invoker);
  EXPECT_FALSE(room->IsLost(first));
  EXPECT_TRUE(room->IsLost(second));

  room->Close();
  EXPECT_FALSE(room->IsLost(second));
  EXPECT_FALSE(second.IsConnected());
  const IMultiLiveHub late{{New<OpenConnection>()}};
  // Hold both throws and disposes the late client, so the caller has no open connection left to
  // close.
  EXPECT_THROW(room->Hold(late.Invoker), OperationCanceled);
  EXPECT_FALSE(late.IsConnected());
}

TEST_F(RoomConnection, LogsCallsButNeitherPingsNorTokens) {
  Array<std::string> lines;
  const IMultiLiveHub hub{{New<StreamingLoggingInterceptor>(_connection, [&](std::string line) { lines.Add(line); })}};
  Await(hub.PingAsync());
  Await(hub.SelectMusicAsync(-3, true));
  Await(hub.JoinPrivateRoomAsync("key", {1, 2, 3}));
  // The ping leaves no line, and the join's arguments are replaced by "...", so three calls give
  // four lines.
  EXPECT_EQ(lines, Array<std::string>({"[SEND]SelectMusicAsync: [-3,true]", "[RECEIVE]SelectMusicAsync: null",
                                       R"([SEND]JoinPrivateRoomAsync: "...")", "[RECEIVE]JoinPrivateRoomAsync: null"}));
}

}  // namespace
}  // namespace Game
