/*
 * Plays a player's requests about episodes, birthday flowers and comment boards against the server
 * and checks both the answers and what is left behind. Services are opened on a Phone; ResultOf
 * takes the answer of a request that should succeed, and StatusOf the code of one that may be
 * refused. SendControlCommand changes what a player could not, such as the clock or an episode's
 * status. Each test is one running story in which later expectations rest on earlier steps, so the
 * order of its lines matters. The ids and amounts match the rows in small_content.cpp.
 */
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, AnEpisodePaysOnceAndOnlyWhereItMayBeRead) {
  auto episodes = _phone->Open<IEpisodeService>();
  // Balances are compared with this starting value, so the test does not depend on what a new
  // account is given.
  const int coins = _phone->User()->Stocks()[1];
  const auto first = ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, false, 4));
  EXPECT_EQ(first->Episode->Status, EpisodeStatus::ReadCompleted);
  EXPECT_EQ(first->ShowRewards.Count(), 1);
  // Episode 10101 names reward 2, which is 100 of stock 1.
  EXPECT_EQ(first->Inventory->Stocks[1], coins + 100);
  const auto again = ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, true, 0));
  EXPECT_TRUE(again->ShowRewards.IsEmpty());
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 100);

  // Nobody's episode, a card that is not the player's, an ended term, a page count below zero, a locked episode.
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 99999, false, 0)), int(ApiStatusCode::DataError));
  // The row for Card 114 has an open term and no conditions of its own, so the refusal comes from
  // the card and not from the table.
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Card, 114, false, 0)),
            int(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Event, 1, false, 0)),
            int(ApiStatusCode::TermsNotValid));
  // The episode was read above, so its status is set back first. Otherwise the check after the
  // refused request could not tell whether that request had marked it as read.
  SendControlCommand(Config::SourcePath(), "episode Unit 10101 Unlocked");
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, false, -1)),
            int(ApiStatusCode::BadRequest));
  // Without a status at the end the command only reports the present one. "Unlocked" shows that
  // the page count of -1 was refused before anything was recorded.
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "episode Unit 10101"), "Unlocked");
  SendControlCommand(Config::SourcePath(), "episode Unit 10101 Locked");
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, false, 0)),
            int(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 100);

  // A card's own episode opens to its owner once the card is dear enough to her.
  CardAffectionRewardMaster::Table().LoadJson(
      R"([{"Id": 1, "Affection": 1000, "Category": "Episode", "RewardId": 114, "Amount": 1}])");
  // Owning the card is not enough: the next read is still refused, because the row loaded above
  // asks for an affection of 1000.
  ResultOf(Buy(RewardCategory::Card, 114, 1));
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Card, 114, false, 0)),
            int(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 100);
  // Exactly the 1000 that the row names, so reaching the threshold is sufficient.
  SendControlCommand(Config::SourcePath(), "affection 114 1000");
  EXPECT_EQ(ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Card, 114, false, 0))->ShowRewards.Count(), 1);
}

TEST_F(HandlerTest, AChapterOpensByItsConditionsAndTermAndPaysOnce) {
  auto episodes = _phone->Open<IEpisodeService>();
  // The flag stays false even for the repeated read further down, so the missing second reward
  // cannot be put down to the caller's announcing a repeat.
  const auto read = [&](int id) { return episodes.ReadEpisodeAsync(EpisodeCategory::Unit, id, false, 3); };
  const int refused = int(ApiStatusCode::ConditionNotSatisfied);
  EXPECT_EQ(StatusOf(read(2)), refused);  // it waits for the first chapter
  EXPECT_EQ(StatusOf(read(3)), refused);  // for a unit rank the player does not have
  // Chapter 4 has no conditions, but its term starts in 2998.
  EXPECT_EQ(StatusOf(read(4)), int(ApiStatusCode::TermsNotValid));
  const int coins = _phone->User()->Stocks()[1];

  // Reading chapter 1 is what meets condition 1, so chapter 2, refused above, opens on the next
  // line.
  EXPECT_EQ(ResultOf(read(1))->ShowRewards.Count(), 1);
  const auto second = ResultOf(read(2));
  EXPECT_EQ(second->Episode->Status, EpisodeStatus::ReadCompleted);
  EXPECT_TRUE(ResultOf(read(2))->ShowRewards.IsEmpty());
  // Chapters 1 and 2 each name reward 1, 10 of stock 1, so 10 + 10 = 20; the repeated read adds
  // nothing.
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 20);
  // A refused read leaves no record of the episode with the player.
  EXPECT_EQ(_phone->User()->FindEpisode(EpisodeCategory::Unit, 3), nullptr);
}

TEST_F(HandlerTest, ATownScenesFirstReadRaisesItsCastsUnitOnce) {
  auto episodes = _phone->Open<IEpisodeService>();
  const auto first = ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Map, 501, false, 2));
  // Scene 501 has characters 11 and 12, both of unit 1. The result is keyed by unit id, hence
  // Units[1] with a count of one.
  ASSERT_EQ(first->Units.Count(), 1);  // two of one unit raise it once
  // UnitExpMaster starts level 2 at 200 and level 3 at 500, so 250 gives level 2.
  EXPECT_EQ(first->Units[1]->Value, 2);
  EXPECT_EQ(first->Units[1]->Exp, 250);
  EXPECT_TRUE(ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Map, 501, true, 0))->Units.IsEmpty());
  EXPECT_EQ(_phone->User()->UnitLevels[1]->Exp, 250);
}

TEST_F(HandlerTest, AHallShowsEachPlayersFlowersAndOnlyTheOwnerChangesAComment) {
  // Flowers 1 and 2 are sold by exchange items 4 and 5 for one of stock 4 each, so the stock must
  // be there before the purchases.
  SendControlCommand(Config::SourcePath(), "stock 4 10");
  const auto birthday = _phone->Open<IBirthdayService>();
  ResultOf(birthday.PurchaseBirthdayFlowerAsync(1, "おめでとう"));
  EXPECT_TRUE(ResultOf(birthday.GetBirthdayHallInfoAsync(11))->OwnedPrivateFlowers.IsEmpty());  // the shared one
  ResultOf(birthday.PurchaseBirthdayFlowerAsync(2, "だいすき"));
  const auto hall = ResultOf(birthday.GetBirthdayHallInfoAsync(11))->OwnedPrivateFlowers;
  ASSERT_EQ(hall.Count(), 1);
  EXPECT_EQ(hall[0]->Id, 2);
  EXPECT_EQ(std::string(hall[0]->Comment), "だいすき");
  // Character 12 has no row in MapBirthdayHallMaster.
  EXPECT_EQ(StatusOf(birthday.GetBirthdayHallInfoAsync(12)), ToInt(ApiStatusCode::TermsNotValid));

  // Judged as at purchase; only an owner may write, and only on a flower that exists.
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(2, "ずっとずっと応援してる")), 202);
  // An empty comment gets the same code as the one above, which has 11 characters where
  // BirthdayFlowerCommentMaxLength allows 8.
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(2, "")), 202);
  // Four characters fit, so 203 is about the wording and not the length.
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(2, "運営より")), 203);
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(9, "おめでとう")), ToInt(ApiStatusCode::DataError));
  // A second account that has bought nothing. Flower 1 exists, so the answer differs from the one
  // for the unknown flower 9.
  const auto stranger = New<Phone>();
  stranger->SignUp();
  EXPECT_EQ(StatusOf(stranger->Open<IBirthdayService>().EditBirthdayFlowerCommentAsync(1, "のっとり")),
            ToInt(ApiStatusCode::ConditionNotSatisfied));
  ResultOf(birthday.EditBirthdayFlowerCommentAsync(1, "また来年も"));
  ResultOf(birthday.EditBirthdayFlowerCommentAsync(2, "ありがとう"));
  EXPECT_EQ(std::string(ResultOf(birthday.GetBirthdayHallInfoAsync(11))->OwnedPrivateFlowers[0]->Comment),
            "ありがとう");

  // The shared flower: every holder with their comment, the computer players among them, friends marked.
  const auto holders = ResultOf(birthday.GetPublicBirthdayFlowerInfoAsync(11));
  const std::int64_t me = _phone->User()->Profile->Id;
  const auto mine = holders.FirstOrDefault([&](const auto& entry) { return entry->Profile->Id == me; });
  ASSERT_TRUE(mine);
  EXPECT_EQ(std::string(mine->Comment), "また来年も");
  EXPECT_FALSE(mine->IsFriend);
  // The player, three friends and one holder who is neither. The stranger holds no such flower and
  // still sees the same five.
  EXPECT_EQ(holders.Count(), 5);
  EXPECT_EQ(holders.Count([](const auto& entry) { return entry->IsFriend; }), 3);
  EXPECT_EQ(ResultOf(stranger->Open<IBirthdayService>().GetPublicBirthdayFlowerInfoAsync(11)).Count(), 5);

  // The tower's climbers stay as they were recorded, a new one at the end.
  const auto climbers = ResultOf(birthday.GetBirthdayTowerInfoAsync(1));
  ASSERT_EQ(climbers.Count(), 2);
  SendControlCommand(Config::SourcePath(), "tower-clear " + std::string(_phone->User()->Profile->Nickname) + " 1");
  const auto after = ResultOf(birthday.GetBirthdayTowerInfoAsync(1));
  ASSERT_EQ(after.Count(), 3);
  EXPECT_EQ(after[0]->Profile->Id, climbers[0]->Profile->Id);
  EXPECT_EQ(StatusOf(birthday.GetBirthdayTowerInfoAsync(7)), ToInt(ApiStatusCode::DataError));
}

TEST_F(HandlerTest, ABoardKeepsOneCommentAPlayerWithLikesReportsAndAPauseAfterDeleting) {
  const auto key = New<EpisodeCommentCommonRequest>();
  key->Category = EpisodeCommentCategory::UnitEpisode;
  key->SubCategory = 1;
  key->TargetId = 1;
  // Goes through ResultOf, so it is meant for requests that succeed; the refused one further down
  // is built by hand.
  const auto pageOf = [&](const Ref<Phone>& reader, int page, EpisodeCommentSortType type, SortDirection direction) {
    const auto request = New<EpisodeGetCommentsRequest>();
    request->Common = key;
    request->Page = page;
    request->SortType = type;
    request->Direction = direction;
    return ResultOf(reader->Open<IEpisodeService>().GetCommentsAsync(request));
  };
  const auto write = [&](const Ref<Phone>& writer, std::string text, int rating) {
    const auto request = New<WriteCommentRequest>();
    request->Common = key;
    request->Comment = std::move(text);
    request->Rating = rating;
    request->IsSpoiler = true;
    return StatusOf(writer->Open<IEpisodeService>().WriteCommentAsync(request));
  };
  // A comment is addressed by its author's id alone, which is sufficient because a board keeps one
  // comment a player.
  const auto likeOrReport = [&](const Ref<Phone>& reader, std::int64_t author, bool like) {
    const auto episodes = reader->Open<IEpisodeService>();
    if (like) {
      const auto request = New<EpisodeLikeCommentRequest>();
      request->Common = key;
      request->TargetUserIdx = author;
      return StatusOf(episodes.LikeCommentAsync(request));
    }
    const auto request = New<EpisodeReportCommentRequest>();
    request->Common = key;
    request->TargetUserIdx = author;
    request->ReportCategory = EpisodeCommentReportCategory::Violent;
    request->Comment = "暴力的な内容";
    return StatusOf(episodes.ReportCommentAsync(request));
  };

  // The seeded board, four a page: the computer players and the crowd, the most liked first, the last page short.
  const auto first = pageOf(_phone, 1, EpisodeCommentSortType::LikeCount, SortDirection::Descending);
  EXPECT_EQ(first->AllCommentCount, 26);
  ASSERT_EQ(first->Comments.Count(), 4);
  EXPECT_GE(first->Comments[0]->LikeCount, first->Comments[1]->LikeCount);
  EXPECT_GT(first->Comments[0]->LikeCount, 0);
  EXPECT_FALSE(first->MyComment);
  // Four a page makes six full pages of the 26 comments, 24 in all, and leaves two for the
  // seventh.
  EXPECT_EQ(pageOf(_phone, 7, EpisodeCommentSortType::DateTime, SortDirection::Ascending)->Comments.Count(), 2);
  // A page far past the end, up to the largest number a request can carry, is empty and counts the board as ever.
  for (const int beyond : {8, 536'870'913, std::numeric_limits<int>::max()}) {
    // Page 536'870'913 has 536'870'912 pages before it; times four that is 2'147'483'648, one more
    // than a 32-bit int can hold. The position must be worked out in a wider type or bounded
    // first.
    const auto page = pageOf(_phone, beyond, EpisodeCommentSortType::DateTime, SortDirection::Ascending);
    EXPECT_TRUE(page->Comments.IsEmpty()) << beyond;
    EXPECT_EQ(page->AllCommentCount, 26) << beyond;
  }
  const auto oldest = pageOf(_phone, 1, EpisodeCommentSortType::DateTime, SortDirection::Ascending)->Comments;
  EXPECT_LE(oldest[0]->CreatedAt, oldest[1]->CreatedAt);
  const auto wrongKey = New<EpisodeGetCommentsRequest>();
  // Changed on a clone, so that key keeps its TargetId of 1 for the requests that follow.
  wrongKey->Common = Clone(key);
  wrongKey->Common->TargetId = 99;
  wrongKey->Page = 1;
  wrongKey->SortType = EpisodeCommentSortType::DateTime;
  EXPECT_EQ(StatusOf(_phone->Open<IEpisodeService>().GetCommentsAsync(wrongKey)), ToInt(ApiStatusCode::DataError));

  // Writing: whole stars, a text that fits and has no forbidden word, once.
  for (const int rating : {0, 30, 120}) EXPECT_EQ(write(_phone, "よかった", rating), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(write(_phone, "", 60), 202);
  // Twelve characters against an EpisodeCommentMaxLength of 10. The next text has six, so its 203
  // comes from the wording.
  EXPECT_EQ(write(_phone, "とてもとてもよかったです", 60), 202);
  EXPECT_EQ(write(_phone, "運営さん最高", 60), 203);
  EXPECT_EQ(write(_phone, "泣いた", 60), RpcStatus::Ok);
  EXPECT_EQ(write(_phone, "もう一度", 80), ToInt(ApiStatusCode::LimitExceed));
  const auto mine = pageOf(_phone, 1, EpisodeCommentSortType::DateTime, SortDirection::Descending);
  ASSERT_TRUE(mine->MyComment);
  EXPECT_EQ(std::string(mine->MyComment->Comment), "泣いた");
  EXPECT_TRUE(mine->MyComment->IsSpoiler);
  EXPECT_EQ(mine->MyComment->Rating, 60);
  EXPECT_FALSE(mine->MyComment->LikeAvailable || mine->MyComment->ReportAvailable);
  // The 26 seeded comments and this one; none of the refused texts was counted.
  EXPECT_EQ(mine->AllCommentCount, 27);

  // Others like and report it once each; nobody likes their own.
  const std::int64_t me = _phone->User()->Profile->Id;
  const auto other = New<Phone>();
  other->SignUp();
  EXPECT_EQ(likeOrReport(_phone, me, true), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(likeOrReport(other, me, true), RpcStatus::Ok);
  EXPECT_EQ(likeOrReport(other, me, true), ToInt(ApiStatusCode::LimitExceed));
  // Sent before this reader's first accepted report, so the refusal cannot be the one for
  // reporting twice. The accepted report on the next lines shows that it was not counted either.
  const auto unknownKind = New<EpisodeReportCommentRequest>();
  unknownKind->Common = key;
  unknownKind->TargetUserIdx = me;
  unknownKind->ReportCategory = static_cast<EpisodeCommentReportCategory>(99);
  EXPECT_EQ(StatusOf(other->Open<IEpisodeService>().ReportCommentAsync(unknownKind)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(likeOrReport(other, me, false), RpcStatus::Ok);
  EXPECT_EQ(likeOrReport(other, me, false), ToInt(ApiStatusCode::LimitExceed));
  // This reader has no comment on the board, yet the answer is BadRequest and not DataError:
  // liking oneself is refused whether or not there is anything to like.
  EXPECT_EQ(likeOrReport(other, other->User()->Profile->Id, true), ToInt(ApiStatusCode::BadRequest));
  const auto seen = pageOf(other, 1, EpisodeCommentSortType::DateTime, SortDirection::Descending)->Comments[0];
  EXPECT_EQ(seen->Profile->Id, me);
  EXPECT_EQ(seen->LikeCount, 1);
  EXPECT_FALSE(seen->LikeAvailable || seen->ReportAvailable);

  // Only the author deletes, and may not write there again until the pause has passed.
  EXPECT_EQ(StatusOf(other->Open<IEpisodeService>().DeleteCommentAsync(key)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(_phone->Open<IEpisodeService>().DeleteCommentAsync(key)), RpcStatus::Ok);
  EXPECT_FALSE(pageOf(_phone, 1, EpisodeCommentSortType::DateTime, SortDirection::Descending)->MyComment);
  // The earlier like no longer matters once the comment is gone, so this is DataError and not
  // LimitExceed.
  EXPECT_EQ(likeOrReport(other, me, true), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(write(_phone, "書き直し", 100), ToInt(ApiStatusCode::TermsNotValid));
  // One hour more than the 24 of EpisodeCommentRewriteHours.
  SendControlCommand(Config::SourcePath(), "clock +25h");
  EXPECT_EQ(write(_phone, "書き直し", 100), RpcStatus::Ok);

  // Two reports keep the author from writing for the penalty's hours, even after deleting.
  const auto third = New<Phone>();
  third->SignUp();
  // The same reader may report again because this is a new comment. Together with the third
  // player's report it reaches EpisodeCommentPenaltyCount, which is 2.
  EXPECT_EQ(likeOrReport(other, me, false), RpcStatus::Ok);
  EXPECT_EQ(likeOrReport(third, me, false), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<IEpisodeService>().DeleteCommentAsync(key)), RpcStatus::Ok);
  // These 25 hours outlast the pause after deleting, so the refusal that follows can only be the
  // penalty of 72 hours. Two more days make 25 + 48 = 73, just past it.
  SendControlCommand(Config::SourcePath(), "clock +25h");
  EXPECT_EQ(write(_phone, "三度目", 100), ToInt(ApiStatusCode::TermsNotValid));
  SendControlCommand(Config::SourcePath(), "clock +2d");
  EXPECT_EQ(write(_phone, "三度目", 100), RpcStatus::Ok);

  // The summary of the unit's boards: the count and the truncated mean of the ratings.
  const auto infos = ResultOf(_phone->Open<IEpisodeService>().GetCommentInfoAsync(key));
  ASSERT_TRUE(infos.ContainsKey(1));
  // The 26 seeded comments and the player's last one; the two deleted ones do not count.
  EXPECT_EQ(infos[1]->CommentCount, 27);
  EXPECT_GT(infos[1]->AverageRating, 0);
}

}  // namespace
}  // namespace DevServer
