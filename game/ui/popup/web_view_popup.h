#pragma once

#include <optional>
#include <string>

#include "engine/reactive/subject.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/widgets/web_view.h"

namespace Game {

/// A page of the game's servers in the full-screen frame, which hands back the first callback that the page sends: a
/// link of the game's own scheme, or the back key. Its owner awaits `CloseTask`, then calls `HideAsync`.
///
///   const auto popup = co_await FullScreenPopupCreator::CreateAsync<WebViewPopup>();
///   popup->ShowAsync(address).Forget();
///   const WebViewMessage message = co_await popup->CloseTask();
///   co_await popup->HideAsync();
class WebViewPopup : public FullScreenPopupContentBase {
  COMPONENT(WebViewPopup, FullScreenPopupContentBase);

 public:
  static constexpr char URLScheme[] = "Velk";

  /// Shows the frame and starts loading; ends once the load has started. The page shows itself when it has loaded.
  Task<> ShowAsync(std::string url, bool hasCloseButton = true, std::optional<float> lineShrink = {});
  /// The first callback, or the last one before the back key (an empty message when none came). Cancelled when the
  /// popup goes without either, as by the frame's close button.
  Task<WebViewMessage> CloseTask() const { return _taskSource.GetTask(); }
  /// Fades the page out, then the frame, which goes with the popup. A page that loads after this is not shown.
  Task<> HideAsync() override;
  void LoadUrl(std::string url);
  /// Each time the page has faded in.
  Observable<> OnShowFinished() const { return _onShowFinished; }

  /// The last callback that came, or an empty message.
  const WebViewMessage& LastMessage() const { return _message; }

 private:
  void Awake() override;
  void OnDestroy() override;
  /// The scheme and the handlers are in place, and the view switched off, before anything loads.
  void SetUp();

  Ref<WebView> _webview;
  Ref<RectTransform> _webviewRoot;
  Ref<GameObject> _loading;

  TaskCompletionSource<WebViewMessage> _taskSource;
  Subject<> _onShowFinished;
  bool _isActive = true;
  bool _isSetUp = false;
  WebViewMessage _message;
};

}  // namespace Game
