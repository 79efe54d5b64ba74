/*
 * Sends calls to a local server that answers as the game's server would, with encrypted
 * MessagePack and a hash of the plain bytes in a header. One test follows a good answer into the
 * clock and the revision manager; the other follows failures to a handler or to the caller. Call
 * runs frames until the request is done, and the fixture points the configuration at the server
 * beforehand.
 */
#include "pumice/network/request.h"

#include "engine/serialization/record_definition.h"
#include "pumice/unix_time.h"
#include "tests/pumice/download_test.h"

namespace Pumice::Network {
namespace {

struct EchoResponse : Response {
  NullableString Text;
  DERIVED_RECORD(EchoResponse, Response, Text);
};
DEFINE_RECORD(EchoResponse);

// Call needs only SendAsync, which names the endpoint "echo" that the tests serve under.
struct EchoRequest : Request {
  Task<Ref<EchoResponse>> SendAsync() { return ConnectAsync<EchoRequest, EchoResponse>("echo"); }
  NullableString Text = "hello";
  DERIVED_RECORD(EchoRequest, Request, Text);
};
DEFINE_RECORD(EchoRequest);

class RequestTest : public DownloadTest {
 protected:
  RequestTest() { SetBaseUrl(_server.Url()); }

  static void SetBaseUrl(const std::string& url) {
    // Changes a copy and sets it back whole, so the other settings, among them the key that Cipher
    // reads, stay as they are.
    Config config = Config::Instance();
    config.Network.BaseURL = url;
    Config::SetInstance(config);
  }
  static CryptoManager Cipher() { return CryptoManager(Config::Instance().Network.CryptoKey.Value()); }
  // The hash covers the plain bytes and not the encrypted ones, so it can be checked only after
  // decryption.
  static WebServer::Message Sealed(int status, const Bytes& plain) {
    return {status, std::string(AsText(Cipher().Encrypt(plain))), {{"Pumice-Hash", Request::GetHash(plain)}}};
  }
  static Task<Ref<EchoResponse>> Call() {
    // Returns the finished task rather than its result, so that a test can look at a failure
    // without catching it.
    const auto call = New<EchoRequest>()->SendAsync();
    while (!call.IsCompleted()) RunFrames();
    return call;
  }
};

TEST_F(RequestTest, ACallSetsTheClockAndTheRevision) {
  // The first test vector of RFC 4231.
  EXPECT_EQ(FromBase64(Request::GetHash(ToBytes("Hi There"))),
            FromHex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));

  Publish();
  _server.Serve("echo", [](const WebServer::Message& asked) {
    const Bytes plain = Cipher().Decrypt(ToBytes(asked.Body));
    EXPECT_EQ(asked.Headers.at("Pumice-Hash"), Request::GetHash(plain));
    const auto request = MessagePack::Deserialize<Ref<EchoRequest>>(plain);
    // The answer is built by position: first the common part with revision 1 and the time, then
    // the text. The time is 5000 ahead of the client's, which the clock must take over.
    const std::tuple common(1, request->Common->UnixTime + 5000);
    return Sealed(200, MessagePack::Serialize(std::tuple(common, request->Text)));
  });
  const int64_t before = UnixTime::Now();
  EXPECT_EQ(Call().Result()->Text, "hello");
  EXPECT_NEAR(UnixTime::Now() - before, 5000, 100);
  // Revision 1 made the client fetch the list, and nothing was staged, so the list's entry for
  // itself is the only one.
  EXPECT_EQ(_manager->ServerItems().Count(), 1);
}

TEST_F(RequestTest, FailuresReachTheirHandlersOrTheCaller) {
  const auto maintenance = Sealed(400, MessagePack::Serialize(std::tuple(10, std::string("closed"))));
  auto forged = maintenance;
  // A correct hash, but of the encrypted bytes, so it does not match the plain ones.
  forged.Headers["Pumice-Hash"] = Request::GetHash(ToBytes(forged.Body));
  // A sealed error brings its own code, 10, in place of the status 400; a bare 502 has only its
  // status and body to report.
  for (const auto& [answer, code, message] :
       {std::tuple(maintenance, 10u, "closed"), {forged, 1u, "InvalidHash"}, {{502, "gateway"}, 502u, "gateway"}}) {
    _server.Serve("echo", answer);
    const auto call = Call();
    ASSERT_TRUE(call.FailureAs<RequestException>());
    EXPECT_EQ(call.FailureAs<RequestException>()->Code(), code);
    EXPECT_STREQ(call.FailureAs<RequestException>()->what(), message);
  }

  int asked = 0, handled = 0;
  _server.Serve("echo", {.Status = 503});
  _server.TakeRequests();
  // The handler agrees to the first two retries and declines the third, which makes three requests
  // in all.
  Request::AddRetryConfirmErrorHandler(503, [&](auto) { return Task<bool>::FromResult(++asked < 3); });
  EXPECT_TRUE(Call().FailureAs<CompletedException>());
  EXPECT_EQ(_server.TakeRequests().size(), 3u);
  Request::AddErrorHandler(503, [&](const auto&) { ++handled; });
  EXPECT_TRUE(Call().FailureAs<CompletedException>());
  // The count of questions is still 3: with an error handler set for the status, the second call
  // goes to it and no retry is offered.
  EXPECT_EQ(std::pair(asked, handled), std::pair(3, 1));
  Request::AddErrorHandler(503, nullptr);

  // No server is expected on this port, so the failure comes from the transport and not from an
  // answer.
  SetBaseUrl("http://127.0.0.1:1/");
  std::vector<bool> connecting;
  const auto watching = Request::IsConnecting().Subscribe([&](bool value) { connecting.push_back(value); });
  EXPECT_TRUE(Call().FailureAs<TransportError>());
  // The first value is the state at the time of subscribing; the last shows that a failed call
  // also ends the connecting state.
  EXPECT_EQ(connecting, (std::vector{false, true, false}));
}

}  // namespace
}  // namespace Pumice::Network
