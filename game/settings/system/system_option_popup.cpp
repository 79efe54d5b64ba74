/*
 * Holds three panels of the system settings popup and the route that opens it. Each panel fills
 * its controls in `InitializeAsync` and writes them back in `Save`; until then the choices live in
 * the controls alone. The notification panel keeps its data in two places, the server and a local
 * record, while the other two edit `Option::Current()`. The display panel also applies a choice as
 * soon as it is made.
 */
#include "game/settings/system/system_option_popup.h"

#include "game/app/api_client.h"
#include "game/app/display/screen_utility.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/notifications/local_notification_manager.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/controls/option_choices.h"
#include "game/settings/option_panel_base.h"
#include "game/ui/popup/popup.h"
#include "shared/services/user_service.h"

namespace Game {

namespace {

/// Captions the toggle of each value of `Kind`, and switches it on unless the value is among `disabled`.
template <class Kind>
void ShowKinds(const Toggles& toggles, const Array<Kind>& disabled) {
  // Toggles are found by the enum's number, so their order in the list must follow the enum.
  // Storing what is disabled means that a kind absent from the record shows as on.
  for (const Kind kind : EnumValues<Kind>()) {
    toggles[ToInt(kind)]->SetText(DisplayName(kind));
    toggles[ToInt(kind)]->SetIsOnWithoutNotify(!disabled.Contains(kind));
  }
}

// The inverse of `ShowKinds`: collects the kinds whose toggle is off, in the enum's order.
template <class Kind>
Array<Kind> DisabledKinds(const Toggles& toggles) {
  return EnumValues<Kind>().Where([&](Kind kind) { return !toggles[ToInt(kind)]->IsOn(); });
}

}  // namespace

/// Which notifications the server may send and the device may schedule.
class SystemOptionPushNotificationPanel : public OptionPanelBase {
  COMPONENT(SystemOptionPushNotificationPanel, OptionPanelBase);

  // The server's list is awaited before any toggle is set, so `Save` must not run until this has
  // finished; it would take unfilled toggles for choices.
  Task<> InitializeAsync() override {
    const auto disabled = co_await ApiClient::Create<IUserService>().GetPushNotificationConfigAsync();
    ShowKinds(_remoteToggles, disabled);
    ShowKinds(_localToggles, LocalNotificationSaveData::Load()->DisabledKinds);
    // Switches everything on except the night setting, which `Skip(1)` leaves as the player has
    // it. Nothing is stored until `Save`.
    AddSE(_resetButton->OnClick()).Subscribe(this, [this] {
      for (const auto& toggle : _remoteToggles.Skip(1).Concat(_localToggles)) toggle->SetIsOnWithoutNotify(true);
    });
    AddSE(_midnightInfoButton->OnClick()).Subscribe(this, [] {
      return Popup(GameText::Nighttime).ShowOkPopupAsync(GameText::NIghttimeMessage);
    });
  }

  void Save() override {
    const auto disabled = DisabledKinds<PushNotificationType>(_remoteToggles);
    // The record is loaded, changed in two fields and saved, so its other contents carry over.
    const auto local = LocalNotificationSaveData::Load();
    local->DisabledKinds = DisabledKinds<LocalNotificationKind>(_localToggles);
    // The night setting has its toggle in the remote list, and is copied here so that the local
    // record knows it too.
    local->MidnightDisabled = disabled.Contains(PushNotificationType::Midnight);
    local->Save();
    // `Save` returns nothing to wait on, so the request is sent off and its outcome is not
    // reported here.
    ApiClient::Create<IUserService>().SetPushNotificationConfigAsync(disabled).Forget();
  }

  /// By `PushNotificationType`. The first is the night setting, which holds for both lists.
  Toggles _remoteToggles;
  /// By `LocalNotificationKind`.
  Toggles _localToggles;
  Ref<Button> _resetButton;
  Ref<Button> _midnightInfoButton;
};

/// The frame rate and resolution outside lives, which are tried out at once.
class SystemOptionDisplayPanel : public OptionPanelBase {
  COMPONENT(SystemOptionDisplayPanel, OptionPanelBase);

  Task<> InitializeAsync() override {
    // The stored choice is selected before the handler is attached, so that showing it is not
    // taken for a new choice.
    _frameRates->Select(Option::Current()->OutGameFrameRateIndex);
    _frameRates->OnSelected().Subscribe(this, [](int index) { FrameRateUtility::SetRate(index); });
    _resolutions->Select(Option::Current()->OutGameResolutionIndex);
    _resolutions->OnSelected().Subscribe(this, [](int index) { ScreenUtility::SetResolutionSetting(index); });
    // The body awaits nothing and is no coroutine, so it has to return a task itself.
    return {};
  }

  void Save() override {
    Option::Current()->OutGameFrameRateIndex = _frameRates->Index();
    Option::Current()->OutGameResolutionIndex = _resolutions->Index();
  }

  Ref<OptionChoices> _frameRates;
  Ref<OptionChoices> _resolutions;
};

/// Whether only songs that may be streamed are offered.
class SystemOptionStreamPanel : public OptionPanelBase {
  COMPONENT(SystemOptionStreamPanel, OptionPanelBase);

  Task<> InitializeAsync() override {
    // Set before the subscription, so that opening the panel does not play the selection sound.
    _showFairUseMusicToggle->SetIsOn(Option::Current()->IsShowOnlyFairUseMusic);
    _showFairUseMusicToggle->OnChange().Subscribe(this, [] { SoundPlayer::Play(OutgameSE::Select); });
    return {};
  }

  void Save() override { Option::Current()->IsShowOnlyFairUseMusic = _showFairUseMusicToggle->IsOn(); }

  Ref<Toggle> _showFairUseMusicToggle;
};

REGISTER(SystemOptionPushNotificationPanel, _remoteToggles, _localToggles, _resetButton, _midnightInfoButton);
REGISTER(SystemOptionDisplayPanel, _frameRates, _resolutions);
REGISTER(SystemOptionStreamPanel, _showFairUseMusicToggle);
REGISTER(SystemOptionPopup);
// Built during static initialisation, it ties the route's target to this popup type.
const Route route = Route::ToPopup<SystemOptionPopup>(Routes::SystemOption.Target);

Task<> SystemOptionPopup::ShowAsync(Tabs firstSightTab) {
  SetTitle(GameText::SystemOption);
  // The tab's number is its position: `View` is passed on as 2. The order of `Tabs` must therefore
  // match the order of the popup's tabs.
  return Base::ShowAsync(static_cast<int>(firstSightTab));
}

}  // namespace Game
