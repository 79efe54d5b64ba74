#include "engine/animation/animation.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "game/live/show/stage/audience.h"
#include "game/live/stage/club_character.h"
#include "game/live/stage/club_item_object.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

class StageTest : public SceneTest {
 protected:
  template <class T>
  static Ref<T> Make(const std::string& root) {
    return Instantiate(Resources::Build("<Template>" + root + "</Template>"))->GetComponent<T>();
  }
};

TEST_F(StageTest, ClipsAndTheCrowdFindTheBeat) {
  EXPECT_NEAR(ClubItemObject::BeatPhase(1.3f, 2, 0.5f), 0.2f, 1e-5);
  EXPECT_NEAR(ClubItemObject::BeatPhase(1.3f, 2, 4), 0.65f, 1e-5);
  EXPECT_NEAR(ClubItemObject::BeatPhase(4, 2, 100), 0.5f, 1e-5);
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
  item->EffectIndex = 1;
  object->Initialize(item);

  const auto lamp = stage->FindChild("Ceiling/lamp");
  const auto shown = [&] {
    return lamp->Children().Select([](const auto& part) { return int{part->IsActiveSelf()}; });
  };
  EXPECT_EQ(shown(), (Array{1, 0, 1}));
  object->ToggleEffect(false);
  EXPECT_EQ(shown(), (Array{1, 0, 0}));
  object->DestroyObject();
  RunFrames(2);
  EXPECT_TRUE(lamp->IsDestroyed());
}

TEST_F(StageTest, AFigureDancesAfterHerTwirlUnlessAMissCutsItShort) {
  const auto figure = Make<ClubCharacter>("<StageFigure/>");
  const auto animation = figure->GetComponentInChildren<Animation>();
  figure->PlayGood();
  RunSeconds(0.2f);
  figure->StopGood(Card::SDPose::Bad);
  RunSeconds(1);
  EXPECT_EQ(figure->CurrentPose(), Card::SDPose::Bad);
  EXPECT_FALSE(animation->IsPlaying("Good"));

  figure->PlayGood();
  RunSeconds(1);
  figure->PlayTap();
  EXPECT_EQ(figure->CurrentPose(), Card::SDPose::Good);
  EXPECT_TRUE(animation->IsPlaying("Good") && animation->IsPlaying("Idle"));
  figure->FadeOutGood();
  RunSeconds(4);
  EXPECT_FALSE(animation->IsPlaying("Good"));
}

}  // namespace
}  // namespace Game
