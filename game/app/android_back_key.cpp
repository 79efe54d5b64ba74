#include "game/app/android_back_key.h"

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

Array<Command>& CommandList() {
  static auto& commands = *new Array<Command>;
  return commands;
}

}  // namespace

REGISTER(AndroidBackKey);

void AndroidBackKey::RegisterCallback(std::function<bool()> callback, std::function<bool()> isGone) {
  CommandList().RemoveAll([](const Command& command) { return command.RemoveFunc(); });
  CommandList().Add({std::move(callback), std::move(isGone)});
}

void AndroidBackKey::RegisterCallback(const Ref<Object>& owner, std::function<bool()> callback) {
  RegisterCallback(std::move(callback), [owner = Weak<Object>(owner)] { return !IsAlive(owner); });
}

Disposable AndroidBackKey::TakeWhileHeld(std::function<bool()> callback) {
  const auto isGone = std::make_shared<bool>(false);
  RegisterCallback(std::move(callback), [isGone] { return *isGone; });
  return Disposable([isGone] { *isGone = true; });
}

void AndroidBackKey::RegisterClickCallback(const Ref<Button>& button) {
  RegisterCallback(button, [button = button.Get()] {
    if (!button->IsInteractable() || !button->IsActiveSelf()) return false;
    button->Click();
    return true;
  });
}

void AndroidBackKey::Update() {
  if (!Input::BackKeyDown() || InputBlockController::IsBlocking()) return;
  const Command newest = CommandList().LastOrDefault([](const Command& command) { return !command.RemoveFunc(); });
  if (!newest.Callback || !newest.Callback()) Device::ShowToast(DefinedGameTextType::AndroidToast);
}

}  // namespace Game
