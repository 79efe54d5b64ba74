#include <gtest/gtest.h>

#include "game/app/links/route.h"
#include "game/app/modules/zvn_module_base.h"

namespace Game {
namespace {

// A standard scene plays the menus' music unless it names its own, or lets the music that plays play on.
TEST(SceneMusic, AStandardSceneInheritsTheMenusMusic) {
  const std::pair<const char*, const char*> cases[] = {
      {"scene:Honor", "bgm_0001"}, {"scene:LiveRating", "bgm_0001"}, {"scene:CardTop", "bgm_0001"},
      {"scene:Home", "bgm_0002"},  {"scene:SingleMusicSelect", ""},  {"scene:MedleyMusicSelect", ""},
      {"scene:LiveDeckSelect", ""}};
  for (const auto& [target, music] : cases) {
    const Type* scene = Route::SceneOf(target);
    ASSERT_NE(scene, nullptr) << target;
    const BGM* mark = scene->FindMark<BGM>();
    ASSERT_NE(mark, nullptr) << target;
    EXPECT_EQ(mark->FileName, music) << target;
  }
}

}  // namespace
}  // namespace Game
