/*
 * Checks the rules of the story comment boards: which board an episode belongs to, the saved sort
 * order, page counts, the place of the player's own comment, the summary and the text that is sent
 * or shared. The tests call static functions and models directly on comments made by CommentBy,
 * with no request to a server. Only the sort test reads its choice back from save data, which the
 * fixture sets up.
 */
#include "game/friends/comments/contents_review_helper.h"
#include "game/friends/comments/contents_review_main_presenter.h"
#include "game/friends/comments/review_cell_list.h"
#include "game/story/chapter_select/review_info_view.h"
#include "game/friends/comments/review_popups.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "engine/serialization/json.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

using Shared::EpisodeComment;
using Shared::EpisodeCommentCategory;
using Shared::EpisodeCommentSortType;

// Sets only the writer and the rating, so a test that needs other fields has to fill them itself.
Ref<ReviewCellModel> CommentBy(std::int64_t userId, int rating = 20) {
  const auto comment = New<EpisodeComment>();
  comment->Profile = New<Shared::UserProfile>();
  comment->Profile->Id = userId;
  comment->Rating = rating;
  return New<ReviewCellModel>(comment, nullptr);
}

// Reduces a list to its writers' ids, so one comparison covers order, duplicates and missing
// entries.
Array<std::int64_t> Writers(const Array<Ref<ReviewCellModel>>& models) {
  return models.Select([](const auto& model) { return model->Comment->Profile->Id; });
}

class Comments : public MasterTest {
 protected:
  void SetUp() override { SetUpSaveData(); }
  Engine::TestDevice _device;
};

TEST_F(Comments, EachKindOfStoryIsKeyedByItsLineAndAnyOtherAsACharacterStory) {
  FillCards();
  Fill<UnitEpisodeMaster>("Id Season Unit ChapterNumber", "[101, 2, 3, 1]");
  Fill<EventMaster>("Id EpisodeType", R"([7, "QuorFes2"])");
  Fill<EventEpisodeMaster>("Id Event ChapterNumber", "[701, 7, 1]");
  Fill<CharacterEpisodeMaster>("Id CharacterId ChapterNumber", "[601, 21, 0], [5, 12, 1]");
  Fill<EpisodeMaster>("Category Id", R"(["Unit", 101], ["Event", 701], ["Card", 2], ["Character", 601], ["Map", 5])");
  // A unit story is keyed by season and unit, an event story by the event's type and id, and a
  // character story by the character, not the episode: 601 gives 21. A map story has no board of
  // its own and is looked up among the character episodes, where row 5 belongs to character 12.
  const struct {
    EpisodeCategory Category;
    int Id;
    EpisodeCommentCategory Board;
    int SubCategory;
    int TargetId;
  } cases[] = {
      {EpisodeCategory::Unit, 101, EpisodeCommentCategory::UnitEpisode, 2, 3},
      {EpisodeCategory::Event, 701, EpisodeCommentCategory::EventEpisode, 2, 7},
      {EpisodeCategory::Card, 2, EpisodeCommentCategory::CardEpisode, 0, 2},
      {EpisodeCategory::Character, 601, EpisodeCommentCategory::CharacterEpisode, 0, 21},
      {EpisodeCategory::Map, 5, EpisodeCommentCategory::CharacterEpisode, 0, 12},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Id);
    const auto key =
        ContentsReviewHelper::GetEpisodeCommentCommonRequestData(*EpisodeMaster::Get({expected.Category, expected.Id}));
    EXPECT_EQ(key->Category, expected.Board);
    EXPECT_EQ(key->SubCategory, expected.SubCategory);
    EXPECT_EQ(key->TargetId, expected.TargetId);
  }
  // A row that the key is read from is missing: no call can be made for the board.
  Fill<EpisodeMaster>("Category Id", R"(["Unit", 999])");
  // The episode's own row exists here; the one missing is 999 in the unit episodes.
  EXPECT_ANY_THROW(ContentsReviewHelper::GetEpisodeCommentCommonRequestData(*EpisodeMaster::Get({EpisodeCategory::Unit, 999})));
}

TEST_F(Comments, ABoardAsksForTheOrderItMarksAndAResetChoosesTheMostLiked) {
  const auto saved = New<ContentsReviewSaveData>();
  const auto model = New<CommentSortModel>(Array<Ref<ReviewCellModel>>{CommentBy(1), CommentBy(2)}, saved);
  // Nothing chosen yet: the newest first, both asked for and marked.
  EXPECT_EQ(CommentSortModel::SettingInUse(*saved)->SortType(), 0);
  EXPECT_EQ(model->CurrentSetting()->SortType(), 0);
  EXPECT_EQ(model->CurrentSetting()->SortDirection(), SortDirection::Descending);
  model->ResetAll();
  // The reset is seen through the same record the model was given, so the model writes its choice
  // there and keeps no separate copy.
  EXPECT_EQ(CommentSortModel::SettingInUse(*saved)->SortType(), 1);
  EXPECT_EQ(CommentSortModel::SortTypeOf(saved->GetSortFilterSetting()->SortType()), EpisodeCommentSortType::LikeCount);
  model->UpdateSetting(New<SortFilterSetting>(2, SortDirection::Ascending, SortFilterSetting::Choices{}));
  // Reading through Load instead of saved shows that the choice reached the stored record.
  EXPECT_EQ(ContentsReviewSaveData::Load()->GetSortFilterSetting()->SortType(), 2);
  // The page is never sorted here: the server's order stands.
  EXPECT_EQ(Writers(model->AllData()), (Array<std::int64_t>{1, 2}));

  // The index is the position in the sort menu, and one past the known three, such as 5, falls
  // back to the rating.
  for (const auto [index, type] : {std::pair{0, EpisodeCommentSortType::DateTime}, {1, EpisodeCommentSortType::LikeCount},
                                   {2, EpisodeCommentSortType::Rating}, {5, EpisodeCommentSortType::Rating}}) {
    EXPECT_EQ(CommentSortModel::SortTypeOf(index), type) << index;
  }
}

TEST_F(Comments, PagesAreRoundedUpAndThereIsAlwaysOne) {
  // 41 comments at 20 need a third page for the last one. A size of 0 must not be divided by and
  // gives one page, as does a negative count. For the largest int, adding size - 1 before dividing
  // would overflow.
  for (const auto [comments, size, pages] :
       {std::tuple{0, 20, 1}, {1, 20, 1}, {20, 20, 1}, {40, 20, 2}, {41, 20, 3}, {1000, 20, 50}, {7, 0, 1},
        {-5, 20, 1}, {2147483647, 20, 107374183}}) {
    EXPECT_EQ(ContentsReviewMainPresenter::PageCount(comments, size), pages) << comments << " at " << size;
  }
}

TEST_F(Comments, ThePlayersOwnCommentIsListedOnceAndOnlyFirst) {
  const Array<Ref<ReviewCellModel>> page = {CommentBy(5), CommentBy(9), CommentBy(6)};
  // A separate object with the same writer as the page's second comment: the two are matched by
  // user id, not by identity.
  const auto own = CommentBy(9);
  EXPECT_EQ(Writers(ReviewCellListView::Listed(page, 9, own)), (Array<std::int64_t>{9, 5, 6}));
  // On a later page the board hands no own comment, and the server's listing of it is dropped.
  EXPECT_EQ(Writers(ReviewCellListView::Listed(page, 9, nullptr)), (Array<std::int64_t>{5, 6}));
}

TEST_F(Comments, TheSummaryAveragesTheNewestPageAndNamesTheKindOfStory) {
  Shared::EpisodeCommentResponse page;
  // A page without comments averages to 0 instead of dividing by zero.
  EXPECT_EQ(ReviewInfoView::AverageRating(page), 0);
  for (const int rating : {20, 20, 40}) page.Comments.Add(CommentBy(1, rating)->Comment);
  page.MyComment = CommentBy(2, 100)->Comment;
  // 80 over three comments is 26.67, cut to 26. The player's own 100 is left out; with it the
  // average would be 45.
  EXPECT_EQ(ReviewInfoView::AverageRating(page), 26);

  EpisodeMaster episode;
  // A map story counts as "other" here, although its comments are kept on a character board.
  for (const auto [category, kind] : {std::pair{EpisodeCategory::Unit, "ユニットストーリー"},
                                      {EpisodeCategory::Character, "キャラクターストーリー"},
                                      {EpisodeCategory::Map, "その他"}, {EpisodeCategory::Growth, "その他"}}) {
    episode.Category = category;
    EXPECT_EQ(ReviewInfoView::GetStoryType(episode), kind);
  }
}

TEST_F(Comments, AWrittenCommentNeedsAStarAndATextAndIsSharedCutAtACharacter) {
  // Only an empty text is refused. Spaces alone pass, as the text is not trimmed.
  for (const auto [text, stars, may] : {std::tuple{"", 3, false}, {"  ", 1, true}, {"よかった", 0, false},
                                        {"よかった", 5, true}}) {
    EXPECT_EQ(SendReviewPopup::MaySend(text, stars), may) << text << " " << stars;
  }
  // The last number is the longest text shown whole. At 5, a sixth character is dropped and "..."
  // added, which makes the eight of the number before it.
  EXPECT_EQ(ReviewCommentSharePopup::ShareText("あいうえおか", 6, 6), "あいうえおか");
  EXPECT_EQ(ReviewCommentSharePopup::ShareText("あいうえお", 8, 5), "あいうえお");
  EXPECT_EQ(ReviewCommentSharePopup::ShareText("あいうえおか", 8, 5), "あいうえお...");
  // "𝄞" takes two units: the cut falls before it rather than through it.
  EXPECT_EQ(ReviewCommentSharePopup::ShareText("あいうえ𝄞か", 8, 5), "あいうえ...");
  // Three characters and the two units of "𝄞" make exactly five, so it is kept and only the
  // character after it goes.
  EXPECT_EQ(ReviewCommentSharePopup::ShareText("あいう𝄞か", 8, 5), "あいう𝄞...");
}

}  // namespace
}  // namespace Game
