#include "game/ui/popup/web_view_popup.h"

#include "engine/async/waits.h"
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "shared/services/system_service.h"

namespace Game {

REGISTER(WebViewPopup, _webview, _webviewRoot, _loading);

namespace {

constexpr float WebViewFadeSeconds = 0.4f;

/// A link names a page of the game's servers by its key; the popup shows it until the page calls back.
Task<> ShowFromLinkAsync(Route::Parameters parameters) {
  const NullableString url =
      co_await ApiClient::Create<ISystemService>().GetRedirectUrlAsync(parameters.ElementAtOrDefault(0));
  if (url.IsAbsent() || url.empty()) co_return;
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<WebViewPopup>();
  popup->ShowAsync(url).Forget();
  (co_await popup->CloseTask().Settled()).Forget();
  // The frame's close button may have taken it away already.
  if (!popup->IsDestroyed()) (co_await popup->HideAsync().Settled()).Forget();
}

const Route route("popup:WebViewPopup", &ShowFromLinkAsync);

}  // namespace

void WebViewPopup::Awake() { SetUp(); }

void WebViewPopup::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  _loading->SetActive(false);
  _webview->RegisterScheme(URLScheme);
  _webview->SetBounces(false);
  _webview->OnPageStarted().Subscribe(this, [this](const std::string&) { _loading->SetActive(true); });
  _webview->OnPageFinished().Subscribe(this, [this](const WebViewPageFinish&) {
    // An error page shows like any other; the popup waits for a callback whatever the page said.
    _loading->SetActive(false);
    if (_isActive) _webview->Show(/*fade=*/true, WebViewFadeSeconds, [this] { _onShowFinished.OnNext(); });
  });
  _webview->OnMessageReceived().Subscribe(this, [this](const WebViewMessage& message) {
    _message = message;
    _taskSource.TrySetResult(message);
  });
  _webview->OnKeyCodeReceived().Subscribe(this, [this](int code) {
    if (code == WebView::BackKeyCode) _taskSource.TrySetResult(_message);
  });
  // The popup decides when the page goes, not the view.
  _webview->SetShouldClose([] { return false; });
  _webview->SetEnabled(false);
}

Task<> WebViewPopup::ShowAsync(std::string url, bool hasCloseButton, std::optional<float> lineShrink) {
  SetUp();
  co_await Base::ShowAsync(hasCloseButton, lineShrink);
  _webview->UpdateFrame(_webviewRoot);
  _webview->SetEnabled(true);
  LoadUrl(std::move(url));
}

void WebViewPopup::LoadUrl(std::string url) {
  _isActive = true;
  if (_webview && _webview->IsEnabled()) _webview->LoadUrl(std::move(url));
}

Task<> WebViewPopup::HideAsync() {
  _isActive = false;
  if (_webview) {
    bool isHidden = false;
    _webview->Hide(/*fade=*/true, WebViewFadeSeconds, [&isHidden] { isHidden = true; });
    co_await WaitUntil([this, &isHidden] { return isHidden || !_webview || _webview->IsDestroyed(); });
  }
  co_await Base::HideAsync();
}

void WebViewPopup::OnDestroy() {
  // Whoever awaits the callback learns that none will come, as when the frame's close button took the popup away.
  _taskSource.TrySetCanceled();
  if (_webview) {
    _webview->CleanCache();
    _webview->DestroyObject();
  }
}

}  // namespace Game
