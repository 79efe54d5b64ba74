/*
 * Builds the link for shared texts and hands text and picture to the device's share sheet.
 */
#include "game/app/sharing/social_connector_helper.h"

#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "game/app/api_client.h"
#include "game/app/player_profile.h"
#include "game/app/sharing/screen_shot_utility.h"
#include "pumice/config.h"
#include "shared/services/user_service.h"

namespace Game {

Task<std::string> SocialConnectorHelper::GetLinkTextAsync(std::string query) {
  const std::string& deployed = Config::Instance().ShareLink;
  std::string link = deployed.empty() ? Resources::ConstantText("shareLink") : deployed;
  // Joined with `&`, so the link itself has to bring the `?` part.
  if (!query.empty()) link += "&" + query;
  const auto hidden = co_await ApiClient::Create<IUserService>().GetProfileConfigsAsync();
  // The service lists what the player hides; the id is added only when absent from that list.
  if (!hidden.Contains(ProfileAccessType::PlayerId)) link += "\n👤" + Player::Profile().Get()->PlayerId;
  co_return link;
}

Task<> SocialConnectorHelper::OpenSheetAsync(Task<std::string> text, std::optional<std::string> imagePath) {
  const std::string message = co_await text;
  // An absent path does not equal an empty one, so no picture is taken for it.
  if (imagePath == "") imagePath = co_await ScreenShotUtility::CaptureAsync();
  Device::Share(message, imagePath.value_or(""));
}

}  // namespace Game
