#include "game/app/api_client.h"
#include "game/scaffold/status_header_module.h"
#include "game/screen.h"
#include "shared/services/user_service.h"

namespace Game {

namespace {

/// The status header, and the recovery as a screen that starts a live offers it.
class StaminaSampler : public Component {
  COMPONENT(StaminaSampler, Component);

  void Start() override {
    ShowHeaderAsync().Forget();
    _startButton->OnClick().Subscribe(this, [this] { return OfferAsync(); });
  }

  static Task<> ShowHeaderAsync() {
    // Badges come with the answers that follow signing in.
    co_await ApiClient::Create<IUserService>().GetTodayVoltageDiamondCountAsync(StaminaCategory::Voltage);
    co_await SceneManager::LoadModuleAsync<StatusHeaderModule>();
  }

  Task<> OfferAsync() { _report->SetText(ToString(co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync(true))); }

  Ref<Button> _startButton;
  Ref<Text> _report;
};
REGISTER(StaminaSampler, _startButton, _report);

}  // namespace

}  // namespace Game
