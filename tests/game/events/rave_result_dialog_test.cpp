#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "game/events/rave/playback/rave_result_views.h"
#include "pumice/config.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

/// The song result's dialog as its scene's template builds it, played by its own animation.
class RaveResultDialog : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The counts play the game's own sounds.
    Pumice::Config::SetInstance({});
    _scene = Resources::Instantiate("Scene/RaveResult");
    _dialog = _scene->GetComponentInChildren<RaveMusicResultDialog>(/*includeInactive=*/true);
    _animator = _dialog->GetComponent<Animator>();
    _marks = _dialog->GetGameObject()->FindDescendant("_countAnimationViews");
  }
  float Played() const { return _animator->CurrentState(0).NormalizedTime; }

  Ref<GameObject> _scene;
  Ref<RaveMusicResultDialog> _dialog;
  Ref<Animator> _animator;
  Ref<GameObject> _marks;
};

TEST_F(RaveResultDialog, ItOpensOnItsCountsAndEndsOnlyWhenItsAnimationSaysSo) {
  const Task<> opened = _dialog->OpenAsync();
  RunSeconds(0.2f);
  EXPECT_TRUE(_marks->IsActiveSelf());  // the first count runs
  EXPECT_FALSE(opened.IsCompleted());
  RunSeconds(3);
  EXPECT_TRUE(opened.IsSucceeded());
  EXPECT_FALSE(_dialog->IsPlaying());
  EXPECT_FALSE(_marks->IsActiveSelf());
}

TEST_F(RaveResultDialog, ASkipBeforeThreeQuartersPlaysOnFromThereAndLaterOneDoesNothing) {
  const Task<> opened = _dialog->OpenAsync();
  RunSeconds(0.2f);
  _dialog->OnSkip();
  EXPECT_NEAR(Played(), RaveMusicResultDialog::SkipRange, 0.02f);
  EXPECT_FALSE(_marks->IsActiveSelf());  // the running count is put away
  EXPECT_TRUE(_dialog->IsPlaying());     // until the animation's own end
  RunSeconds(0.2f);
  const float before = Played();
  ASSERT_GT(before, RaveMusicResultDialog::SkipRange);
  _dialog->OnSkip();
  EXPECT_NEAR(Played(), before, 0.001f);
  RunSeconds(1);
  EXPECT_TRUE(opened.IsSucceeded());
}

}  // namespace
}  // namespace Game
