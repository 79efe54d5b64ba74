/*
 * Loads small figures from files held in memory and checks their animations, their packed textures
 * and how failed loads end. The fixture fills a fake loader with models, and each test puts a
 * controller into a scene built from a template, then starts one of its initialize calls against
 * that loader. Results are read back from the skeleton's slots, regions and pixels, and from the
 * paths the loader was asked for. Model data is cached beyond a single figure, so the fixture
 * clears that cache in its destructor.
 */
#include "engine/core/errors.h"
#include "engine/render/canvas.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "pumice/skeletal/spine_controller.h"
#include "tests/support/frames.h"

namespace Pumice::Spine {
namespace {

using namespace Engine;
using Pumice::IAssetLoader;

/// Serves texts and pictures from memory, and counts what was asked for.
class FakeLoader : public IAssetLoader {
 public:
  Map<std::string, std::string> Texts;
  Map<std::string, Ref<Texture>> Pictures;
  // Holds repeats and misses too, since a path is recorded before it is looked up.
  std::vector<std::string> Asked;

  // A request whose type matches a text asset is answered from the texts, and the rest from the
  // pictures. An unknown path yields null, which is how tests stage a missing file. A text comes
  // back as a new asset on each call, a picture as the same shared texture.
  Task<Ref<RefCounted>> LoadAssetAsync(std::string path, AssetType type) override {
    Asked.push_back(path);
    if (type.Matches(New<TextAsset>(""))) {
      const std::string* text = Texts.Find(path);
      co_return text ? Ref<RefCounted>(New<TextAsset>(*text)) : nullptr;
    }
    const Ref<Texture>* picture = Pictures.Find(path);
    co_return picture ? Ref<RefCounted>(*picture) : nullptr;
  }
  // Compares the end of the path, so ".motion.txt" counts all motion files and "wave.motion.txt"
  // just that one.
  int Count(std::string_view ending) const {
    return static_cast<int>(std::ranges::count_if(Asked, [&](const auto& path) { return path.ends_with(ending); }));
  }
};

Ref<Texture> Filled(int width, int height, Color32 color) {
  Bitmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.SetPixel(x, y, color);
  }
  return New<Texture>(std::move(pixels));
}

/// A page of `size` with one region per name, side by side, each `size.y` square.
std::string AtlasOf(const std::string& page, Vector2Int size, std::vector<std::string> regions) {
  std::string text = "\n" + page + ".png\nsize: " + std::to_string(size.x) + "," + std::to_string(size.y) + "\n";
  for (size_t index = 0; index < regions.size(); ++index) {
    // Region number i starts at x = i * size.y: a page of {40, 20} with two names gets squares of
    // 20 at x 0 and x 20.
    text += regions[index] + "\n  xy: " + std::to_string(static_cast<int>(index) * size.y) +
            ",0\n  size: " + std::to_string(size.y) + "," + std::to_string(size.y) + "\n";
  }
  return text;
}

/// A body with a head bone, and places for a face and a hat. Its skin "00" shows the face twice.
constexpr char BodyText[] = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 40}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "face", "bone": "head", "attachment": "face"},
            {"name": "mask", "bone": "head", "attachment": "face"}],
  "skins": [{"name": "00", "attachments": {"body": {"body": {"width": 20, "height": 20}},
                                          "face": {"face": {"path": "blank", "width": 20, "height": 20}},
                                          "mask": {"face": {"path": "blank", "width": 20, "height": 20}}}},
            {"name": "normal", "attachments": {}}],
  "animations": {"idle": {"bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}]}}}}
})";

// The region picks what is drawn from the atlas, the placeholder which place in the skin it fills.
// The two are chosen apart, so a part can bring a region without filling a place of the body.
std::string PartText(const std::string& region, const std::string& placeholder) {
  return R"({"bones": [{"name": "root"}], "slots": [{"name": "face", "bone": "root"}],
    "skins": [{"name": "00", "attachments": {"face": {")" +
         placeholder + R"(": {"path": ")" + region + R"(", "width": 20, "height": 20}}}}]})";
}

class Figures : public SceneTest {
 protected:
  Figures() {
    // Equals the canvas's reference resolution in Controller. The size outlives the test, so the
    // destructor sets another.
    Screen::SetNativeSize({200, 200});
    loader->Texts.Add("body.json", BodyText);
    loader->Texts.Add("body.atlas", AtlasOf("body", {40, 20}, {"body", "blank"}));
    // Each picture has its own colour, red here, green for the smile and blue for the paint, so a
    // pixel of a packed texture tells where it came from.
    loader->Pictures.Add("body.png", Filled(40, 20, {255, 0, 0, 255}));
    loader->Texts.Add("smile.json", PartText("smile", "face"));
    loader->Texts.Add("smile.atlas", AtlasOf("smile", {20, 20}, {"smile"}));
    loader->Pictures.Add("smile.png", Filled(20, 20, {0, 255, 0, 255}));
    // The body has no place called "nothing", so this part dresses no slot, but its region shares
    // the name "body" with one of the body's own.
    loader->Texts.Add("paint.json", PartText("body", "nothing"));
    loader->Texts.Add("paint.atlas", AtlasOf("paint", {20, 20}, {"body"}));
    loader->Pictures.Add("paint.png", Filled(20, 20, {0, 0, 255, 255}));
    loader->Texts.Add(
        "Animations/wave.motion.txt",
        R"("wave": {"bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 30}]}}})");
    loader->Texts.Add("greetings.motions.txt", "wave,bow\n");
  }
  ~Figures() override {
    Screen::SetNativeSize({1280, 720});
    SpineInitializer::ClearModelDataCache();
  }

  // Builds a new canvas with one figure on each call. The number in the name keeps Find from
  // returning an earlier figure of the same test.
  Ref<UISpineController> Controller() {
    const std::string name = "Figure" + std::to_string(++_figures);
    Instantiate(
        Resources::Build("<Template><Canvas referenceResolution='200 200'><Node name='" + name +
                         "' size='100 100' component='SkeletonGraphic UISpineController' _defaultSkinName='00'/>"
                         "</Canvas></Template>"));
    RunFrames();
    return GameObject::Find(name)->GetComponent<UISpineController>();
  }

  const Ref<FakeLoader> loader = New<FakeLoader>();

 private:
  int _figures = 0;
};

TEST_F(Figures, APlainModelLoadsItsAnimationsFromFilesOnce) {
  const auto figure = Controller();
  // The name "greetings" leads to greetings.motions.txt, and each name listed there to a motion
  // file.
  Await(figure->InitializeAsync(loader, "body", {"greetings"}, 1), 10);
  const auto& data = figure->Graphic()->GetSkeleton()->Data();
  ASSERT_TRUE(data->FindAnimation("wave"));
  EXPECT_FALSE(data->FindAnimation("bow\n")) << "a line break ends the last name, whose file does not exist";
  EXPECT_EQ(loader->Count(".skel.bytes"), 0) << "the .json hides the other";
  EXPECT_EQ(loader->Count(".motion.txt"), 2);

  // Forgets the first load's requests, so the counts below belong to the second figure alone.
  loader->Asked.clear();
  const auto again = Controller();
  Await(again->InitializeAsync(loader, "body", {"greetings"}, 1), 10);
  EXPECT_EQ(loader->Count("wave.motion.txt"), 0) << "cached";
  EXPECT_EQ(loader->Count("bow\n.motion.txt"), 1) << "a missing animation is tried again";
  EXPECT_EQ(again->Graphic()->GetSkeleton()->Data()->FindAnimation("wave"), data->FindAnimation("wave"));

  // A figure of another layout reads the animation for itself instead of sharing bone indices.
  loader->Texts.Add("other.json", R"({"bones": [{"name": "root"}, {"name": "tail", "parent": "root"},
    {"name": "head", "parent": "root"}], "slots": [], "skins": [{"name": "00"}]})");
  // The page is called "body", so this model uses the picture the fixture already holds.
  loader->Texts.Add("other.atlas", AtlasOf("body", {40, 20}, {"body"}));
  const auto other = Controller();
  Await(other->InitializeAsync(loader, "other", {"greetings"}, 1), 10);
  const auto wave = other->Graphic()->GetSkeleton()->Data()->FindAnimation("wave");
  ASSERT_TRUE(wave);
  // Bones count from 0: root 0, tail 1, head 2. In the body model the head is 1, so an animation
  // shared from there would turn the tail.
  EXPECT_EQ(wave->Timelines()[0].Target(), 2);
  SpineInitializer(loader, other->Graphic(), "00", 1).ClearAnimationCache();
}

TEST_F(Figures, MissingFilesFailTheLoad) {
  const auto figure = Controller();
  // The task is kept and given a few frames instead of being awaited, because its fault is the
  // result under test.
  const auto noAtlas = figure->InitializeAsync(loader, "hat", {}, 1);
  RunFrames(3);
  EXPECT_TRUE(noAtlas.IsFaulted());
  loader->Texts.Add("nobody.atlas", AtlasOf("body", {40, 20}, {"body"}));
  const auto noSkeleton = figure->InitializeAsync(loader, "nobody", {}, 1);
  RunFrames(3);
  EXPECT_TRUE(noSkeleton.IsFaulted());
  // One message in all: the missing atlas faults its task without reporting an error, while the
  // missing skeleton does both.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Spineの生成に失敗 nobody"});
  EXPECT_FALSE(figure->AnimationState());
  EXPECT_THROW(figure->SetAnimation("idle", 0, true), InvalidOperationError);
}

TEST_F(Figures, PartsDressOneFigureThatDrawsFromOnePackedTexture) {
  const auto figure = Controller();
  Await(figure->InitializeWithPartsAsync(loader, "body", "00", {}, 1, "smile", "paint"), 10);
  const auto skeleton = figure->Graphic()->GetSkeleton();
  EXPECT_EQ(skeleton->Skin()->Name, "CustomSkin");
  const auto& slots = skeleton->Slots();
  // Slots keep the order of BodyText: body 0, face 1, mask 2. Face and mask both call their
  // attachment "face", so the part's name alone fits either.
  EXPECT_EQ(slots[1].Attachment->Region->Name, "smile");
  EXPECT_EQ(slots[2].Attachment->Region->Name, "blank") << "only the first place of that name is dressed";
  // The part's region of the body's name now draws the part's pixels.
  const auto texture = slots[0].Attachment->Region->Page->Texture();
  EXPECT_EQ(slots[1].Attachment->Region->Page->Texture(), texture);
  EXPECT_LE(std::max(texture->Width(), texture->Height()), 2048);
  const Bitmap& pixels = texture->ReadPixels();
  const auto& body = *slots[0].Attachment->Region;
  // Blue is the colour of paint.png; the body's own page is red.
  EXPECT_EQ(pixels.Pixel(body.X + 1, body.Y + 1), (Color32{0, 0, 255, 255}));

  figure->SetAnimation("idle", 0, true);
  const auto cycle = figure->WaitUntilPlayAnimationAsync();
  // Two waits on one cycle must both complete, so the second may not displace the first.
  const auto sameCycle = figure->WaitUntilPlayAnimationAsync();
  RunFrames(2);
  EXPECT_FALSE(cycle.IsCompleted());
  // The last key of "idle" is at 0.5 seconds, which ends the cycle. Two frames fall short of it,
  // and half a second more passes it.
  RunSeconds(0.5f);
  EXPECT_TRUE(cycle.IsCompleted() && sameCycle.IsCompleted()) << "a loop completes at the end of its cycle";
  EXPECT_EQ(Rendering::Measure().DrawCalls, 1);

  // The body has no skin of this name, and the refused change must leave the worn skin in place.
  EXPECT_THROW(figure->SetSkin("reverse"), ArgumentError);
  EXPECT_EQ(skeleton->Skin()->Name, "CustomSkin");
}

TEST_F(Figures, ShrunkPagesKeepTheirRegionsInProportion) {
  // Two pages of 1500 a side cannot lie side by side or stacked in 2048, so both shrink.
  loader->Texts.Add("wide.json", BodyText);
  loader->Texts.Add("wide.atlas", AtlasOf("wide", {1500, 1500}, {"body", "blank"}));
  loader->Pictures.Add("wide.png", Filled(1500, 1500, {255, 0, 0, 255}));
  loader->Texts.Add("big.json", PartText("big", "face"));
  loader->Texts.Add("big.atlas", AtlasOf("big", {1500, 1500}, {"big"}));
  loader->Pictures.Add("big.png", Filled(1500, 1500, {0, 255, 0, 255}));
  const auto figure = Controller();
  Await(figure->InitializeWithPartsAsync(loader, "wide", "00", {}, 1, "big"), 10);
  const auto& region = *figure->Graphic()->GetSkeleton()->Slots()[1].Attachment->Region;
  const auto texture = region.Page->Texture();
  ASSERT_LE(std::max(texture->Width(), texture->Height()), 2048);
  EXPECT_LT(region.Width, 1500);
  EXPECT_LE(region.X + region.Width, texture->Width());
  EXPECT_LE(region.Y + region.Height, texture->Height());
  // Samples near the region's right edge. A page shrunk without its region would put this point
  // beyond the green picture.
  EXPECT_EQ(texture->ReadPixels().Pixel(region.X + region.Width - 2, region.Y + 2), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace Pumice::Spine
