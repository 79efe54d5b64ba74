#include "game/scaffold/transition_fade_module_base.h"

#include "pumice/helpers/task_helper.h"

namespace Game {
namespace {

constexpr float WipeSeconds = 0.3f;
constexpr float WipeTilt = 15;

}  // namespace

REGISTER(TransitionFadeModuleBase, _transition);

bool TransitionFadeModuleBase::IsTransitionEnabled() const {
  return _transition && _transition->IsActiveSelf() && _transition->FillAmount() > 0;
}

Task<> TransitionFadeModuleBase::TransitAsync(bool isIn) {
  // Turned round, the cover leaves on the side opposite to the one that it came from. Gone, it takes no touches.
  _transition->GetTransform()->SetLocalEulerAngles({0, 0, WipeTilt + (isIn ? 0.0f : 180.0f)});
  _transition->SetActive(true);
  co_await SetIntervalAsync(WipeSeconds, [wipe = _transition, isIn](float t) { wipe->SetFillAmount(isIn ? t : 1 - t); });
  if (!isIn) _transition->SetActive(false);
}

Task<> TransitionFadeModuleBase::FinishOpenAsync() {
  if (IsTransitionEnabled()) {
    _canvasGroup->SetAlpha(1);
    co_await TransitAsync(false);
  }
  co_await Base::FinishOpenAsync();
}

Task<> TransitionFadeModuleBase::CloseAsync() {
  if (!IsTransitionEnabled()) return Base::CloseAsync();
  _canvasGroup->SetAlpha(0);
  return TransitAsync(false);
}

}  // namespace Game
