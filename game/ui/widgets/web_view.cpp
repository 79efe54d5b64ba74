/*
 * Loads simple pages from this machine and shows them as copies of four text templates. LoadUrl
 * and Navigate resolve an address against the page shown; Navigate turns registered schemes into
 * messages and passes the rest to LoadUrl. LoadAsync fetches the page, or makes a notice in its
 * place, then Render replaces the old blocks and wires their links back to Navigate. The counter
 * _loads lets only the newest load draw. Showing, hiding, enabling and disabling take or drop the
 * back key, with _isShown as their shared state.
 */
#include "game/ui/widgets/web_view.h"

#include "engine/core/strings.h"
#include "engine/device/uri.h"
#include "engine/device/web_request.h"
#include "engine/render/canvas_group.h"
#include "engine/text/page_markup.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/android_back_key.h"
#include "game/ui/text/text_link_notifier.h"

namespace Game {
namespace {

/// Long enough for a page of the dev server on a busy machine, short enough that a lost one does not hang the view.
constexpr float LoadTimeoutSeconds = 15;

/// What the view shows in place of a page that it cannot show.
std::string NoticePage(std::string_view heading, std::string_view detail) {
  return "<h1>" + std::string(heading) + "</h1><p>" + std::string(detail) + "</p>";
}

/// The scheme of an address, in lower case; empty when it has none.
std::string SchemeOf(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return "";
  for (const char byte : address.substr(0, colon)) {
    const bool isSchemeCharacter =
        std::isalnum(static_cast<unsigned char>(byte)) || byte == '+' || byte == '-' || byte == '.';
    // A colon further on belongs to something else: in "page?t=1:2" the "?" comes first, so the
    // address is relative.
    if (!isSchemeCharacter) return "";
  }
  return ToLower(address.substr(0, colon));
}

}  // namespace

REGISTER(WebView, _canvasGroup, _scroll, _headingBase, _paragraphBase, _itemBase, _linkBase);

WebViewMessage WebViewMessage::Parse(std::string_view address) {
  WebViewMessage message;
  message.RawMessage = std::string(address);
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) {
    message.Path = std::string(address);
    return message;
  }
  // Case stays as written here, though Navigate matches schemes in lower case.
  message.Scheme = std::string(address.substr(0, colon));
  std::string_view rest = address.substr(colon + 1);
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  const std::size_t fragment = rest.find('#');
  if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  const std::size_t question = rest.find('?');
  message.Path = UnescapeUrl(rest.substr(0, question));
  if (question == std::string_view::npos) return message;
  // Split before unescaping, so an escaped "&" stays in its value: "a=1%262&b" gives a the value
  // "1&2" and b an empty one.
  for (const std::string& pair : Split(rest.substr(question + 1), '&', /*removeEmpty=*/true)) {
    const std::size_t equals = pair.find('=');
    std::string name = UnescapeUrl(std::string_view(pair).substr(0, equals));
    std::string value = equals == std::string::npos ? "" : UnescapeUrl(std::string_view(pair).substr(equals + 1));
    if (!message.Args.ContainsKey(name)) message.Args.Add(std::move(name), std::move(value));
  }
  return message;
}

bool WebView::IsOnThisMachine(std::string_view address) {
  const auto uri = Uri::TryParse(address);
  if (!uri || (uri->Scheme != "http" && uri->Scheme != "https")) return false;
  // The host keeps its port; user names ("a@b") are refused, since they hide where the address leads.
  if (Contains(uri->Host, "@")) return false;
  const std::size_t colon = uri->Host.rfind(':');
  const std::string host = ToLower(uri->Host.substr(0, colon));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string WebView::Resolve(std::string_view base, std::string_view address) {
  const std::string trimmed = Trim(address);
  if (!SchemeOf(trimmed).empty()) return trimmed;
  const auto uri = Uri::TryParse(base);
  if (!uri) return trimmed;
  const std::string origin = uri->Scheme + "://" + uri->Host;
  // Must come before the test for one slash, which would match too and put a host into the path.
  if (trimmed.starts_with("//")) return uri->Scheme + ":" + trimmed;
  if (trimmed.starts_with("/")) return origin + trimmed;
  if (trimmed.starts_with("?")) return origin + uri->Path + trimmed;
  if (trimmed.starts_with("#") || trimmed.empty()) return std::string(base);
  const std::size_t slash = uri->Path.rfind('/');
  // The last part of the path gives way: on "/news/list", "item" becomes "/news/item".
  const std::string folder = slash == std::string::npos ? "/" : uri->Path.substr(0, slash + 1);
  return origin + folder + trimmed;
}

void WebView::Awake() {
  for (const auto& base : {_headingBase, _paragraphBase, _itemBase, _linkBase}) base->SetActive(false);
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetBlocksRaycasts(false);
}

void WebView::OnEnable() {
  // OnDisable dropped the key, but _isShown outlives it.
  if (_isShown) TakeBackKey();
}

void WebView::OnDisable() { _backKey.Dispose(); }

void WebView::OnDestroy() { _backKey.Dispose(); }

void WebView::RegisterScheme(std::string scheme) {
  scheme = ToLower(scheme);
  if (!_schemes.Contains(scheme)) _schemes.Add(std::move(scheme));
}

void WebView::SetBounces(bool bounces) {
  _scroll->SetMovement(bounces ? ScrollMovement::Elastic : ScrollMovement::Clamped);
}

void WebView::UpdateFrame(const Ref<RectTransform>& frame) {
  const auto rect = GetRectTransform();
  rect->SetParent(frame);
  // Anchored to the frame's corners without offsets, the view follows its later changes of size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsets({0, 0}, {0, 0});
}

void WebView::LoadUrl(std::string url) {
  // Each load keeps its number; one that finds a higher count after waiting gives up.
  const int load = ++_loads;
  LoadAsync(Resolve(_url, url), load).Forget();
}

void WebView::Navigate(std::string address) {
  const std::string resolved = Resolve(_url, address);
  if (_schemes.Contains(SchemeOf(resolved))) {
    _messages.OnNext(WebViewMessage::Parse(resolved));
    return;
  }
  LoadUrl(resolved);
}

Task<> WebView::LoadAsync(std::string url, int load) {
  // Reported for refused addresses too; a load replaced by a newer one gets no finish to match.
  _pageStarts.OnNext(url);
  int status = 0;
  std::string page;
  if (!IsOnThisMachine(url)) {
    page = NoticePage("このページは開けません", "ゲームの外にあるページは、ここでは開けません。");
  } else {
    const WebResponse answer = co_await SendAsync({.Url = url, .TimeoutSeconds = LoadTimeoutSeconds});
    if (load != _loads) co_return;
    status = answer.Status;
    page = answer.IsAnswered
               ? std::string(AsText(answer.Body))
               : NoticePage("ページを読み込めませんでした", "通信環境の良いところで、もう一度お試しください。");
  }
  // Needed for a refused address as well, since a listener told of the start may have begun
  // another load.
  if (load != _loads) co_return;
  // Set only now, so relative addresses go by the old page until the new one is ready to draw.
  _url = url;
  Render(PageMarkup::Parse(page, "#" + ToHtml(Resources::Constant<Color>("accent"))));
  _pageFinishes.OnNext({status, url});
}

void WebView::Render(const PageMarkup& page) {
  CleanCache();
  for (const PageMarkup::Block& block : page.Blocks) {
    // Being only a link outranks the kind, so a list item that is one takes the link's looks but
    // keeps its dot below.
    const Ref<Text>& base = block.IsOnlyALink                              ? _linkBase
                            : block.Kind == PageMarkup::BlockKind::Heading ? _headingBase
                            : block.Kind == PageMarkup::BlockKind::Item    ? _itemBase
                                                                           : _paragraphBase;
    const auto text = InstantiateBeside(base);
    // A list item stands under a dot, as a page shows it.
    text->SetText(block.Kind == PageMarkup::BlockKind::Item ? "・" + block.Text : block.Text);
    text->SetActive(true);
    if (!block.Links.empty()) {
      // The links are copied into the callback because the page is gone soon after Render returns;
      // a link's id is its index among them.
      text->GetComponent<TextLinkNotifier>()->OnClickLink().Subscribe(
          text, [this, links = block.Links](const TextLink& link) {
            const auto index = TryParseInt(link.Id);
            if (index && *index >= 0 && *index < static_cast<int>(links.size())) Navigate(links[*index]);
          });
    }
    _blocks.Add(text->GetGameObject());
  }
  _scroll->StopMovement();
  _scroll->SetVerticalNormalizedPosition(1);
}

void WebView::CleanCache() {
  // A load under way still draws when it ends, and _url stays, so relative addresses keep their
  // base.
  for (const auto& block : _blocks) block->Destroy();
  _blocks.Clear();
}

void WebView::Show(bool fade, float seconds, std::function<void()> onComplete) {
  TakeBackKey();
  FadeTo(true, fade ? seconds : 0, std::move(onComplete));
}

void WebView::Hide(bool fade, float seconds, std::function<void()> onComplete) {
  // Given up at once, not when the fade ends.
  _backKey.Dispose();
  FadeTo(false, fade ? seconds : 0, std::move(onComplete));
}

void WebView::FadeTo(bool isShown, float seconds, std::function<void()> onComplete) {
  _isShown = isShown;
  _canvasGroup->SetInteractable(isShown);
  _canvasGroup->SetBlocksRaycasts(isShown);
  // An older fade would go on pulling the alpha its own way.
  Tween::KillAll(_canvasGroup);
  const float alpha = isShown ? 1 : 0;
  if (seconds <= 0) {
    _canvasGroup->SetAlpha(alpha);
    if (onComplete) onComplete();
    return;
  }
  const auto tween = Tween::Fade(_canvasGroup, alpha, seconds).SetUnscaled();
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void WebView::TakeBackKey() {
  // Show may come twice, or along with enabling; a key already held is kept.
  if (!_backKey) _backKey = AndroidBackKey::TakeWhileHeld([this] { return OnBackKey(); });
}

bool WebView::OnBackKey() {
  if (!IsActiveAndEnabled() || !_isShown) return false;
  // Listeners hear of the key before the question of closing, and even if the view stays open; the
  // key counts as used either way.
  _keyCodes.OnNext(BackKeyCode);
  if (!_shouldClose || _shouldClose()) Hide(/*fade=*/false, 0);
  return true;
}

}  // namespace Game
