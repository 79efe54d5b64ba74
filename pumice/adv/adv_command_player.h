#pragma once

#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// Runs a list of commands one after the other. It keeps no state of its own, so one player may run again, or twice
/// at once; every scene, block and branch runs through one.
class ADVCommandPlayer : public RefCounted {
 public:
  explicit ADVCommandPlayer(ADVCommandList commands) : _commands(std::move(commands)) {}

  const ADVCommandList& CommandList() const { return _commands; }
  /// Ends when the last command has; fails with the first command that fails, and runs none after it.
  Task<> DoCommandAsync();
  /// Makes every command jump to its end; each must be a sub-command.
  void DoCancelCommand() const;

 private:
  ADVCommandList _commands;
};

}  // namespace Pumice::ADV
