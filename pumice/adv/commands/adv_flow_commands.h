#pragma once

#include <functional>
#include <string>

#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// "@Sequence": its block, one command after the other; a lane inside "@Parallel".
class ADVCommandSequence : public ADVCommandNestBase {
  ADV_COMMAND(ADVCommandSequence, ADVCommandNestBase);

 public:
  Task<> DoCommandAsync() override;
};

/// "@Parallel": starts every command of its block without waiting in between, and ends when all have.
class ADVCommandParallel : public ADVCommandNestBase {
  ADV_COMMAND(ADVCommandParallel, ADVCommandNestBase);

 public:
  Task<> DoCommandAsync() override;
};

/// "@Call": plays another scene of the script to its end, then goes on.
class ADVCommandCallScene : public ADVCommandBase {
  ADV_COMMAND(ADVCommandCallScene, ADVCommandBase);

 public:
  /// How deep calls may nest; a scene that calls itself fails there instead of overflowing the stack.
  static constexpr int MaxDepth = 64;

  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_sceneName, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;
  const std::string& SceneName() const { return _sceneName; }

 private:
  std::string _sceneName;
};

/// "待": a wait in seconds of view time.
class ADVCommandWait : public ADVCommandBase {
  ADV_COMMAND(ADVCommandWait, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_duration, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;

 private:
  float _duration = 0;
};

/// "ジャンプ": objects hop in place, all at once.
class ADVCommandJump : public ADVCommandBase {
  ADV_COMMAND(ADVCommandJump, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  float _power = 0;
  int _count = 0;
  float _duration = 0;
};

/// "注目": the view closes in on an object's body, and returns unless fixed.
class ADVCommandWatch : public ADVCommandBase, public IADVSubCommand {
  ADV_COMMAND(ADVCommandWatch, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;
  void DoCancelCommand() override;

 private:
  std::string _objectName;
  float _scale = 1;
  float _duration = 0;
  int _fix = 0;
  std::function<void()> _cancelAction;
};

/// "Debug": a line in the engine's log.
class ADVCommandDebug : public ADVCommandBase {
  ADV_COMMAND(ADVCommandDebug, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_text, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;

 private:
  std::string _text;
};

}  // namespace Pumice::ADV
