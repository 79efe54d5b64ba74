/*
 * Parses the small formulas of a story script, evaluates them against a table of named texts, and
 * fills variables and tokens into messages. A formula is first split by pattern into sides and an
 * operator. Each side is then classified as a function call, digits, a quoted text or a variable,
 * and resolved to an optional text. Values stay texts throughout and become numbers only for
 * adding, subtracting and ordering. ConvertMessage chains the three text conversions, each working
 * on the result of the one before.
 */
#include "pumice/adv/adv_parameter_managers.h"

#include <cstdint>

#include "engine/core/errors.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

using Manager = ADVScenarioParameterManager;

// The left side is lazy and the operator run greedy, so the split falls at the first operator
// character: "hp>=10" gives "hp", ">=" and "10".
const Pattern& CondPattern() {
  static const Pattern pattern(R"(^(.+?)([!=<>]+)(.+?)$)");
  return pattern;
}

// The greedy first group pushes the split to the last operator character that has something after
// it, so the second group holds a single character: "hp+5" gives "hp", "+" and "5".
const Pattern& AssignPattern() {
  static const Pattern pattern(R"((.+)([=\+-]+)(.+))");
  return pattern;
}

// Neither the name nor the argument list may hold parentheses, so calls cannot be nested. The list
// may be empty, as in "f()".
const Pattern& FuncPattern() {
  static const Pattern pattern(R"(^([^\(\)]+)\(([^\(\)]*)\)$)");
  return pattern;
}

// Digits only: a sign does not match, so an operand written "-5" is classified as a variable name.
const Pattern& IntPattern() {
  static const Pattern pattern("^[0-9]+$");
  return pattern;
}

const Pattern& StrPattern() {
  static const Pattern pattern(R"x(^"(.*)"$)x");
  return pattern;
}

// The lazy group stops at the first closing bracket, which keeps two names on one line apart.
const Pattern& BracketPattern() {
  static const Pattern pattern("［(.+?)］");
  return pattern;
}

/// A value as a 32-bit whole number; nothing counts as 0.
int ToWhole(const std::optional<std::string>& value, const std::string& operand) {
  // Lets an ordering work on a variable without a value: with x unset, "x<1" compares 0 with 1 and
  // holds.
  if (!value) return 0;
  if (const auto number = TryParseInt(*value)) return *number;
  throw FormatError("整数ではない値です：" + operand + "=" + *value);
}

}  // namespace

std::optional<Manager::CondFormula> Manager::CondFormula::Parse(const std::string& text) {
  const auto match = CondPattern().Match(text);
  if (!match) return std::nullopt;
  static const Map<std::string, CondOperatorType> operators{
      {"=", CondOperatorType::Equal}, {"!=", CondOperatorType::NotEqual},     {">", CondOperatorType::Large},
      {"<", CondOperatorType::Small}, {">=", CondOperatorType::LargeOrEqual}, {"<=", CondOperatorType::SmallOrEqual}};
  // The pattern accepts any run of operator characters, so this lookup is what rejects "==" or
  // "=>"; the formula then counts as unparsable.
  const auto* type = operators.Find(match->Groups[2]);
  if (!type) return std::nullopt;
  return CondFormula{match->Groups[1], match->Groups[3], *type};
}

Array<std::string> Manager::CondFormula::ParamNames() const {
  // Quoted texts, digits and function calls are left out, and the arguments of a call are not
  // listed either.
  Array<std::string> names;
  if (IsVariable(Left)) names.Add(Left);
  if (IsVariable(Right)) names.Add(Right);
  return names;
}

std::optional<Manager::AssignFormula> Manager::AssignFormula::Parse(const std::string& text) {
  const auto match = AssignPattern().Match(text);
  if (!match) return std::nullopt;
  const std::string& type = match->Groups[2];
  // The pattern yields just one of three characters here, so the last branch stands for "-".
  const auto operatorType = type == "="   ? AssignOperatorType::Assign
                            : type == "+" ? AssignOperatorType::Add
                                          : AssignOperatorType::Sub;
  return AssignFormula{match->Groups[1], match->Groups[3], operatorType};
}

Array<std::string> Manager::AssignFormula::ParamNames() const {
  Array<std::string> names{ParamName};
  if (IsVariable(Expr)) names.Add(Expr);
  return names;
}

Task<> Manager::InitializeAsync() {
  const NullableString text = co_await ADVAssetLoader::LoadTextAsync(std::string(GlobalParameterFileName));
  for (const auto& line : ADVUtility::SplitNewline(text)) {
    // A line without "=" would leave no second part to read below, so blank lines and headings are
    // passed over.
    if (line.find('=') == std::string::npos) continue;
    const auto parts = Split(line, '=');
    SetParameter(parts[0], parts[1]);
  }
}

std::optional<std::string> Manager::GetParameter(const std::string& name) const {
  // A missing name and a name set to nothing look the same to the caller; code that must tell them
  // apart asks ContainsKey.
  const auto* value = _paramDictionary.Find(name);
  return value ? *value : std::nullopt;
}

void Manager::SetParameter(const std::string& name, std::optional<std::string> value) {
  _paramDictionary.Set(name, std::move(value));
}

Manager::ParamType Manager::GetFormulaParamType(const std::string& operand) {
  if (FuncPattern().IsMatch(operand)) return ParamType::Function;
  if (IntPattern().IsMatch(operand)) return ParamType::Integer;
  if (StrPattern().IsMatch(operand)) return ParamType::String;
  return ParamType::Variable;
}

std::optional<std::string> Manager::GetFormulaParamValue(const std::string& operand) const {
  switch (GetFormulaParamType(operand)) {
    case ParamType::Function: return CalcFunctionParamValue(operand);
    case ParamType::Integer: return operand;
    // The classification above has just matched this pattern, so the match can be used unchecked.
    // The group drops the outer quotes.
    case ParamType::String: return StrPattern().Match(operand)->Groups[1];
    case ParamType::Variable: break;
  }
  // Only an unknown name is reported. A variable that was set to nothing passes silently, though
  // the result is equally empty.
  if (!_paramDictionary.ContainsKey(operand)) {
    ADVDebugLog::LogError("パラメーターが見つかりません：" + operand);
    return std::nullopt;
  }
  return GetParameter(operand);
}

std::optional<std::string> Manager::CalcFunctionParamValue(const std::string& operand) const {
  const auto match = FuncPattern().Match(operand);
  const std::string& name = match->Groups[1];
  // Without a resolver the function stays empty and is reported like an unknown name.
  const ParameterFunction function = FunctionResolver ? FunctionResolver->Eval(name) : nullptr;
  if (!function) {
    ADVDebugLog::LogError("解決出来ない関数名：" + name);
    return std::nullopt;
  }
  Array<std::string> arguments;
  for (const auto& piece : Split(match->Groups[2], ',', true)) {
    // Pieces contain no parentheses, so this call back into the operand lookup goes no deeper than
    // one level.
    const auto value = GetFormulaParamValue(piece);
    // One argument without a value abandons the whole call, so the function receives only resolved
    // texts.
    if (!value) {
      ADVDebugLog::LogError("解決出来ない計算式：" + piece);
      return std::nullopt;
    }
    arguments.Add(*value);
  }
  try {
    if (auto result = function(arguments)) return result;
  } catch (const Error& failure) {
    // Falls through to the general message below, so a throwing function and one that returns
    // nothing end alike.
    ADVDebugLog::LogError(failure.what());
  }
  ADVDebugLog::LogError("計算中にエラーが発生しました：" + operand);
  return std::nullopt;
}

void Manager::Evaluate(const AssignFormula& formula) {
  auto value = GetFormulaParamValue(formula.Expr);
  if (formula.OperatorType == AssignOperatorType::Assign) {
    // An expression that could not be resolved is stored as nothing: the name then exists in the
    // table but has no value.
    SetParameter(formula.ParamName, std::move(value));
    return;
  }
  const auto current = GetParameter(formula.ParamName);
  const auto left = current ? TryParseInt(*current) : std::nullopt;
  const auto right = value ? TryParseInt(*value) : std::nullopt;
  // Unlike an ordering, arithmetic does not take a missing value as 0. The throw comes before the
  // store, so the variable keeps its old value.
  if (!left || !right) {
    const std::string message = "整数として計算できません：" + formula.ParamName + " " + formula.Expr;
    ADVDebugLog::LogError(message);
    throw FormatError(message);
  }
  // Whole numbers wrap around as 32-bit ones do.
  const auto a = static_cast<uint32_t>(*left);
  const auto b = static_cast<uint32_t>(*right);
  // The sum is taken unsigned because signed overflow is undefined in C++: 2147483647 + 1 is
  // stored as "-2147483648".
  const auto result = static_cast<int32_t>(formula.OperatorType == AssignOperatorType::Add ? a + b : a - b);
  SetParameter(formula.ParamName, std::to_string(result));
}

bool Manager::Evaluate(const CondFormula& formula) const {
  const auto left = GetFormulaParamValue(formula.Left);
  const auto right = GetFormulaParamValue(formula.Right);
  switch (formula.OperatorType) {
    // Equality compares texts, not numbers: "01" differs from "1", and two missing values are
    // equal. An unset x therefore fails "x=0" yet passes "x<=0", where it counts as 0.
    case CondOperatorType::Equal: return left == right;
    case CondOperatorType::NotEqual: return left != right;
    default: break;
  }
  const int a = ToWhole(left, formula.Left);
  const int b = ToWhole(right, formula.Right);
  switch (formula.OperatorType) {
    case CondOperatorType::Large: return a > b;
    case CondOperatorType::Small: return a < b;
    case CondOperatorType::LargeOrEqual: return a >= b;
    default: return a <= b;
  }
}

std::string Manager::ReplaceWithParameter(const std::string& text) const {
  std::string result = text;
  // Matches come from the original text, while replacements go into the result. A bracketed name
  // that appears only inside an inserted value is therefore not looked up.
  for (const auto& match : BracketPattern().Matches(text)) {
    const std::string& name = match.Groups[1];
    // An unknown name stays visible with its brackets, whereas a variable set to nothing is
    // replaced by empty text.
    if (!_paramDictionary.ContainsKey(name)) continue;
    result = Replace(result, "［" + name + "］", GetParameter(name).value_or(""));
  }
  return result;
}

std::string ADVInGameParameterManager::ConvertText(std::string text) const {
  // With no rule at all the tokens stay in the text; once there is one, a token that no rule can
  // fill is removed.
  if (!ConvertCommonRule && !_convertLimitedRule) return text;
  for (;;) {
    // Each round searches from the start again, so tokens inside a replacement are filled in too.
    const auto start = text.find(ConvertStartChar);
    if (start == std::string::npos) return text;
    const auto end = text.find(ConvertEndChar, start);
    if (end == std::string::npos) return text;
    // Positions count bytes, and each marker takes three in UTF-8: for "【A】" start is 0, end is 4
    // and the length is 7.
    const std::string token = text.substr(start, end + ConvertEndChar.size() - start);
    const std::string key = Replace(Replace(token, ConvertStartChar, ""), ConvertEndChar, "");
    std::string replacement = ConvertCommonRule ? ConvertCommonRule(key) : "";
    // The rule of this play is asked only when the common one gives nothing.
    if (replacement.empty() && _convertLimitedRule) replacement = _convertLimitedRule(key);
    text = Replace(text, token, replacement);
  }
}

// The order matters: an in-game value may bring in a bracketed variable name, which the next step
// resolves, but a variable's value that holds a 【key】 token keeps it. An empty answer from the
// last manager leaves the text as it was.
std::string ConvertMessage(const ADVCommandBase& command, std::string text) {
  if (const auto inGame = command.Get<ADVInGameParameterManager>()) text = inGame->ConvertText(std::move(text));
  if (const auto scenario = command.Get<ADVScenarioParameterManager>()) text = scenario->ReplaceWithParameter(text);
  if (const auto message = command.Get<ADVMessageParameterManager>()) {
    if (auto converted = message->ConvertMessage(text)) text = std::move(*converted);
  }
  return text;
}

}  // namespace Pumice::ADV
