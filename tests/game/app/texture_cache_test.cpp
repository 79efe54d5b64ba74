#include "game/app/texture_cache.h"

#include <cmath>

#include "tests/support/frames.h"

namespace Game {
namespace {

/// A loader whose loads the test ends by hand.
struct HeldLoads : IAssetLoader {
  Task<Ref<RefCounted>> LoadAssetAsync(std::string, AssetType) override { return Loads.Add({}).GetTask(); }
  Array<TaskCompletionSource<Ref<RefCounted>>> Loads;
};

TEST(TextureCache, ASixthLoadWaitsForASlotAndTakesItAsSoonAsALoadEndsEvenInFailure) {
  const auto loader = New<HeldLoads>();
  const auto cache = New<TextureCache>(loader);
  const auto requests = Range(0, 6).Select([&](int index) { return cache->GetOrLoadAsync(std::to_string(index)); });
  RunFrames(2);
  ASSERT_EQ(loader->Loads.Count(), 5);

  loader->Loads[0].TrySetFailure(std::make_exception_ptr(FormatError("not a picture")));
  EXPECT_TRUE(requests[0].IsFaulted());
  EXPECT_EQ(loader->Loads.Count(), 6);
  for (const auto& load : loader->Loads) load.TrySetResult(nullptr);
}

TEST(TextureCache, PastTheLimitLetsGoOfThePicturesNobodyHoldsLongestUnaskedFirst) {
  const auto loader = New<HeldLoads>();
  const auto cache = New<TextureCache>(loader);
  int loads = 0;
  const auto load = [&](const char* path, int side) {
    const auto request = cache->GetOrLoadAsync(path);
    // The loader keeps nothing of what it has handed over, as the game's does not.
    if (!request.IsCompleted()) {
      ++loads;
      loader->Loads.RemoveLast().TrySetResult(New<Texture>(side, side, PixelFormat::Alpha));
    }
    return request.Result();
  };
  const auto isLoadedAgain = [&](const char* path) {
    const int before = loads;
    load(path, 1);
    return loads > before;
  };
  // Each just over a third of the limit; the one on show is past it alone.
  const int third = 1 + static_cast<int>(std::sqrt(TextureCache::LimitPixels / 3.0));
  const auto shown = load("shown", 2 * third);
  for (const char* path : {"first", "second", "first", "third", "fourth"}) load(path, third);

  EXPECT_FALSE(isLoadedAgain("shown"));
  EXPECT_FALSE(isLoadedAgain("first"));
  EXPECT_FALSE(isLoadedAgain("third"));
  EXPECT_TRUE(isLoadedAgain("second"));
}

}  // namespace
}  // namespace Game
