/*
 * Checks the story's variables from the table that fills them to the formulas and texts that use
 * them. Variables loads a table, and the tests then parse a formula and evaluate it against the
 * result as two separate steps, so a formula that cannot be parsed and one that cannot be
 * evaluated are told apart. The last test also covers the second kind of placeholder, whose values
 * come from a callback instead of the table.
 */
#include "pumice/adv/adv_parameter_managers.h"
#include "tests/pumice/adv/adv_test.h"

namespace Pumice::ADV {
namespace {

using Manager = ADVScenarioParameterManager;

class ADVVariablesTest : public ADVTest {
 protected:
  Ref<Manager> Variables(const std::string& table) {
    AddFile("global_parameter_table.txt", table);
    const auto variables = New<Manager>();
    Await(variables->InitializeAsync());
    return variables;
  }
};

TEST_F(ADVVariablesTest, TheTableSetsNamesAsWritten) {
  // Only the first two parts around "=" count, so "a=b=c" sets a to "b". A line without "=" sets
  // nothing, blanks are kept on both sides, and a later line wins.
  const auto variables = Variables("flag=1\r\nflag=2\na=b=c\nno equals\nx=\n spaced = 3");
  EXPECT_EQ(variables->GetParameter("flag"), "2");
  EXPECT_EQ(variables->GetParameter("a"), "b");
  EXPECT_EQ(variables->GetParameter("x"), "");
  EXPECT_EQ(variables->GetParameter(" spaced "), " 3");
  EXPECT_EQ(variables->GetParameter("no equals"), std::nullopt);
}

TEST_F(ADVVariablesTest, ConditionsCompareTextsOrWholeNumbers) {
  const auto variables = Variables("count=9\nname=ミナ\nflag=1");
  struct Case {
    std::string Formula;
    std::optional<bool> Holds;
  };
  // "=" compares texts, so 9 and 09 differ, while ">=" and "<=" compare whole numbers and find
  // them equal. A quoted right side is a text; a bare one that is not a number names a variable.
  // An empty optional marks formulas that Parse has to refuse.
  for (const Case& test : std::vector<Case>{
           {"count>=10", false},
           {"count=09", false},
           {"count>=09", true},
           {"count<=09", true},
           {"count!=9", false},
           {"count<10", true},
           {"name=\"ミナ\"", true},
           {"name=ミナ", false},
           {"count==9", std::nullopt},
           {"count<>9", std::nullopt},
           {"count!9", std::nullopt},
           {"=9", std::nullopt},
       }) {
    const auto formula = Manager::CondFormula::Parse(test.Formula);
    EXPECT_EQ(formula.has_value(), test.Holds.has_value()) << test.Formula;
    if (formula && test.Holds) EXPECT_EQ(variables->Evaluate(*formula), *test.Holds) << test.Formula;
  }
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"パラメーターが見つかりません：ミナ"});

  // Blanks are not trimmed, so "flag " and " 1" are both looked up as variables and reported as
  // not found.
  const auto spaced = Manager::CondFormula::Parse("flag = 1");
  EXPECT_EQ(spaced->Left, "flag ");
  // Ordering needs whole numbers on both sides; "ミナ" is none, so this throws, without a log line.
  EXPECT_THROW(variables->Evaluate(*Manager::CondFormula::Parse("name>1")), FormatError);
  variables->Evaluate(*spaced);
  EXPECT_EQ(TakeProblems(),
            (std::vector<std::string>{"パラメーターが見つかりません：flag ", "パラメーターが見つかりません： 1"}));
}

TEST_F(ADVVariablesTest, AssignmentsTakeTheLastOperator) {
  const auto variables = Variables("x=2147483647\ny=5");
  struct Case {
    std::string Formula;
    std::string Name;
    std::optional<std::string> Value;
  };
  // The cases share their variables and depend on their order: y becomes 5 - 7 = -2 before t
  // copies it. Adding 1 to 2147483647 wraps to the lowest 32-bit number. "z+=5" splits at "=" and
  // "z=-5" at "-", so the operator before it becomes part of the name.
  for (const Case& test : std::vector<Case>{
           {"x+1", "x", "-2147483648"},
           {"y-7", "y", "-2"},
           {"z=5", "z", "5"},
           {"z+=5", "z+", "5"},
           {"z=-5", "z=", std::nullopt},
           {"s=\"文字\"", "s", "文字"},
           {"t=y", "t", "-2"},
       }) {
    const auto formula = Manager::AssignFormula::Parse(test.Formula);
    ASSERT_TRUE(formula) << test.Formula;
    if (test.Value) {
      variables->Evaluate(*formula);
      EXPECT_EQ(variables->GetParameter(test.Name), test.Value) << test.Formula;
    } else {
      EXPECT_EQ(formula->ParamName, test.Name) << test.Formula;
    }
  }
  // Arithmetic on a text or on a variable that was never set is logged and also throws.
  EXPECT_THROW(variables->Evaluate(*Manager::AssignFormula::Parse("s+1")), FormatError);
  EXPECT_THROW(variables->Evaluate(*Manager::AssignFormula::Parse("unset+1")), FormatError);
  EXPECT_FALSE(Manager::AssignFormula::Parse("x"));
  EXPECT_EQ(TakeProblems(),
            (std::vector<std::string>{"整数として計算できません：s 1", "整数として計算できません：unset 1"}));
}

TEST_F(ADVVariablesTest, TextsNameVariablesInBracketsAndKeysInLenticularOnes) {
  const auto variables = Variables("name=ミナ\nloop=［name］");
  // An unknown name stays in the text with its brackets.
  EXPECT_EQ(variables->ReplaceWithParameter("［name］と［name］、［unset］"), "ミナとミナ、［unset］");
  EXPECT_EQ(variables->ReplaceWithParameter("［loop］"), "［name］") << "names are found before replacing";

  const ADVInGameParameterManager none(nullptr);
  EXPECT_EQ(none.ConvertText("【player】"), "【player】");
  // An empty answer from the callback still replaces the key, so 【x】 vanishes; without a callback
  // the text is left alone.
  const ADVInGameParameterManager limited([](const std::string& key) { return key == "player" ? "あなた" : ""; });
  EXPECT_EQ(limited.ConvertText("【player】は【player】、【x】。"), "あなたはあなた、。");
  EXPECT_EQ(limited.ConvertText("閉じ】開き【だけ"), "閉じ】開き【だけ");
}

}  // namespace
}  // namespace Pumice::ADV
