/*
 * Checks how the town is drawn: which scenes get a place, which areas are listed, which area opens
 * first and when a drawn town is out of date. Each test fills the spot, scene or object tables it
 * needs and then builds a model, which reads them together with the signed-in player. Tables must
 * therefore be filled before the model is made. One test goes through the shared instance, which
 * is kept between calls and has to be deleted afterwards.
 */
#include "game/app/player_updates.h"
#include "game/app/town/map_model.h"

#include "game/masters/map/map_object_master.h"
#include "game/masters/story/episode_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class TownMap : public MasterTest {
 protected:
  TownMap() {
    Player::SetData(New<UserResponse>());
    // Character 9 also carries history 1, which makes it the same person as character 1 when
    // scenes are compared.
    Fill<CharacterMaster>(
        "Id IdHistories",
        "[1, [1]], [2, [2]], [3, [3]], [4, [4]], [5, [5]], [6, [6]], [7, [7]], [8, [8]], [9, [1, 9]]");
    Fill<MapMaster>("Id HideMapId EndDate", R"([0, 0], [1, 0], [2, 0], [3, 2], [61, 0, "2029-01-01"])");
  }
  ~TownMap() override { Player::SetData(nullptr); }

  /// Scenes with ids from 1, each "map, type, characters".
  static void FillScenes(const Array<std::string>& scenes) {
    // Turns the scenes into rows, with {0} the id counted from 1 and {1} the scene's own text. The
    // episode and map event tables are built from the same list, so their ids match.
    const auto rows = [&](const char* format) {
      return Join(",", scenes.SelectIndexed(
                           [&](const std::string& scene, int index) { return Format(format, index + 1, scene); }));
    };
    Fill<EpisodeMaster>("Id Category", rows(R"([{0}, "Map"])"));
    Fill<MapEventMaster>("Id Map EventType Characters Motions Directions Skins",
                         rows("[{0}, {1}, [0,0,0], [0,0,0], [0,0,0]]"));
  }

  /// Each is "map, spot", with three positions around (200, 10).
  static void FillSpots(const Array<std::string>& spots) {
    // The Y values that are not named count as zero, so 0, 0 and 30 average to 10, and 100, 200
    // and 300 to 200.
    Fill<MapSpotMaster>(
        "Map SpotId Position1X Position2X Position3X Position3Y",
        Join(",", spots.Select([](const std::string& spot) { return "[" + spot + ", 100, 200, 300, 30]"; })));
  }
};

TEST_F(TownMap, ScenesShareNoCharacterAndAnAreaHoldsSix) {
  FillSpots({"1, 1", "1, 2", "1, 3", "1, 4", "2, 1"});
  FillScenes({R"(1, "Special", [1, 2, 3])", R"(1, "Special", [9])", R"(0, "Special", [4, 5])",
              R"(1, "Special", [6, 7])", R"(2, "Special", [7])", R"(1, "Normal", [8])"});
  MapModel model;

  const auto placed = model.GetNormalCharacterData();
  // Scene 1 takes characters 1 to 3, which shuts out scene 2, as 9 shares a history with 1. Scene
  // 3 brings the count to five, so scene 4 with two more would make seven and is passed over,
  // while scene 6 with one fits as the sixth.
  EXPECT_EQ(placed.Select([](const auto& who) { return who->Event->Id; }), (Array<int>{1, 1, 1, 3, 3, 6}));
  // Only one character of each scene carries the new mark, here the last: 3, 5 and 8. Reading
  // scene 1 below therefore lowers the count from three to two.
  EXPECT_EQ(placed.Select([](const auto& who) { return who->IsNew() ? who->Master->Id : 0; }),
            (Array<int>{0, 0, 3, 0, 5, 8}));
  // Area 3 names area 2 in HideMapId, so 2 is left off the list.
  EXPECT_EQ(model.GetSymbolData().Select([](const auto& area) { return area->MapId(); }), (Array<int>{1, 3}));
  EXPECT_EQ(model.StartAxis, Vector2(200, 290));
  model.SetReadInSpot(placed[0]->SpotId);
  EXPECT_EQ(model.NewCount(), 2);
}

TEST_F(TownMap, ATownDrawnDuringTheBeginnerTutorialIsDrawnAgainOnceItEnds) {
  FillSpots({"1, 1"});
  FillScenes({R"(1, "Special", [2])"});
  Player::SetTutorialPhase(TutorialPhase::FinishChangeDeck);
  const Ref<MapModel> during = MapModel::Instance();
  EXPECT_EQ(MapModel::Instance(), during);
  Player::SetTutorialPhase(TutorialPhase::FinishBeginning);
  const Ref<MapModel> after = MapModel::Instance();
  EXPECT_NE(after, during);
  Player::SetTutorialPhase(TutorialPhase::StartClub);
  EXPECT_EQ(MapModel::Instance(), after);
  // The instance is static and would otherwise carry this town into later tests.
  MapModel::DeleteInstance();
}

TEST_F(TownMap, ABirthdayOpensTheCafeAndForcesItUntilRead) {
  FillSpots({"1, 1", "61, 1"});
  FillScenes({R"(1, "Special", [2])", R"(61, "Birthday", [1])"});
  EXPECT_TRUE(MapModel().HasForceDisplayMap());
  EXPECT_EQ(MapModel().CurrentMapId, 61);

  // Id 2 is the birthday scene, the second one filled. Each expectation builds a new model, so the
  // change is seen without any refresh.
  Player::UpdateEpisodes({Episode::Create(EpisodeCategory::Map, 2, EpisodeStatus::ReadCompleted)});
  EXPECT_FALSE(MapModel().HasForceDisplayMap());
  EXPECT_EQ(MapModel().CurrentMapId, 1);
}

TEST_F(TownMap, CopesWithWeightlessSpotsAndNoAreaAndGoesStale) {
  Fill<MapObjectSpotMaster>("Id Map", "[1, 1], [2, 1]");
  // Object 1 has no weight and is alone on its spot, so that spot stays empty. Object 2 is drawn,
  // and its end at 12:01 is what makes the town stale at 12:02.
  Fill<MapObjectMaster>("Id Spot RandomWeight EndDate", R"([1, 1, 0], [2, 2, 5, "2030-01-10 12:01"])");
  const MapModel model;
  EXPECT_EQ(model.GetObjectData().Count(), 1);
  EXPECT_FALSE(model.NeedsUpdateMap());
  SetNow("2030-01-10 12:02");
  EXPECT_TRUE(model.NeedsUpdateMap());

  Fill<MapMaster>("Id", "[0]");
  // With only row 0 left there is no area to open, and the model must still be built, with a
  // current id that the table does not hold.
  EXPECT_FALSE(MapMaster::ContainsKey(MapModel().CurrentMapId));
}

}  // namespace
}  // namespace Game
