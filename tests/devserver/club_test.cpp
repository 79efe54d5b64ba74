#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, AClubItemIsBoughtAndRaisedOneLevelAtATimeForItsPriceAndOnlyWhereItMay) {
  auto club = _phone->Open<IClubService>();
  const int coins = _phone->User()->Stocks()[1];
  SendControlCommand(Config::SourcePath(), "lose-answer BuyItem");
  const auto bought = ResultOf(club.BuyItemAsync(9));
  EXPECT_EQ(bought->Item->Level, 1);
  EXPECT_EQ(bought->Stocks[1], coins - 100);
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "calls BuyItem"), "2");
  for (int level = 2; level <= 5; ++level) EXPECT_EQ(ResultOf(club.BuyItemAsync(9))->Item->Level, level);
  EXPECT_EQ(_phone->User()->Stocks()[1], coins - 1'500);

  // The sixth level's condition is not met, an unknown item and one past its last level are refused.
  EXPECT_EQ(StatusOf(club.BuyItemAsync(9)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(StatusOf(club.BuyItemAsync(99)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(club.BuyItemAsync(8)), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(StatusOf(club.BuyItemAsync(7)), ToInt(ApiStatusCode::TermsNotValid));  // no longer sold
  EXPECT_EQ(_phone->User()->Stocks()[1], coins - 1'500);
  EXPECT_EQ(_phone->User()->ClubItems()[9]->Level, 5);

  // Only a reached variant of an item that the player holds is kept.
  EXPECT_EQ(StatusOf(club.SetEffectTypeAsync(9, 2)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(StatusOf(club.SetEffectTypeAsync(7, 0)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(club.SetItemFavoriteAsync(7, true)), ToInt(ApiStatusCode::DataError));
  ResultOf(club.SetEffectTypeAsync(9, 1));
  ResultOf(club.SetItemFavoriteAsync(9, true));
  const Ref<ClubItem> item = _phone->User()->ClubItems()[9];
  EXPECT_EQ(item->EffectIndex, 1);
  EXPECT_TRUE(item->IsFavorite);

  // The club is laid out in one of its formations.
  for (const int formation : {-1, Club::MaxFormationCount})
    EXPECT_EQ(StatusOf(club.ModifyFormationAsync(formation)), ToInt(ApiStatusCode::DataError)) << formation;
  ResultOf(club.ModifyFormationAsync(Club::MaxFormationCount - 1));
  EXPECT_EQ(_phone->User()->ClubFormationId, Club::MaxFormationCount - 1);
}

TEST_F(HandlerTest, ANewAccountHoldsAnItemThatNoDeckPlacesForTheFirstSpot) {
  // Every spot has its first item in every deck, and the first spot one more, placed nowhere, to place in the tutorial.
  const auto user = _phone->User();
  EXPECT_EQ(user->ClubItems().Keys(), (Array<int>{8, 10}));
  for (const auto& [deckId, deck] : user->ClubDecks) EXPECT_EQ(deck->ItemIds, (Map<int, int>{{22, 8}, {23, 8}}));
  auto deck = Clone(user->ClubDecks[user->ClubVisualDeckId]);
  deck->ItemIds.Set(22, 10);
  ResultOf(_phone->Open<IClubService>().ModifyDeckContentAsync(deck));
  EXPECT_EQ(_phone->User()->ClubDecks[deck->DeckId]->ItemIds, (Map<int, int>{{22, 10}, {23, 8}}));
}

TEST_F(HandlerTest, AClubDeckHoldsOnlyOwnItemsOnSpotsThatTakeThemAndAClubIsLikedOnceADay) {
  auto club = _phone->Open<IClubService>();
  const auto deckWith = [](Map<int, int> itemIds, std::string name = "夜") {
    const auto deck = New<ClubDeck>();
    deck->DeckId = 2;
    deck->Name = name;
    deck->ItemIds = std::move(itemIds);
    return deck;
  };
  EXPECT_EQ(StatusOf(club.ModifyDeckContentAsync(deckWith({{22, 9}}))), ToInt(ApiStatusCode::DataError));
  ResultOf(club.BuyItemAsync(9));
  EXPECT_EQ(StatusOf(club.ModifyDeckContentAsync(deckWith({{11, 9}}))), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(club.ModifyDeckContentAsync(deckWith({}, "とても長すぎるクラブの名前です"))),
            ToInt(ApiStatusCode::StringLengthNotCorrect));
  ResultOf(club.ModifyDeckContentAsync(deckWith({{22, 8}, {23, 9}})));
  EXPECT_EQ(StatusOf(club.SetVisualDeckIdAsync(99)), ToInt(ApiStatusCode::DataError));
  ResultOf(club.SetVisualDeckIdAsync(2));
  EXPECT_EQ(StatusOf(club.SetEffectDeckIdAsync(99)), ToInt(ApiStatusCode::DataError));
  ResultOf(club.SetEffectDeckIdAsync(2));
  EXPECT_EQ(_phone->User()->ClubDecks[2]->ItemIds, (Map<int, int>{{22, 8}, {23, 9}}));

  // A visitor sees the deck on show; one like a game day, and never one's own.
  const auto visitor = New<Phone>();
  visitor->SignUp();
  const std::int64_t owner = _phone->User()->Profile->Id;
  const auto seen = ResultOf(visitor->Open<IDJBoothService>().GetUserClubAsync(owner));
  EXPECT_EQ(seen->Club->Items.Count(), 2);
  EXPECT_EQ(seen->LikeAvailable, LikeAvailable::Available);
  ResultOf(visitor->Open<IHomeService>().SendLikeAsync(owner));
  EXPECT_EQ(StatusOf(visitor->Open<IHomeService>().SendLikeAsync(owner)), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(ResultOf(visitor->Open<IDJBoothService>().GetUserClubAsync(owner))->LikeAvailable,
            LikeAvailable::IsAlreadyLike);
  EXPECT_EQ(StatusOf(_phone->Open<IHomeService>().SendLikeAsync(owner)), ToInt(ApiStatusCode::PlayerDataNotFound));
  ResultOf(_phone->Open<IDJBoothService>().GetUserClubAsync(owner));
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::Like], 1);
  SendControlCommand(Config::SourcePath(), "clock +1d");
  EXPECT_EQ(ResultOf(visitor->Open<IDJBoothService>().GetUserClubAsync(owner))->LikeAvailable,
            LikeAvailable::Available);
}

TEST_F(HandlerTest, AGuestBookShowsItsOwnerWhatIsNewAndOnlyTheOwnerOrTheWriterDeletesALog) {
  ResultOf(_phone->Open<IUserService>().EditNicknameAsync("ゲスト"));
  const auto stranger = New<Phone>();
  stranger->SignUp();
  const auto owner = New<Phone>();
  owner->SignUp();
  const std::int64_t ownerId = owner->User()->Profile->Id;
  SendControlCommand(Config::SourcePath(), "medley 1 2");
  // Of one medley's logs the book shows the latest and the best (one each in the small content).
  SendControlCommand(Config::SourcePath(), "guest-log ゲスト 300000");
  SendControlCommand(Config::SourcePath(), "guest-log ゲスト 900000 1 最高！");
  SendControlCommand(Config::SourcePath(), "guest-log ゲスト 500000");
  const auto booth = [](const Ref<Phone>& phone) { return phone->Open<IDJBoothService>(); };

  // Both logs are new to the owner until he has looked, and only to him; the badge counts them meanwhile.
  owner->User();
  EXPECT_EQ(owner->Base->Notifications[NotificationType::GuestBook], 3);
  const auto seen = ResultOf(booth(stranger).GetScoreLogAsync(ownerId));
  EXPECT_FALSE(seen->Logs.Any([&](const auto& log) { return log->CreatedAt > seen->NewBorder; }));
  const auto first = ResultOf(booth(owner).GetScoreLogAsync(ownerId));
  EXPECT_EQ(first->Logs.Select([](const auto& log) { return log->ClearInfo->SoloScore; }),
            (Array<int>{500000, 900000}));
  EXPECT_EQ(first->Logs.Select([](const auto& log) { return log->StampId; }), (Array<int>{0, 1}));
  EXPECT_EQ(first->Logs.Last()->Profile->Nickname, "ゲスト");
  EXPECT_TRUE(first->Logs.All([&](const auto& log) { return log->CreatedAt > first->NewBorder; }));
  EXPECT_EQ(owner->Base->Notifications[NotificationType::GuestBook], 0);
  const auto again = ResultOf(booth(owner).GetScoreLogAsync(ownerId));
  EXPECT_FALSE(again->Logs.Any([&](const auto& log) { return log->CreatedAt > again->NewBorder; }));

  // A stranger deletes nothing; the writer his own log, the owner any in his book.
  const std::int64_t best = first->Logs.Last()->Id, other = first->Logs.First()->Id;
  EXPECT_EQ(StatusOf(booth(stranger).DeleteScoreLogAsync(best)), ToInt(ApiStatusCode::DataError));
  ResultOf(booth(_phone).DeleteScoreLogAsync(best));
  EXPECT_EQ(StatusOf(booth(_phone).DeleteScoreLogAsync(best)), ToInt(ApiStatusCode::DataError));
  ResultOf(booth(owner).DeleteScoreLogAsync(other));
  EXPECT_EQ(ResultOf(booth(stranger).GetScoreLogAsync(ownerId))->Logs.Count(), 1);

  // Only a play that the server kept from a booth's medley gives a log, and an owner may refuse them all.
  EXPECT_EQ(StatusOf(booth(_phone).AddScoreLogAsync(1, 0, "楽しかった！")), ToInt(ApiStatusCode::NotDJBoothMedleyLive));
  EXPECT_FALSE(ResultOf(
      _phone->Open<IFriendService>().IsDisabledProfileAccessAsync(ownerId, ProfileAccessType::DJBoothComment)));
  ResultOf(owner->Open<IUserService>().SetProfileConfigsAsync({ProfileAccessType::DJBoothComment}));
  EXPECT_TRUE(ResultOf(
      _phone->Open<IFriendService>().IsDisabledProfileAccessAsync(ownerId, ProfileAccessType::DJBoothComment)));
}

TEST_F(HandlerTest, AMedleyOpensWholeAndWithinTheLimitAndItsPlayWritesOneLogWithTheWritersOwnStamps) {
  LoadFinishMasters();
  const auto owner = New<Phone>();
  owner->SignUp();
  const std::int64_t ownerId = owner->User()->Profile->Id;
  const auto medleys = owner->Open<IDJBoothService>();
  const auto open = [&](int medley) { return StatusOf(medleys.SetMedleyActiveAndGetListAsync(medley, true)); };
  ResultOf(medleys.SetMedleyMusicAsync(1, {2, 0, 0, 0}));
  for (const int medley : {2, 3}) ResultOf(medleys.SetMedleyMusicAsync(medley, {2, 2, 2, 2}));
  // Four places, each a song that the owner may play; one that visitors play has a song in each.
  for (const Array<int>& songs : {Array<int>{2, 2, 2}, Array<int>{2, 2, 2, 99}})
    EXPECT_EQ(StatusOf(medleys.SetMedleyMusicAsync(3, songs)), ToInt(ApiStatusCode::DataError)) << songs.Count();
  EXPECT_EQ(open(1), ToInt(ApiStatusCode::ConditionNotSatisfied));  // one song of four
  EXPECT_EQ(open(2), RpcStatus::Ok);
  EXPECT_EQ(open(3), ToInt(ApiStatusCode::LimitExceed));  // one open at a time
  EXPECT_EQ(ResultOf(medleys.SetMedleyActiveAndGetListAsync(2, true)), Array<int>{2});
  EXPECT_EQ(StatusOf(medleys.SetMedleyMusicAsync(2, {2, 2, 2, 0})), ToInt(ApiStatusCode::DataError));

  // The guest plays the open medley.
  const auto live = _phone->Open<ILiveService>();
  const auto start = New<LiveStartRequest>();
  start->SetChartIds({21, 21, 21, 21});
  start->DeckId = _phone->User()->MainDeckId;
  start->VoltageUseCount = 1;
  start->DJBoothData = New<DJBoothLiveData>();
  start->DJBoothData->UserIdx = ownerId;
  const auto report = New<LiveFinishRequest>();
  report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
  ResultOf(live.FinishAsync(report));  // a play that judged nothing

  const auto booth = _phone->Open<IDJBoothService>();
  const auto logs = [&] { return ResultOf(owner->Open<IDJBoothService>().GetScoreLogAsync(ownerId))->Logs.Count(); };
  const auto write = [&](int stamp, const char* comment) {
    return StatusOf(booth.AddScoreLogAsync(report->PlayIdx, stamp, comment));
  };
  ResultOf(owner->Open<IUserService>().SetProfileConfigsAsync({ProfileAccessType::DJBoothComment}));
  struct Case {
    const char* what;
    int stamp;
    ApiStatusCode status;
  };
  for (const Case& refused : {Case{"to an owner who takes no logs", 1, ApiStatusCode::UserAccessDisabled},
                              Case{"a rare stamp that the writer lacks", 3, ApiStatusCode::BadRequest},
                              Case{"a stamp that no table has", 99, ApiStatusCode::BadRequest}}) {
    if (refused.status != ApiStatusCode::UserAccessDisabled)
      ResultOf(owner->Open<IUserService>().SetProfileConfigsAsync({}));
    EXPECT_EQ(write(refused.stamp, "よかった"), ToInt(refused.status)) << refused.what;
    EXPECT_EQ(logs(), 0) << refused.what;
  }
  // One log for the play: the same call again finds it written, and another is refused.
  EXPECT_EQ(write(1, "よかった"), RpcStatus::Ok);
  EXPECT_EQ(write(1, "よかった"), RpcStatus::Ok);
  EXPECT_EQ(write(2, "またね"), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(logs(), 1);
}

}  // namespace
}  // namespace DevServer
