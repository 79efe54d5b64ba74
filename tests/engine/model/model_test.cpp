/*
 * Drives a small model rig written as JSON through motions, expressions, blinking and a pendulum,
 * and reads back the resulting parameter values. The same rig is packed into a model file to check
 * that damaged files are refused, and into a bundle to check the mesh that a CharacterModel
 * deforms. The expected numbers follow from the ranges, keys and bindings in RigText, so a change
 * there changes the expectations of several tests.
 */
#include "engine/device/asset_bundle.h"
#include "engine/device/asset_bundle_writer.h"
#include "engine/model/character_model.h"
#include "engine/serialization/json.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

/// An arm of 10 by 100 units that hangs from (0, 0), and a tear that shows only when crying.
constexpr char RigText[] = R"({
  "Blink": {"Parameter": "Blink"}, "Mouth": {"Parameter": "Mouth"},
  "Parameters": [{"Name": "Raise", "Min": 0, "Max": 90}, {"Name": "Blink"}, {"Name": "Mouth"}, {"Name": "Cry"},
                 {"Name": "Sway", "Min": -99, "Max": 99}],
  "Deformers": [{"Name": "Body", "Bindings": [{"Parameter": "Cry", "X": 50}]},
                {"Name": "Arm", "Parent": "Body", "Bindings": [{"Parameter": "Raise", "Rotation": -1}]}],
  "Layers": [{"Deformer": "Arm", "AtlasWidth": 10, "AtlasHeight": 100},
             {"Deformer": "Body", "AtlasWidth": 1, "AtlasHeight": 1, "Fades": [{"Parameter": "Cry", "Hidden": 0.5}]}],
  "Motions": [{"Name": "raise", "Duration": 1, "Tracks": [{"Parameter": "Raise", "Keys": [[0, 0], [1, 80]]}]},
              {"Name": "hold", "Duration": 1, "Loops": true, "Tracks": [{"Parameter": "Raise", "Keys": [[0, 200]]}]}],
  "Expressions": [{"Name": "cry", "Offsets": [{"Parameter": "Cry", "Value": 1}]}],
  "Pendulums": [{"Parameter": "Sway", "Inputs": [{"Parameter": "Raise", "Value": 1}]}]
})";

ModelRig TestRig() { return JsonSerializer::Deserialize<ModelRig>(RigText); }

// The picture of 16 by 128 has room for the arm's 10 by 100.
std::vector<uint8_t> FileOf(const ModelRig& rig) { return ModelAsset::Write(rig, Bitmap(16, 128).EncodePng()); }

/// Returns how many motions ended.
int Play(ModelAnimator& animator, float seconds) {
  int ends = 0;
  // A step of 1/64 is exact in binary, so the steps add up without rounding and half a second is
  // exactly 32 frames.
  for (int frame = 0; frame < std::lround(seconds * 64); ++frame) ends += animator.Advance(1.f / 64) != nullptr;
  return ends;
}

TEST(ModelAnimator, MotionsPlayByPriorityAndEndOnce) {
  // The rig has a name of its own in each test and outlives the animator built on it.
  const ModelRig rig = TestRig();
  ModelAnimator animator(rig);
  ASSERT_TRUE(animator.PlayMotion("raise", MotionPriority::Normal));
  EXPECT_EQ(Play(animator, 0.5f), 0);
  // The track runs from 0 to 80 in one second, so half way it stands at 40.
  EXPECT_FLOAT_EQ(animator.Value("Raise"), 40);
  // "raise" is still playing, and an equal priority does not displace it.
  EXPECT_FALSE(animator.PlayMotion("hold", MotionPriority::Normal));
  EXPECT_FALSE(animator.PlayMotion("missing"));
  // The motion ends once within these two seconds, and its parameter then goes back to 0.
  EXPECT_EQ(Play(animator, 2), 1);
  EXPECT_EQ(animator.Value("Raise"), 0);

  ASSERT_TRUE(animator.PlayMotion("hold", MotionPriority::Idle));
  EXPECT_EQ(Play(animator, 3), 0);
  // The key asks for 200, but Raise has a maximum of 90. The motion loops, so no end is counted in
  // three seconds.
  EXPECT_EQ(animator.Value("Raise"), 90);
  // No priority is given here, and the default is enough to displace an idle motion.
  ASSERT_TRUE(animator.PlayMotion("raise"));
  Play(animator, 1.f / 64);
  EXPECT_EQ(animator.Value("Raise"), 90) << "a new motion starts from the present pose";
}

TEST(ModelAnimator, HairLagsThenSettlesEvenAfterAStall) {
  const ModelRig rig = TestRig();
  ModelAnimator animator(rig);
  animator.PlayMotion("hold");
  Play(animator, 0.25f);
  // Sway swings against the movement of Raise, so it is below zero while the arm is still new in
  // its pose.
  EXPECT_LT(animator.Value("Sway"), -10);
  // One step of 30 seconds stands for a stall. The pendulum must come through it and settle within
  // the next 8 seconds instead of swinging ever wider.
  animator.Advance(30);
  Play(animator, 8);
  EXPECT_NEAR(animator.Value("Sway"), 0, 0.01);
}

TEST(ModelAnimator, EyesAndMouthMoveByThemselvesOnlyWhenAsked) {
  const ModelRig rig = TestRig();
  ModelAnimator animator(rig);
  const auto peak = [&](const char* parameter) {
    float highest = 0;
    // Six seconds of frames, long enough for at least one blink to be seen. The value is read
    // every frame, as a blink could pass between wider samples.
    for (int frame = 0; frame < 6 * 64; ++frame) {
      animator.Advance(1.f / 64);
      highest = std::max(highest, animator.Value(parameter));
    }
    return highest;
  };
  EXPECT_GT(peak("Blink"), 0.95f);
  animator.SetBlinks(false);
  // A blink already begun may still finish, so a second passes before the peak has to be exactly
  // 0.
  Play(animator, 1);
  EXPECT_EQ(peak("Blink"), 0);

  animator.SetMouthOpening(0.25f);
  EXPECT_EQ(peak("Mouth"), 0.25f);
  // Chatter opens the mouth almost fully, although the opening set before was a quarter.
  animator.SetChatterSpeed(8);
  EXPECT_GT(peak("Mouth"), 0.95f);
}

TEST(ModelAsset, RejectsDamagedFiles) {
  const std::vector<uint8_t> file = FileOf(TestRig());
  // The size goes up in steps of 7 and stays below the whole, so each prefix lacks at least its
  // last byte.
  for (size_t size = 0; size < file.size(); size += 7)
    EXPECT_THROW(New<ModelAsset>(std::span(file).first(size)), FormatError);

  // The faults are a ring of parents (Body under Arm under Body), a grid far too large to build, a
  // track for a parameter the rig does not have, and a duration that is not a number.
  const std::function<void(ModelRig&)> faults[] = {[](ModelRig& rig) { rig.Deformers[0].Parent = "Arm"; },
                                                   [](ModelRig& rig) { rig.Layers[0].Rows = 1 << 30; },
                                                   [](ModelRig& rig) { rig.Motions[0].Tracks[0].Parameter = "Tail"; },
                                                   [](ModelRig& rig) { rig.Motions[0].Duration = std::nanf(""); }};
  for (const auto& spoil : faults) {
    // Each fault starts from a fresh rig, so that an earlier one cannot be what causes the
    // refusal.
    ModelRig rig = TestRig();
    spoil(rig);
    EXPECT_THROW(New<ModelAsset>(FileOf(rig)), FormatError);
  }
}

using CharacterModelTest = SceneTest;

TEST_F(CharacterModelTest, ComesOutOfABundleAndDeformsItsMesh) {
  AssetBundleWriter writer;
  writer.Add("a.xml", "<Template><Object component='CharacterModel' model='a_rig.model'/></Template>");
  writer.Add("a_rig.model", FileOf(TestRig()));
  const auto bundle = New<AssetBundle>(Bytes::From(writer.Finish()));
  const auto model = Instantiate(bundle->LoadAsset<GameObject>("a.xml"))->GetComponent<CharacterModel>();
  // The model must go on working after its bundle is gone.
  bundle->Unload();
  // Four vertices are the arm alone: the tear is hidden while Cry is 0 and adds no corners. The
  // arm hangs 100 units down, which is -1 in the mesh.
  ASSERT_EQ(model->CurrentMesh().Vertices.size(), 4u);
  EXPECT_FLOAT_EQ(model->CurrentMesh().Vertices[2].Position.y, -1);

  // Starting a motion from within the handler must work, and it is what keeps the arm up after
  // "raise" ends.
  const auto subscription =
      model->OnMotionEnded().Subscribe([&](const std::string& name) { model->Animator().PlayMotion("hold"); });
  model->Animator().PlayMotion("raise");
  model->Animator().SetExpression("cry");
  RunFrames(150);
  const Mesh& mesh = model->CurrentMesh();
  EXPECT_EQ(mesh.Vertices.size(), 8u);
  // Cry at 1 moves Body by 50 units, or 0.5. "hold" brings Raise to 90, which swings the arm's 100
  // units out sideways by another 1, so the corner that hung at (0, -1) is now at (1.5, 0).
  EXPECT_NEAR(mesh.Vertices[2].Position.x, 1.5f, 1e-3);
  EXPECT_NEAR(mesh.Vertices[2].Position.y, 0, 1e-3);
}

}  // namespace
}  // namespace Engine
