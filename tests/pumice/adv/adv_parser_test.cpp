#include "pumice/adv/commands/adv_branch_commands.h"
#include "pumice/adv/commands/adv_flow_commands.h"
#include "pumice/adv/commands/adv_message_commands.h"
#include "tests/pumice/adv/adv_test.h"

namespace Pumice::ADV {

// The probes get script names here so that the texts below can call them; テスト is also the name of
// its first parameter.
ADV_REGISTER(ADVCommandProbe, "テスト");
ADV_REGISTER(ADVCommandStrictProbe, "厳密テスト");

namespace {

using ADVParserTest = ADVTest;

TEST_F(ADVParserTest, CommandLinesFillTheirParametersByName) {
  const auto probe = Parse("［テスト：bg01、時間：0.5、数：3、可否：TRUE］")[0].Cast<ADVCommandProbe>();
  EXPECT_EQ(probe->Name, "bg01");
  EXPECT_EQ(probe->Seconds, 0.5f);
  EXPECT_EQ(probe->Count, 3);
  EXPECT_TRUE(probe->Flag);

  // Half- and full-width spaces around names and values are dropped, and the command ends at the
  // first ：, so the value keeps its own.
  const auto reordered = Parse("［\u3000テスト ：\u3000a：b 、数： -7 ］")[0].Cast<ADVCommandProbe>();
  EXPECT_EQ(reordered->Name, "a：b");
  EXPECT_EQ(reordered->Count, -7);
  EXPECT_EQ(reordered->Seconds, -1) << "a parameter that the line leaves out keeps its default";

  // A class with a single parameter takes the whole text, separators included.
  EXPECT_EQ(Parse("［@Selection：はい、いいえ］")[0].Cast<ADVCommandSelection>()->MessageText(), "はい、いいえ");
  EXPECT_EQ(Shape(Parse("［待：1.5］\n［音停止：］")), "Wait StopSound");

  // An unknown parameter is logged, but the command is still built.
  const auto unknown = Parse("［テスト：bg01、色：red］");
  EXPECT_EQ(unknown[0].Cast<ADVCommandProbe>()->Name, "bg01");
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"「テスト」にて不明なパラメータがあります：色"});
}

TEST_F(ADVParserTest, ABadCommandLineFailsWithItsSceneAndLine) {
  struct Case {
    std::string Line;
    std::vector<std::string> Reports;
  };
  const std::string place = "[test.txt:MAIN][4]";
  // An empty value counts as missing, and each missing parameter is reported before the summary.
  for (const Case& bad : std::vector<Case>{
           {"［ジャンプ：A、ジャンプ力：1］",
            {"「ジャンプ」にて必須パラメータ「回数」が存在しません",
             "「ジャンプ」にて必須パラメータ「時間」が存在しません"}},
           {"［テスト：、時間：1］", {"「テスト」にて必須パラメータ「テスト」が存在しません"}},
           {"［厳密テスト：a］", {"「厳密テスト」にて必須パラメータ「時間」が存在しません"}},
       }) {
    EXPECT_THROW(Parse("一行目\n\n" + bad.Line), FormatError) << bad.Line;
    auto expected = bad.Reports;
    expected.insert(expected.end(),
                    {"必須パラメータ不足", "コマンド：" + bad.Line, place + bad.Line + "\n必須パラメータ不足"});
    EXPECT_EQ(TakeProblems(), expected) << bad.Line;
  }
  // In turn: not a number, no value, an unknown command, no parameter, and 1 where a truth value
  // is expected.
  for (const std::string line :
       {"［テスト：A、数：x］", "［テスト：A、数］", "［未知：A］", "［テスト］", "［テスト：A、可否：1］"}) {
    EXPECT_THROW(Parse(line), FormatError) << line;
    const auto reports = TakeProblems();
    ASSERT_EQ(reports.size(), 3u) << line;
    EXPECT_EQ(reports[1], "コマンド：" + line);
    EXPECT_TRUE(reports[2].starts_with("[test.txt:MAIN][2]" + line + "\n")) << reports[2];
  }
}

TEST_F(ADVParserTest, MessageLinesRunTogetherUntilAnEmptyLine) {
  // Tabs at the ends are cut, a line of tabs counts as empty, and a line starting with ; is
  // skipped. The first ［@End：］ still belongs to the running message, the second closes the
  // sequence, and the third ends the reading at the top level, so the last line isn't reached.
  const auto commands = Parse(
      "\tこんにちは\t\n"
      "; 書き手へのメモ\n"
      "二行目\n"
      "\t\t\n"
      "   \n"
      "\n"
      "［@Sequence：］\n"
      "中の行\n"
      "［@End：］\n"
      "\n"
      "［@End：］\n"
      "［@End：］\n"
      "［テスト：読まれない］");
  EXPECT_EQ(Shape(commands), "Message Message Sequence[Message]");
  EXPECT_EQ(commands[0].Cast<ADVCommandMessage>()->Message(), "こんにちは\n二行目");
  EXPECT_EQ(commands[1].Cast<ADVCommandMessage>()->Message(), "   ") << "a line of spaces is text";
  EXPECT_EQ(commands[2].Cast<IADVCommandNest>()->NestedCommandList()[0].Cast<ADVCommandMessage>()->Message(),
            "中の行\n［@End：］");
  EXPECT_EQ(TakeProblems(),
            std::vector<std::string>{"[test.txt:MAIN][10]［@End：］\n会話直後にコマンドが設置されています"});
}

TEST_F(ADVParserTest, OnlySubCommandsStayInAMessageLine) {
  // A full-width ＠ directly before a bracket attaches a command to its line of text, and each line
  // becomes a segment of its own.
  const auto message = Parse("よろしく＠［待：1］＠［テスト：A］＠ ［テスト：B］\n次の行")[0].Cast<ADVCommandMessage>();
  const auto segments = message->CreateSubCommandList();
  ASSERT_EQ(segments.Count(), 2);
  EXPECT_EQ(segments[0]->Message, "よろしく");
  EXPECT_EQ(Shape(segments[0]->CommandList()), "Probe") << "the wait is dropped, the spaced piece is text";
  EXPECT_EQ(segments[1]->Message, "次の行");
  EXPECT_TRUE(segments[1]->CommandList().IsEmpty());
  EXPECT_EQ(Shape(ParseSubCommands("［@Sequence：］\n［テスト：A］\n［@End：］\n［テスト：B］")), "Probe");
}

TEST_F(ADVParserTest, ResumingCutsUpToTheHandOverAndKeepsTheSetUp) {
  // The cut falls at ［@Call：LIVE］. Of what precedes it the window creation stays and the waits go;
  // the block keeps what follows the call.
  const std::string scene =
      "［ウインドウ作成：W］\n"
      "［待：1］\n"
      "［@Parallel：］\n"
      "［待：2］\n"
      "［@Call：LIVE］\n"
      "［テスト：後］\n"
      "［@End：］\n"
      "［再生ウインドウ：W］\n"
      "［テスト：最後］";
  const ADVCommandType cut = std::type_index(typeid(ADVCommandCallScene));
  EXPECT_EQ(Shape(Parse(scene, cut)), "CreateWindow Parallel[Probe] SetTargetWindow Probe")
      << "found inside the block, the cut stops there";
  // The wait that remains is the second one, after the call.
  EXPECT_EQ(Shape(Parse("［待：1］\n［@Call：LIVE］\n［待：2］\n［再生ウインドウ：W］", cut)), "Wait SetTargetWindow");
  EXPECT_EQ(Shape(Parse("［ウインドウ作成：W］\n［待：1］\n［@Sequence：］\n［@Call：X］\n［@End：］", cut)),
            "CreateWindow")
      << "without the hand-over only the set-up stays";
}

}  // namespace
}  // namespace Pumice::ADV
