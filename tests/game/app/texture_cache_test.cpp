#include "game/app/texture_cache.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

/// A loader whose loads the test ends by hand.
struct HeldLoads : IAssetLoader {
  Task<Ref<RefCounted>> LoadAssetAsync(std::string, AssetType) override { return Loads.Add({}).GetTask(); }
  Array<TaskCompletionSource<Ref<RefCounted>>> Loads;
};

TEST(TextureCache, ASixthLoadWaitsForASlotWhichAFailureFreesToo) {
  const auto loader = New<HeldLoads>();
  const auto cache = New<TextureCache>(loader);
  const auto requests = Range(0, 6).Select([&](int index) { return cache->GetOrLoadAsync(std::to_string(index)); });
  RunFrames(2);
  ASSERT_EQ(loader->Loads.Count(), 5);

  loader->Loads[0].TrySetFailure(std::make_exception_ptr(FormatError("not a picture")));
  EXPECT_TRUE(requests[0].IsFaulted());
  RunFrames(2);
  EXPECT_EQ(loader->Loads.Count(), 6);
  for (const auto& load : loader->Loads) load.TrySetResult(nullptr);
}

TEST(TextureCache, PassingThePixelLimitKeepsOnlyTheNewestPicture) {
  const auto loader = New<HeldLoads>();
  const auto cache = New<TextureCache>(loader);
  const auto load = [&](const char* path, int side) {
    const auto request = cache->GetOrLoadAsync(path);
    if (!request.IsCompleted()) loader->Loads.Last().TrySetResult(New<Texture>(side, side, PixelFormat::Alpha));
    return request.Result();
  };

  const auto full = load("full", 5000);
  EXPECT_EQ(load("full", 1), full);
  const auto newest = load("newest", 1);
  EXPECT_NE(load("full", 1), full);
  EXPECT_EQ(load("newest", 1), newest);
}

}  // namespace
}  // namespace Game
