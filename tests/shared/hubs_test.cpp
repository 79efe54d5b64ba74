/*
 * Runs group waits against a real local hub server, and feeds picks by hand to the receiver of a
 * multi-live room. For the waits, `WaitFor` opens a channel to the fixture's own server, whose
 * session answers a call by announcing a count of four. The target then decides whether the wait
 * ends well or stays open until its limit or a lost stream. Waits move on only while frames are
 * stepped, which `Await` and `RunFrames` do.
 */
#include "engine/rpc/localhost_certificate.h"
#include "engine/rpc/rpc_channel.h"
#include "engine/rpc/rpc_server.h"
#include "shared/services/championship_service.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"
#include "tests/support/frames.h"

namespace Shared {
namespace {

/// Tells whoever joins that the group has four members.
class GroupSession : public HubSession {
 public:
  explicit GroupSession(Ref<HubPeer> peer) : _peer(std::move(peer)) {}

  Bytes Invoke(int methodId, ByteSpan arguments) override {
    EXPECT_EQ(methodId, -733403293);
    _peer->Send(BROADCAST(ISyncHubReceiver, OnJoin, 4));
    return NilBody();
  }

 private:
  Ref<HubPeer> _peer;
};

class SyncGroup : public SceneTest {
 protected:
  Task<> WaitFor(int targetCount, double limit = SyncServerInfo::WaitLimit) {
    const auto info = New<SyncServerInfo>();
    info->GroupName = "finals";
    info->TargetCount = targetCount;
    return info->WaitAsync(RpcChannel::Create("localhost:" + std::to_string(_server.Port()), _identity.Certificate),
                           limit);
  }

  LocalhostCertificate _identity = LocalhostCertificate::Generate();
  // Declared before the server and so destroyed after it, because the server's callback writes
  // here.
  Ref<HubPeer> _peer;
  // Port 0 lets the system choose a free port, which `WaitFor` reads back. The certificate and key
  // come from `_identity`, which must be built first.
  RpcServer _server{{"127.0.0.1:0", _identity.Certificate, _identity.PrivateKey, nullptr,
                     [this](const std::string&, Ref<HubPeer> peer) { return New<GroupSession>(_peer = peer); }}};
};

// The group counts four: a wait for three or four ends, one for five does not.
TEST_F(SyncGroup, TheWaitEndsOnceTheCountReachesTheTarget) {
  EXPECT_NO_THROW(Await(WaitFor(3)));
  EXPECT_NO_THROW(Await(WaitFor(4)));
}

TEST_F(SyncGroup, AGroupThatNeverFillsEndsTheWaitAsAFailureAtItsLimit) {
  const auto wait = WaitFor(5, 2);
  RunFrames(60);
  EXPECT_FALSE(wait.IsCompleted()) << "a second in";
  EXPECT_THROW(Await(wait), RpcException);
}

TEST_F(SyncGroup, TheWaitFailsWhenTheStreamIsLost) {
  const auto wait = WaitFor(5);
  for (bool isOpen = false; !isOpen && !wait.IsCompleted(); RunFrames(5)) {
    // The server's callback sets `_peer`, so the test touches it only through `Run`.
    _server.Run([&] { isOpen = _peer != nullptr; });
  }
  RunFrames(5);
  // If the wait were already over, the failure below would say nothing about the disconnect.
  ASSERT_FALSE(wait.IsCompleted());
  _server.Run([&] { _peer->Disconnect(); });
  EXPECT_THROW(Await(wait), RpcException);
}

using MultiLiveRoom = SceneTest;

TEST_F(MultiLiveRoom, PicksAreReplayedToLateScreensUntilTheNextPlay) {
  const auto receiver = New<MultiLiveHubReceiver>();
  Array<int> seen;
  const auto note = [&](const MultiLiveSelectMusicInfo& pick) { seen.Add(pick.MusicId); };
  receiver->OnSelectMusic(1, 10, false);
  receiver->OnSelectMusic(2, 20, true);
  const auto late = receiver->OnSelectMusicAsObservable().Subscribe(note);
  receiver->OnSelectMusic(3, 30, false);

  receiver->Reset();
  const auto next = receiver->OnSelectMusicAsObservable().Subscribe(note);
  receiver->OnSelectMusic(1, 40, false);
  // `late` gets 10 and 20 on subscribing and 30 as it comes. 40 is seen once, so `Reset` cuts off
  // `late` and leaves `next` nothing old to replay.
  EXPECT_EQ(seen, (Array{10, 20, 30, 40}));
}

}  // namespace
}  // namespace Shared
