/*
 * Runs the SkeletalFigures maker once for the whole suite and reads its output back with the
 * runtime's own parsers. The finished catalog is shared through a static pointer; Text makes an
 * asset's bytes on request, and Read turns an atlas and its JSON into skeleton data. One test
 * poses the characters listed in CharacterMaster, the other compares the names in the passers-by's
 * faces and hair with those in their bodies.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/generator/catalog.h"
#include "content/generator/source_files.h"
#include "engine/skeletal/animation_state.h"
#include "engine/skeletal/skeleton_json.h"

namespace Content {
namespace {

using namespace Engine::Skeletal;

/// The town's figures as the generator writes them, read by the runtime.
class Figures : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    catalog = new Catalog(VELK_SOURCE_DIR "/content");
    AddRowFiles(*catalog);
    for (const Maker* maker : Maker::All()) {
      if (std::string_view(maker->Name) == "SkeletalFigures") maker->Run(*catalog);
    }
  }
  // The exchange leaves the pointer null, so nothing can reach the deleted catalog through it.
  static void TearDownTestSuite() { delete std::exchange(catalog, nullptr); }

  static std::string Text(const std::string& path) {
    const auto& assets = catalog->AssetsOf(Delivery::Download);
    const auto found = assets.find(path);
    if (found == assets.end()) throw std::runtime_error("no " + path);
    const Bytes bytes = found->second.Make();
    return {bytes.begin(), bytes.end()};
  }
  // The path has no extension: for ondemand/spine/spine_chara_0070001 the atlas page must be
  // called spine_chara_0070001.png. That check is an EXPECT because a fatal assertion cannot stand
  // in a function that returns a value.
  static Engine::Ref<SkeletonData> Read(const std::string& path) {
    const auto atlas = Atlas::Parse(Text(path + ".atlas"), nullptr);
    EXPECT_EQ(atlas->Pages()[0]->Name, path.substr(path.rfind('/') + 1) + ".png") << "named like the model";
    return SkeletonJson({atlas}, 1).ReadSkeletonData(Text(path + ".json"));
  }

  static inline Catalog* catalog = nullptr;
};

TEST_F(Figures, EveryCharacterWalksIdlesAndFacesEitherWay) {
  ASSERT_FALSE(catalog->Rows("CharacterMaster").empty());
  for (const Json& row : catalog->Rows("CharacterMaster")) {
    const std::string name = "ondemand/spine/spine_chara_" + fmt::format("{:03}0001", row["Id"].get<int>());
    const auto data = Read(name);
    for (const char* skin : {"normal", "reverse"}) EXPECT_TRUE(data->FindSkin(skin)) << name << " " << skin;
    for (const char* motion : {"walk", "idle"}) {
      ASSERT_TRUE(data->FindAnimation(motion)) << name << " " << motion;
      EXPECT_GT(data->FindAnimation(motion)->Duration(), 0);
    }
    // Every slot shows something in either skin, blinking included.
    Skeleton skeleton(data);
    // The skin is set first, so that the slots take their attachments from it when they are reset.
    skeleton.SetSkin("reverse");
    skeleton.SetSlotsToSetupPose();
    AnimationState state(data);
    state.SetAnimation(0, "idle", true);
    // Update only moves the clock, here to 1.95 seconds; the skeleton takes the pose of that
    // moment in Apply.
    state.Update(1.95f);
    state.Apply(skeleton);
    for (const auto& slot : skeleton.Slots()) EXPECT_TRUE(slot.Attachment) << name << " " << slot.Data->Name;
  }
}

TEST_F(Figures, EveryPartOfAPasserByFillsAPlaceOfEveryBody) {
  std::vector<std::string> places;
  for (int body = 1; body <= 4; ++body) {
    const auto data = Read(fmt::format("ondemand/spine_mob/spine_mob_body_{:02}", body));
    ASSERT_TRUE(data->FindSkin("00"));
    ASSERT_TRUE(data->FindAnimation("walk") && data->FindAnimation("idle"));
    places.clear();
    for (const auto& entry : data->FindSkin("00")->Entries()) places.push_back(entry.Attachment->Name);
  }
  // A fatal assertion in this lambda leaves only the lambda, so the remaining parts are still
  // tried. An empty skin has to fail by itself, since the loop over its entries would pass without
  // comparing anything.
  const auto fills = [&](const std::string& part) {
    const auto data = Read("ondemand/spine_mob/" + part);
    const auto skin = data->FindSkin("00");
    ASSERT_TRUE(skin) << part;
    ASSERT_FALSE(skin->Entries().empty()) << part;
    for (const auto& entry : skin->Entries()) EXPECT_THAT(places, testing::Contains(entry.Name)) << part;
  };
  for (int face = 1; face <= 3; ++face) fills(fmt::format("spine_mob_face_{:02}", face));
  for (int hair = 1; hair <= 20; ++hair) fills(fmt::format("spine_mob_hair_{:02}", hair));
}

}  // namespace
}  // namespace Content
