/*
 * Runs the commands of a list in order, checking the story's play token before each, and passes a
 * cancel down the same list.
 */
#include "pumice/adv/adv_command_player.h"

#include "engine/core/errors.h"
#include "pumice/adv/adv_function_provider.h"

namespace Pumice::ADV {

Task<> ADVCommandPlayer::DoCommandAsync() {
  for (const auto& command : _commands) {
    // A destroyed story goes no further.
    if (const auto* provider = command->FunctionProvider();
        provider && provider->PlayToken().IsCancellationRequested()) {
      throw OperationCanceled();
    }
    auto run = command->DoCommandAsync();
    if (!run.IsCompleted()) co_await run;
    // Read even when nothing was awaited, so a command that failed without suspending still stops
    // the list.
    run.Result();
  }
}

void ADVCommandPlayer::DoCancelCommand() const {
  for (const auto& command : _commands) {
    auto* sub = dynamic_cast<IADVSubCommand*>(command.Get());
    if (!sub)
      throw InvalidOperationError("サブコマンドではないコマンドは中断できません: " + std::string(command->ClassName()));
    sub->DoCancelCommand();
  }
}

}  // namespace Pumice::ADV
