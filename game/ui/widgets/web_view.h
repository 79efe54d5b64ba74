#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/disposable.h"
#include "engine/core/map.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
struct PageMarkup;
}

namespace Game {

/// A navigation to an address of a scheme that the page view hands back instead of loading, such as
/// "Velk://signin/done?status=0".
struct WebViewMessage {
  /// Its parts; empty ones for an empty message.
  static WebViewMessage Parse(std::string_view address);

  /// The whole address.
  std::string RawMessage;
  std::string Scheme;
  /// What lies between the scheme and the query, without the slashes after the colon.
  std::string Path;
  /// The query's arguments, unescaped; of a repeated name the first counts.
  Map<std::string, std::string> Args;
};

/// How a page load ended: its HTTP status (0 when no answer came or the address was refused) and its address.
struct WebViewPageFinish {
  int StatusCode = 0;
  std::string Url;
};

/// `<WebView>`: shows pages of the game's own servers on this machine, as headings, paragraphs, list items and links,
/// in a view that scrolls. A link of a registered scheme comes back as a message; any other link is loaded in the
/// view. Addresses of other machines are never fetched: the view says so instead. It starts hidden, and while it shows
/// and is enabled it takes the back key and reports it as key code 4.
class WebView : public Component {
  COMPONENT(WebView, Component);

 public:
  static constexpr int BackKeyCode = 4;

  void RegisterScheme(std::string scheme);
  /// Whether the page springs back when it is pulled past an end.
  void SetBounces(bool bounces);
  /// Asked whenever the view would close itself, at the back key; by default it does.
  void SetShouldClose(std::function<bool()> shouldClose) { _shouldClose = std::move(shouldClose); }

  Observable<WebViewMessage> OnMessageReceived() const { return _messages; }
  Observable<std::string> OnPageStarted() const { return _pageStarts; }
  Observable<WebViewPageFinish> OnPageFinished() const { return _pageFinishes; }
  Observable<int> OnKeyCodeReceived() const { return _keyCodes; }

  /// Covers that rectangle from now on.
  void UpdateFrame(const Ref<RectTransform>& frame);
  /// Relative addresses go by the page shown. A newer load replaces one still under way.
  void LoadUrl(std::string url);
  /// What a tap on a link does.
  void Navigate(std::string address);
  const std::string& Url() const { return _url; }

  void Show(bool fade, float seconds, std::function<void()> onComplete = {});
  void Hide(bool fade, float seconds, std::function<void()> onComplete = {});
  bool IsShown() const { return _isShown; }

  /// Forgets the pages seen, and shows nothing until the next load.
  void CleanCache();

  /// Whether an address may be fetched: http on this machine.
  static bool IsOnThisMachine(std::string_view address);
  /// An address as a link on the page at `base` means it.
  static std::string Resolve(std::string_view base, std::string_view address);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Task<> LoadAsync(std::string url, int load);
  void Render(const PageMarkup& page);
  /// Shows or hides at once when `seconds` is 0.
  void FadeTo(bool isShown, float seconds, std::function<void()> onComplete);
  void TakeBackKey();
  bool OnBackKey();

  Ref<CanvasGroup> _canvasGroup;
  Ref<ScrollRect> _scroll;
  Ref<Text> _headingBase, _paragraphBase, _itemBase, _linkBase;

  Array<std::string> _schemes;
  std::function<bool()> _shouldClose;
  Subject<WebViewMessage> _messages;
  Subject<std::string> _pageStarts;
  Subject<WebViewPageFinish> _pageFinishes;
  Subject<int> _keyCodes;
  Array<Ref<GameObject>> _blocks;
  std::string _url;
  int _loads = 0;
  bool _isShown = false;
  Disposable _backKey;
};

}  // namespace Game
