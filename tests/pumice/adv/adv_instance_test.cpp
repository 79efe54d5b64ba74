/*
 * Plays short scripts through `ADVInstanceManager` and checks how a story ends: by an error, by
 * being destroyed, or by finishing with a hook that starts another. `SetUp` provides a minimal
 * prefab and three scripts, whose probe commands note their names in a static list that `Ran`
 * takes and empties. After a story has ended, neither a current instance nor temporary play
 * parameters may remain.
 */
#include "engine/scene/resources.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_starter.h"
#include "tests/pumice/adv/adv_test.h"

namespace Pumice::ADV {
namespace {

class ADVInstanceTest : public ADVTest {
 protected:
  void SetUp() override {
    ADVTest::SetUp();
    // Resource sources outlast a test, so the template is added once.
    if (!Resources::Exists("Tests/ADV")) {
      Resources::AddSource(
          R"(<Template path="Tests/ADV"><Object component="ADVStarter ADVFunctionProvider"/></Template>)", "adv.xml");
    }
    ADVInstanceManager::PrefabPath = "Tests/ADV";
    AddFile("adv/ondemand/scenario/good.txt", "{ MAIN\n［テスト：一］\n［待：1］\n［テスト：二］\n}");
    // `bad` has an unregistered command and fails in parsing, while `failing` adds to a parameter
    // that was never set.
    AddFile("adv/ondemand/scenario/bad.txt", "{ MAIN\n［テスト：一］\n［未知：x］\n}");
    AddFile("adv/ondemand/scenario/failing.txt", "{ MAIN\n［テスト：一］\n［@SetParam：nothing+1］\n［テスト：二］\n}");
  }

  void TearDown() override {
    ADVInstanceManager::PrefabPath = ADVFolderPath::AdvPrefabPath;
    ADVTest::TearDown();
  }

  static Task<> Play(const std::string& script, ADVStarter::FinishHandler onFinish = nullptr) {
    return ADVInstanceManager::PlayAdvAsync(script, nullptr, std::move(onFinish), Array<std::string>{"MAIN"}, false,
                                            std::nullopt, std::nullopt);
  }
  static std::vector<std::string> Ran() { return std::exchange(ADVCommandProbe::Ran, {}); }
};

TEST_F(ADVInstanceTest, AFailedStoryIsDestroyedAndTheNextOnePlays) {
  for (const std::string script : {"bad", "failing"}) {
    bool ended = false;
    EXPECT_ANY_THROW(Await(Play(script, [&ended] {
      ended = true;
      return Task<>();
    }))) << script;
    EXPECT_FALSE(ended) << "a story that fails does not end as read: " << script;
    RunFrames(2);
    EXPECT_FALSE(ADVInstanceManager::Current()) << script;
    EXPECT_FALSE(ADVPlayParams::HasTemp()) << script;
    // Empties the probe list, so that what `good` runs can be compared exactly.
    Ran();
    TakeProblems();
    Await(Play("good"));
    EXPECT_EQ(Ran(), (std::vector<std::string>{"一", "二"})) << script;
  }
}

TEST_F(ADVInstanceTest, DestroyingAPlayingStoryStopsItsCommandsOnce) {
  const auto play = Play("good");
  RunFrames(1);
  const auto instance = ADVInstanceManager::Current();
  ASSERT_TRUE(instance);
  const auto first = instance->DestroyAsync();
  // A second call while the first is under way must complete too.
  const auto second = instance->DestroyAsync();
  Await(play);
  // Longer than the script's 1 s wait, so the second probe would show up if the story went on.
  RunSeconds(2);
  EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(Ran(), std::vector<std::string>{"一"}) << "the wait is cut short and nothing after it runs";
  EXPECT_FALSE(ADVPlayParams::HasTemp());
  EXPECT_FALSE(ADVInstanceManager::Current());
}

TEST_F(ADVInstanceTest, TheFinishHookMayStartTheNextStoryAtOnce) {
  Task<> next;
  // Waits are scaled by this speed, so at 0 they take no time.
  ADVPlayParams::Instance().MasterViewSpeed = 0;
  const auto first = Play("good", [&next] {
    next = Play("good");
    return Task<>();
  });
  Await(first);
  Await(next);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"一", "二", "一", "二"}));
  EXPECT_FALSE(ADVPlayParams::HasTemp()) << "each play drops its own copy, and only that";
  // At normal speed a story stays in its wait, so the play after it meets one already running.
  ADVPlayParams::Instance().MasterViewSpeed = 1;
  EXPECT_TRUE(Play("good").IsCompleted() == false);
  EXPECT_ANY_THROW(Await(Play("good")));
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"既にADVが起動中です。"});
  // Lets the remaining story finish before the test ends.
  RunSeconds(2);
}

}  // namespace
}  // namespace Pumice::ADV
