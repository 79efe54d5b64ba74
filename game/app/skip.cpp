#include "game/app/skip.h"

#include "engine/async/waits.h"
#include "engine/ui/button.h"
#include "game/app/android_back_key.h"

namespace Game {

class Skip::State : public RefCounted {
 public:
  CancellationTokenSource Pressed;
};

namespace {

Task<> UntilPressedAsync(Task<> step, CancellationToken pressed) {
  try {
    co_await WithCancellation(step, pressed);
  } catch (const OperationCanceled&) {
    if (!pressed.IsCancellationRequested()) throw;
  }
}

}  // namespace

Skip::Skip() : _state(New<State>()) {}

Skip::Skip(const Ref<Button>& button) : Skip() {
  button->OnClick().Subscribe(button, [state = _state] { state->Pressed.Cancel(); });
  AndroidBackKey::RegisterClickCallback(button);
}

bool Skip::IsPressed() const { return _state->Pressed.IsCancellationRequested(); }

CancellationToken Skip::Token() const { return _state->Pressed.Token(); }

Task<> Skip::Step(Task<> step) const { return UntilPressedAsync(std::move(step), Token()); }

void Skip::Press() const { _state->Pressed.Cancel(); }

void Skip::Rearm() const {
  if (IsPressed()) _state->Pressed = CancellationTokenSource();
}

}  // namespace Game
