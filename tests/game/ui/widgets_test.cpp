/*
 * Exercises small UI widgets on a canvas built from markup: a button, scrolling text, sliders,
 * fitted and masked images, timeline tracks, clip players and tap ripples. `Show` builds the
 * elements and runs two frames before handing out the widget. Touches go through `InputFeed`,
 * followed by frames in which the widgets can react, and time is stepped before positions, values
 * and events are read.
 */
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "game/ui/widgets/animation_helpers.h"
#include "game/ui/widgets/graphic_effects.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/loop_text.h"
#include "game/ui/widgets/rect_transform_scaler.h"
#include "game/ui/widgets/screen_tap_effect_controller.h"
#include "game/ui/widgets/sliders.h"
#include "game/ui/widgets/soft_mask_image.h"
#include "pumice/extensions/animation_extensions.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

class WidgetsTest : public SceneTest {
 protected:
  template <class T>
  Ref<T> Show(const std::string& elements) {
    const auto root = Instantiate(Resources::Build("<Template><Canvas>" + elements + "</Canvas></Template>"));
    RunFrames(2);
    return root->GetComponentInChildren<T>(true);
  }
  static void Press(int finger, Vector2 point) {
    InputFeed::Press(finger, point);
    RunFrames();
  }
  static void Release(int finger) {
    InputFeed::Release(finger);
    RunFrames(2);
  }
};

TEST_F(WidgetsTest, APressClicksHoldsOrIsTakenBack) {
  const auto button = Show<HoldButton>("<Button component='HoldButton' anchor='top-left' size='200' margin='300'/>");
  const Rect resting = ScreenRectOf(*button->GetRectTransform());
  const Vector2 inside = resting.Center();
  std::string events;
  button->OnClick().Subscribe(button, [&] { events += "click "; });
  button->OnHold().Subscribe(button, [&] { events += "hold "; });

  Press(0, inside);
  RunSeconds(0.3f);
  const Rect popped = ScreenRectOf(*button->GetRectTransform());
  // A held button grows by a tenth about its centre, so the centre stays under the finger.
  EXPECT_NEAR(popped.width, resting.width * 1.1f, 0.1f);
  EXPECT_NEAR(Distance(popped.Center(), inside), 0, 0.1f);
  Release(0);
  Press(0, inside);
  // 0.3 s counted as a click above; 1.2 s is a hold, and its release adds no click.
  RunSeconds(1.2f);
  Release(0);
  EXPECT_EQ(events, "click hold ");

  Press(0, inside);
  // Once the finger has left the button, its press gives neither event, and a second finger
  // tapping there while the first is still down adds none either.
  InputFeed::Move(0, {5, 5});
  RunSeconds(1);
  Press(1, inside);
  Release(1);
  Release(0);
  RunSeconds(0.2f);
  EXPECT_EQ(events, "click hold ");
  EXPECT_NEAR(Distance(ScreenRectOf(*button->GetRectTransform()).Min(), resting.Min()), 0, 0.1f);
}

TEST_F(WidgetsTest, AMarqueeScrollsOnlyWhileItsBoxIsTooNarrow) {
  const auto marquee = Show<LoopText>("<LoopText width='1000'/>");
  // Where the label stands from the box's left edge, in the box's units.
  const auto offset = [&] {
    const RectTransform& box = *marquee->GetRectTransform();
    return box.InverseTransformPoint(marquee->Label()->GetRectTransform()->WorldCorners()[0]).x - box.GetRect().XMin();
  };
  // Ten characters of 32 units make 320, which fits into 1000, so `Play` moves nothing.
  marquee->SetText("あいうえおかきくけこ");
  marquee->Play();
  RunSeconds(1);
  EXPECT_NEAR(offset(), 0, 0.01f);
  const Rect box = ScreenRectOf(*marquee->GetRectTransform());
  const Rect label = ScreenRectOf(*marquee->Label()->GetRectTransform());
  EXPECT_NEAR(label.YMin(), box.YMin(), 0.01f);
  EXPECT_NEAR(label.YMax(), box.YMax(), 0.01f);

  marquee->GetRectTransform()->SetWidth(100);
  RunSeconds(1);
  EXPECT_NEAR(offset(), -150, 5);

  marquee->SetText("あいうえお\nか");
  EXPECT_NEAR(offset(), 0, 0.01f);
  Await(marquee->PlayAsync(1));
  // One round is the longest line plus a gap: 5 x 32 + 50 = 210 units to the left.
  EXPECT_NEAR(offset(), -(5 * 32 + 50), 2);
  // A single character fits again, so one `Text` remains and the label takes the box's width.
  marquee->SetText("あ");
  EXPECT_EQ(marquee->GetComponentsInChildren<Text>().Count(), 1);
  EXPECT_EQ(marquee->Label()->GetRectTransform()->Width(), 100);
}

TEST_F(WidgetsTest, SlidersKeepTheirMinimumAndADraggedSeekBarItsPlace) {
  const auto scale = Show<ScaleSlider>("<ScaleSlider/>");
  scale->Initialize(10, 1);
  scale->GetSlider()->SetValue(5);
  scale->GetSlider()->SetValue(0);
  EXPECT_EQ(scale->GetSlider()->Value(), 1);

  const auto bar = Show<SeekBar>("<SeekBar/>");
  bar->OnBeginDrag({});
  // While a drag lasts, values set from code are ignored, so they can't pull the bar from under
  // the finger.
  bar->SetValue(0.5f);
  EXPECT_EQ(bar->Value(), 0);
  bar->OnEndDrag({});
  bar->SetValue(0.5f);
  EXPECT_EQ(bar->Value(), 0.5f);
}

TEST_F(WidgetsTest, ShapesAreFittedCroppedAndHit) {
  const auto scaler = Show<RectTransformScaler>(
      "<Node size='1000 500'><RectTransformScaler size='200' scaleMode='min' horizontalAnchor='left'/></Node>");
  // min(1000 / 200, 500 / 200) = 2.5. The scaled width is 500, so standing at the left of 1000
  // puts the centre 250 left of the middle.
  EXPECT_EQ(scaler->GetTransform()->LocalScale().x, 2.5f);
  EXPECT_EQ(scaler->GetRectTransform()->AnchoredPosition(), Vector2(-250, 0));

  // A 2:1 box takes a 512 x 256 strip from the middle of the square, starting at (512 - 256) / 2 =
  // 128. The 100 x 400 picture is kept whole.
  EXPECT_EQ(UIFixedSoftMaskImage::CropOf({512, 512}, {256, 128}), RectInt(0, 128, 512, 256));
  EXPECT_EQ(UIFixedSoftMaskImage::CropOf({100, 400}, {128, 256}), RectInt(0, 0, 100, 400));

  const auto leaning = Show<DistortableImage>("<DistortableImage size='100' topRightPosition='20 0'/>");
  // With the top right corner moved by 20, the right edge leans from x = 50 at the bottom to 70 at
  // the top: 68 at y = 40 and 52 at y = -40, on either side of 60.
  EXPECT_TRUE(leaning->IsHit({60, 40}));
  EXPECT_FALSE(leaning->IsHit({60, -40}));
}

TEST_F(WidgetsTest, TracksFadeAndSwitchByTheirSpans) {
  const auto director = Show<PlayableDirector>(R"(<Image><Timeline>
      <GraphicFaderTrack spans="0.5 1.5 FadeOut; 3 4 FadeIn"/><GraphicActivationTrack spans="1 2"/></Timeline></Image>)");
  const auto image = director->GetComponent<Image>();
  // `FadeOut` raises alpha from 0 to 1 and `FadeIn` lowers it, and between the spans the last
  // value stays. The activation span from 1 to 2 includes its start but not its end.
  const std::tuple<double, float, bool> moments[] = {{0, 0, false}, {1, 0.5f, true}, {2, 1, false}, {3.5, 0.5f, false}};
  for (const auto& [time, alpha, isEnabled] : moments) {
    director->SetTime(time);
    director->Evaluate();
    EXPECT_EQ(image->Alpha(), alpha) << time;
    EXPECT_EQ(image->IsEnabled(), isEnabled) << time;
  }
}

TEST_F(WidgetsTest, ClipsPlayInTurnOrCarryOnWhereTheyWere) {
  const auto sequencer = Show<AnimationSequencer>(R"(<Node component="AnimationSequencer">
      <Clip name="A"><Track x="0 0; 0.1 1"/></Clip><Clip name="B"><Track x="0 1; 0.1 2"/></Clip></Node>)");
  // Each call plays the next clip: A ends at 1, B at 2, and then none is left for `Play`.
  Await(sequencer->PlayAsync());
  Await(sequencer->PlayAsync());
  EXPECT_EQ(sequencer->GetRectTransform()->AnchoredPosition().x, 2);
  EXPECT_FALSE(sequencer->Play());

  const auto keeper = Show<AnimationTimeKeeper>(
      R"(<Node component="AnimationTimeKeeper"><Clip name="A" auto="true"><Track x="0 0; 10 10"/></Clip></Node>)");
  RunSeconds(2);
  keeper->SetActive(false);
  RunSeconds(2);
  keeper->SetActive(true);
  RunFrames();
  // The clip moves one unit a second: a restart would give 0, and counting the inactive time would
  // give 4.
  EXPECT_NEAR(keeper->GetRectTransform()->AnchoredPosition().x, 2, 0.1f);
}

TEST_F(WidgetsTest, RipplesAreReusedAndAllGoOutWhenDisabled) {
  const auto effect = Show<ScreenTapEffectController>("<ScreenTapEffect/>");
  const auto showing = [&] {
    return effect->GetGameObject()->Children().Where([](const auto& ripple) { return ripple->IsActiveSelf(); }).Count();
  };
  for (int tap = 0; tap < 6; ++tap) {
    Press(0, {100, 100});
    Release(0);
  }
  // Six quick taps leave five ripples showing, so the last tap used one again.
  EXPECT_EQ(showing(), 5);
  ScreenTapEffectController::Disabled = true;
  Press(0, {100, 100});
  Release(0);
  // The flag is static and would otherwise stay set for later tests.
  ScreenTapEffectController::Disabled = false;
  EXPECT_EQ(showing(), 0);
}

}  // namespace
}  // namespace Game
