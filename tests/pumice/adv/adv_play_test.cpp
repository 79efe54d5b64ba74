/*
 * Plays whole scenes and checks the order and timing of the commands run. `Load` writes the
 * script, loads it and prepares the provider; `Play` then runs a scene at once as far as its first
 * wait or choice, which is why `Ran` can be read without stepping time. A choice holds the scene
 * until `Take` calls its stored callback.
 */
#include "engine/scene/game_object.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_parameter_managers.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_select_manager.h"
#include "tests/pumice/adv/adv_test.h"

namespace Pumice::ADV {

/// Keeps the choices offered, to take one by hand.
class ADVTestSelectManager : public ADVSelectManager {
  COMPONENT(ADVTestSelectManager, ADVSelectManager);

 public:
  void Create(const std::string& text, std::function<void()> onSelect) override {
    Choices.Add({text, std::move(onSelect)});
  }
  void Take(const std::string& text) {
    // The list is emptied first, because the callback may carry the scene on to further choices,
    // which must not be lost.
    const auto choices = std::exchange(Choices, {});
    choices.First([&](const auto& choice) { return choice.first == text; }).second();
  }
  Array<std::string> Texts() const {
    return Choices.Select([](const auto& choice) { return choice.first; });
  }

  Array<std::pair<std::string, std::function<void()>>> Choices;
};
REGISTER(ADVTestSelectManager);

namespace {

class ADVPlayTest : public ADVTest {
 protected:
  void SetUp() override {
    ADVTest::SetUp();
    const auto root = GameObject::Create("ADV");
    _provider = root->AddComponent<ADVFunctionProvider>();
    _select = GameObject::Create("Select", root)->AddComponent<ADVTestSelectManager>();
    _params = ADVPlayParams::CreateTemp();
  }
  void TearDown() override {
    ADVPlayParams::DisposeTemp(_params);
    ADVTest::TearDown();
  }

  void Load(const std::string& script) {
    AddFile("adv/ondemand/scenario/test.txt", script);
    _scenes = New<ADVScenePlayer>(_provider.Get());
    Await(_scenes->LoadFileAsync("test", true, false, "", std::nullopt));
    // The provider is handed the loaded scenes, so this comes after the file has been read.
    _provider->InitializeCommon(_scenes);
    Await(_provider->InitializeAsync(""));
  }
  Task<> Play(const std::string& scene) { return _scenes->PlaySceneAsync(scene, true); }
  static std::vector<std::string> Ran() { return std::exchange(ADVCommandProbe::Ran, {}); }

  Ref<ADVFunctionProvider> _provider;
  Ref<ADVTestSelectManager> _select;
  Ref<ADVScenePlayer> _scenes;
  Ref<ADVPlayParams> _params;
};

TEST_F(ADVPlayTest, VariablesAndChoicesLeadToDifferentLines) {
  AddFile("global_parameter_table.txt", "route=右\n");
  // `met` is set to 0 by Initialize and raised to 1 in the first reading, so the second takes
  // another branch. The probe between ［@SetSelect：］ and the first ［@Selection：］ belongs to no
  // choice and doesn't run.
  Load(
      "{ MAIN\n"
      "［@If：met=1］\n［テスト：また会った］\n"
      "［@Else：met=0］\n［テスト：初めて］\n［@SetParam：met+1］\n"
      "［@Else：］\n［テスト：知らない］\n"
      "［@End：］\n"
      "［@SetSelect：］\n"
      "［テスト：どこにも属さない］\n"
      "［@Selection：［route］へ］\n［テスト：右へ］\n"
      "［@Selection：左へ］\n［テスト：左へ］\n［@Call：SIDE］\n"
      "［@End：］\n"
      "［テスト：終わり］\n"
      "}\n"
      "{ Initialize\n［@SetParam：met=0］\n}\n"
      "{ SIDE\n［テスト：寄り道］\n［@Call：SIDE2］\n［テスト：寄り道の後］\n}\n"
      "{ SIDE2\n［テスト：奥］\n}\n");
  TakeProblems();
  Await(_scenes->PlaySceneAsync("Initialize", false));
  auto first = Play("MAIN");
  EXPECT_EQ(Ran(), std::vector<std::string>{"初めて"});
  EXPECT_EQ(_select->Texts(), (Array<std::string>{"右へ", "左へ"})) << "a choice's text shows the variable's value";
  _select->Take("左へ");
  Await(first);
  // A called scene returns to the line after its call: 奥 comes before 寄り道の後, and 終わり last.
  EXPECT_EQ(Ran(), (std::vector<std::string>{"左へ", "寄り道", "奥", "寄り道の後", "終わり"}));

  auto second = Play("MAIN");
  EXPECT_EQ(Ran(), std::vector<std::string>{"また会った"});
  _select->Take("右へ");
  Await(second);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"右へ", "終わり"}));
}

TEST_F(ADVPlayTest, ConditionSelectModeOffersEveryBranch) {
  Load(
      "{ MAIN\n"
      "［@If：met=1、条件：会った］\n［テスト：一］\n［@Else：met=2］\n［テスト：二］\n［@Else：］\n［テスト：三］\n［@"
      "End：］\n"
      "［@If：met=1］\n［テスト：普通の判定］\n［@End：］\n"
      "}");
  // In this mode a condition with a 条件 label offers its branches as choices instead of being
  // evaluated. The label is the text of the first branch; the others show their condition, or
  // nothing for a bare ［@Else：］.
  _params->IsSelectCondMode = true;
  const auto skip = _scenes->SkipSceneAsync();
  const auto play = Play("MAIN");
  EXPECT_TRUE(skip.IsCompleted()) << "a choice ends skip mode";
  EXPECT_EQ(_select->Texts(), (Array<std::string>{"会った", "met=2", ""}));
  _select->Take("met=2");
  Await(play);
  EXPECT_EQ(Ran(), std::vector<std::string>{"二"});
  // The second ［@If：］ has no label and is evaluated as usual; `met` was never set, so that is
  // reported and the branch passed over.
  EXPECT_EQ(TakeProblems(), (std::vector<std::string>{"パラメーターが見つかりません：met"}));
}

TEST_F(ADVPlayTest, BlocksAndWaitsKeepTheirTime) {
  Load(
      "{ LANES\n"
      "［@Parallel：］\n"
      "［@Sequence：］\n［待：1］\n［テスト：A1］\n［@End：］\n"
      "［@Sequence：］\n［テスト：B1］\n［待：2］\n［テスト：B2］\n［@End：］\n"
      "［@End：］\n"
      "［テスト：後］\n}\n"
      "{ WAIT\n［待：2］\n［テスト：待った］\n}\n"
      "{ LOOP\n［@Call：LOOP］\n}\n"
      "{ NOCHOICE\n［@SetSelect：］\n［@End：］\n［テスト：先へ］\n}\n");
  // Both lanes start together: A1 is due after 1 s and B2 after 2 s, and 後 waits for the longer
  // lane.
  const auto lanes = Play("LANES");
  EXPECT_EQ(Ran(), std::vector<std::string>{"B1"});
  RunSeconds(1.1f);
  EXPECT_EQ(Ran(), std::vector<std::string>{"A1"});
  RunSeconds(1);
  Await(lanes, 2);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"B2", "後"}));

  // A speed of 0.5 shortens the 2 s wait to 1 s, which lies between the checks at 0.9 s and 1.1 s.
  _params->MasterViewSpeed = 0.5f;
  const auto slow = Play("WAIT");
  RunSeconds(0.9f);
  EXPECT_FALSE(slow.IsCompleted());
  RunSeconds(0.2f);
  EXPECT_TRUE(slow.IsCompleted());
  _params->IsSkipMode = true;
  EXPECT_TRUE(Play("WAIT").IsCompleted()) << "skip mode spends no time";
  _params->IsSkipMode = false;
  Ran();

  // A scene that calls itself without end must fail with an error instead of running forever.
  EXPECT_THROW(Await(Play("LOOP")), InvalidOperationError);
  EXPECT_EQ(TakeProblems().size(), 1u);
  // With nothing to choose, the scene reports it and goes on rather than waiting for a choice that
  // can't come.
  Await(Play("NOCHOICE"), 2);
  EXPECT_EQ(Ran(), std::vector<std::string>{"先へ"});
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"選択肢がありません"});
  // A scene that doesn't exist is reported, and the task still completes.
  Await(Play("ABSENT"));
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"選択されたシーンが存在しません => ABSENT"});
}

}  // namespace
}  // namespace Pumice::ADV
