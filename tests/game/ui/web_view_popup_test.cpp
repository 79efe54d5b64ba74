/*
 * Drives the popup against a small web server owned by the fixture, and checks the address rules
 * of `WebView` directly. `Open` returns while the page is still loading, and `Settle` waits until
 * it shows. A link with the `Velk` scheme is a message to the popup's owner instead of a page: the
 * first one completes `CloseTask`, while hiding without one cancels it.
 */
#include "game/ui/popup/web_view_popup.h"

#include <thread>
#include "engine/render/canvas_group.h"
#include "engine/text/text.h"
#include "tests/support/frames.h"
#include "tests/support/web_server.h"

namespace Game {
namespace {

class WebViewPopupTest : public SceneTest {
 protected:
  Ref<WebViewPopup> Open(const std::string& path) {
    const auto popup = FullScreenPopupCreator::CreateAsync<WebViewPopup>().Result();
    popup->ShowAsync(_server.Url() + path).Forget();
    return popup;
  }
  /// Steps until the page has loaded and faded in.
  static void Settle(const Ref<WebViewPopup>& popup) {
    // Waits for the next notification, so a new load needs its own `Settle` after it was started.
    Await(popup->OnShowFinished().FirstAsync());
    RunFrames();
  }
  static Ref<WebView> ViewOf(const Ref<WebViewPopup>& popup) { return popup->GetComponentInChildren<WebView>(true); }
  /// The words of the page shown, block by block.
  static std::vector<std::string> Shown(const Ref<WebViewPopup>& popup) {
    std::vector<std::string> shown;
    for (const auto& text : ViewOf(popup)->GetComponentsInChildren<Text>()) shown.push_back(text->PlainText());
    return shown;
  }

  WebServer _server;
};

TEST_F(WebViewPopupTest, ShowsThePageOnceLoadedFollowsItsLinksAndHandsBackTheFirstCallback) {
  _server.Serve("guide/top", {.Body = "<h1>案内</h1><p><a href='next'>次へ</a></p>"});
  _server.Serve("guide/next", {.Body = "<p><a href='Velk://done/ok?status=0&amp;name=%E3%81%82'>完了</a></p>"});
  const auto popup = Open("guide/top");
  const auto view = ViewOf(popup);
  const auto loading = popup->GetGameObject()->FindChild("Loading");
  // Loading: the indicator turns and the view stays out of sight until the page is there.
  EXPECT_TRUE(loading->IsActiveSelf());
  EXPECT_FALSE(view->IsShown());
  Settle(popup);
  EXPECT_FALSE(loading->IsActiveSelf());
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Shown(popup), (std::vector<std::string>{"案内", "次へ"}));

  // `next` is relative to guide/top and so becomes guide/next.
  view->Navigate("next");
  Settle(popup);
  EXPECT_EQ(view->Url(), _server.Url() + "guide/next");
  // Taken before the callback arrives; it completes inside `Navigate`, with no frame run in
  // between.
  const auto closing = popup->CloseTask();
  view->Navigate("Velk://done/ok?status=0&name=%E3%81%82");
  view->Navigate("Velk://later");
  ASSERT_TRUE(closing.IsCompleted());
  const WebViewMessage first = closing.Result();
  EXPECT_EQ(first.RawMessage, "Velk://done/ok?status=0&name=%E3%81%82");
  EXPECT_EQ(first.Scheme, "Velk");
  EXPECT_EQ(first.Path, "done/ok");
  // %E3%81%82 is the UTF-8 form of あ: the arguments are percent-decoded, while `RawMessage` keeps
  // the text as it came.
  EXPECT_EQ(first.Args, (Map<std::string, std::string>{{"status", "0"}, {"name", "あ"}}));
  // A later callback changes nothing for the owner, who has its answer; the popup keeps it as the last one.
  EXPECT_EQ(popup->CloseTask().Result().RawMessage, first.RawMessage);
  EXPECT_EQ(popup->LastMessage().RawMessage, "Velk://later");
  // The callbacks were never fetched.
  EXPECT_EQ(_server.TakeRequests(), (std::vector<std::string>{"guide/top", "guide/next"}));

  const auto hiding = popup->HideAsync();
  Await(hiding, 120);
  EXPECT_TRUE(popup->IsDestroyed());
}

TEST_F(WebViewPopupTest, RefusesOtherMachinesShowsErrorPagesAndNothingAfterItBeganToHide) {
  _server.Serve("missing", {.Status = 404, .Body = "<h1>見つかりません</h1>"});
  const auto popup = Open("missing");
  Settle(popup);
  // An error page shows like any other, and the popup waits on.
  EXPECT_EQ(Shown(popup), (std::vector<std::string>{"見つかりません"}));
  EXPECT_FALSE(popup->CloseTask().IsCompleted());

  // The refused address shows a message of the popup's own, and the server's log holds just the
  // first page.
  popup->LoadUrl("https://example.com/page");
  Settle(popup);
  EXPECT_EQ(Shown(popup)[0], "このページは開けません");
  EXPECT_EQ(_server.TakeRequests(), (std::vector<std::string>{"missing"}));
  // A page cut off on its way says so, rather than showing half of itself.
  _server.Serve("broken", {.Body = "<p>途中で切れるページです</p>", .BreakOff = [] {}});
  popup->LoadUrl(_server.Url() + "broken");
  Settle(popup);
  EXPECT_EQ(Shown(popup)[0], "ページを読み込めませんでした");

  // The reply sleeps for 300 ms of real time, so hiding begins while the page is still on its way.
  _server.Serve("slow", [](const WebServer::Message&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return WebServer::Message{.Body = "<p>遅い</p>"};
  });
  popup->LoadUrl(_server.Url() + "slow");
  const auto hiding = popup->HideAsync();
  bool wasShownAgain = false;
  // Subscribed after hiding began, so a show that finishes from here on would set the flag.
  popup->OnShowFinished().Subscribe(popup, [&] { wasShownAgain = true; });
  Await(hiding);
  EXPECT_FALSE(wasShownAgain);
}

TEST_F(WebViewPopupTest, APopupThatGoesWithoutACallbackCancelsItsOwnersWait) {
  _server.Serve("page", {.Body = "<p>頁</p>"});
  const auto popup = Open("page");
  Settle(popup);
  // Taken while the popup is alive, since the owner's wait must end even though the popup goes
  // away.
  const auto closing = popup->CloseTask();
  // As the frame's close button does.
  popup->GetComponentInParent<FullScreenPopup>()->HideAsync().Forget();
  RunSeconds(0.5f);
  ASSERT_TRUE(closing.IsCompleted());
  EXPECT_TRUE(closing.IsCanceled());
}

TEST(WebViewTest, FetchesOnlyFromThisMachineAndResolvesLinksByThePageShown) {
  // The host decides, in either letter case and with or without a port. Text before `@` is user
  // information, and a longer name that merely starts with a local address is another host, so
  // comparing just the beginning would let both rows through. Schemes other than http and https
  // are refused.
  const struct {
    const char* Address;
    bool IsOnThisMachine;
  } addresses[] = {
      {"http://127.0.0.1:8080/pages/a", true}, {"http://localhost/x", true},
      {"https://LOCALHOST:1/", true},          {"http://example.com/", false},
      {"http://127.0.0.1@evil.test/", false},  {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},          {"Velk://done", false},
      {"http://127.0.0.1.evil.test/", false},
  };
  for (const auto& each : addresses)
    EXPECT_EQ(WebView::IsOnThisMachine(each.Address), each.IsOnThisMachine) << each.Address;

  // The base has a last segment and a query to replace: `steps` takes the place of `guide?x=1`,
  // `/files/a` of the whole path, `?y=2` of the query alone. A link starting with `//` borrows
  // just the scheme, one with its own scheme stands as it is, and spaces around a link are
  // dropped.
  const std::string base = "http://127.0.0.1:9/pages/guide?x=1";
  const struct {
    const char* Link;
    const char* Resolved;
  } links[] = {
      {"steps", "http://127.0.0.1:9/pages/steps"},    {"/files/a", "http://127.0.0.1:9/files/a"},
      {"?y=2", "http://127.0.0.1:9/pages/guide?y=2"}, {"Velk://close", "Velk://close"},
      {"  https://a.test/ ", "https://a.test/"},      {"//other.test/p", "http://other.test/p"},
  };
  for (const auto& each : links) EXPECT_EQ(WebView::Resolve(base, each.Link), each.Resolved) << each.Link;
}

}  // namespace
}  // namespace Game
