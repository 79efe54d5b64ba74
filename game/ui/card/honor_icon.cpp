/*
 * Shows either an honor's picture or the mark for an empty slot, and keeps the honor so that a
 * hold can open its popup.
 */
#include "game/ui/card/honor_icon.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/profile/honor_master.h"
#include "game/ui/card/honor_popup.h"
#include "game/ui/card/shiny_effect.h"
#include "game/ui/widgets/hold_button.h"

namespace Game {

namespace {

constexpr int ShiningEffectType = 1;

}  // namespace

REGISTER(HonorIcon, _honorIconImage, _honorNotSet, _button, _shinyEffect);

void HonorIcon::Awake() {
  _button->OnHold().Subscribe(this, [this] {
    // Read at the time of the hold, so the one subscription serves whichever honor was set last.
    if (_honor) ShowPopupAsync<HonorPopup>(_honor).Forget();
  });
}

void HonorIcon::Setup(Ref<HonorMaster> honor) {
  _honor = std::move(honor);
  _honorIconImage->SetActive(_honor != nullptr);
  _honorNotSet->SetActive(!_honor);
  _shinyEffect->SetEnabled(_honor && _honor->EffectType == ShiningEffectType);
  // Not awaited, so the picture arrives after `Setup` has returned.
  if (_honor) BindAsync(_honor->GetTextureAsync(), _honorIconImage).Forget();
}

// Id 0 stands for no honor and is not looked up.
void HonorIcon::Setup(int honorId) { Setup(honorId != 0 ? HonorMaster::GetOrDefault(honorId) : nullptr); }

}  // namespace Game
