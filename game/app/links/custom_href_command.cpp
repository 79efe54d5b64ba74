#include "game/app/links/custom_href_command.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/app/api_client.h"
#include "game/app/extensions/replace_async.h"
#include "game/app/later_scenes.h"
#include "game/app/player.h"
#include "game/screen.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/popup/not_yet_available.h"
#include "game/ui/popup/simple_popup.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

using Parameters = CustomHrefCommand::Parameters;

Map<std::string, CustomHrefCommand::Route::Opener>& Routes() {
  static Map<std::string, CustomHrefCommand::Route::Opener> routes;
  return routes;
}

const Type& ClassNamed(const std::string& name, const Type& base) {
  const Type* type = Type::Find(name);
  if (!type || !type->Is(base)) throw ArgumentError("A link names " + name + ", which is no " + base.Name());
  return *type;
}

Task<> OpenSceneAsync(const std::string& name, const Parameters& parameters) {
  if (const auto open = Routes().GetValueOrDefault("scene:" + name)) return open(parameters);
  // A running event's banner and the server's texts may already lead to scenes that are still to come.
  const std::string className = name + "Presenter";
  const auto later = std::ranges::find(LaterScenes::All, className, &LaterScene::Name);
  if (later != LaterScenes::All.end()) {
    NotYetAvailable(later->Feature);
    return {};
  }
  const Type& presenter = ClassNamed(className, TypeOf<ModuleBase>());
  // Such a scene is only ever reached from the one before it, which hands it the song, the card or the live that it
  // shows; a link has none of that to give, so the player stays where they are.
  if (presenter.FindMark<NeedsContext>()) {
    Log::Warning("A link names " + name + ", which opens only from the screen before it");
    return {};
  }
  return SceneManager::LoadSceneAsync(presenter);
}

Task<> OpenPopupAsync(const std::string& name, const Parameters& parameters) {
  if (const auto open = Routes().GetValueOrDefault("popup:" + name)) return open(parameters);
  const Type* type = Type::Find(name);
  if (type && type->Is<PopupContentBase>()) return PopupCreator::Create(*type)->ShowAsync();
  return FullScreenPopupCreator::Create(ClassNamed(name, TypeOf<FullScreenPopupContentBase>()))->ShowAsync();
}

Task<> OpenRoutedAsync(const std::string& target, const Parameters& parameters) {
  if (const auto open = Routes().GetValueOrDefault(target)) return open(parameters);
  NotYetAvailable(Upcoming::Story);
  return {};
}

Task<std::string> PlaceholderValueAsync(PatternMatch placeholder) {
  const std::string name = placeholder.Groups[1];
  if (name == "PlayerId") co_return Player::Data()->Profile->PlayerId;
  co_return co_await ApiClient::Create<ISystemService>().GetUrlParameterAsync(name);
}

Task<> OpenExternalAsync(std::string address) {
  Device::OpenUrl(co_await ReplaceAsync(address, Pattern(R"(\[(.*?)\])"), &PlaceholderValueAsync));
}

/// The text, then optionally the title and the close button's caption.
Task<> ShowMessageAsync(Parameters parameters) {
  const std::string text = parameters[0];
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  co_await popup->AddTextAsync(text);
  if (parameters.HasIndex(1)) popup->SetTitle(parameters[1]);
  co_await popup->AddCloseButtonAsync(parameters.HasIndex(2) ? parameters[2] : std::string(GameText::Close), false);
  co_await popup->ShowAsync();
}

const CustomHrefCommand::Route messageRoute("popup:SimplePopup", &ShowMessageAsync);

template <Upcoming Feature>
Task<> SayNotReady(Parameters) {
  NotYetAvailable(Feature);
  return {};
}

// The popups that a link may name but that are still to come.
const CustomHrefCommand::Route laterPopups[] = {{"popup:ClubVisitPopup", &SayNotReady<Upcoming::Friends>},
                                                {"popup:ClubSharePopup", &SayNotReady<Upcoming::Club>},
                                                {"popup:HelpPopup", &SayNotReady<Upcoming::Help>},
                                                {"popup:SupportPopup", &SayNotReady<Upcoming::Help>}};

}  // namespace

CustomHrefCommand::Route::Route(std::string target, Opener open) { Routes().Add(std::move(target), open); }

CustomHrefCommand CustomHrefCommand::Create(std::string_view text) {
  static const Map<std::string, CustomHrefType> typeWords = {{"scene", CustomHrefType::Scene},
                                                             {"external", CustomHrefType::External},
                                                             {"popup", CustomHrefType::Popup},
                                                             {"info", CustomHrefType::Information},
                                                             {"adv", CustomHrefType::Adv}};
  const size_t colon = text.find(':');
  if (colon == text.npos) return {CustomHrefType::Internal, std::string(text)};
  return {typeWords.GetValueOrDefault(std::string(text.substr(0, colon))), std::string(text.substr(colon + 1))};
}

void CustomHrefCommand::Execute() const {
  if (Value.empty()) return;
  const Parameters words = Split(Value, ',');
  switch (HrefType) {
    case CustomHrefType::Internal: return;
    case CustomHrefType::Scene: return OpenSceneAsync(words[0], words.Skip(1)).Forget();
    case CustomHrefType::External: return OpenExternalAsync(Value).Forget();
    case CustomHrefType::Popup: return OpenPopupAsync(words[0], words.Skip(1)).Forget();
    case CustomHrefType::Information: return OpenRoutedAsync("info", words).Forget();
    case CustomHrefType::Adv: return OpenRoutedAsync("adv", words).Forget();
  }
}

}  // namespace Game
