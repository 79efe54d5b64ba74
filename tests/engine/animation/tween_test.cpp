/*
 * Runs tweens on one game object, a frame at a time, and compares the values they show with ones
 * worked out by hand; two plain tests cover the easing functions and the parser of animation
 * curves. A tween starts without being told to and turns into a task, whose end tells whether it
 * succeeded or was canceled. Ramp writes to the fixture's value and After steps one frame and
 * reads it back. That value outlives a tween, so a later ramp shows the end of the one before
 * until it writes for the first time.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

class TweenTest : public SceneTest {
 protected:
  Tween Ramp(float from, float to, float seconds) {
    // Linear easing keeps the expected numbers simple: 0.05 s into a ramp from 0 to 10 over 0.1 s
    // is 5.
    return Tween::Value(_object, from, to, seconds, [this](float value) { _value = value; }).SetEase(Ease::Linear);
  }
  float After(float seconds) {
    FrameLoop::Step(seconds);
    return _value;
  }
  Vector3 Position() const { return _object->GetTransform()->LocalPosition(); }

  Ref<GameObject> _object = GameObject::Create("Tweened");
  // Lies outside the range of the ramps here, so reading -1 means that no tween has written yet.
  float _value = -1;
};

TEST(Ease, MatchesTheStandardCurves) {
  // The Back and Elastic curves overshoot, so values above 1 or below 0 are right for them:
  // nothing clamps the result.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutSine, 0.25f, 0.1464f},
      {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.0997f}, {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InOutQuint, 0.75f, 0.9844f}, {Ease::OutExpo, 0.1f, 0.5f},
  };
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3f) << ToString(ease);
}

TEST(AnimationCurve, ReadsKeysAndRejectsMalformedOnes) {
  // An ease named with a key shapes the stretch that leads to it: at 1.5 the value is 2 + 2 * 0.75
  // = 3.5. Step holds 4 until time 3, and a time before the first key gives the first value.
  const auto curve = AnimationCurve::Parse("1 2; 2 4 OutQuad; 3 0 Step;");
  for (const auto [time, value] : {Vector2{0, 2}, {1.5f, 3.5f}, {2.9f, 4}, {3, 0}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
  }
  for (const char* text : {"1", "x 1", "0 1 OutQuid", "0 nan"}) EXPECT_THROW(AnimationCurve::Parse(text), FormatError);
}

TEST_F(TweenTest, WaitsOutItsDelayThenLoopsThereAndBack) {
  const Task<> done = Ramp(0, 10, 0.1f).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo);
  EXPECT_EQ(After(0.05f), -1);
  EXPECT_NEAR(After(0.1f), 5, 1e-3f);
  // 0.22 s in all, less the delay of 0.1, is 0.02 into the second loop, which runs back from 10 to
  // 8.
  EXPECT_NEAR(After(0.07f), 8, 1e-3f);
  EXPECT_FALSE(done.IsCompleted());
  EXPECT_EQ(After(0.08f), 0);
  EXPECT_TRUE(done.IsSucceeded());
}

// A start below zero is a run already under way: that far in, across loops, and it ends that much sooner.
TEST_F(TweenTest, AStartBelowZeroBeginsPartWayThrough) {
  const Task<> done = Ramp(0, 10, 0.1f).SetStart(-0.13f).SetLoops(2);
  // 0.13 + 0.01 = 0.14 s into the run is 0.04 into the second loop, which starts again from 0.
  // Another 0.06 s completes the two loops.
  EXPECT_NEAR(After(0.01f), 4, 1e-3f);
  EXPECT_FALSE(done.IsCompleted());
  After(0.06f);
  EXPECT_TRUE(done.IsSucceeded());
  Ramp(0, 10, 0.1f).SetStart(0.05f);
  EXPECT_EQ(After(0.04f), 10) << "the last one's end: a start above zero waits";
  EXPECT_NEAR(After(0.06f), 5, 1e-3f);
}

TEST_F(TweenTest, EndsExactlyEvenWithoutTime) {
  // The number is too long for a float to hold exactly, and a tween without duration ends at once,
  // before a frame has run.
  int64_t shown = 0;
  EXPECT_TRUE(Tween::Count(_object, 0, 123456789012, 0, [&](int64_t count) { shown = count; }).ToTask().IsSucceeded());
  EXPECT_EQ(shown, 123456789012);

  Time::SetTimeScale(0);
  const Tween frozen = Tween::LocalMoveX(_object, 1, 0.1f);
  Ramp(0, 1, 0.1f).SetUnscaled();
  EXPECT_EQ(After(0.1f), 1);
  EXPECT_TRUE(frozen.IsActive());
}

TEST_F(TweenTest, EachWayOfCancellingLeavesItsOwnState) {
  struct Case {
    Tween (Tween::*Bind)(const CancellationToken&) const;
    float Value;
    bool CancelsAwaiters;
  };
  // Canceled halfway, CancelOn and KillOn both leave 5 but only the first cancels those who await
  // the tween; CompleteOn jumps to the end value.
  for (const Case& way :
       {Case{&Tween::CancelOn, 5, true}, {&Tween::KillOn, 5, false}, {&Tween::CompleteOn, 10, false}}) {
    const CancellationTokenSource source;
    const Task<> done = (Ramp(0, 10, 0.2f).*way.Bind)(source.Token());
    After(0.1f);
    source.Cancel();
    // The extra step shows that the tween has really stopped: still running, it would have reached
    // 7.5.
    EXPECT_NEAR(After(0.05f), way.Value, 1e-3f);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.IsCanceled(), way.CancelsAwaiters);
  }
}

TEST_F(TweenTest, EndsWithItsTargetAndMayKillItself) {
  Tween self;
  self = Tween::Value(_object, 0, 1, 1, [&](float) { self.Kill(); }).OnComplete([] { FAIL(); });
  const Task<> done = Ramp(0, 1, 1).OnComplete([] { FAIL(); });
  _object->Destroy();
  // The first step after the destruction may set the baseline; what matters is that the second one
  // changes nothing.
  const float last = After(0.1f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(After(0.1f), last);
  EXPECT_TRUE(done.IsCanceled());
}

TEST_F(TweenTest, SequenceStepsStartFromWhatTheLastOneLeft) {
  std::string calls;
  // One loop lasts 0.2 s: x goes to 10 while y goes to 4 in the first half, then x goes on by 10
  // from there. The inserted callback sits at 0.12 without moving the steps after it.
  const Tween sequence = Tween::Sequence(_object)
                             .AppendCallback([&] { calls += 'a'; })
                             .Append(Tween::LocalMoveX(_object, 10, 0.1f))
                             .Join(Tween::LocalMoveY(_object, 4, 0.05f))
                             .Append(Tween::LocalMoveX(_object, 10, 0.1f).SetRelative().SetEase(Ease::Linear))
                             .AppendCallback([&] { calls += 'c'; })
                             .InsertCallback(0.12f, [&] { calls += 'b'; })
                             .SetLoops(3);
  After(0.15f);
  EXPECT_NEAR(Distance(Position(), {15, 4, 0}), 0, 1e-3f);
  After(0.1f);
  // 0.25 s is 0.05 into the second loop. x starts again from 0 and has covered three quarters of
  // the way at half the time, as OutQuad does.
  EXPECT_NEAR(Distance(Position(), {7.5f, 4, 0}), 0, 1e-3f);
  EXPECT_EQ(calls, "abca");
  // Completing fires the callbacks still due in the remaining loops and ends at 20, not at 60: the
  // relative move does not add up over the loops.
  sequence.Complete();
  EXPECT_EQ(Position(), (Vector3{20, 4, 0}));
  EXPECT_EQ(calls, "abcabcabc");
}

TEST_F(TweenTest, FadesAGraphicAloneAndAnObjectWhole) {
  const auto panel = GameObject::CreateRect("Panel");
  const auto image = panel->AddComponent<Image>();
  Tween::Tint(panel, Color::Red, 0.1f);
  Tween::Fade(image, 0.5f, 0.1f);
  Tween::Fade(panel, 0.25f, 0.1f).From(0);
  // From writes its value immediately, without waiting for a frame.
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0);
  After(0.1f);
  // The tint and the fade run on the same image without undoing each other: one leaves the alpha
  // alone, the other the colour.
  EXPECT_EQ(image->GetColor(), Color::Red.WithAlpha(0.5f));
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
  EXPECT_THROW(Tween::Field(image, "glow", 1, 1), ArgumentError);
}

TEST_F(TweenTest, ShakesJumpsPathsAndTurnsTakeTheirRoutes) {
  Tween::ShakePosition(_object, 50, 0.3f);
  After(0.1f);
  EXPECT_NEAR(Position().Magnitude(), 50, 0.1f);
  After(0.2f);
  EXPECT_EQ(Position(), Vector3::Zero);

  Tween::LocalJump(_object, {}, 3, 2, 0.2f);
  After(0.05f);
  // Two jumps in 0.2 s take 0.1 s each, so the first is at its full height after 0.05 s.
  EXPECT_NEAR(Position().y, 3, 1e-3f);
  After(0.15f);

  Tween::LocalPath(_object, {{30, 0, 0}, {30, 10, 0}}, 0.2f).SetEase(Ease::Linear);
  Tween::RotateBy(_object, {0, 0, 540}, 0.2f).SetEase(Ease::Linear);
  After(0.1f);
  // Progress along the path goes by distance, not by points: half of 30 + 10 is 20, still on the
  // first stretch.
  EXPECT_NEAR(Distance(Position(), {20, 0, 0}), 0, 1e-3f);
  // A turn by 540 degrees is not shortened to 180: halfway it stands at 270.
  EXPECT_NEAR(DeltaAngle(_object->GetTransform()->LocalEulerAngles().z, 270), 0, 0.1f);
}

}  // namespace
}  // namespace Engine
