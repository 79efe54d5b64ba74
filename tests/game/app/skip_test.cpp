#include "engine/animation/animation.h"
#include "engine/animation/playable_director.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "game/app/skip.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

class SkipTest : public SceneTest {
 protected:
  /// A node whose clip or timeline moves it from x 0 to x 100 over a second.
  Ref<GameObject> Load(const std::string& clip) {
    return Instantiate(Resources::Build("<Template><Node size='10'>" + clip + "</Node></Template>"));
  }
  static float X(const Ref<GameObject>& node) { return node->GetRectTransform()->AnchoredPosition().x; }
};

// A skipped step ends at the press, and so does what it plays: a timeline or clip that played on would go on moving
// the stage behind whatever the performance shows next.
TEST_F(SkipTest, APressEndsAPlayAndStopsItsTimelineWhereItStands) {
  const struct {
    const char* kind;
    const char* clip;
  } cases[] = {{"timeline", "<Timeline length='1'><Track x='0 0; 1 100'/></Timeline>"},
               {"clip", "<Clip><Track x='0 0; 1 100'/></Clip>"}};
  for (const auto& [kind, clip] : cases) {
    SCOPED_TRACE(kind);
    const auto node = Load(clip);
    const Skip skip;
    const auto play = [&] {
      if (const auto director = node->GetComponent<PlayableDirector>()) {
        director->SetTime(0);
        return skip.Play(director);
      }
      return skip.Play(node->GetComponent<Animation>());
    };

    const Task<> played = play();
    RunSeconds(0.3f);
    EXPECT_FALSE(played.IsCompleted());
    skip.Press();
    RunFrames();
    EXPECT_TRUE(played.IsSucceeded());
    const float stoodAt = X(node);
    EXPECT_GT(stoodAt, 20);
    EXPECT_LT(stoodAt, 50);
    RunSeconds(0.5f);
    EXPECT_EQ(X(node), stoodAt);

    // Once pressed, a step ends at once; rearmed, the next plays to its end.
    EXPECT_TRUE(play().IsSucceeded());
    skip.Rearm();
    const Task<> whole = play();
    RunSeconds(1.2f);
    EXPECT_TRUE(whole.IsSucceeded());
    EXPECT_EQ(X(node), 100);
  }
}

TEST_F(SkipTest, WaitsEndAtThePressAndAFailureGoesOn) {
  const Skip skip;
  const Task<> delay = skip.Delay(10);
  bool isReady = false;
  const Task<> until = skip.WaitUntil([&] { return isReady; });
  RunSeconds(0.5f);
  EXPECT_FALSE(delay.IsCompleted() || until.IsCompleted());
  skip.Press();
  RunFrames();
  EXPECT_TRUE(delay.IsSucceeded());
  EXPECT_TRUE(until.IsSucceeded());

  // A step that fails of itself, or is cancelled by something other than the press, still fails.
  const Skip other;
  EXPECT_TRUE(other.Step(Task<>::Canceled()).IsCanceled());
  const Task<> failed = other.Step(Task<>::Failed(std::make_exception_ptr(std::runtime_error("broken"))));
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Game
