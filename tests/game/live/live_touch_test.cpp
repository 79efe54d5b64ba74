/*
 * Checks that what the player sees, what the live fires and what the server accepts agree about
 * touches. The lanes test follows a lane's position from the scene through the camera into touch
 * space; the judgement test compares the live's lanes and windows with TapJudgement; the flick
 * test feeds one finger frame by frame into TouchInput. Screen size and options are shared state
 * that the first two tests change and the fixture puts back.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "game/app/display/screen_utility.h"
#include "game/app/settings/option.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_config.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/notes/note_manager.h"
#include "shared/logic/tap_judgement.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class LiveTouch : public SceneTest {
 protected:
  void TearDown() override {
    Screen::SetNativeSize({1280, 720});
    SceneTest::TearDown();
    Option::Discard();
  }

  TestDevice _device;
};

TEST_F(LiveTouch, EachLaneIsDrawnUnderTheFingerThatHitsIt) {
  const auto live = Resources::Load("Live/LiveMain")->CloneDetached();
  const auto lanes = live->FindChild("Lanes");
  // Only the camera is instantiated; the view and the notes are read from the detached prefab.
  const auto camera = Instantiate(lanes->GetComponentInChildren<Camera>(true));
  const auto view = lanes->GetComponentInChildren<LiveLaneView>(true);
  const Transform& notes = *lanes->GetComponentInChildren<NoteManager>(true)->GetTransform();

  for (const Vector2Int size : {Vector2Int{1280, 720}, {1024, 768}, {2380, 1080}}) {
    Screen::SetNativeSize(size);
    // Lets the new screen size take effect before pixels are measured.
    RunFrames();
    for (const auto& [laneSize, lift] : {std::pair(1.0f, 0), {0.5f, 0}, {1.1f, 5}, {0.8f, 12}}) {
      Option::Current()->LaneSize = laneSize;
      Option::Current()->LaneLift = lift;
      // The view does not follow the options by itself here, so it is updated after each change.
      view->UpdateView();
      for (const Lane& lane : LiveConfig::Instance().Lanes()) {
        const Vector2 pixel = camera->WorldToScreenPoint(notes.TransformPoint(lane.Position.From)).XY();
        const Vector2 touch = TouchSpace::OfScreen().FromScreen(pixel);
        // Soflanable lanes get the tighter tolerance, 0.005 against 0.02.
        EXPECT_NEAR(touch.x, lane.CenterX, lane.Soflanable ? 0.005 : 0.02) << size.x << " " << laneSize << " " << lift;
        EXPECT_GT(touch.y, Option::Current()->TapSlideBorder()) << "a tap on the judge line must not take the slider";
      }
    }
  }
}

// The server judges a finish's tap log by where a touch reaches each lane and by the judgement's windows: they hold
// whatever the live itself fires, at every setting of the lanes' touch range.
TEST_F(LiveTouch, TheServersTapJudgementReachesWhatTheLiveFires) {
  const LiveConfig& config = LiveConfig::Instance();
  // Both sides are indexed by the same lane number below, so differing counts must stop the test
  // here.
  ASSERT_EQ(config.Lanes().Count(), TapJudgement::LaneCount);
  for (const float range : {0.5f, 1.0f, TapJudgement::WidestEvaluationRange}) {
    Option::Current()->EvaluationRange = range;
    for (int i = 0; i < TapJudgement::LaneCount; ++i) {
      const TapJudgement::Reach reach = TapJudgement::ReachOf(i);
      // Goes a tenth past both edges, since a lane's reach may extend beyond the screen.
      for (float x = -0.1f; x <= 1.1f; x += 1.0f / 512) {
        // Checked in one direction: the server's reach may be wider than the lane's, but not
        // narrower.
        if (config.Lanes()[i].IsTarget({x, 0.5f})) EXPECT_TRUE(reach.Left <= x && x <= reach.Right) << i << " " << x;
      }
    }
  }
  for (int k = 0; k < static_cast<int>(TapJudgement::EvaluationTimes.size()); ++k) {
    const float window = TapJudgement::EvaluationTimes[k];
    // Each time is the outer edge of its judgement: a millisecond inside gives judgement k, a
    // millisecond outside the next worse one.
    EXPECT_EQ(config.GetEvaluation(window - 0.001f), static_cast<Evaluation>(k));
    EXPECT_EQ(config.GetEvaluation(window + 0.001f), static_cast<Evaluation>(k + 1));
  }
}

TEST_F(LiveTouch, OneSweepIsOneFlick) {
  const struct {
    const char* Name;
    /// Inches that the finger moves in each frame after it has landed.
    Array<float> Moves;
    // One character for each move: F where a flick fires, a dot where none does.
    const char* Flicks;
  } cases[] = {
      {"a slow drag", {0.02f, 0.02f, 0.02f}, "..."},
      {"a sweep", {0.1f, 0.1f, 0.1f, 0.1f}, "F..."},
      {"there and back", {0.1f, 0.1f, 0.1f, -0.1f, -0.1f}, "F..F."},
      {"a tremble", {0.05f, -0.05f, 0.05f}, "F.."},
      {"on after a stumble", {0.1f, 0, 0, 0, 0.1f}, "F...."},
      {"on after a rest", {0.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1f}, "F..........F"},
  };
  // Holding on in the same direction fires once, and turning back fires again. Three still frames,
  // a twentieth of a second, do not make a new flick possible; ten do.
  for (const auto& [name, moves, expected] : cases) {
    TouchInput input;
    input.InitializeSafeArea();
    Touch touch{.Position = {100, 300}, .DeltaTime = 1.0f / 60};
    float time = 5;
    // The landing itself, which is not recorded in the string.
    input.Update(time, {touch});
    std::string flicks;
    for (const float inches : moves) {
      touch.Phase = inches == 0 ? TouchPhase::Stationary : TouchPhase::Moved;
      // Inches times dots per inch give pixels, so the cases hold at any screen density.
      touch.DeltaPosition = Vector2::Up * inches * ScreenUtility::DPI();
      touch.Position += touch.DeltaPosition;
      input.Update(time += touch.DeltaTime, {touch});
      // The phase is read from TouchInput's own touch: the finger is sent as Moved in every moving
      // frame, but comes out as Moved only where a flick fires.
      flicks += input.Current().First().Phase == TouchPhase::Moved ? 'F' : '.';
    }
    EXPECT_EQ(flicks, expected) << name;
  }
}

}  // namespace
}  // namespace Game
