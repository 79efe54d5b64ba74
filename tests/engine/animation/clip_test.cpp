/*
 * Builds small templates that hold clips, timelines and animators, steps the frame loop by chosen
 * times and checks what playback did to one probe component and its child node. Tracks write the
 * probe's fields, events call its Note method, and a custom track writes Level from the progress
 * of a span. The probe keeps the last value written and appends the notes, so a test can read the
 * pose at a given time as well as the order and number of the events. Load replaces the fixture's
 * object, probe and animation, so a test may load several templates in turn.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/core/strings.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

class ClipProbe : public Component {
  COMPONENT(ClipProbe, Component);
  // UnsentSignals goes by this mark: a template in which no event calls Note is reported as
  // "ClipProbe waits for Note".
  MARKS(AwaitsSignals{{"Note"}});

 public:
  // Appends, so that a repeated or misplaced event shows in the text, as in "abcabca" for a loop.
  void Note(std::string word) { Notes += word; }

  float Level = -1;
  Color Shade;
  std::string Notes;
};
REGISTER(ClipProbe, Level, Shade, Note);

// The progress is not clamped to the span. For a span from 0.1 to 0.3, time 0 gives (0 - 0.1) /
// 0.2 = -0.5 and time 0.4 gives 1.5, which lets the timeline test read the exact time back from
// Level.
const CustomTrack probeTrack("ProbeTrack", [](GameObject& target, const std::vector<TrackSpan>& spans, double time) {
  target.GetComponent<ClipProbe>()->Level = spans[0].ProgressAt(time);
});

class ClipTest : public SceneTest {
 protected:
  void Load(const std::string& clips) {
    _root =
        Instantiate(Resources::Build("<Template><Node component='ClipProbe'><Node name='Star' size='10' x='100'/>\n" +
                                     clips + "</Node></Template>"));
    _probe = _root->GetComponent<ClipProbe>();
    _animation = _root->GetComponent<Animation>();
  }
  // Takes the whole time as a single frame, then reads what that frame wrote.
  float LevelAfter(float seconds) {
    FrameLoop::Step(seconds);
    return _probe->Level;
  }

  Ref<GameObject> _root;
  Ref<ClipProbe> _probe;
  Ref<Animation> _animation;
};

TEST_F(ClipTest, PosesFieldsOffsetsAndActivity) {
  Load(R"(<Clip name="In">
            <Track shade="0 #000; 0.2 white"/>
            <Track target="Star" dx="0 -40; 0.2 0" scale="0 0; 0.2 2 4" active="0 true; 0.15 false"/>
          </Clip>)");
  const auto star = _root->FindChild("Star")->GetRectTransform();
  const Task<> done = _animation->PlayAsync();
  // The first pose is applied by PlayAsync itself, before a frame has run: 100 from the template
  // plus the offset of -40 gives 60.
  EXPECT_EQ(star->AnchoredPosition().x, 60);

  // An offset track adds to wherever the node is now. Moved to 500 during playback, the star
  // stands at 500 - 20 = 480 halfway through, and at 500 once the offset has run down to 0.
  star->SetAnchoredPosition({500, 0});
  FrameLoop::Step(0.1f);
  EXPECT_FLOAT_EQ(star->AnchoredPosition().x, 480);
  // A single number in a scale key sets all three axes, while two numbers leave z at 1. Halfway
  // from (0, 0, 0) to (2, 4, 1) is (1, 2, 0.5).
  EXPECT_EQ(star->LocalScale(), (Vector3{1, 2, 0.5f}));
  EXPECT_FLOAT_EQ(_probe->Shade.g, 0.5f);
  EXPECT_TRUE(star->IsActiveSelf() && !done.IsCompleted());

  FrameLoop::Step(0.1f);
  EXPECT_EQ(star->AnchoredPosition().x, 500);
  EXPECT_TRUE(!star->IsActiveSelf() && done.IsSucceeded());
}

TEST_F(ClipTest, FiresEachEventOnceInEitherDirectionAndInEveryLoop) {
  Load(R"(<Clip name="Beat">
            <Event time="0" call="Note" argument="a"/><Event time="0.1" call="Note" argument="b"/>
            <Event time="0.2" call="Note" argument="c"/>
          </Clip>)");
  struct Case {
    WrapMode Wrap;
    float Speed;
    const char* Notes;
  };
  for (const auto& [wrap, speed, notes] : {Case{WrapMode::Once, 1, "abc"},
                                           {WrapMode::Once, -1, "cba"},
                                           {WrapMode::Once, 0, ""},
                                           {WrapMode::Hold, 1, "abc"},
                                           {WrapMode::Loop, 1, "abcabca"},
                                           {WrapMode::PingPong, 1, "abcba"}}) {
    _probe->Notes.clear();
    _animation->State()->Wrap = wrap;
    _animation->State()->Speed = speed;
    // Restart begins at the end that the speed leads away from, so a speed of -1 starts at 0.2 and
    // gives "cba". A speed of 0 fires nothing, not even the event at time 0.
    _animation->Restart();
    for (int frame = 0; frame < 9; ++frame) FrameLoop::Step(0.05f);
    EXPECT_EQ(_probe->Notes, notes);
    // Hold stays at its end and still counts as playing; a clip at speed 0 does not reach its end,
    // so it goes on playing even when it is set to play once.
    EXPECT_EQ(_animation->IsPlaying(), wrap != WrapMode::Once || speed == 0);
  }
}

TEST_F(ClipTest, CrossFadesSeeksAndJumps) {
  Load(R"(<Clip name="High" length="1"><Track level="0 10; 0.5 10; 1 20"/></Clip>
          <Clip name="Idle" wrap="loop" length="1" auto="true"><Track level="0 2"/></Clip>)");
  // The clip marked auto has already been sampled by the time Load returns.
  EXPECT_EQ(_probe->Level, 2);
  _animation->CrossFade("High", 0.2f);
  // After 0.05 of the 0.2 fade, High has a weight of 0.25: 2 + 0.25 * (10 - 2) = 4. Once the fade
  // is over, High alone sets the level and Idle has stopped.
  EXPECT_FLOAT_EQ(LevelAfter(0.05f), 4);
  EXPECT_FLOAT_EQ(LevelAfter(0.2f), 10);
  EXPECT_FALSE(_animation->IsPlaying("Idle"));

  _animation->State("High")->SetNormalizedTime(0.75f);
  // Sample writes the pose without a frame. Three quarters of the length is 0.75 s, halfway
  // between the keys 10 and 20, hence 15.
  _animation->Sample();
  EXPECT_FLOAT_EQ(_probe->Level, 15);
  _animation->JumpToEnd("High");
  EXPECT_EQ(LevelAfter(0.1f), 20);
  EXPECT_FALSE(_animation->IsPlaying());
}

TEST_F(ClipTest, TimelineMutesPausesAndReportsItsStop) {
  Load(R"(<Timeline length="0.4">
            <ProbeTrack spans="0.1 0.3 Rise"/>
            <Event name="Rainbow" time="0.1" call="Note" argument="muted"/>
            <Event time="0.4" call="Note" argument="end"/>
          </Timeline>)");
  const auto director = _root->GetComponent<PlayableDirector>();
  director->OnStopped().Subscribe([this] { _probe->Note("!"); }).AddTo(_root);
  director->SetTrackMuted("Rainbow", true);
  director->Play();
  director->Pause();
  // Paused at time 0, the timeline does not move during the step, so the progress is still -0.5.
  EXPECT_NEAR(LevelAfter(0.2f), -0.5f, 1e-4f);

  const Task<> done = director->PlayAsync();
  EXPECT_NEAR(LevelAfter(0.2f), 0.5f, 1e-4f);
  // The jump to the end fires the event there, and only then is the stop reported, which gives
  // "end!". The muted event at 0.1 stays silent although playback went past it.
  director->SetTime(director->Duration());
  EXPECT_NEAR(LevelAfter(0.01f), 1.5f, 1e-4f);
  EXPECT_EQ(_probe->Notes, "end!");
  EXPECT_TRUE(done.IsSucceeded());
}

TEST_F(ClipTest, AFaultyLineIsNamedWhenTheTemplateLoads) {
  // In turn: a missing target, an unknown field, an unknown ease, a method that is not there, a
  // span that ends before it begins, and an unknown element.
  for (const std::string line : {"<Track target='Moon' x='0 1'/>", "<Track glow='0 1'/>", "<Track x='0 1 Quick'/>",
                                 "<Event time='0' call='Shout'/>", "<ProbeTrack spans='2 1'/>", "<Blink/>"}) {
    EXPECT_THAT([&] { Load("<Clip>" + line + "</Clip>"); },
                testing::ThrowsMessage<TemplateError>(testing::HasSubstr("(text):2")))
        << line;
  }
}

TEST_F(ClipTest, AnAnimatorFollowsItsParametersAndCallsBack) {
  Load(R"(<Animator>
            <Parameter name="shown" kind="bool"/>
            <Parameter name="count" kind="int"/>
            <State name="Idle" wrap="loop" length="1"><Transition to="In" when="shown; count >= 2"/></State>
            <State name="In">
              <Track level="0 0; 0.5 1"/>
              <Event time="0.5" call="Note" argument="in"/>
              <Transition to="Out" when="!shown"/>
            </State>
            <State name="Out"><Track level="0 1; 0.2 0"/><Transition to="Idle" exitTime="1"/></State>
          </Animator>)");
  const auto animator = _root->GetComponent<Animator>();
  animator->SetBool("shown", true);
  // Both conditions must hold. With count not yet set, shown alone does not leave Idle.
  FrameLoop::Step(0.25f);
  EXPECT_EQ(animator->CurrentState().Name, "Idle");

  animator->SetInteger("count", 2);
  const Task<> played = animator->WaitFinishedAsync();
  // The transition and the frame's time go together: the same step that enters In also plays 0.25
  // of its 0.5 seconds, so its normalized time is already 0.5.
  FrameLoop::Step(0.25f);
  EXPECT_EQ(animator->CurrentState().Name, "In");
  EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(_probe->Level, 0.5f);
  RunSeconds(0.5f);
  EXPECT_TRUE(played.IsSucceeded());
  EXPECT_EQ(_probe->Notes, "in");

  // A skip plays the state on from a share of its length; the events from there on fire as usual.
  animator->Play("In", 0, 0.75f);
  // Play samples the new state at once. From 0.375 s, the step of 0.2 then passes the event at
  // 0.5, which fires a second time.
  EXPECT_FLOAT_EQ(_probe->Level, 0.75f);
  FrameLoop::Step(0.2f);
  EXPECT_EQ(_probe->Notes, "inin");

  // Out lasts 0.2 s and leaves at its exit time, so half a second is enough to be back in Idle,
  // where the cleared parameter blocks the way to In.
  animator->SetBool("shown", false);
  RunSeconds(0.5f);
  EXPECT_EQ(animator->CurrentState().Name, "Idle");
  EXPECT_THROW(animator->SetBool("count", true), ArgumentError);
  EXPECT_THROW(animator->Play("Gone"), ArgumentError);
}

TEST_F(ClipTest, AnAnimatorNamesAStateOrParameterThatIsNotThere) {
  for (const std::string state :
       {"<State name='A'><Transition to='B'/></State>", "<State name='A'><Transition to='A' when='ready'/></State>",
        "<Parameter name='n' kind='float'/><State name='A'/>", "<Parameter name='n'/>"}) {
    EXPECT_THROW(Load("<Animator>" + state + "</Animator>"), TemplateError) << state;
  }
}

TEST_F(ClipTest, ASignalThatAFlowAwaitsMustBeSentByAClipBelowIt) {
  Load(R"(<Clip><Event time="0.1" call="Note"/></Clip>)");
  EXPECT_EQ(Join("; ", UnsentSignals(*_root)), "");
  Load(R"(<Timeline length="1"><ProbeTrack spans="0 1"/></Timeline>)");
  EXPECT_THAT(UnsentSignals(*_root), testing::ElementsAre(testing::HasSubstr("ClipProbe waits for Note")));
  // An event inside an animator's state counts as a sender just like one in a clip.
  Load(R"(<Animator><State name="A"><Event time="0" call="Note"/></State></Animator>)");
  EXPECT_TRUE(UnsentSignals(*_root).IsEmpty());
}

}  // namespace
}  // namespace Engine
