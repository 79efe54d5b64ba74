/*
 * Turns two taps on slots into one exchange. The first tap stores the index and frames the slot,
 * and the second awaits the caller's `exchange` and then drops the choice. Switching the mode also
 * drops the choice, and takes or gives back the back key.
 */
#include "game/ui/list/swapper.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "game/app/android_back_key.h"
#include "game/app/sound/sound_player.h"

namespace Game {

REGISTER(Swapper, _modeToggleButtons, _targetFrame);

void Swapper::Initialize() {
  Keep(Disposable([this] { _backKey.Dispose(); }));
  for (const auto& button : _modeToggleButtons) AddSE(button->OnClick()).Subscribe(this, [this] { ToggleMode(); });
}

bool Swapper::Interactable() const { return _modeToggleButtons.First()->Interactable(); }

void Swapper::SetInteractable(bool isInteractable) { _modeToggleButtons.First()->SetInteractable(isInteractable); }

Task<> Swapper::SelectSwapTargetAsync(int index, Ref<RectTransform> slot, Exchange exchange) {
  // Taps that arrive while an exchange is still running are ignored.
  if (_isExchanging) co_return;
  if (!_targetIndex) {
    _targetIndex = index;
    _targetFrame->SetPosition(slot->TransformPoint(ToVector3(slot->GetRect().Center())));
    _targetFrame->SetSize(slot->Size() * slot->LocalScale().XY());
    _targetFrame->SetActive(true);
    co_return;
  }
  // With slot 2 chosen, a tap on 5 awaits `exchange(2, 5)`, while another tap on 2 merely drops
  // the choice.
  if (_targetIndex != index) {
    _isExchanging = true;
    const Disposable exchanging([this] { _isExchanging = false; });
    co_await exchange(*_targetIndex, index);
  }
  DropChoice();
}

void Swapper::ToggleMode() {
  DropChoice();
  SetActive(!IsActive());
  if (!IsActive()) return _backKey.Dispose();
  // While swapping, the back key ends it.
  _backKey = AndroidBackKey::TakeWhileHeld([this] {
    // A click, not a direct call of `ToggleMode`, so that the button's other listeners take part
    // as well.
    _modeToggleButtons.First()->Click();
    return true;
  });
}

void Swapper::DropChoice() {
  _targetIndex.reset();
  _targetFrame->SetActive(false);
}

}  // namespace Game
