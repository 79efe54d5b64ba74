/*
 * Checks skeletal animation from its text formats to the finished mesh, and the packing of
 * textures. Figure parses the small atlas and skeleton below into the shared data from which the
 * tests build a Skeleton, an AnimationState or a Mesh. World positions and mesh corners are valid
 * only after UpdateWorldTransform, and an animation moves the bones only when Apply follows
 * Update. The expected numbers are worked out from the two texts, so editing either one shifts
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/render/texture.h"
#include "engine/render/texture_packing.h"
#include "engine/skeletal/animation_state.h"
#include "engine/skeletal/skeleton_json.h"
#include "engine/skeletal/skeleton_renderer.h"

namespace Engine::Skeletal {
namespace {

constexpr char AtlasText[] = R"(
figure.png
size: 64,32
filter: Linear,Linear
arm
  xy: 0,0
  size: 8,16
head
  xy: 16,8
  size: 16,8
  rotate: 90
)";

/// An arm of two bones that hangs from the root, and a head that nods.
constexpr char FigureText[] = R"({
  "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "x": 10, "rotation": 90},
            {"name": "lower", "parent": "upper", "x": 20},],
  "slots": [{"name": "arm", "bone": "lower", "attachment": "arm"}, {"name": "head", "bone": "root"},],
  "skins": [{"name": "default", "attachments": {"arm": {"arm": {"width": 8, "height": 16}}}},
            {"name": "left", "attachments": {"arm": {"arm": {"path": "head", "width": 8, "height": 16}}}}],
  "animations": {
    "swing": {"bones": {"upper": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "blink": {"slots": {"head": {"attachment": [{"time": 0, "name": "arm"}, {"time": 0.5, "name": ""}]}}},
  },
})";

// Parses without a texture, so region coordinates come from the page size in the atlas text. The
// stray commas in the figure also need the lenient JSON reader.
Ref<SkeletonData> Figure() { return SkeletonJson({Atlas::Parse(AtlasText, nullptr)}, 1).ReadSkeletonData(FigureText); }

TEST(LenientJson, SkipsCommasThatSeparateNothing) {
  const JsonValue value = JsonValue::Parse(R"({,"a": [1,,2,], "b": {"c": "\u00e9\n",},,})");
  EXPECT_EQ(value.Members().size(), 2);
  EXPECT_EQ(value.Find("a")->Items().size(), 2);
  EXPECT_EQ(value.Find("b")->Text("c"), "é\n");
  // Leniency ends at surplus commas: a missing colon, comma, value or closing bracket, or text
  // after the value, is still an error.
  for (const char* broken : {"{\"a\" 1}", "[1 2]", "{\"a\": }", "[1] 2", "\"open", "{\"a\": 1"}) {
    EXPECT_THROW(JsonValue::Parse(broken), FormatError) << broken;
  }
}

TEST(Atlas, ReadsRegionsWithTheirTextureCoordinates) {
  const auto atlas = Atlas::Parse(AtlasText, nullptr);
  ASSERT_EQ(atlas->Pages().size(), 1);
  EXPECT_EQ(atlas->Pages()[0]->Name, "figure.png");
  const auto head = atlas->FindRegion("head");
  ASSERT_TRUE(head);
  EXPECT_TRUE(head->Rotate);
  // Turned, it spans its height across and its width down.
  EXPECT_FLOAT_EQ(head->U2, 24.f / 64);
  EXPECT_FLOAT_EQ(head->V2, 24.f / 32);
  atlas->FlipV();
  // Flipping replaces V by 1 - V, so the region's 8 / 32 = 0.25 becomes 0.75.
  EXPECT_FLOAT_EQ(head->V, 1 - 8.f / 32);
  EXPECT_THROW(Atlas::Parse("\np.png\nsize: 4\nr\n  xy: 0,0\n", nullptr), FormatError);
  EXPECT_THROW(Atlas::Parse("\np.png\nr\n  xy: 0,0\n", nullptr), FormatError) << "a page without a size";
}

TEST(Skeleton, BonesChainAndSkinsChangeAttachments) {
  const auto data = Figure();
  Skeleton skeleton(data);
  skeleton.UpdateWorldTransform();
  const auto& lower = skeleton.Bones()[2];
  // The upper bone starts at (10, 0) and is turned by 90 degrees, so the lower bone's offset of 20
  // along x points up and ends at (10, 20).
  EXPECT_NEAR(lower.WorldX, 10, 1e-4);
  EXPECT_NEAR(lower.WorldY, 20, 1e-4);
  EXPECT_EQ(skeleton.Slots()[0].Attachment->Region->Name, "arm");

  skeleton.SetSkin("left");
  // The left skin keeps the attachment name arm but points its path at the head region.
  EXPECT_EQ(skeleton.Slots()[0].Attachment->Region->Name, "head");
  EXPECT_THROW(skeleton.SetSkin("right"), ArgumentError);
  EXPECT_EQ(skeleton.Skin()->Name, "left") << "a missing skin changes nothing";
}

TEST(AnimationState, TracksCompleteEveryCycleAndQueueAfterADelay) {
  const auto data = Figure();
  Skeleton skeleton(data);
  AnimationState state(data);
  std::vector<std::string> completed;
  const auto listener = state.OnComplete().Subscribe([&](const auto& done) { completed.push_back(done.Animation); });

  state.SetAnimation(0, "swing", true);
  state.Update(0.5f);
  state.Apply(skeleton);
  // Halfway through the one-second swing the key frames give 45 degrees, added to the bone's own
  // 90.
  EXPECT_FLOAT_EQ(skeleton.Bones()[1].Rotation, 135);
  state.Update(2.0f);
  // The track goes from 0.5 to 2.5 in a single update and passes the ends at 1 and 2, so both
  // completions must be reported.
  EXPECT_EQ(completed.size(), 2) << "a loop completes at the end of every cycle";

  state.SetAnimation(1, "blink", false);
  // The delay counts from the end of the blink, 0.5 + 0.25 = 0.75, so the track still blinks at
  // 0.6 and swings at 0.8.
  state.AddAnimation(1, "swing", false, 0.25f);
  state.Update(0.6f);
  EXPECT_EQ(state.Current(1)->Name, "blink");
  state.Update(0.2f);
  EXPECT_EQ(state.Current(1)->Name, "swing") << "a quarter second after the blink completed";
  EXPECT_THROW(state.SetAnimation(0, "dance", true), ArgumentError);
  EXPECT_EQ(state.Current(0)->Name, "swing");
}

TEST(SkeletonMesh, OnePageIsOneSection) {
  const auto data = Figure();
  Skeleton skeleton(data);
  skeleton.UpdateWorldTransform();
  Mesh mesh;
  AddSkeletonMesh(mesh, skeleton, Color::White);
  // Only the arm makes a quad, because the head slot has no attachment in the setup pose.
  EXPECT_EQ(mesh.Vertices.size(), 4);
  EXPECT_EQ(mesh.Sections().size(), 1);
  // The arm hangs from the lower bone, which is turned a quarter, so its height lies across.
  EXPECT_NEAR(mesh.Bounds().width, 16, 1e-3);
  EXPECT_NEAR(mesh.Bounds().height, 8, 1e-3);
  // The quad is centered on the bone at x = 10 and reaches 8 to either side, so it starts at 2.
  EXPECT_NEAR(mesh.Bounds().x, 2, 1e-3);
}

TEST(TexturePacking, PacksWithoutGapsAndShrinksWhatDoesNotFit) {
  const std::vector<Ref<Texture>> small{New<Texture>(Bitmap(30, 20)), New<Texture>(Bitmap(10, 20))};
  const PackedTextures packed = PackTextures(small, 2048, PixelFormat::Rgba);
  EXPECT_EQ(packed.Texture->Width() * packed.Texture->Height(), 40 * 20);
  EXPECT_EQ(packed.Shrink, 1);
  // Rects are fractions of the packed texture; multiplying by its width gives back the 30 pixels.
  EXPECT_FLOAT_EQ(packed.Rects[0].width * static_cast<float>(packed.Texture->Width()), 30);

  const std::vector<Ref<Texture>> large{New<Texture>(Bitmap(300, 200)), New<Texture>(Bitmap(300, 200))};
  const PackedTextures shrunk = PackTextures(large, 256, PixelFormat::Rgba);
  EXPECT_LE(shrunk.Texture->Width(), 256);
  EXPECT_LE(shrunk.Texture->Height(), 256);
  // Two images of 300 by 200 cannot fit within 256 by 256 at full size, so the factor must drop
  // below 1.
  EXPECT_LT(shrunk.Shrink, 1);
}

}  // namespace
}  // namespace Engine::Skeletal
