#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVCommandBase;

/// The scenario variables of one story instance: named texts, filled from "global_parameter_table.txt" at start,
/// changed by "@SetParam", tested by "@If" and written into texts where they name one in full-width brackets.
class ADVScenarioParameterManager : public RefCounted {
 public:
  static constexpr std::string_view GlobalParameterFileName = "global_parameter_table.txt";

  enum class ParamType { Variable = 0, Integer = 1, String = 2, Function = 3 };
  enum class CondOperatorType { Equal = 0, NotEqual = 1, Large = 2, Small = 3, LargeOrEqual = 4, SmallOrEqual = 5 };
  enum class AssignOperatorType { Assign = 0, Add = 1, Sub = 2 };

  /// One comparison, its sides as written.
  struct CondFormula {
    std::string Left;
    std::string Right;
    CondOperatorType OperatorType = CondOperatorType::Equal;

    static std::optional<CondFormula> Parse(const std::string& text);
    Array<std::string> ParamNames() const;
  };
  /// One assignment: the operator is the last "=", "+" or "-" with something after it.
  struct AssignFormula {
    std::string ParamName;
    std::string Expr;
    AssignOperatorType OperatorType = AssignOperatorType::Assign;

    static std::optional<AssignFormula> Parse(const std::string& text);
    Array<std::string> ParamNames() const;
  };

  /// A function that the host supplies: the argument values to a text, or nothing when it cannot compute.
  using ParameterFunction = std::function<std::optional<std::string>(const Array<std::string>& arguments)>;
  class IFunctionResolver {
   public:
    virtual ~IFunctionResolver() = default;
    /// Empty for a name it does not know.
    virtual ParameterFunction Eval(const std::string& functionName) = 0;
  };
  /// None unless the host sets one.
  static inline IFunctionResolver* FunctionResolver = nullptr;

  Task<> InitializeAsync();

  /// Nothing for a name that is not set, or one set to nothing.
  std::optional<std::string> GetParameter(const std::string& name) const;
  void SetParameter(const std::string& name, std::optional<std::string> value);

  /// Throws when an addition or subtraction meets a value that is not a whole number.
  void Evaluate(const AssignFormula& formula);
  /// Throws when an ordering meets a value that is not a whole number.
  bool Evaluate(const CondFormula& formula) const;

  std::optional<std::string> GetFormulaParamValue(const std::string& operand) const;
  static ParamType GetFormulaParamType(const std::string& operand);
  static bool IsVariable(const std::string& operand) { return GetFormulaParamType(operand) == ParamType::Variable; }

  /// The text with every ［name］ of a set variable replaced by its value.
  std::string ReplaceWithParameter(const std::string& text) const;

 private:
  std::optional<std::string> CalcFunctionParamValue(const std::string& operand) const;

  Map<std::string, std::optional<std::string>> _paramDictionary;
};

/// Fills in 【key】 tokens of texts through rules that the host supplies.
class ADVInGameParameterManager : public RefCounted {
 public:
  using Rule = std::function<std::string(const std::string& key)>;

  static constexpr std::string_view ConvertStartChar = "【";
  static constexpr std::string_view ConvertEndChar = "】";
  /// For every story; none unless the host sets one.
  static inline Rule ConvertCommonRule;

  explicit ADVInGameParameterManager(Rule limitedRule) : _convertLimitedRule(std::move(limitedRule)) {}

  std::string ConvertText(std::string text) const;

 private:
  Rule _convertLimitedRule;
};

/// The host's own conversion of message texts, last of the three; this one leaves them as they are.
class ADVMessageParameterManager : public RefCounted {
 public:
  virtual Task<> InitializeAsync() { return {}; }
  virtual std::optional<std::string> ConvertMessage(const std::string& text) { return text; }
};

/// A message or choice text as the reader sees it: in-game values, then variables, then the host's conversion, each
/// by the manager of the command's instance if it has one.
std::string ConvertMessage(const ADVCommandBase& command, std::string text);

struct ADVCommandExtensions {
  static std::string ConvertMessage(const ADVCommandBase& command, std::string text) {
    return ADV::ConvertMessage(command, std::move(text));
  }
};

}  // namespace Pumice::ADV
