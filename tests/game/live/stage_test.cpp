/*
 * Builds small scenes from markup, runs them for some frames or seconds and checks what the
 * stage's objects show. Items, shows, the camera, figures, bullets and opponents are each driven
 * through their public calls, and the result is read from active flags, animation states and
 * positions. Most effects appear only once frames have run, so the order of call, run and check
 * matters. Where chance plays a part, the seed is set before the object is made.
 */
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "game/app/display/ring_buffer.h"
#include "game/events/growth/growth_enemy_character.h"
#include "game/events/raid/raid_boss_character.h"
#include "game/live/show/stage/audience.h"
#include "game/live/show/stage/raid_boss_attack_effect.h"
#include "game/live/stage/club_character.h"
#include "game/live/stage/club_item_object.h"
#include "game/live/stage/ramdomly_chosen_animation.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

class StageTest : public SceneTest {
 protected:
  template <class T>
  static Ref<T> Make(const std::string& root) {
    // The component must sit on the root of the markup; parts further down are reached from it by
    // the tests.
    return Instantiate(Resources::Build("<Template>" + root + "</Template>"))->GetComponent<T>();
  }
};

TEST_F(StageTest, ClipsAndTheCrowdFindTheBeat) {
  // The first number counts measures, the second is a measure's length in seconds, the third the
  // clip's. 1.3 measures of 2 s are 2.6 s, or 5.2 rounds of a half-second clip: phase 0.2. For a
  // clip of 4 s it is 2.6 / 4 = 0.65.
  EXPECT_NEAR(ClubItemObject::BeatPhase(1.3f, 2, 0.5f), 0.2f, 1e-5);
  EXPECT_NEAR(ClubItemObject::BeatPhase(1.3f, 2, 4), 0.65f, 1e-5);
  // By its real length this clip would stand at 8 / 100 = 0.08; a clip this long is made to go
  // round faster.
  EXPECT_NEAR(ClubItemObject::BeatPhase(4, 2, 100), 0.5f, 1e-5);
  // 3.9 counts as -0.1, so the target 0.1 is 0.2 ahead. The result covers a fifth of that, 0.04,
  // where the plain difference would lead back through the whole bar.
  EXPECT_NEAR(Audience::ApproachPhase(3.9f, 0.1f), -0.06f, 1e-5) << "forwards, across the bar line";
}

TEST_F(StageTest, AnItemShowsOnlyItsChosenVariantAndTakesItsPartsWithIt) {
  const auto stage = Make<Transform>(R"(<Object><Object name="Ceiling"/>
      <Object component="ClubItemObject">
        <Field name="_transferObjects"><Item parentPath="Ceiling" object="#lamp"/></Field>
        <Object id="lamp"><Object name="Body"/><Object name="Red"/><Object name="Blue"/></Object>
      </Object></Object>)")
                         ->GetGameObject();
  const auto object = stage->GetComponentInChildren<ClubItemObject>();
  const auto item = New<ClubItem>();
  // Variants are counted from 0 after the body, so 1 picks Blue.
  item->EffectIndex = 1;
  object->Initialize(item);

  // The lamp was declared inside the item; finding it here shows that initializing moved it under
  // the ceiling.
  const auto lamp = stage->FindChild("Ceiling/lamp");
  const auto shown = [&] {
    return lamp->Children().Select([](const auto& part) { return int{part->IsActiveSelf()}; });
  };
  EXPECT_EQ(shown(), (Array{1, 0, 1}));
  object->ToggleEffect(false);
  // Switching the effect off hides the variant and leaves the body.
  EXPECT_EQ(shown(), (Array{1, 0, 0}));
  // The lamp is no longer a child of the item, so it does not go just because its old parent does:
  // the item has to destroy it too.
  object->DestroyObject();
  RunFrames(2);
  EXPECT_TRUE(lamp->IsDestroyed());
}

/// Three shows of a second each, the second shown in the layout.
constexpr char ThreeShows[] = R"(<Object component="RamdomlyChosenAnimation">
    <Object id="_randomlyChosenAnimations" name="A" active="false"><Object name="P"/><Clip name="A" auto="true"><Track target="P" x="0 0; 1 1"/></Clip></Object>
    <Object id="_randomlyChosenAnimations" name="B"><Object name="P"/><Clip name="B" auto="true"><Track target="P" x="0 0; 1 1"/></Clip></Object>
    <Object id="_randomlyChosenAnimations" name="C" active="false"><Object name="P"/><Clip name="C" auto="true"><Track target="P" x="0 0; 1 1"/></Clip></Object>
  </Object>)";

/// The names of the shows in the order they played, one look every tenth of a second; also checks that one shows at
/// a time.
Array<std::string> Played(const RamdomlyChosenAnimation& chooser, float seconds) {
  Array<std::string> played;
  for (int look = 0; look < static_cast<int>(seconds * 10); ++look) {
    RunSeconds(0.1f);
    const auto shown = chooser.Animations().Where([](const auto& show) { return show->IsActiveSelf(); });
    EXPECT_EQ(shown.Count(), 1);
    // Without exactly one show there is nothing sound to read below.
    if (shown.Count() != 1) break;
    if (chooser.ActiveAnimation() != shown[0]) ADD_FAILURE() << "the active one is not the one shown";
    // It has just ended, and the next is chosen in the next frame.
    if (!shown[0]->IsPlaying()) continue;
    // The same show twice in a row has the same name, so a new start is also told by its clock:
    // with a look every 0.1 s, only the first look after a start finds a time of about 0.1 or
    // less. The extra 1e-3 allows for rounding.
    if (played.IsEmpty() || played.Last() != shown[0]->GetGameObject()->Name() || shown[0]->State()->Time < 0.1 + 1e-3)
      played.Add(shown[0]->GetGameObject()->Name());
  }
  return played;
}

TEST_F(StageTest, AStageShowPlaysItsAnimationsOneAfterAnotherInAnOrderOfChanceThatASeedRepeats) {
  // Seeded before the chooser exists, so that every draw it makes comes from this seed.
  Random::Seed(7);
  const auto chooser = Make<RamdomlyChosenAnimation>(ThreeShows);
  const auto played = Played(*chooser, 30);
  EXPECT_EQ(played.First(), "B") << "the one that the layout shows plays first";
  // Thirty shows of one second would fit exactly. The frame between an end and the next choice
  // costs a little, and one show may have just begun at the end.
  EXPECT_GE(played.Count(), 25) << "each ends after its second and the next begins at once";
  EXPECT_LE(played.Count(), 31);
  for (const char* name : {"A", "B", "C"}) EXPECT_TRUE(played.Contains(name)) << name;
  bool repeats = false;
  for (int index = 1; index < played.Count(); ++index) repeats |= played[index] == played[index - 1];
  EXPECT_TRUE(repeats) << "the same one may come twice in a row";

  Random::Seed(7);
  EXPECT_EQ(Played(*Make<RamdomlyChosenAnimation>(ThreeShows), 30), played);
  // Another seed must change the order, or a chooser with a fixed order would pass the check
  // above.
  Random::Seed(8);
  EXPECT_NE(Played(*Make<RamdomlyChosenAnimation>(ThreeShows), 30), played);
}

TEST_F(StageTest, AnItemAtRestHidesItsStageShowAndItsBeatLeavesTheShowsToTheirOwnTime) {
  const auto object = Make<ClubItemObject>(std::string(R"(<Object component="ClubItemObject" isAlwaysShowEffects="true">
      <Object name="Item"/>
      <Object name="Only"><Object name="Bar"/><Clip name="Beat" wrap="loop"><Track target="Bar" y="0 0; 2 1"/></Clip>)") +
                                           ThreeShows + "</Object></Object>");
  const auto item = New<ClubItem>();
  object->Initialize(item);
  const auto chooser = object->GetComponentInChildren<RamdomlyChosenAnimation>();
  // The chooser sits inside the variant, whose own looping clip is the beat.
  const auto beat = chooser->GetGameObject()->Parent()->GetComponent<Animation>();
  // After half a second the two clocks can be told apart: the beat is set to phase 0.3 by the
  // song, while the show must stand at 0.5 s of its own time.
  RunSeconds(0.5f);
  object->SetTime(0.3f, 2);
  EXPECT_NEAR(beat->State()->NormalizedTime(), ClubItemObject::BeatPhase(0.3f, 2, 2), 1e-3)
      << "the bars follow the song";
  EXPECT_NEAR(chooser->ActiveAnimation()->State()->Time, 0.5, 0.05) << "the show does not";

  object->ToggleEffect(false);
  // Three times a show's length, so a chooser still at work while hidden would have brought up
  // another show by now.
  RunSeconds(3);
  EXPECT_FALSE(chooser->Animations().Any([](const auto& show) { return show->IsActiveSelf(); }));
  object->ToggleEffect(true);
  // In 2.5 s there is room for two whole shows and the start of a third.
  EXPECT_EQ(Played(*chooser, 2.5f).Count(), 3) << "it chooses afresh and goes on";
  object->DestroyObject();
  RunFrames(2);
}

// The margins between the outer figures and the screen's edges must stay positive on narrower and
// wider screens.
TEST_F(StageTest, TheStageCameraKeepsTheStagesWidthInViewWhenTheScreenChangesShapeAndKeepsItsOwnMoves) {
  const auto camera = Make<Camera>("<StageCamera/>");
  RunFrames(1);
  // The figures at the stage's sides, a little inside its 16:9 width at the depth of its front.
  const auto sides = [&] {
    const float left = camera->WorldToScreenPoint({-8.5f, 0, 0}).x;
    const float right = camera->WorldToScreenPoint({8.5f, 0, 0}).x;
    // Both are distances in pixels from the nearer edge; a negative one means that the figure is
    // cut off.
    return std::pair{left, Screen::Size().x - right};
  };
  const auto [left, right] = sides();
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  // 4:3 is narrower than the stage's shape and 2380x1080 wider. Ending on 16:9 allows the
  // comparison with the first view below.
  for (const Vector2Int shape : {Vector2Int{1024, 768}, Vector2Int{2380, 1080}, Vector2Int{1280, 720}}) {
    Screen::SetNativeSize(shape);
    RunFrames(1);
    const auto [leftAfter, rightAfter] = sides();
    EXPECT_GT(leftAfter, 0) << shape.x << "x" << shape.y;
    EXPECT_GT(rightAfter, 0) << shape.x << "x" << shape.y;
  }
  EXPECT_NEAR(sides().first, left, 0.01f) << "the same shape, the same view";

  // A move of its own, such as the finish's, stays through a change of shape.
  camera->GetTransform()->SetLocalPosition({0, 2.6f, -6.2f});
  // Going there and back shows both faults at once: an adjustment that is not undone, and a return
  // to the position that the camera started with.
  Screen::SetNativeSize({1024, 768});
  RunFrames(1);
  Screen::SetNativeSize({1280, 720});
  RunFrames(1);
  EXPECT_NEAR(camera->GetTransform()->LocalPosition().y, 2.6f, 1e-4);
  EXPECT_NEAR(camera->GetTransform()->LocalPosition().z, -6.2f, 1e-4);
}

TEST_F(StageTest, AFigureDancesAfterHerTwirlUnlessAMissCutsItShort) {
  const auto figure = Make<ClubCharacter>("<StageFigure/>");
  const auto animation = figure->GetComponentInChildren<Animation>();
  figure->PlayGood();
  RunSeconds(0.2f);
  // Comes in the middle of the twirl; the second that follows gives a leftover dance time to show
  // itself.
  figure->StopGood(Card::SDPose::Bad);
  RunSeconds(1);
  EXPECT_EQ(figure->CurrentPose(), Card::SDPose::Bad);
  EXPECT_FALSE(animation->IsPlaying("Good"));

  figure->PlayGood();
  RunSeconds(1);
  // A tap during the dance must not take over the pose; the dance and the idle motion go on
  // together.
  figure->PlayTap();
  EXPECT_EQ(figure->CurrentPose(), Card::SDPose::Good);
  EXPECT_TRUE(animation->IsPlaying("Good") && animation->IsPlaying("Idle"));
  figure->FadeOutGood();
  // The fade takes time, so the clip is checked only after it has had several seconds to end.
  RunSeconds(4);
  EXPECT_FALSE(animation->IsPlaying("Good"));
}

TEST_F(StageTest, ABulletFliesItsScatteredCurveToTheOpponentAndANinthTakesOverTheOldestOfEight) {
  Random::Seed(3);
  const auto base = Make<Transform>(
                        R"(<Object><StageBullet beginPosition="-4 1 0" controlPoint="0 3 0" defaultEndPosition="4 2 0"
                              endPosition="4 2 0" endPositionBlur="0.5" controlPointBlur="1"/></Object>)")
                        ->GetGameObject()
                        ->GetComponentInChildren<RaidBossAttackEffect>(true);
  RingBuffer<RaidBossAttackEffect> pool(base, 8);
  const auto first = pool.Get();
  first->Play();
  // Read after Play, which draws the scattered points for this flight.
  const Vector3 control = first->ControlPoint(), end = first->EndPosition();
  EXPECT_EQ(control.x, 0) << "what a flight does not scatter stays as the scene set it";
  // The height lies between 1 and 3, around the end's 2, although the markup gives the control
  // point a height of 3. The 1e-5 covers rounding at the limits.
  EXPECT_NEAR(control.y, 2, 1 + 1e-5) << "the curve's height scatters about the end's";
  EXPECT_NEAR(end.x, 4, 0.5f + 1e-5);
  EXPECT_NEAR(end.y, 2, 0.5f + 1e-5);

  RunSeconds(0.35f);
  const Vector3 halfway = first->GetTransform()->LocalPosition();
  EXPECT_FALSE(first->IsHit());
  // From -4 to 4, three quarters of the way is x = 2, while a steady flight would only be near 0
  // by now.
  EXPECT_GT(halfway.x, 0) << "fast at first: three quarters of the way by half the time";
  EXPECT_LT(halfway.x, end.x);
  RunSeconds(0.4f);
  EXPECT_TRUE(first->IsHit());
  EXPECT_EQ(first->GetTransform()->LocalPosition(), end) << "it bursts where it landed";

  // Seven more make eight in flight, which uses up the pool.
  for (int shot = 2; shot <= 8; ++shot) pool.Get()->Play();
  const auto ninth = pool.Get();
  EXPECT_EQ(ninth, first);
  ninth->Play();
  RunFrames(1);
  EXPECT_FALSE(ninth->IsHit()) << "it starts its flight again";
  // One frame after the restart it must be back near its beginning at -4, not at the end where it
  // last burst.
  EXPECT_LT(ninth->GetTransform()->LocalPosition().x, -3.5f);
}

TEST_F(StageTest, TheOpponentChangesWithTheScoreRankAboveDAndStopsFlinchingOnceItHasLeft) {
  const auto opponent = Make<RaidBossCharacter>(R"(<StageOpponent component="RaidBossCharacter"/>)");
  const auto animation = opponent->GetComponentInChildren<Animation>(true);
  // The animation is fetched and the opponent switched on before any rank arrives, and one frame
  // lets it start.
  opponent->GetGameObject()->SetActive(true);
  RunFrames(1);
  opponent->OnScoreRankChanged(ScoreRank::D);
  EXPECT_FALSE(animation->IsPlaying("ChangeSprite")) << "the lowest rank is where it began";
  opponent->OnScoreRankChanged(ScoreRank::B);
  EXPECT_TRUE(animation->IsPlaying("ChangeSprite")) << "even without a picture of that rank";
  opponent->PlayDamage();
  EXPECT_TRUE(animation->IsPlaying("Damage"));
  EXPECT_TRUE(animation->IsPlaying("ChangeSprite")) << "on layers of their own, the two play together";

  opponent->Hide();
  EXPECT_TRUE(opponent->IsFinished());
  // The flinch from before must be over by now as well, since the check below accepts no damage
  // clip at all.
  RunSeconds(0.3f);
  opponent->PlayDamage();
  EXPECT_FALSE(animation->IsPlaying("Damage")) << "a bullet that lands after it left moves nothing";
  EXPECT_TRUE(animation->IsPlaying("Hide"));
}

TEST_F(StageTest, AGrowthEnemyKeepsItsLookWhateverTheScoreRankButFlinchesAsAnyOpponentDoes) {
  // The markup puts the other class on the same template, so it is asked for by the base class and
  // its real type is checked next.
  const auto enemy = Make<StageOpponent>(R"(<StageOpponent component="GrowthEnemyCharacter"/>)");
  ASSERT_TRUE(enemy.As<GrowthEnemyCharacter>());
  const auto animation = enemy->GetComponentInChildren<Animation>(true);
  enemy->GetGameObject()->SetActive(true);
  RunFrames(1);
  // Rank B does set off the change for a raid boss, so silence here comes from this class and not
  // from the rank.
  for (const ScoreRank rank : {ScoreRank::B, ScoreRank::SS}) enemy->OnScoreRankChanged(rank);
  EXPECT_FALSE(animation->IsPlaying("ChangeSprite"));
  enemy->PlayDamage();
  EXPECT_TRUE(animation->IsPlaying("Damage"));
}

}  // namespace
}  // namespace Game
