/*
 * Ends the waits of a performance at a press. Each kind of step is awaited through one helper that
 * turns the press's cancellation into a normal return; timelines and animations are also stopped.
 */
#include "game/app/skip.h"

#include "engine/animation/animation.h"
#include "engine/animation/playable_director.h"
#include "engine/async/waits.h"
#include "engine/ui/button.h"
#include "game/app/android_back_key.h"

namespace Game {

// Sits behind a shared reference, so a press or a rearm through one copy of `Skip` reaches the
// others.
class Skip::State : public RefCounted {
 public:
  CancellationTokenSource Pressed;
};

namespace {

Task<> UntilPressedAsync(Task<> step, CancellationToken pressed) {
  try {
    co_await WithCancellation(step, pressed);
  } catch (const OperationCanceled&) {
    // A cancellation that comes without a press passes on to the caller.
    if (!pressed.IsCancellationRequested()) throw;
  }
}

// A clip player's wait ends at a cancellation and leaves the clip running, so the press stops it as well.
template <class Player>
Task<> PlayUntilPressedAsync(Ref<Player> player, Task<> play, CancellationToken pressed) {
  co_await UntilPressedAsync(std::move(play), pressed);
  // The player may have been destroyed during the wait.
  if (pressed.IsCancellationRequested() && IsAlive(player)) player->Stop();
}

}  // namespace

Skip::Skip() : _state(New<State>()) {}

Skip::Skip(const Ref<Button>& button) : Skip() {
  // Captures the state, not `this`, so the click still works when this `Skip` was a temporary that
  // has been copied.
  button->OnClick().Subscribe(button, [state = _state] { state->Pressed.Cancel(); });
  AndroidBackKey::RegisterClickCallback(button);
}

bool Skip::IsPressed() const { return _state->Pressed.IsCancellationRequested(); }

CancellationToken Skip::Token() const { return _state->Pressed.Token(); }

Task<> Skip::Step(Task<> step) const { return UntilPressedAsync(std::move(step), Token()); }

Task<> Skip::Play(const Ref<PlayableDirector>& timeline) const {
  return PlayUntilPressedAsync(timeline, timeline->PlayAsync(Token()), Token());
}

Task<> Skip::Play(const Ref<Animation>& animation) const {
  return PlayUntilPressedAsync(animation, animation->PlayAsync({}, Token()), Token());
}

Task<> Skip::Delay(float seconds) const { return Step(Engine::Delay(seconds, Token())); }

Task<> Skip::WaitUntil(std::function<bool()> condition) const {
  return Step(Engine::WaitUntil(std::move(condition), Token()));
}

void Skip::Press() const { _state->Pressed.Cancel(); }

void Skip::Rearm() const {
  // Tokens handed out before a press stay cancelled, so later steps need new ones; without a press
  // the source and its tokens stay in use.
  if (IsPressed()) _state->Pressed = CancellationTokenSource();
}

}  // namespace Game
