/*
 * Tests the choice of chat lines against the saved talk record, and a character controller that
 * runs on a small model built in memory. The chat tests go through one helper that chooses a line,
 * saves it and remembers it, so each pick depends on those before it. The controller tests install
 * an asset loader before they instantiate the character scene, then start motions and fades and
 * let simulated time pass between the checks.
 */
#include "engine/model/character_model.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/serialization/json.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/scaffold/character/live2d_character.h"
#include "game/scaffold/character/live2d_character_chat_save_data.h"
#include "pumice/live2d/live2d_asset_loader.h"
#include "pumice/live2d/live2d_character_manager.h"
#include "tests/pumice/configured_test.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"

namespace Game {
namespace {

using Pumice::Addons::Live2D::Live2DAssetLoader;

class ChatTest : public MasterTest {
 protected:
  ChatTest() {
    SetUpSaveData();
    FillCards();
    // Row 2 alone has an end date, which puts it first. Row 4 falls outside the Take(3) in Talk,
    // so it can sit in the record without being chosen there.
    Fill<Live2DUIChatMaster>("Id Character EndDate", R"([1, 11], [2, 11, "2030-02-01"], [3, 11], [4, 12])");
  }

  /// Reads the record from the store each time.
  int Talk() {
    const auto spoken = Live2DCharacterChatSaveData::Load();
    // The previous pick goes in so that it can be avoided; on the first call it is still null.
    _latest = Live2DCharacter::ChooseChat(Live2DUIChatMaster::GetList().Take(3), _latest, *spoken);
    spoken->SaveTalk(11, _latest->Id);
    return _latest->Id;
  }
  static bool IsNew(int id) { return Live2DCharacterChatSaveData::Load()->IsNewTalkToday(Live2DUIChatMaster::Get(id)); }

 private:
  TestDevice _device;
  Ref<Live2DUIChatMaster> _latest;
};

TEST_F(ChatTest, TheLineThatEndsSoonestComesFirstAndNoneTwiceInARow) {
  EXPECT_EQ(Talk(), 2);
  const int second = Talk();
  int last = Talk();
  // Two ids from 1 to 3 multiply to 3 only as 1 and 3, so the product proves both were told
  // without fixing their order.
  EXPECT_EQ(second * last, 3) << "1 and 3, in either order";
  for (int turn = 0; turn < 20; ++turn) {
    const int next = Talk();
    // std::exchange hands back the previous line while it stores the new one, so each turn is
    // compared with the turn just before it.
    EXPECT_NE(next, std::exchange(last, next));
  }
}

TEST_F(ChatTest, TheFirstLineOfAGameDayForgetsTheDayBefore) {
  Live2DCharacterChatSaveData::Load()->SaveTalk(21, 4);
  SetNow("2030-01-11 03:59");
  Talk();
  EXPECT_FALSE(IsNew(4));
  SetNow("2030-01-11 04:00");
  EXPECT_FALSE(IsNew(4));
  Talk();
  EXPECT_TRUE(IsNew(4));
}

class CharacterControllerTest : public Pumice::ConfiguredTest {
 protected:
  CharacterControllerTest() {
    const auto rig = JsonSerializer::Deserialize<ModelRig>(R"({
        "Blink": {"Parameter": "Blink"}, "Mouth": {"Parameter": "Mouth"},
        "Parameters": [{"Name": "Blink"}, {"Name": "Mouth"}, {"Name": "Cry"}],
        "Motions": [{"Name": "idle_01", "Duration": 1, "Loops": true}, {"Name": "nod", "Duration": 1},
                    {"Name": "nod_E", "Duration": 1}],
        "Expressions": [{"Name": "E_normal"}, {"Name": "E_cry", "Offsets": [{"Parameter": "Cry", "Value": 1}]}]})");
    const auto original = GameObject::CreateDetached("model", TypeOf<Transform>());
    original->AddComponent<CharacterModel>()->SetModel(
        New<ModelAsset>(ModelAsset::Write(rig, Bitmap(1, 1).EncodePng())));
    Live2DAssetLoader::SetLoader(New<RawAssetLoader>("model", original));
    _manager = Resources::Instantiate("Scene/Character")->GetComponentInChildren<Live2DCharacterManager>();
  }
  // The loader is set through a static call, so it has to be taken out again or it would outlast
  // the fixture.
  ~CharacterControllerTest() override { Live2DAssetLoader::SetLoader(nullptr); }

  // Waits for the creation to end and takes the errors it logged, so that a refusal shows as an
  // empty reference the caller can test.
  Ref<Live2DCharacterController> Create(const std::string& name, const std::string& model = "model") {
    const auto controller = Await(_manager->CreateCharacterAsync(name, model, "silent"));
    TakeErrors();
    return controller;
  }

  Ref<Live2DCharacterManager> _manager;
};

TEST_F(CharacterControllerTest, MotionsPlayInTurnAndOnlyExpressionlessOnesTakeAFace) {
  const auto controller = Create("a");
  ModelAnimator& animator = controller->GetComponent<CharacterModel>()->Animator();
  Await(controller->ShowAsync(0));
  // The nod without the _E suffix ignores its @E_cry and leaves Cry at 0, while nod_E takes the
  // expression and brings Cry to 1.
  controller->PlayAnimation("nod@E_cry,nod_E@E_cry", true);
  // Each nod lasts 1 second, so samples at about 0.6, 1.6 and 2.6 seconds fall well inside the
  // first nod, the second and the idle that follows.
  RunSeconds(0.6f);
  for (const auto& [motion, crying] : {std::pair("nod", 0), {"nod_E", 1}, {"idle_01", 0}}) {
    EXPECT_EQ(animator.CurrentMotion()->Name, motion);
    EXPECT_NEAR(animator.Value("Cry"), crying, 0.05) << motion;
    RunSeconds(1);
  }

  controller->SetRmsGetter([] { return 1.f; });
  RunSeconds(0.3f);
  EXPECT_GT(animator.Value("Mouth"), 0.9f);
}

TEST_F(CharacterControllerTest, ShowingCallsOffAHideAndRemovingFreesTheName) {
  // A failed creation must not hold on to its name, or the next Create("a") would be refused as
  // the third one is.
  EXPECT_FALSE(Create("a", "missing"));
  const auto controller = Create("a");
  EXPECT_FALSE(Create("a"));
  EXPECT_FALSE(_manager->GetCharacterFromPosition(0));

  Await(controller->ShowAsync(0));
  // The hide is left running on purpose, so that the fade in half a second later meets it midway.
  const Task<> hide = controller->HideAsync(1);
  RunSeconds(0.5f);
  const Task<> show = controller->CrossFader()->FadeInAsync(1);
  RunSeconds(0.6f);
  // The fade in begins with the hide about half done and has to finish within 0.6 seconds,
  // although it was given 1. The hide's task must complete too, so that nobody awaiting it is left
  // hanging.
  EXPECT_TRUE(hide.IsCompleted() && show.IsCompleted());
  EXPECT_EQ(_manager->GetCharacterFromPosition(0), controller);

  Await(_manager->RemoveCharacterAsync("a", 0.2f));
  RunFrames(2);
  EXPECT_TRUE(controller->CrossFader()->CharaDisplay()->IsDestroyed());
  EXPECT_TRUE(Create("a"));
}

}  // namespace
}  // namespace Game
