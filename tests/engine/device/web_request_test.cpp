/*
 * Sends requests to a local WebServer and checks what the response tells of them. One test
 * separates an answer, even one with an error status, from silence such as a timeout or an
 * unreachable address. The other downloads to a file and shows that its old contents stay until a
 * whole new answer has arrived. SendAsync reports failures in the response, so the tests read its
 * flags and do not catch exceptions.
 */
#include "engine/device/web_request.h"

#include <future>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"
#include "tests/support/web_server.h"

namespace Engine {
namespace {

class WebRequestTest : public SceneTest {
 protected:
  TestDevice _device;
  WebServer _server;
  // Members are set up in the order they are declared, so the path is asked for once _device
  // exists. The folder "deep" is not made here, so the download has to make it.
  const std::string _file = Folders::PersistentData() + "/deep/曲 100%#.bin";
};

TEST_F(WebRequestTest, PostsAndTellsAnswersFromSilence) {
  _server.Serve("echo", [](const WebServer::Message& asked) {
    return WebServer::Message{400, asked.Body + asked.Headers.at("Token"), {{"X-Reply", "yes"}}};
  });
  // The zero byte shows that a body is sent by its length: the echo must be 'a', 0 and then the
  // token 't'.
  const auto echo =
      Await(SendAsync({.Url = _server.Url() + "echo", .PostBody = Bytes{'a', 0}, .Headers = {{"Token", "t"}}}));
  EXPECT_TRUE(echo.IsAnswered);
  EXPECT_FALSE(echo.IsSuccess());
  EXPECT_EQ(echo.Status, 400);
  EXPECT_EQ(echo.Body, (Bytes{'a', 0, 't'}));
  EXPECT_EQ(echo.Header("x-REPLY"), "yes");

  std::promise<void> release;
  // The handler blocks until the promise is set, so the request can end just by its timeout of
  // 0.05 seconds. Setting the promise afterwards lets the server's handler return.
  _server.Serve("slow", [released = release.get_future().share()](const auto&) {
    released.wait();
    return WebServer::Message{};
  });
  // A redirect from the web to a local file must not be followed.
  _server.Serve("local", {.Status = 302, .Headers = {{"Location", "file:///etc/hostname"}}});
  EXPECT_FALSE(Await(SendAsync({.Url = _server.Url() + "slow", .TimeoutSeconds = 0.05f})).IsAnswered);
  release.set_value();
  for (const std::string& url : Array<std::string>{"", "no address", "http://127.0.0.1:1/", "file:///no/such/file",
                                                   "FILE:///etc/hostname", _server.Url() + "local"}) {
    const auto response = Await(SendAsync({.Url = url}));
    EXPECT_FALSE(response.IsAnswered || response.IsSuccess()) << url;
  }
  // The transfer thread gives up its claim just after it has posted.
  MainThread::WaitForPost(std::chrono::seconds(60));
  EXPECT_FALSE(MainThread::IsExpectingPost());
}

TEST_F(WebRequestTest, OnlyAWholeAnswerReplacesTheFile) {
  const std::string body(300'000, 'x');
  _server.Serve("曲 1", {.Body = body});
  _server.Serve("broken", {.Body = std::string(300'000, 'y'), .BreakOff = [] {}});
  _server.Serve("empty", WebServer::Message{});

  std::vector<float> progress;
  const auto download = [&](const char* path) {
    // The lambda refers to a local vector, which is sound because download awaits the transfer
    // before it returns.
    const auto onProgress = [&](float fraction) { progress.push_back(fraction); };
    return Await(SendAsync({.Url = _server.Url() + path, .DestinationPath = _file, .OnProgress = onProgress}));
  };
  EXPECT_TRUE(download("曲 1").IsSuccess());
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);

  EXPECT_FALSE(download("broken").IsSuccess());
  EXPECT_EQ(download("missing").Status, 404);
  // The path goes in as it is: its "%" and "#" are neither decoded nor taken for a fragment. The
  // contents must still be those of the first download, after one broken answer and one 404.
  EXPECT_EQ(AsText(Await(SendAsync({.Url = "file://" + _file})).Body), body);
  EXPECT_FALSE(FileExists(_file + ".partial"));

  // An empty answer is whole too, so it replaces the 300,000 bytes with none.
  EXPECT_TRUE(download("empty").IsSuccess());
  EXPECT_TRUE(ReadFile(_file).empty());
  // The parent of this path is a file, so no folder can be made there.
  EXPECT_FALSE(Await(SendAsync({.Url = _server.Url() + "曲 1", .DestinationPath = _file + "/below"})).IsSuccess());
}

}  // namespace
}  // namespace Engine
