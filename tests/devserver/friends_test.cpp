#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, FriendRequestsChangeBothSidesOnceAndWithinTheLimits) {
  // A new player starts with four friends of the computer accounts and one request from another (a limit of six).
  const auto signUp = [] {
    const auto phone = New<Phone>();
    phone->SignUp();
    return phone;
  };
  const auto friendsOf = [](const Ref<Phone>& phone) { return phone->Open<IFriendService>(); };
  const auto statuses = [&](const Ref<Phone>& phone) {
    Map<std::int64_t, FriendStatus> byUser;
    for (const auto& entry : ResultOf(friendsOf(phone).GetFriendListAsync(0)))
      byUser.Set(entry->Profile->Id, entry->Status);
    return byUser;
  };
  const Ref<Phone> asker = signUp();
  const Ref<Phone> others[] = {signUp(), signUp()};
  const std::int64_t me = _phone->User()->Profile->Id;
  const std::int64_t askerId = asker->User()->Profile->Id;
  EXPECT_EQ(statuses(_phone).Values().Count([](FriendStatus status) { return status >= FriendStatus::Friend; }), 4);
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::FriendRequest], 1);

  // The id that a player shows finds them; an unknown one and the player's own do not.
  const auto search = friendsOf(_phone).GetUserIdFromPlayerIdAsync;
  EXPECT_EQ(ResultOf(search(asker->User()->Profile->PlayerId)), askerId);
  EXPECT_EQ(StatusOf(search("NOBODY00")), ToInt(ApiStatusCode::PlayerDataNotFound));
  EXPECT_EQ(StatusOf(search(_phone->User()->Profile->PlayerId)), ToInt(ApiStatusCode::PlayerDataNotFound));

  // A request is Sent on one side and Pending on the other; a second one, or an approval of one's own, is refused.
  EXPECT_EQ(ResultOf(friendsOf(asker).SendFriendRequestAsync(me, false))->Status, FriendStatus::Sent);
  EXPECT_EQ(statuses(_phone)[askerId], FriendStatus::Pending);
  EXPECT_EQ(StatusOf(friendsOf(asker).SendFriendRequestAsync(me, false)),
            ToInt(ApiStatusCode::FriendRequestAlreadySent));
  EXPECT_EQ(StatusOf(friendsOf(asker).SendFriendRequestAsync(me, true)),
            ToInt(ApiStatusCode::FriendRequestIsNotRegistered));

  // Approved once; the same approval again says they are friends already, and a friend cannot be favoured by a
  // stranger.
  EXPECT_EQ(ResultOf(friendsOf(_phone).SendFriendRequestAsync(askerId, true))->Status, FriendStatus::Friend);
  EXPECT_EQ(statuses(asker)[me], FriendStatus::Friend);
  EXPECT_EQ(StatusOf(friendsOf(_phone).SendFriendRequestAsync(askerId, true)),
            ToInt(ApiStatusCode::FriendAlreadyAccepted));
  // The asker's withdraw button, pressed after the approval, is told so and ends nothing.
  EXPECT_EQ(StatusOf(friendsOf(asker).CancelFriendRequestAsync(me)), ToInt(ApiStatusCode::FriendAlreadyAccepted));
  EXPECT_EQ(statuses(_phone)[askerId], FriendStatus::Friend);
  ResultOf(friendsOf(_phone).SetFavoriteAsync(askerId, true));
  EXPECT_EQ(statuses(_phone)[askerId], FriendStatus::FavoriteFriend);
  EXPECT_EQ(statuses(asker)[me], FriendStatus::Friend);
  EXPECT_EQ(StatusOf(friendsOf(others[0]).SetFavoriteAsync(me, true)), ToInt(ApiStatusCode::FriendNotFound));

  // A sixth friend fills the list: the next approval is refused, and the request stays.
  const std::int64_t sixth = others[0]->User()->Profile->Id;
  const std::int64_t seventh = others[1]->User()->Profile->Id;
  ResultOf(friendsOf(others[0]).SendFriendRequestAsync(me, false));
  ResultOf(friendsOf(others[1]).SendFriendRequestAsync(me, false));
  ResultOf(friendsOf(_phone).SendFriendRequestAsync(sixth, true));
  EXPECT_EQ(StatusOf(friendsOf(_phone).SendFriendRequestAsync(seventh, true)),
            ToInt(ApiStatusCode::MyFriendLimitExceed));
  EXPECT_EQ(statuses(_phone)[seventh], FriendStatus::Pending);

  // Declining, cancelling and releasing end the relation on both sides, once.
  ResultOf(friendsOf(_phone).CancelFriendRequestAsync(seventh));
  EXPECT_FALSE(statuses(others[1]).ContainsKey(me));
  EXPECT_EQ(StatusOf(friendsOf(others[1]).CancelFriendRequestAsync(me)),
            ToInt(ApiStatusCode::FriendRequestIsNotRegistered));
  ResultOf(friendsOf(asker).DeleteFriendAsync(me));
  EXPECT_FALSE(statuses(_phone).ContainsKey(askerId));
  EXPECT_EQ(StatusOf(friendsOf(_phone).DeleteFriendAsync(askerId)), ToInt(ApiStatusCode::FriendNotFound));
  EXPECT_EQ(StatusOf(friendsOf(_phone).DeleteFriendAsync(me)), ToInt(ApiStatusCode::PlayerDataNotFound));
}

TEST_F(HandlerTest, AFriendRequestHonoursTheOtherSidesSettingsAndNeitherSidesListGrowsPastItsLimit) {
  // Every new player has four computer friends, of a limit of six, and a computer's request: five relations.
  const auto signUp = [] {
    const auto phone = New<Phone>();
    phone->SignUp();
    return std::pair(phone, phone->User()->Profile->Id);
  };
  const auto friends = [](const Ref<Phone>& phone) { return phone->Open<IFriendService>(); };
  const auto ask = [&](const Ref<Phone>& from, std::int64_t to) {
    return StatusOf(friends(from).SendFriendRequestAsync(to, false));
  };
  const auto approve = [&](const Ref<Phone>& by, std::int64_t asker) {
    return StatusOf(friends(by).SendFriendRequestAsync(asker, true));
  };
  const auto relations = [&](const Ref<Phone>& phone) {
    return ResultOf(friends(phone).GetFriendListAsync(0)).Count();
  };
  const std::int64_t me = _phone->User()->Profile->Id;
  const auto [hidden, hiddenId] = signUp();
  const auto [closed, closedId] = signUp();
  const auto [full, fullId] = signUp();
  const auto [third, thirdId] = signUp();
  const auto [fourth, fourthId] = signUp();
  ResultOf(hidden->Open<IUserService>().SetProfileConfigsAsync({ProfileAccessType::IdSearchAvailable}));
  ResultOf(closed->Open<IUserService>().SetProfileConfigsAsync({ProfileAccessType::FriendRequestAvailable}));
  using enum ApiStatusCode;

  EXPECT_EQ(StatusOf(friends(_phone).GetUserIdFromPlayerIdAsync(hidden->User()->Profile->PlayerId)),
            ToInt(PlayerDataNotFound));
  EXPECT_EQ(ask(_phone, closedId), ToInt(FriendRequestDenied));
  EXPECT_EQ(relations(closed), 5);
  // The one who asked has filled their list by the time of the approval.
  EXPECT_EQ(ask(full, me), RpcStatus::Ok);
  for (const auto& [asker, askerId] : {std::pair(third, thirdId), std::pair(fourth, fourthId)}) {
    EXPECT_EQ(ask(asker, fullId), RpcStatus::Ok);
    EXPECT_EQ(approve(full, askerId), RpcStatus::Ok);
  }
  EXPECT_EQ(approve(_phone, fullId), ToInt(TargetFriendLimitExceed));
  EXPECT_EQ(relations(full), 8);  // six friends, the computer's request and their own, still waiting
  // A player whose list is full asks nobody.
  EXPECT_EQ(ask(full, me), ToInt(FriendRequestAlreadySent));
  EXPECT_EQ(ask(full, hiddenId), ToInt(MyFriendRequestSentLimitExceed));
  EXPECT_EQ(relations(hidden), 5);
}

TEST_F(HandlerTest, NoPlayerSendsNorWaitsOnMoreThanFiftyRequests) {
  const auto signUp = [] {
    const auto phone = New<Phone>();
    phone->SignUp();
    return std::pair(phone, phone->User()->Profile->Id);
  };
  const auto ask = [](const Ref<Phone>& from, std::int64_t to) {
    return StatusOf(from->Open<IFriendService>().SendFriendRequestAsync(to, false));
  };
  const std::int64_t popularId = signUp().second;
  // The computer's request that every new player has waits on each of them: 49 more fill the popular one's list.
  Array<Ref<Phone>> askers;
  Array<std::int64_t> askerIds;
  for (int i = 0; i < 50; ++i) {
    const auto [asker, askerId] = signUp();
    askers.Add(asker);
    askerIds.Add(askerId);
  }
  for (int i = 0; i < 49; ++i) ASSERT_EQ(ask(askers[i], popularId), RpcStatus::Ok) << i;
  EXPECT_EQ(ask(askers[49], popularId), ToInt(ApiStatusCode::TargetFriendPendingLimitExceed));
  // The last one, turned away, asks the 49 others and one more: the fifty-first request is one too many.
  const Ref<Phone> sender = askers[49];
  for (int i = 0; i < 49; ++i) ASSERT_EQ(ask(sender, askerIds[i]), RpcStatus::Ok) << i;
  ASSERT_EQ(ask(sender, signUp().second), RpcStatus::Ok);
  const std::int64_t oneMore = signUp().second;
  EXPECT_EQ(ask(sender, oneMore), ToInt(ApiStatusCode::MyFriendRequestSentLimitExceed));
}

TEST_F(HandlerTest, OthersSeeOnlyWhatAProfileShowsAndTheRelationFromTheirSide) {
  const auto other = New<Phone>();
  other->SignUp();
  const std::int64_t me = _phone->User()->Profile->Id;
  const std::int64_t otherId = other->User()->Profile->Id;
  const auto detailOf = [](const Ref<Phone>& viewer, std::int64_t userId) {
    return ResultOf(viewer->Open<IFriendService>().GetUserDetailProfileAsync(userId));
  };
  const auto mine = _phone->Open<IUserService>();
  EXPECT_EQ(StatusOf(mine.SetProfileConfigsAsync({static_cast<ProfileAccessType>(42)})),
            ToInt(ApiStatusCode::DataError));
  ResultOf(mine.SetProfileConfigsAsync({ProfileAccessType::PlayerId, ProfileAccessType::MainUnitPower,
                                        ProfileAccessType::ClearMusicCount, ProfileAccessType::FullComboMusicCount,
                                        ProfileAccessType::HighscoreRating, ProfileAccessType::PlayerId}));
  EXPECT_EQ(ResultOf(mine.GetProfileConfigsAsync()).Count(), 5);

  // The owner sees everything; another player gets the marks and not what they hide.
  const auto own = detailOf(_phone, me);
  EXPECT_FALSE(own->Profile->PlayerId.IsAbsent());
  EXPECT_TRUE(own->MainDeck->CardIds.Any([](int id) { return id != 0; }));
  const auto seen = detailOf(other, me);
  EXPECT_EQ(seen->ProfileDisables.Count(), 5);
  EXPECT_TRUE(seen->Profile->PlayerId.IsAbsent());
  EXPECT_FALSE(seen->Profile->HighScoreRating.has_value());
  EXPECT_TRUE(seen->MainDeck->CardIds.All([](int id) { return id == 0; }));
  EXPECT_TRUE(seen->Cards.IsEmpty());
  EXPECT_TRUE(seen->ChartClearInfos.IsEmpty());
  EXPECT_EQ(seen->FriendStatus, FriendStatus::None);

  ResultOf(other->Open<IFriendService>().SendFriendRequestAsync(me, false));
  EXPECT_EQ(detailOf(other, me)->FriendStatus, FriendStatus::Sent);
  EXPECT_EQ(detailOf(_phone, otherId)->FriendStatus, FriendStatus::Pending);
  EXPECT_EQ(StatusOf(_phone->Open<IFriendService>().GetUserDetailProfileAsync(987654321)),
            ToInt(ApiStatusCode::PlayerDataNotFound));

  // As a friend: the friends' score ranking withholds the same, and leaves out one who keeps out of it.
  ResultOf(_phone->Open<IFriendService>().SendFriendRequestAsync(otherId, true));
  const auto rankedByOther = [&] {
    return ResultOf(other->Open<ILiveService>().GetFriendScoreAsync(21)).Where([&](const auto& entry) {
      return entry->Profile->Id == me;
    });
  };
  ASSERT_EQ(rankedByOther().Count(), 1);
  EXPECT_TRUE(rankedByOther().First()->Profile->PlayerId.IsAbsent());
  EXPECT_FALSE(rankedByOther().First()->Profile->HighScoreRating.has_value());
  ResultOf(mine.SetProfileConfigsAsync({ProfileAccessType::FriendRanking}));
  EXPECT_TRUE(rankedByOther().IsEmpty());
}

TEST_F(HandlerTest, TheLikesListHasTheNewestOfEachSideAndCountsEveryLikeReceived) {
  Array<Ref<Phone>> fans;
  for (int index = 0; index < 3; ++index) {
    fans.Add(New<Phone>());
    fans.Last()->SignUp();
    ResultOf(fans.Last()->Open<IHomeService>().SendLikeAsync(_phone->User()->Profile->Id));
  }
  ResultOf(_phone->Open<IHomeService>().SendLikeAsync(fans[0]->User()->Profile->Id));
  const auto likes = ResultOf(_phone->Open<IHomeService>().GetAllLikesAsync());
  EXPECT_EQ(likes->LikeReceivedCount, 3);
  EXPECT_EQ(likes->TodayLikedCount, 1);
  ASSERT_EQ(likes->Likes.Count(), 3);
  EXPECT_EQ(likes->Likes[0]->TargetUser->Id, fans[2]->User()->Profile->Id);
  EXPECT_EQ(likes->Likes[1]->TargetUser->Id, fans[1]->User()->Profile->Id);
  EXPECT_FALSE(likes->Likes[2]->Received);
  // Seen now: the badge goes.
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::Like], 0);
}

TEST_F(HandlerTest, FavouriteStampsAreTheWholeRowOfSlotsOfStampsThePlayerMayUse) {
  const auto users = _phone->Open<IUserService>();
  ASSERT_EQ(_phone->User()->FavoriteStamps, (Array<int>{1, 2}));
  for (const Array<int>& refused : {Array<int>{1}, Array<int>{1, 1}, Array<int>{3, 0}, Array<int>{9, 0}}) {
    EXPECT_EQ(StatusOf(users.EditFavoriteStampsAsync(refused)), ToInt(ApiStatusCode::DataError)) << Join(" ", refused);
  }
  ResultOf(users.EditFavoriteStampsAsync({0, 1}));
  EXPECT_EQ(ResultOf(users.GetFullUserInfoAsync())->FavoriteStamps, (Array<int>{0, 1}));
}

TEST_F(HandlerTest, APlayersPlaceAmongFriendsCountsTheFriendsAheadOnTheScoreAsked) {
  const std::int64_t me = _phone->User()->Profile->Id;
  auto friends = _phone->Open<IFriendService>();
  // Only the friends made here, and one who asks and is not yet a friend.
  for (const auto& entry : ResultOf(friends.GetFriendListAsync(0))) {
    if (entry->Status >= FriendStatus::Friend) ResultOf(friends.DeleteFriendAsync(entry->Profile->Id));
  }
  const auto signUp = [] {
    const auto phone = New<Phone>();
    phone->SignUp();
    return std::pair(phone, phone->User()->Profile->Id);
  };
  const auto [mate, mateId] = signUp();
  const auto [asker, askerId] = signUp();
  ResultOf(mate->Open<IFriendService>().SendFriendRequestAsync(me, false));
  ResultOf(friends.SendFriendRequestAsync(mateId, true));
  ResultOf(asker->Open<IFriendService>().SendFriendRequestAsync(me, false));
  const auto clear = [](std::int64_t player, const std::string& scores) {
    SendControlCommand(Config::SourcePath(), Format("as {0} clear-chart 21 {1}", player, scores));
  };
  const auto place = [&](bool technical) {
    return ResultOf(_phone->Open<ILiveService>().GetScoreRankingInFriendAsync(21, technical));
  };
  EXPECT_EQ(place(false), 1);  // nobody has played it
  clear(me, "500000 700000");
  clear(mateId, "900000 600000");
  clear(askerId, "990000 990000");
  EXPECT_EQ(place(false), 2);
  EXPECT_EQ(place(true), 1);
  clear(me, "900000 700000");  // a tie shares the place
  EXPECT_EQ(place(false), 1);
  clear(me, "100 100");
  ResultOf(mate->Open<IUserService>().SetProfileConfigsAsync({ProfileAccessType::FriendRanking}));
  EXPECT_EQ(place(false), 1);  // one who keeps out of the ranking
  EXPECT_EQ(StatusOf(_phone->Open<ILiveService>().GetScoreRankingInFriendAsync(9999, false)),
            ToInt(ApiStatusCode::BadRequest));
}

}  // namespace
}  // namespace DevServer
