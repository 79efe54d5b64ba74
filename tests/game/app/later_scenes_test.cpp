#include "game/app/later_scenes.h"

#include <gtest/gtest.h>

#include "game/home/home_presenter.h"
#include "game/screen.h"

namespace Game {
namespace {

// Once a feature registers one of these scenes, its uses are to name it by type.
TEST(LaterScenes, NoneIsThereYet) {
  for (const LaterScene& scene : LaterScenes::All) {
    EXPECT_EQ(scene.Find(), nullptr) << scene.Name << " exists now: name it by type and take it off the list";
  }
}

TEST(LaterScenes, MatchTheSceneAndWhatDerivesFromIt) {
  const struct {
    std::string_view name;
    const Type& type;
    bool matches;
  } cases[] = {
      {"HomePresenter", TypeOf<HomePresenter>(), true},
      {"ModuleBase", TypeOf<HomePresenter>(), true},
      {"HomePresenter", TypeOf<ModuleBase>(), false},
      {"Presenter", TypeOf<HomePresenter>(), false},
  };
  for (const auto& [name, type, matches] : cases) {
    EXPECT_EQ(LaterScene(name, Upcoming::Club).IsOf(type), matches) << name << " / " << type.Name();
  }
}

}  // namespace
}  // namespace Game
