#include "game/scaffold/status_header_module.h"

namespace Game {

namespace {

/// The recovery as a screen that starts a live offers it, under home's status header.
class StaminaSampler : public Component {
  COMPONENT(StaminaSampler, Component);

  void Start() override {
    _startButton->OnClick().Subscribe(this, [this] { return OfferAsync(); });
  }

  Task<> OfferAsync() { _report->SetText(ToString(co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync(true))); }

  Ref<Button> _startButton;
  Ref<Text> _report;
};
REGISTER(StaminaSampler, _startButton, _report);

}  // namespace

}  // namespace Game
