/*
 * Runs the commands that set scenario parameters and branch the story, by formula or by the
 * reader's choice. Nested commands are first cut into one player per branch; running the command
 * later picks the branch and runs its player. Both ways of offering choices end in `ChooseAsync`,
 * which creates the entries and waits until the chosen branch has finished.
 */
#include "pumice/adv/commands/adv_branch_commands.h"

#include "engine/core/errors.h"
#include "pumice/adv/adv_backlog_manager.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_select_manager.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

// Called before choices are offered, so that skipping does not go on into them.
void EndSkip(const ADVCommandBase& command) {
  if (const auto scenes = command.Get<ADVScenePlayer>()) scenes->CancelSkip();
}

using ChoiceAction = std::function<Task<>()>;

/// Runs the choice taken and ends the offer as it ends.
Task<> RelayAsync(TaskCompletionSource<> chosen, ChoiceAction action) {
  // The action's failure is caught here and handed on through `chosen`. This task is started with
  // `Forget`, so without that `ChooseAsync` would wait forever. The Try calls let only the first
  // outcome count.
  const auto run = co_await action().Settled();
  if (run.Failure()) {
    chosen.TrySetFailure(run.Failure());
  } else {
    chosen.TrySetResult();
  }
}

/// Offers the choices, and ends when the one taken has run. With nothing to offer it ends at once.
Task<> ChooseAsync(Ref<ADVSelectManager> select, Array<std::string> texts, Array<ChoiceAction> actions) {
  if (!select || texts.IsEmpty()) {
    ADVDebugLog::LogError(select ? "選択肢がありません" : "選択肢を表示する場所がありません");
    co_return;
  }
  // Every entry captures a copy that refers to this one source, so whichever is taken ends the
  // wait below.
  const TaskCompletionSource<> chosen;
  for (int index = 0; index < texts.Count(); ++index) {
    // Texts and actions are paired by index, so both lists must have the same length.
    select->Create(texts[index], [chosen, action = actions[index]] { RelayAsync(chosen, action).Forget(); });
  }
  co_await chosen.GetTask();
}

}  // namespace

void ADVCommandSetParam::Initialize() {
  // Parsed once, before the command runs. Empty text is not reported, and without a formula
  // `DoCommandAsync` does nothing.
  _formula = ADVScenarioParameterManager::AssignFormula::Parse(_formulaText);
  if (!_formula && !_formulaText.empty()) ADVDebugLog::LogError("処理できない条件式です:" + _formulaText);
}

Task<> ADVCommandSetParam::DoCommandAsync() {
  const auto scenario = Get<ADVScenarioParameterManager>();
  if (!scenario || !_formula) return {};
  scenario->Evaluate(*_formula);
  // Read after the evaluation, so the log shows the new value.
  ADVDebugLog::Log("@SetParam:" + _formulaText + ":Value=" + scenario->GetParameter(_formula->ParamName).value_or(""));
  return {};
}

Array<std::string> ADVCommandSetParam::ParamNames() const {
  return _formula ? _formula->ParamNames() : Array<std::string>();
}

void ADVCommandElse::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_formulaText, ADVParamTable::Optional);
  table.Named("条件", &Self::_condText, ADVParamTable::Optional);
}

void ADVCommandElse::Initialize() {
  _hasCondText = !_condText.empty();
  _formula = ADVScenarioParameterManager::CondFormula::Parse(_formulaText);
  if (!_formula && !_formulaText.empty()) ADVDebugLog::LogError("処理できない条件式です:" + _formulaText);
}

Array<std::string> ADVCommandElse::ParamNames() const {
  return _formula ? _formula->ParamNames() : Array<std::string>();
}

// Cuts the list at each else and links the branches into a chain. For a, else 1, b, else 2, c,
// this command gets a, the first else gets b and the second gets c.
void ADVCommandElse::SetInnerCommands(ADVCommandList commands) {
  ADVCommandElse* current = this;
  for (;;) {
    const int at = commands.FindIndex([](const Ref<ADVCommandBase>& command) {
      const ADVCommandBase& each = *command;
      // The exact type is compared, so a command of a class derived from `ADVCommandElse` stays
      // inside the branch instead of starting a new one.
      return typeid(each) == typeid(ADVCommandElse);
    });
    if (at < 0) {
      current->_commandPlayerForTrue = New<ADVCommandPlayer>(std::move(commands));
      return;
    }
    const auto next = commands[at].Cast<ADVCommandElse>();
    current->_commandPlayerForTrue = New<ADVCommandPlayer>(commands.Take(at));
    current->_elseCommand = next;
    commands = commands.Skip(at + 1);
    current = next.Get();
  }
}

void ADVCommandElse::ReadSelections(Map<std::string, Ref<ADVCommandPlayer>>& selections) const {
  for (const ADVCommandElse* branch = this; branch; branch = branch->_elseCommand.Get()) {
    const std::string& text = branch->_hasCondText ? branch->_condText : branch->_formulaText;
    // The text is the key of the choice, so two branches with the same text could not be told
    // apart.
    if (selections.ContainsKey(text)) throw InvalidOperationError("選択肢の文言が重複しています：" + text);
    // A branch without a player gets an empty one, so choosing it simply ends.
    selections.Add(
        text, branch->_commandPlayerForTrue ? branch->_commandPlayerForTrue : New<ADVCommandPlayer>(ADVCommandList()));
  }
}

Task<> ADVCommandElse::DoCommandAsync() {
  if (ADVPlayParams::Instance().IsSelectCondMode && _hasCondText) return DoCommandSelectModeAsync();
  ADVDebugLog::Log("@Else コマンドを実行");
  ADVDebugLog::Log("If Raw Parameter:" + _formulaText);
  const auto scenario = Get<ADVScenarioParameterManager>();
  if (!scenario) return {};
  // An empty formula is always taken, as for a plain else. One that could not be parsed counts as
  // false, and the next branch in the chain is tried.
  if (!_formulaText.empty() && !(_formula && scenario->Evaluate(*_formula))) {
    return _elseCommand ? _elseCommand->DoCommandAsync() : Task<>();
  }
  return _commandPlayerForTrue ? _commandPlayerForTrue->DoCommandAsync() : Task<>();
}

Task<> ADVCommandElse::DoCommandSelectModeAsync() {
  EndSkip(*this);
  Map<std::string, Ref<ADVCommandPlayer>> selections;
  ReadSelections(selections);
  Array<std::string> texts;
  Array<ChoiceAction> actions;
  for (const auto& [text, player] : selections) {
    // Only the shown text is converted; the map keeps the raw text as its key.
    texts.Add(ConvertMessage(*this, text));
    actions.Add([player] { return player->DoCommandAsync(); });
  }
  return ChooseAsync(Get<ADVSelectManager>(), std::move(texts), std::move(actions));
}

void ADVCommandIf::SetNestedCommands(ADVCommandList commands) {
  // The full list is kept as well, and must be copied before it is moved into the branches.
  _nestedCommands = commands;
  SetInnerCommands(std::move(commands));
}

Task<> ADVCommandSelection::DoCommandAsync() {
  ADVDebugLog::Log("@Selection コマンドを実行");
  // Reached only when the selection runs, so the backlog gets the choice taken and not the others
  // offered.
  if (const auto backlog = Get<ADVBacklogManager>()) backlog->RegisterMessage({_messageText});
  return _commandPlayer ? _commandPlayer->DoCommandAsync() : Task<>();
}

void ADVCommandSetSelect::SetNestedCommands(ADVCommandList commands) {
  _nestedCommands = commands;
  for (int index = 0; index < commands.Count();) {
    const auto selection = commands[index].As<ADVCommandSelection>();
    if (!selection) {
      ++index;
      continue;
    }
    int end = index + 1;
    while (end < commands.Count() && !commands[end].Is<ADVCommandSelection>()) ++end;
    // Each selection owns the commands up to the next one. For S1, a, b, S2, c, the first has
    // index 0 and end 3, so it skips 1 and takes 2: a and b. Commands before the first selection
    // belong to no choice.
    selection->SetCommandPlayer(commands.Skip(index + 1).Take(end - index - 1));
    // Of selections with the same text, the last one replaces those before it.
    _commandSelections.Set(selection->MessageText(), selection);
    index = end;
  }
}

Task<> ADVCommandSetSelect::DoCommandAsync() {
  EndSkip(*this);
  ADVDebugLog::Log("@SetSelect");
  Array<std::string> texts;
  Array<ChoiceAction> actions;
  for (const auto& [text, selection] : _commandSelections) {
    texts.Add(ConvertMessage(*this, text));
    actions.Add([selection] { return selection->DoCommandAsync(); });
  }
  return ChooseAsync(Get<ADVSelectManager>(), std::move(texts), std::move(actions));
}

ADV_REGISTER(ADVCommandSetParam, "@SetParam");
ADV_REGISTER(ADVCommandElse, "@Else");
ADV_REGISTER(ADVCommandIf, "@If");
ADV_REGISTER(ADVCommandSelection, "@Selection");
ADV_REGISTER(ADVCommandSetSelect, "@SetSelect");

}  // namespace Pumice::ADV
