#pragma once

#include <optional>
#include <string>

#include "engine/core/map.h"
#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_command_player.h"
#include "pumice/adv/adv_parameter_managers.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// "@SetParam": one assignment to a scenario variable.
class ADVCommandSetParam : public ADVCommandBase, public IADVCommandRefParams {
  ADV_COMMAND(ADVCommandSetParam, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_formulaText, ADVParamTable::Required); }
  void Initialize() override;
  Task<> DoCommandAsync() override;
  Array<std::string> ParamNames() const override;

 private:
  std::string _formulaText;
  std::optional<ADVScenarioParameterManager::AssignFormula> _formula;
};

/// "@Else": a branch of an "@If" chain, with or without a condition, running up to the next "@Else" or the end.
class ADVCommandElse : public ADVCommandBase, public IADVCommandRefParams {
  ADV_COMMAND(ADVCommandElse, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  void Initialize() override;
  Task<> DoCommandAsync() override;
  Array<std::string> ParamNames() const override;

  /// Gives this branch the commands up to the next "@Else" of its level, and chains that one behind it.
  void SetInnerCommands(ADVCommandList commands);
  /// This branch and the later ones as choices, under their "条件" texts or their conditions.
  void ReadSelections(Map<std::string, Ref<ADVCommandPlayer>>& selections) const;

 protected:
  Task<> DoCommandSelectModeAsync();

  std::string _formulaText;
  std::string _condText;
  bool _hasCondText = false;
  std::optional<ADVScenarioParameterManager::CondFormula> _formula;
  Ref<ADVCommandPlayer> _commandPlayerForTrue;
  Ref<ADVCommandElse> _elseCommand;
};

/// "@If": the first branch of its chain, and the block that holds the chain.
class ADVCommandIf : public ADVCommandElse, public IADVCommandNest {
  ADV_COMMAND(ADVCommandIf, ADVCommandElse);

 public:
  void SetNestedCommands(ADVCommandList commands) override;
  const ADVCommandList& NestedCommandList() const override { return _nestedCommands; }

 private:
  ADVCommandList _nestedCommands;
};

/// "@Selection": one choice of a "@SetSelect" block and the commands it plays.
class ADVCommandSelection : public ADVCommandBase {
  ADV_COMMAND(ADVCommandSelection, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_messageText, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;
  void SetCommandPlayer(ADVCommandList commands) { _commandPlayer = New<ADVCommandPlayer>(std::move(commands)); }
  const std::string& MessageText() const { return _messageText; }

 private:
  std::string _messageText;
  Ref<ADVCommandPlayer> _commandPlayer;
};

/// "@SetSelect": offers its choices and plays the one taken.
class ADVCommandSetSelect : public ADVCommandNestBase {
  ADV_COMMAND(ADVCommandSetSelect, ADVCommandNestBase);

 public:
  void SetNestedCommands(ADVCommandList commands) override;
  Task<> DoCommandAsync() override;

 private:
  Map<std::string, Ref<ADVCommandSelection>> _commandSelections;
};

}  // namespace Pumice::ADV
