/*
 * Runs typed RPC clients and hub connections against a live server on the loopback address. The
 * RpcTest fixture starts the server with a freshly generated certificate and opens a channel that
 * is given the same certificate. Plain calls are answered by the fixture's Answer, while a hub
 * connection gets a RoomSession whose broadcasts land in the fixture's Listener. Client filters
 * sit between a typed call and the channel, and since Answer takes the body of RepeatAsync
 * reversed, a client needs a reversing filter before that call can succeed.
 */
#include <gtest/gtest.h>

#include "engine/rpc/hub.h"
#include "engine/rpc/hub_message.h"
#include "engine/rpc/localhost_certificate.h"
#include "engine/rpc/rpc_client.h"
#include "engine/rpc/rpc_server.h"
#include "tests/support/calls.h"

namespace Engine {
namespace {

struct IEchoService : Service<IEchoService> {
  OPERATION(PingAsync, void());
  // The mark reaches the filters as the context's Mark; PingAsync, declared without one, shows up
  // there as OperationMark::None.
  MARKED_OPERATION(UseRequestToken, RepeatAsync, Array<NullableString>(NullableString text, int times));
};

struct IRoomReceiver {
  virtual ~IRoomReceiver() = default;
  virtual void OnSaid(int speaker, NullableString text) = 0;
  virtual void OnHush() = 0;
  HUB_RECEIVER(IRoomReceiver, OnSaid, OnHush);
};

struct IRoomHub : Hub<IRoomHub, IRoomReceiver> {
  OPERATION(SayAsync, int(NullableString text));
  // RoomSession has no case for this name, so the call falls to the default branch and fails with
  // status 1001.
  OPERATION(RefuseAsync, void());
  OPERATION(GarbleAsync, void());
  OPERATION(HangUpAsync, void());
};

// Needs no operations, because connecting to it is already refused: the server's hub factory
// returns null for any name but IRoomHub.
struct IMissingHub : Hub<IMissingHub, IRoomReceiver> {};

class RoomSession : public HubSession {
 public:
  explicit RoomSession(Ref<HubPeer> peer) : _peer(std::move(peer)) {}

  Bytes Invoke(int methodId, ByteSpan arguments) override {
    // Counted before the switch, so a call that throws is counted too. After two SayAsync calls
    // and a RefuseAsync, GarbleAsync sends 4 in its message's first field.
    ++_calls;
    switch (methodId) {
      case HubMethodId("SayAsync"): return decltype(IRoomHub::SayAsync)::Serve(&Say, *this, arguments);
      case HubMethodId("GarbleAsync"): _peer->Send(HubMessage{_calls, 12345, NilBody()}.Write()); break;
      case HubMethodId("HangUpAsync"): _peer->Disconnect(); break;
      default: throw RpcException(1001, "入場できません。");
    }
    return NilBody();
  }

 private:
  // Sends everything before it returns, so the broadcasts go out ahead of the answer. The message
  // numbered 999 matches no receiver method and must leave no trace between OnSaid and OnHush.
  static int Say(RoomSession& session, NullableString text) {
    session._peer->Send(BROADCAST(IRoomReceiver, OnSaid, 7, text));
    session._peer->Send(HubMessage{std::nullopt, 999, NilBody()}.Write());
    session._peer->Send(BROADCAST(IRoomReceiver, OnHush));
    return Utf16Length(text);
  }

  Ref<HubPeer> _peer;
  int _calls = 0;
};

// Writes both kinds of broadcast into one string, so that a test can compare their order as well
// as their content: OnSaid(7, "b") and then OnHush give "7b.".
struct Listener : RefCounted, IRoomReceiver {
  void OnSaid(int speaker, NullableString text) override { Heard += std::to_string(speaker) + text; }
  void OnHush() override { Heard += "."; }
  std::string Heard;
};

/// Reverses both bodies, sends a binary header, and tries a refused call a second time.
struct ReversingFilter : ClientFilter {
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override {
    context->RequestMutator = context->ResponseMutator = [](const Bytes& body) { return body.Reversed(); };
    // The length is passed explicitly because the value starts with a zero byte, at which a plain
    // C string would end.
    context->Options.Headers.Set("base-bin", std::string("\0\xFF", 2));
    // Recorded ahead of both attempts, so a call that is retried still leaves a single mark.
    Marks.Add(context->Mark);
    // Settled lets a failed call be looked at without throwing, which the retry depends on. If the
    // second attempt fails as well, the Result call below throws that failure to the caller and
    // Received keeps its former value.
    auto answer = co_await next(context).Settled();
    if (answer.IsFaulted()) answer = co_await next(context).Settled();
    Received = answer.Result().Headers["base-bin"];
    co_return answer.Result();
  }

  Array<OperationMark> Marks;
  std::string Received;
};

class RpcTest : public testing::Test {
 protected:
  void StartServer(int port) {
    // Replaces any server already held. Port 0 lets the system choose a free port, which is then
    // read back through Port(); a restart passes the earlier port, so that an existing channel
    // finds the server again.
    _server.emplace(RpcServer::Settings{
        "127.0.0.1:" + std::to_string(port), _identity.Certificate, _identity.PrivateKey,
        [this](const std::string& path, const RpcMessage& request) { return Answer(path, request); },
        [](const std::string& hub, Ref<HubPeer> peer) {
          return hub == "IRoomHub" ? New<RoomSession>(peer) : nullptr;
        }});
  }

  void SetUp() override {
    StartServer(0);
    _channel = RpcChannel::Create("localhost:" + std::to_string(_server->Port()), _identity.Certificate);
  }

  // PingAsync gets its own body back untouched, so it works with or without a reversing filter.
  // Any other path is served as RepeatAsync: the body is reversed, decoded, answered and reversed
  // again, and the binary header returns with "!" added. A negative count is refused with 125
  // before anything is repeated.
  RpcMessage Answer(const std::string& path, const RpcMessage& request) {
    ++_calls;
    if (path == "IEchoService/PingAsync") return {{{"base-bin", ""}}, request.Body};
    const auto repeat = [](int&, NullableString text, int times) {
      if (times < 0) throw RpcException(125, "所持数が足りません。\n");
      return Array<NullableString>::Repeat(text, times);
    };
    int context = 0;
    // The plus sign turns the captureless lambda into a plain function pointer. The int stands in
    // as the context that Serve passes by reference, and the handler ignores it.
    return {{{"base-bin", request.Headers.GetValueOrDefault("base-bin") + "!"}},
            decltype(IEchoService::RepeatAsync)::Serve(+repeat, context, request.Body.Reversed()).Reversed()};
  }

  IRoomHub Connect() { return Ended(ConnectHubAsync<IRoomHub>(_channel, _listener)).Result(); }

  LocalhostCertificate _identity = LocalhostCertificate::Generate();
  // Declared before _server, and so destroyed after it, because the server's handler counts here
  // through the captured fixture. It counts attempts that arrive, including refused ones.
  std::atomic<int> _calls = 0;
  std::optional<RpcServer> _server;
  Ref<RpcChannel> _channel;
  Ref<Listener> _listener = New<Listener>();
};

TEST_F(RpcTest, FiltersCarryHeadersAndBodiesBothWaysAndMayRetry) {
  const auto filter = New<ReversingFilter>();
  const auto client = CreateClient<IEchoService>(_channel, {filter});
  EXPECT_EQ(Join(",", Ended(client.RepeatAsync("あ", 2)).Result()), "あ,あ");
  EXPECT_EQ(filter->Received, std::string("\0\xFF!", 3));

  const auto refused = Ended(client.RepeatAsync("", -1));
  ASSERT_EQ(StatusOf(refused), 125);
  EXPECT_EQ(refused.FailureAs<RpcException>()->Detail(), "所持数が足りません。\n");
  // One attempt for the answered call and two for the refused one, which the filter sent again.
  EXPECT_EQ(_calls, 3);

  Ended(client.PingAsync()).Result();
  EXPECT_EQ(filter->Marks,
            (Array{OperationMark::UseRequestToken, OperationMark::UseRequestToken, OperationMark::None}));
}

// A call made ready is the call that the filters would see go, so that what a device keeps of one matches it when sent.
TEST_F(RpcTest, ACallMadeReadyIsWhatTheFiltersSeeGo) {
  struct Seeing : ClientFilter {
    Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override {
      Seen.Add({context->MethodPath, context->Body});
      return next(context);
    }
    Array<PackedCall> Seen;
  };
  const auto filter = New<Seeing>();
  // The reversing filter is there so that the server can read the body of RepeatAsync; Seeing
  // compares the body held in the context with the packed one.
  const auto client = CreateClient<IEchoService>(_channel, {filter, New<ReversingFilter>()});
  const PackedCall repeat = client.RepeatAsync.Packed("あ", 2);
  const PackedCall ping = client.PingAsync.Packed();
  // Packing a call sends nothing.
  EXPECT_EQ(_calls, 0);
  EXPECT_EQ(repeat.MethodPath, "IEchoService/RepeatAsync");
  Ended(client.RepeatAsync("あ", 2)).Result();
  Ended(client.PingAsync()).Result();
  EXPECT_EQ(filter->Seen, (Array{repeat, ping}));
  EXPECT_NE(repeat, client.RepeatAsync.Packed("あ", 3));
}

TEST_F(RpcTest, MalformedBodiesStrangersAndCancellationEndTheCall) {
  // A single byte is its own reverse, so Answer's reversal leaves it as it is, and decoding it as
  // arguments is what fails.
  EXPECT_EQ(StatusOf(_channel->CallAsync("IEchoService/RepeatAsync", {}, {0xC1})), RpcStatus::InvalidArgument);

  // The port is right but the certificate is a different one, so the connection itself is refused
  // and the call ends as Unavailable.
  const auto distrustful =
      RpcChannel::Create("localhost:" + std::to_string(_server->Port()), LocalhostCertificate::Generate().Certificate);
  EXPECT_EQ(StatusOf(CreateClient<IEchoService>(distrustful).PingAsync()), RpcStatus::Unavailable);

  const CancellationTokenSource source;
  source.Cancel();
  const auto client = CreateClient<IEchoService>(_channel);
  EXPECT_TRUE(Ended(WithCancellationToken(client, source.Token()).PingAsync()).IsCanceled());
  EXPECT_EQ(StatusOf(WithDeadline(client, DateTime::UnixEpoch()).PingAsync()), RpcStatus::DeadlineExceeded);
  // The token and the deadline belong to the derived clients; the client they were made from still
  // works.
  EXPECT_EQ(StatusOf(client.PingAsync()), RpcStatus::Ok);
}

TEST_F(RpcTest, ARetryReachesARestartedServerAtOnce) {
  const auto client = CreateClient<IEchoService>(_channel);
  // Read before the reset, since the optional is empty afterwards.
  const int port = _server->Port();
  _server.reset();
  EXPECT_EQ(StatusOf(client.PingAsync()), RpcStatus::Unavailable);
  StartServer(port);
  EXPECT_EQ(StatusOf(client.PingAsync()), RpcStatus::Ok);
}

TEST_F(RpcTest, HubAnswersAndBroadcastsArriveInOrder) {
  // The ids must be compile-time constants to serve as case labels in RoomSession, and they are
  // signed, so an id can be negative.
  static_assert(HubMethodId("PingAsync") == 1262368019 && HubMethodId("OnJoin") == -1297457280);
  const IRoomHub hub = Connect();
  const Task<int> first = hub.SayAsync("やあ");
  // The bar marks when the first answer is handled: after that call's own broadcasts and before
  // those of the second call, hence "7やあ.|7b.". The answers 2 and 1 are lengths in UTF-16 units,
  // not bytes.
  first.Then([this] { _listener->Heard += "|"; });
  EXPECT_EQ(Ended(hub.SayAsync("b")).Result(), 1);
  EXPECT_EQ(first.Result(), 2);
  EXPECT_EQ(_listener->Heard, "7やあ.|7b.");
  EXPECT_EQ(StatusOf(hub.RefuseAsync()), 1001);
  EXPECT_EQ(StatusOf(hub.GarbleAsync()), RpcStatus::Internal);
}

TEST_F(RpcTest, NoHubCallWaitsForEver) {
  EXPECT_EQ(StatusOf(ConnectHubAsync<IMissingHub>(_channel, _listener)), RpcStatus::Unimplemented);

  const IRoomHub dropped = Connect();
  EXPECT_EQ(StatusOf(dropped.HangUpAsync()), RpcStatus::Unavailable);
  EXPECT_TRUE(dropped.WaitForDisconnect().IsSucceeded());
  EXPECT_EQ(StatusOf(dropped.SayAsync("")), RpcStatus::Unavailable);

  const IRoomHub disposed = Connect();
  const Task<int> unanswered = disposed.SayAsync("");
  disposed.Dispose();
  // Checked without waiting, so Dispose has to settle the pending call before it returns.
  EXPECT_TRUE(unanswered.IsCanceled());

  const IRoomHub lost = Connect();
  _server.reset();
  Ended(lost.WaitForDisconnect()).Result();
  // The connections share one listener, so an empty string also shows that the broadcasts of the
  // disposed call, which would have added "7.", did not reach it.
  EXPECT_EQ(_listener->Heard, "");
}

/// Records the statuses that each call's caller handles, and reverses the bodies as the server wants.
struct HandledRecorder : ClientFilter {
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override {
    context->RequestMutator = context->ResponseMutator = [](const Bytes& body) { return body.Reversed(); };
    Array<int> handled;
    for (const int status : context->Options.HandledStatuses) handled.Add(status);
    Seen.Add(handled);
    return next(context);
  }
  Array<Array<int>> Seen;
};

// The values are the status codes themselves: 125 is what Answer throws for a negative count, and
// 126 is never thrown here.
enum class Refusal { Short = 125, Other = 126 };

TEST_F(RpcTest, ACallerThatHandlesRefusalsGetsAValueOrOneOfThem) {
  const auto recorder = New<HandledRecorder>();
  const auto client = CreateClient<IEchoService>(_channel, {recorder});
  const auto repeat = client.RepeatAsync.Handling(Refusal::Short, Refusal::Other);

  const auto given = Ended(repeat("い", 2)).Result();
  EXPECT_FALSE(given.IsRefused());
  EXPECT_EQ(Join(",", *given), "い,い");
  EXPECT_THROW(given.Refusal(), InvalidOperationError);

  const auto refused = Ended(repeat("", -1)).Result();
  EXPECT_TRUE(refused.Is(Refusal::Short));
  EXPECT_FALSE(refused.Is(Refusal::Other));
  // Reading the value of a refused call throws, just as asking an answered one for its refusal
  // does above.
  EXPECT_THROW(*refused, InvalidOperationError);

  // A refusal that was not named, and any other failure, goes on up.
  const auto unnamed = Ended(client.RepeatAsync.Handling(Refusal::Other)("", -1));
  EXPECT_EQ(StatusOf(unnamed), 125);
  const auto unreached = CreateClient<IEchoService>(RpcChannel::Create("localhost:1", _identity.Certificate));
  EXPECT_EQ(StatusOf(unreached.PingAsync.Handling(Refusal::Short)()), RpcStatus::Unavailable);

  // The filters learn what the caller handles; a plain call and the client itself stay as they were.
  Ended(client.PingAsync()).Result();
  // The call on the unreached client is absent because that client was created without the
  // recorder.
  EXPECT_EQ(recorder->Seen, (Array<Array<int>>{{125, 126}, {125, 126}, {126}, {}}));
}

TEST_F(RpcTest, ACallWhoseAnswerIsLostReadsBackWhatTheServerHoldsBeforeItFails) {
  const auto client = CreateClient<IEchoService>(_channel, {New<HandledRecorder>()});
  const auto unreached = CreateClient<IEchoService>(RpcChannel::Create("localhost:1", _identity.Certificate));
  int readBacks = 0;
  // Captures the counter by reference, so the copies handed to several calls still add to the same
  // number.
  const auto count = [&readBacks]() -> Task<> {
    ++readBacks;
    return {};
  };

  // An answer that came needs no read-back; a failure is read back, then thrown, refusal or lost answer alike.
  EXPECT_EQ(Join(",", Ended(client.RepeatAsync.ReadingBack(count)("う", 1)).Result()), "う");
  EXPECT_EQ(readBacks, 0);
  EXPECT_EQ(StatusOf(client.RepeatAsync.ReadingBack(count)("", -1)), 125);
  EXPECT_EQ(StatusOf(unreached.PingAsync.ReadingBack(count)()), RpcStatus::Unavailable);
  // One for the refusal and one for the unreachable server.
  EXPECT_EQ(readBacks, 2);

  // A read-back that finds the spend made turns the failure into an empty answer; one that finds it not made lets the
  // failure go on.
  for (const bool made : {true, false}) {
    // This read-back yields a bool, so the call's result becomes an optional, which is left empty
    // when the spend is found made.
    const auto found = [made] { return Task<bool>::FromResult(made); };
    const auto bought = Ended(unreached.RepeatAsync.ReadingBack(found)("え", 1));
    if (made) {
      EXPECT_FALSE(bought.Result().has_value());
    } else {
      EXPECT_EQ(StatusOf(bought), RpcStatus::Unavailable);
    }
  }

  // A read-back that finds the spend made hands on what it read in place of the failure; one that finds nothing lets
  // the failure go on, and an answer that came is the call's own.
  const auto readValue = [](std::optional<std::string> found) {
    // Captured by value, because the parameter is gone by the time the read-back runs.
    return [found] { return Task<std::optional<std::string>>::FromResult(found); };
  };
  const auto foundMade = Ended(unreached.RepeatAsync.ReadingBack(readValue("お"))("え", 1)).Result();
  ASSERT_TRUE(foundMade.IsReadBack());
  EXPECT_EQ(foundMade.ReadBack(), "お");
  EXPECT_EQ(StatusOf(unreached.RepeatAsync.ReadingBack(readValue(std::nullopt))("え", 1)), RpcStatus::Unavailable);
  const auto answered = Ended(client.RepeatAsync.ReadingBack(readValue("お"))("か", 2)).Result();
  EXPECT_FALSE(answered.IsReadBack());
  EXPECT_EQ(Join(",", *answered), "か,か");

  // Beside a handled refusal it goes last, and a handled refusal is an answer, which is not read back.
  const auto handled = Ended(client.RepeatAsync.Handling(Refusal::Short).ReadingBack(count)("", -1)).Result();
  EXPECT_TRUE(handled.Is(Refusal::Short));
  EXPECT_EQ(readBacks, 2);
}

}  // namespace
}  // namespace Engine
