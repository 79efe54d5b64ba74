/*
 * Keeps one static list of back key handlers, each paired with a test that tells when it is gone,
 * and offers a press to the last one still there. Every way to register ends in `Add`, which
 * appends, so the list runs from oldest to newest. A handler's end only makes its test come true:
 * `Update` steps over the entry until the next `Add` sweeps it out.
 */
#include "game/app/android_back_key.h"

#include "engine/async/waits.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/input/input_block_controller.h"

namespace Game {
namespace {

struct Command {
  std::function<bool()> Callback;
  std::function<bool()> RemoveFunc;
};

// Never destroyed, so it can still be used while other statics are torn down at exit.
Array<Command>& CommandList() {
  static auto& commands = *new Array<Command>;
  return commands;
}

}  // namespace

REGISTER(AndroidBackKey);

void AndroidBackKey::Add(std::function<bool()> callback, std::function<bool()> isGone) {
  CommandList().RemoveAll([](const Command& command) { return command.RemoveFunc(); });
  CommandList().Add({std::move(callback), std::move(isGone)});
}

void AndroidBackKey::RegisterCallback(const Ref<Object>& owner, std::function<bool()> callback) {
  Add(std::move(callback), [owner = Weak<Object>(owner)] { return !IsAlive(owner); });
}

Disposable AndroidBackKey::TakeWhileHeld(std::function<bool()> callback) {
  const auto isGone = std::make_shared<bool>(false);
  Add(std::move(callback), [isGone] { return *isGone; });
  return Disposable([isGone] { *isGone = true; });
}

Task<bool> AndroidBackKey::NextPressAsync(Task<> instead) {
  const TaskCompletionSource<> pressed;
  // The lifetime's end and a press may both try to complete the source; the first wins and the
  // other has no effect.
  const auto ended = CurrentLifetime().Register([pressed] { pressed.TrySetCanceled(); });
  const auto backKey = TakeWhileHeld([pressed] { return pressed.TrySetResult(); });
  co_return co_await WhenAny(pressed.GetTask(), instead) == 0;
}

void AndroidBackKey::RegisterClickCallback(const Ref<Button>& button) {
  // The raw pointer does not keep the button alive. `Update` tests the weak reference to the owner
  // before it calls the handler.
  RegisterCallback(button, [button = button.Get()] {
    if (!button->IsInteractable() || !button->IsActiveSelf()) return false;
    button->Click();
    return true;
  });
}

void AndroidBackKey::Update() {
  if (!Input::BackKeyDown() || InputBlockController::IsBlocking()) return;
  // A copy, because the handler may itself register another and so change the list while it runs.
  // With no handler left, its `Callback` is empty and the toast appears.
  const Command newest = CommandList().LastOrDefault([](const Command& command) { return !command.RemoveFunc(); });
  if (!newest.Callback || !newest.Callback()) Device::ShowToast(GameText::AndroidToast);
}

}  // namespace Game
