/*
 * Turns a link's text into a type and a value, then acts on it. The text is split at its first
 * colon; an external address goes to the device once its placeholders are filled in, and the other
 * kinds become a route's name and parameters. Internal commands do nothing when executed.
 */
#include "game/app/links/custom_href_command.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/app/api_client.h"
#include "game/app/extensions/replace_async.h"
#include "game/app/player_profile.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

Task<std::string> PlaceholderValueAsync(PatternMatch placeholder) {
  const std::string name = placeholder.Groups[1];
  // The player's id is known locally; any other name is asked of the server.
  if (name == "PlayerId") co_return Player::Profile().Get()->PlayerId;
  co_return co_await ApiClient::Create<ISystemService>().GetUrlParameterAsync(name);
}

// Takes the address by value, because the command that started it may be gone while placeholders
// are awaited.
Task<> OpenExternalAsync(std::string address) {
  // The lazy match treats "[a]/[b]" as two placeholders, not one.
  Device::OpenUrl(co_await ReplaceAsync(address, Pattern(R"(\[(.*?)\])"), &PlaceholderValueAsync));
}

/// The text, then optionally the title and the close button's caption.
Task<> ShowMessageAsync(Route::Parameters parameters) {
  const std::string title = parameters.HasIndex(1) ? parameters[1] : std::string();
  co_await Popup(title).ShowNoticeAsync(parameters[0],
                                        parameters.HasIndex(2) ? parameters[2] : std::string(GameText::Close));
}

// "popup:SimplePopup,Hello,News" shows "Hello" under the title "News" with the default caption.
const Route messageRoute("popup:SimplePopup", &ShowMessageAsync);

}  // namespace

CustomHrefCommand CustomHrefCommand::Create(std::string_view text) {
  static const Map<std::string, CustomHrefType> typeWords = {{"scene", CustomHrefType::Scene},
                                                             {"external", CustomHrefType::External},
                                                             {"popup", CustomHrefType::Popup},
                                                             {"info", CustomHrefType::Information},
                                                             {"adv", CustomHrefType::Adv}};
  // Only the first colon separates, so an address keeps its own.
  const size_t colon = text.find(':');
  if (colon == text.npos) return {CustomHrefType::Internal, std::string(text)};
  // An unknown word falls back to the enum's zero value, Internal, and so does nothing.
  return {typeWords.GetValueOrDefault(std::string(text.substr(0, colon))), std::string(text.substr(colon + 1))};
}

std::string CustomHrefCommand::Target() const {
  switch (HrefType) {
    case CustomHrefType::Scene: return "scene:" + Split(Value, ',')[0];
    case CustomHrefType::Popup: return "popup:" + Split(Value, ',')[0];
    case CustomHrefType::Information: return "info";
    case CustomHrefType::Adv: return "adv";
    case CustomHrefType::Internal:
    case CustomHrefType::External: return "";
  }
  return "";
}

Route::Parameters CustomHrefCommand::Parameters() const {
  const Route::Parameters words = Split(Value, ',');
  const bool isNamed = HrefType == CustomHrefType::Scene || HrefType == CustomHrefType::Popup;
  // "scene:GachaTop,12" gives "12" alone, since the name already went into the target; "adv:1,5"
  // gives both words. A comma always separates, even inside a message.
  return isNamed ? words.Skip(1) : words;
}

void CustomHrefCommand::Execute() const {
  if (Value.empty() || HrefType == CustomHrefType::Internal) return;
  if (HrefType == CustomHrefType::External) return OpenExternalAsync(Value).Forget();
  Route::FollowAsync(Target(), Parameters()).Forget();
}

}  // namespace Game
