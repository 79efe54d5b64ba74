/*
 * Fills a push notification's banner and decides how long it stays. The sliding view that the cell
 * belongs to brings it in and out; the wait here ends at a tap, once both texts have been read, or
 * when the given token is cancelled.
 */
#include "game/app/notifications/push_notification_module.h"

#include "engine/text/font.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {
namespace {

constexpr float SecondsBeforeScroll = 1;
constexpr float SecondsAfterScroll = 2;

// Leaves out characters that the font cannot draw, one code point at a time, and hides a label of
// which nothing remains.
void ShowDrawable(LoopText& label, std::string_view text) {
  std::string drawable;
  for (const char32_t codePoint : ToCodePoints(text)) {
    const std::string character = ToUtf8(std::u32string(1, codePoint));
    if (Font::HasCharacters(character)) drawable += character;
  }
  label.SetActive(!drawable.empty());
  label.SetText(drawable);
}

}  // namespace

REGISTER(PushNotificationCell, _title, _message, _button);
REGISTER(PushNotificationView);
REGISTER(PushNotificationModule, _view);

void PushNotificationCell::Initialize(const PushNotification& notification) {
  ShowDrawable(*_title, notification.Title);
  ShowDrawable(*_message, notification.Body);
}

Task<> PushNotificationCell::WaitStandbyAnimationAsync(CancellationToken token) {
  // A source of the cell's own, cancelled by the caller's token as well, so that the loser of the
  // race can be stopped without touching the caller's token.
  const CancellationTokenSource standby;
  const auto link = token.Register([standby] { standby.Cancel(); });
  co_await WhenAny(WaitUntilReadAsync(standby.Token()), _button->OnClick().FirstAsync(standby.Token()));
  // After a tap this ends the reading wait, and after the reading it ends the wait for a tap.
  standby.Cancel();
}

Task<> PushNotificationCell::WaitUntilReadAsync(CancellationToken token) {
  co_await Delay(SecondsBeforeScroll, token);
  co_await WhenAll(_title->PlayAsync(1), _message->PlayAsync(1));
  co_await Delay(SecondsAfterScroll, token);
}

}  // namespace Game
