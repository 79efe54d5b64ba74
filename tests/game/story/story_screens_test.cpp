/*
 * Tests the rules behind the story, comic and town map screens, mostly through static functions
 * that can be called without building a screen. Each test fills the master tables it needs, often
 * out of order, and compares ids or finished text with what the player should see. The player data
 * is static, so the fixture sets it before each test and clears it afterwards. Results that depend
 * on dates are measured against the test clock, which stands at noon on 10 January 2030.
 */
#include <gtest/gtest.h>

#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/story/comic_master.h"
#include "game/story/chapter_select/chapter_select_view.h"
#include "game/story/comic/comic_top_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/story/episode_character_popup.h"
#include "game/story/event_story/event_story_select_presenter.h"
#include "game/story/event_story/event_story_selector.h"
#include "game/story/unlock/episode_unlock_popups.h"
#include "game/masters/map/map_object_master.h"
#include "game/town_map/map_fixed_objects.h"
#include "game/town_map/map_object_behaviour.h"
#include "game/town_map/map_objects.h"
#include "game/masters/challenges/tower_master.h"
#include "game/town_map/map_views.h"
#include "shared/objects/episode.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

/// A player of rank 10 who has read the first chapter of unit 1.
class StoryScreens : public MasterTest {
 protected:
  StoryScreens() {
    FillCards();
    // Rank 10 lies between the conditions used below: it meets a required rank of 5 and falls
    // short of 20.
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        R"({"Profile": {"Level": {"Value": 10}}, "Episodes": [{"Category": "Unit", "Id": 1, "Status": 2}]})"));
  }
  ~StoryScreens() override { Player::SetData(nullptr); }

  // Joins the ids with spaces, so that order and content are compared in one string.
  static std::string EpisodeIds(const Array<Ref<Episode>>& episodes) {
    return Join(" ", episodes.Select([](const auto& episode) { return ToString(episode->Id); }));
  }
};

TEST_F(StoryScreens, ALockedChapterSaysWhenItOpensWhatComesBeforeAndWhatIsUnmet) {
  Fill<UnitEpisodeMaster>("Id ChapterNumber", "[1, 1], [2, 2], [3, 3], [4, 4], [5, 1]");
  Fill<ConditionMaster>("Id Category Value", R"([1, "UserLevel", [20]], [2, "UserLevel", [5]], [3, "Unreleased", []])");
  Fill<EpisodeMaster>("Category Id Conditions StartDate", R"(["Unit", 1, []], ["Unit", 2, [1, 2]],
      ["Unit", 3, [1], "2030-02-03 18:05"], ["Unit", 4, [3], "2030-02-03 18:05"], ["Unit", 5, [], "2030-02-03 08:00"])");
  const struct {
    int id;
    // The expected lines run from the opening date to the story before and then the unmet
    // conditions. Chapter 2 leaves out rank 5, which is met, but names the story before even
    // though chapter 1 is read. Chapter 4's unreleased condition replaces everything else, its
    // date included. Chapters 1 and 5 are both number 1 and have no story before them.
    const char* lines;
  } cases[] = {
      {1, ""},
      {2, "・前のストーリーを読む\n・プレイヤーランクが20以上"},
      {3, "・2月3日18:05解放\n・前のストーリーを読む\n・プレイヤーランクが20以上"},
      {4, "・近日公開予定"},
      {5, "・2月3日08:00解放"},
  };
  for (const auto& test : cases) {
    const auto chapter = UnitEpisodeMaster::Get(test.id);
    EXPECT_EQ(LockedEpisodeView::UnlockRequirements(*chapter, chapter->GetEpisode()->Conditions(), 0), test.lines)
        << test.id;
  }
}

TEST_F(StoryScreens, ATapReadsTheChapterAndEveryOpenOneAfterItEvenThoseNotShownYet) {
  // The rows are out of order, so the list has to be sorted by chapter number.
  Fill<UnitEpisodeMaster>("Id ChapterNumber", "[3, 3], [2, 2], [1, 1], [4, 4]");
  Fill<ConditionMaster>("Id Category Value", R"([1, "UserLevel", [20]])");
  Fill<EpisodeMaster>("Category Id Conditions", R"(["Unit", 1], ["Unit", 2], ["Unit", 3], ["Unit", 4, [1]])");
  const auto list = EpisodeMaster::GetEventEpisodes(UnitEpisodeMaster::GetList(), 0);
  ASSERT_EQ(list.Shown.Count(), 3);  // 1, 2, and 3 as the locked one to come
  // Chapter 3 is locked only because 2 is unread, so reading on from 2 takes it along. Chapter 4
  // stays out, since its rank condition is unmet.
  EXPECT_EQ(EpisodeIds(ChapterSelectView::EpisodesToOffer(list.Shown[1], list.All)), "2 3");
  // A chapter already read is still offered when it is the one tapped.
  EXPECT_EQ(EpisodeIds(ChapterSelectView::EpisodesToOffer(list.Shown[0], list.All)), "1 2 3");

  Fill<EpisodeMaster>("Category Id", R"(["Card", 1])");
  // A card's episode comes without a list of chapters, so nothing can follow it and it is offered
  // alone.
  const auto card = New<ChapterSelectableEpisode>(CardMaster::Get(1), EpisodeStatus::Unlocked);
  EXPECT_EQ(EpisodeIds(ChapterSelectView::EpisodesToOffer(card, std::nullopt)), "1");
}

TEST_F(StoryScreens, TheCastIsGroupedByUnitInTheOrderOfEachUnitsFirstMemberLeavingOutTheUnknown) {
  Fill<CharacterMaster>("Id FirstName Unit IdHistories", R"([11, "Aki", 1, [11]], [12, "Bel", 2, [12]],
      [13, "Cho", 1, [13]])");
  // Character 13 comes first and so puts unit 1 ahead of unit 2. Its repeat is dropped, 72 has no
  // row and is left out, and within a unit the members go by id, which puts 11 before 13.
  const auto rows = EpisodeCharacterListView::Rows({13, 72, 12, 11, 13});
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows[0].Unit->Id, 1);
  EXPECT_EQ(Ids(rows[0].Characters), (Array<int>{11, 13}));
  EXPECT_EQ(Ids(rows[1].Characters), (Array<int>{12}));
}

TEST_F(StoryScreens, NewChaptersOfOneStoryLeadToItAndOfSeveralToTheSeasonsUnits) {
  Fill<UnitEpisodeMaster>("Id Season Unit", "[1, 1, 1], [2, 1, 1], [3, 1, 2], [4, 2, 1]");
  Fill<EpisodeMaster>("Category Id", R"(["Unit", 1], ["Unit", 2], ["Unit", 3], ["Unit", 4])");
  // Gives the season and the unit to open for a set of new chapters; a unit of 0 means the season
  // as a whole.
  const auto destination = [](Array<int> ids) {
    return EpisodeUnlockListPopup::Destination(ids.Select([](int id) { return EpisodeMaster::Get({EpisodeCategory::Unit, id}); }));
  };
  EXPECT_EQ(destination({1, 2}), std::make_pair(1, 1));
  EXPECT_EQ(destination({1, 3}), std::make_pair(1, 0));
  // Sharing a unit is not enough: 4 and 1 are both of unit 1 but of seasons 2 and 1, so they are
  // different stories and the unit is 0.
  EXPECT_EQ(destination({4, 1}), std::make_pair(2, 0));
}

TEST_F(StoryScreens, AnEventsStoryIsListedOnceTheEventEndsOrItsStoryOpensAndFilteredByItsCast) {
  // Event 1 is over while its story date is still to come, and event 2 still runs with its story
  // already open, so either condition is enough. Event 4 meets both but is of another type.
  Fill<EventMaster>("Id EpisodeType StartDate EndDate StoryUnlockDate EpisodeCharacters", R"(
      [1, "Normal", "2029-12-01", "2029-12-20", "2030-02-01", [11]],
      [2, "Normal", "2030-01-01", "2030-01-20", "2030-01-05", [12]],
      [3, "Normal", "2030-01-05", "2030-01-20", "2030-02-01", [11]],
      [4, "QuorFes1", "2029-12-01", "2029-12-20", "2029-12-25", [11]],
      [5, "Normal", "2029-12-01", "2029-12-20", "2029-12-25", [11]])");
  Fill<EventEpisodeMaster>("Id Event ChapterNumber", "[1, 1, 1], [2, 2, 1], [3, 3, 1], [4, 4, 1]");
  const auto listed = EventStorySelectPresenter::ListedEvents(EventEpisodeType::Normal);
  EXPECT_EQ(Ids(listed), (Array<int>{1, 2}));  // 3 still runs with its story closed; 5 has no chapters

  const auto models = listed.Select([](const auto& event) { return EventStorySelectModel{event}; });
  const auto ids = [](const Array<EventStorySelectModel>& kept) {
    return kept.Select([](const auto& model) { return model.Event->Id; });
  };
  EXPECT_EQ(ids(EventStorySelectPresenter::Filter(models, {11, 12}, true)), (Array<int>{1, 2}));
  // The flag turns the order round and does not affect which events are kept.
  EXPECT_EQ(ids(EventStorySelectPresenter::Filter(models, {11, 12}, false)), (Array<int>{2, 1}));
  EXPECT_EQ(ids(EventStorySelectPresenter::Filter(models, {12}, true)), (Array<int>{2}));
}

TEST_F(StoryScreens, ARunningEventsWidgetNamesTheFirstChapterItsPointsStillLeaveClosed) {
  Fill<EventMaster>("Id EpisodeType", R"([1, "Normal"])");
  // An EventPoint condition holds the event's id and then the points needed, here 500 for chapter
  // 2 and 2000 for chapter 3.
  Fill<ConditionMaster>("Id Category Value", R"([1, "EventPoint", [1, 500]], [2, "EventPoint", [1, 2000]])");
  // Listed out of order: the widget goes by chapter number.
  Fill<EventEpisodeMaster>("Id Event ChapterNumber", "[13, 1, 3], [11, 1, 1], [12, 1, 2]");
  Fill<EpisodeMaster>("Category Id Conditions", R"(["Event", 11], ["Event", 12, [1]], ["Event", 13, [2]])");
  const auto event = EventMaster::Get(1);
  // A threshold is met when it is reached: 499 points still name chapter 2, while 500 open it and
  // move the text on to chapter 3.
  for (const auto& [points, text] : {std::pair(0, "第2話開放まで"), std::pair(499, "第2話開放まで"),
                                     std::pair(500, "第3話開放まで"), std::pair(2000, "全話開放済み")}) {
    EXPECT_EQ(EventStorySelector::NextEpisodeText(*event, points), text) << points;
  }
}

TEST(TownMapViews, APasserByFadesNearTheEndsOfAnOpenPathAndABalloonHoldsForWholeSeconds) {
  const Vector3 first(0, 0, 0), last(1000, 0, 0);
  // With a fade distance of 100, the alpha is the distance to the nearer end divided by 100 and
  // held at 1: 50 / 100 = 0.5 at x = 50, and the same at 950, which is 50 from the far end.
  const struct {
    float x, alpha;
  } cases[] = {{0, 0}, {50, 0.5f}, {100, 1}, {500, 1}, {950, 0.5f}, {1000, 0}};
  for (const auto& test : cases) {
    EXPECT_FLOAT_EQ(MapCharacterObject::PathEndAlpha({test.x, 0, 0}, first, last, 100), test.alpha) << test.x;
  }
  // The second time comes off at both ends and the rest is cut to whole seconds: 6 - 2 * 0.5 = 5,
  // and 6.5 - 1 = 5.5 becomes 5.
  EXPECT_EQ(BaloonPanel::HoldSeconds(6, 0.5f), 5);
  EXPECT_EQ(BaloonPanel::HoldSeconds(6.5f, 0.5f), 5);
  EXPECT_EQ(AreaMapSymbolSpot::IconPath(7), "ondemand/map_area/icon_007.jpg");
}

TEST_F(StoryScreens, ATowerChoiceWithoutItsRowShowsAnEmptyBanner) {
  Fill<TowerMaster>("Id", "[1]");
  using Choice = MapObjectBehaviour::LoadSceneData;
  using Type = MapObjectBehaviour::LoadSceneType;
  EXPECT_EQ(MapLoadSceneSelectCellView::BannerPath(Choice{Type::Tower, 1}), "ondemand/Tower/Tower_banner_1.png");
  EXPECT_EQ(MapLoadSceneSelectCellView::BannerPath(Choice{Type::Tower, 9}), "");
  // The type is checked as well as the id: tower 1 exists, but a choice of type None still has no
  // banner.
  EXPECT_EQ(MapLoadSceneSelectCellView::BannerPath(Choice{Type::None, 1}), "");
}

TEST_F(StoryScreens, AScreensMoviesPlayLighterWeightsFirstAndOnlyInTerm) {
  Fill<MapObjectSpotMaster>("Id Map ObjectType", R"([1, 1, "Movie"], [2, 1, "Movie"])");
  // Movie 14 has the lowest weight of its spot and would lead the list if its term did not begin
  // in 2031.
  Fill<MapObjectMaster>("Id Spot RandomWeight StartDate EndDate", R"([11, 1, 3], [12, 1, 1], [13, 1, 2],
      [14, 1, 0, "2031-01-01", "2031-02-01"], [21, 2, 0])");
  // Any movie of a spot yields the playlist of the whole spot, so asking with 11 gives 12, 13 and
  // 11 by weights 1, 2 and 3. Movie 21 belongs to another spot and plays alone.
  EXPECT_EQ(Ids(MapMovieObject::Playlist(*MapObjectMaster::Get(11))), (Array<int>{12, 13, 11}));
  EXPECT_EQ(Ids(MapMovieObject::Playlist(*MapObjectMaster::Get(21))), (Array<int>{21}));
}

TEST_F(StoryScreens, ComicsInTermAreListedNewestFirst) {
  Fill<ComicMaster>("Id Title EpisodeNumber StartDate EndDate", R"([1, "A", "1"], [2, "", "2"],
      [3, "C", "3", "2030-01-01", "2030-01-10 12:00"], [4, "D", "4", "2030-02-01"])");
  EXPECT_EQ(ComicTopPresenter::ListedComics().Select([](const auto& model) { return model.comicMaster->Id; }),
            (Array<int>{3, 2, 1}));  // 3 ends at this very moment; 4 is still to come
  // The title is the episode number, a space and the name; the space stays when the name is empty.
  EXPECT_EQ(ComicViewPopup::TitleOf(*ComicMaster::Get(2)), "2 ");
  // The id is padded with zeros to seven digits, so 42 becomes 0000042.
  EXPECT_EQ(ComicViewPopup::ComicPath(42), "ondemand/Comic/Content/comic_0000042.jpg");
  EXPECT_EQ(ComicThumbnailCell::ThumbnailPath(123456789), "ondemand/Comic/Thumbnail/thumbnail_123456789.jpg");
}

}  // namespace
}  // namespace Game
