/*
 * Runs a server with one or more phones and checks what players see of accounts, decks, store
 * payments, exchanges, gifts, downloads and the clock. The phones call the services as a client
 * would, while control commands grant stock, move time or make a call fail. Such a command acts on
 * the account that signed in last unless "as" and an account id come before it, so the order of
 * sign-ups and commands matters. Refusals are often followed by a call that succeeds, to show that
 * the refusal used nothing up.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/device/folders.h"
#include "game/masters/items/exchange_master.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(PrivateServerTest, AnAccountCanPlayAtOnceAndSurvivesRestartingBothSides) {
  const Ref<LoginResponse> created = _phone->SignUp();
  const Ref<UserResponse> user = _phone->User();
  EXPECT_EQ(user->MainDeck()->CardIds, (Array<int>{111, 121, 131, 141}));
  EXPECT_EQ(user->GetClub()->Items[23]->Id, 8);
  EXPECT_EQ(user->Musics(), (Set<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(user->MusicFavoriteDecks.Keys(), Range(0, 4));
  EXPECT_EQ(user->Staminas[StaminaCategory::Voltage]->LastModifiedValue, 10);
  EXPECT_EQ(ToInt(user->TutorialPhase), 1080);
  EXPECT_EQ(ResultOf(_phone->Open<IMusicService>().GetMusicInfoAsync(2)).GetKey(), Content::SongKeyInfo(2).GetKey());

  _server.Command("restart");
  // The new Phone stands for the client's restart: it is given only the token from the sign-up and
  // must get the same player back.
  const auto second = New<Phone>();
  EXPECT_EQ(ResultOf(second->Open<ILoginService>().LoginAsync(nullptr, created->UserToken, "")).Get()->PlayerId,
            created->PlayerId);
  const Ref<UserResponse> again = second->User();
  // The second login has its own time, so this field is copied over before the two answers are
  // compared byte for byte; any other field that changed over the restart would show.
  again->Profile->LastLoginAt = user->Profile->LastLoginAt;
  EXPECT_EQ(MessagePack::SerializePlain(again), MessagePack::SerializePlain(user));
  // Signing in on the second phone ends the first one's session with 114, where a phone that never
  // signed in gets 112.
  EXPECT_EQ(StatusOf(_phone->Open<IUserService>().GetFullUserInfoAsync()), 114);
}

// A second start over the same data, as a second ./play makes, says that one runs and leaves it serving.
TEST_F(PrivateServerTest, ASecondServerOverTheSameDataRefusesToStart) {
  const std::string folder = std::filesystem::path(_server.SettingsPath()).parent_path().string();
  // popen reads only standard output, so 2>&1 brings in what the second server writes to standard
  // error.
  FILE* second = popen((Folders::Data() + "/velk_server --data '" + folder + "' 2>&1").c_str(), "r");
  ASSERT_NE(second, nullptr);
  std::string said;
  // fgetc returns an int so that EOF stays apart from every byte. The loop ends when the child
  // closes its output, so a second server that kept running would hang the test here.
  for (int letter; (letter = std::fgetc(second)) != EOF;) said += static_cast<char>(letter);
  EXPECT_NE(pclose(second), 0);
  EXPECT_NE(said.find("already running"), std::string::npos) << said;
  EXPECT_EQ(said.find("calls"), std::string::npos) << said;
  EXPECT_FALSE(_server.Command("clock").empty());
  _phone->SignUp();
}

TEST_F(PrivateServerTest, OnlyLegalDecksAreSavedAndOnlyFullOnesBecomeMain) {
  _phone->SignUp();
  // Card 114 is granted so that the first refusal is for the character it shares with 111 and not
  // for a card the player lacks.
  _server.Command("grant Card 114");
  const auto save = [this](int deckId, Array<int> cardIds, std::string name = "精鋭") {
    const auto deck = New<Deck>();
    deck->DeckId = deckId;
    deck->Name = name;
    deck->CardIds = cardIds;
    return StatusOf(_phone->Open<ICardService>().ModifyDeckContentAsync(deck));
  };
  const int refused = ToInt(ApiStatusCode::BadRequest);
  EXPECT_EQ(save(2, {111, 0, 0, 0, 114}), refused) << "a character twice";
  EXPECT_EQ(save(2, {999}), refused) << "a card that is not the player's";
  EXPECT_EQ(save(2, {0, 0, 0, 0, 0, 111}), refused) << "a locked slot";
  EXPECT_EQ(save(2, {111}, "真夜中の精鋭"), refused) << "a long name";
  EXPECT_EQ(save(11, {111}), refused) << "no such deck";
  EXPECT_EQ(save(1, {111, 121, 131}), refused) << "a short main deck";

  // Deck 2 holds the same four cards in both saves, but with its first slot empty it cannot become
  // main; with the first four slots filled it can. 114 is allowed here because 111 is not in the
  // deck.
  EXPECT_EQ(save(2, {0, 121, 131, 141, 114}), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<ICardService>().SetMainDeckIdAsync(2)), refused);
  EXPECT_EQ(save(2, {141, 121, 131, 114}), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<ICardService>().SetMainDeckIdAsync(2)), RpcStatus::Ok);
  EXPECT_EQ(_phone->User()->MainDeck()->CardIds, (Array<int>{141, 121, 131, 114}));
}

TEST_F(PrivateServerTest, AStoreTransactionIsGrantedOnceToItsPayerForItsProduct) {
  _phone->SignUp();
  const auto shop = _phone->Open<IPurchaseService>();
  const auto store = _phone->Open<IStoreService>();
  const auto paid = ResultOf(store.PayAsync("velk.diamond.60"));
  // Before a date of birth there is no limit to test against.
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId)), 121);
  EXPECT_EQ(StatusOf(shop.SendDateOfBirthAsync(DateTime::Parse("1902-12-31"))), 124);
  ResultOf(shop.SendDateOfBirthAsync(DateTime::Parse("2000-04-01")));
  // A date of birth is accepted once: 2000-04-01 stands, and another date now meets 123.
  EXPECT_EQ(StatusOf(shop.SendDateOfBirthAsync(DateTime::Parse("2001-04-01"))), 123);

  // The product must match the one paid for, and the transaction must exist. Neither refusal uses
  // the payment up, so the grant after them still works.
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.5000", paid->TransactionId)), 103);
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.60", "VT0-000001")), 103);
  const auto granted = ResultOf(shop.PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId));
  EXPECT_EQ(granted->Charge->ChargeThisMonth, 120);
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId)), 123);
  // No FinishAsync was called here: the grant alone takes the payment off the unfinished list.
  EXPECT_TRUE(ResultOf(store.GetUnfinishedAsync()).IsEmpty());

  // Another player cannot spend it, and a declined payment leaves nothing to grant.
  const auto stranger = New<Phone>();
  stranger->SignUp();
  // Without a date of birth the stranger would be refused with 121, which would hide the check of
  // who paid.
  ResultOf(stranger->Open<IPurchaseService>().SendDateOfBirthAsync(DateTime::Parse("1990-01-01")));
  EXPECT_EQ(
      StatusOf(stranger->Open<IPurchaseService>().PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId)),
      103);
  _server.Command("store decline");
  // A declined payment still has a transaction with an id, so the grant below depends on its state
  // and not just on finding it.
  const auto declined = ResultOf(stranger->Open<IStoreService>().PayAsync("velk.diamond.60"));
  EXPECT_EQ(declined->State, StoreTransactionState::Declined);
  EXPECT_EQ(
      StatusOf(stranger->Open<IPurchaseService>().PurchaseConsumableAsync("velk.diamond.60", declined->TransactionId)),
      103);
}

// A deferred payment that goes through once it can no longer be granted (here a pack of three a week, bought three
// times meanwhile; the month's limit is another such case) is refunded and finished: nothing is granted or charged, and
// it blocks no later purchase or restore.
TEST_F(PrivateServerTest, APaymentThatTheRulesRefuseIsRefundedAndBlocksNothing) {
  _phone->SignUp();
  const auto shop = _phone->Open<IPurchaseService>();
  const auto store = _phone->Open<IStoreService>();
  ResultOf(shop.SendDateOfBirthAsync(DateTime::Parse("1990-04-01")));
  _server.Command("store defer");
  // This payment is started first and left hanging, so that the three bought after it use up the
  // week's limit before it goes through.
  const auto deferred = ResultOf(store.PayAsync("velk.pack.weekly"));
  _server.Command("store pay");
  int charged = 0;
  for (int i = 0; i < 3; ++i) {
    const auto bought = ResultOf(store.PayAsync("velk.pack.weekly"));
    charged =
        ResultOf(shop.PurchaseConsumableAsync("velk.pack.weekly", bought->TransactionId))->Charge->ChargeThisMonth;
    ResultOf(store.FinishAsync(bought->TransactionId));
  }
  _server.Command("store pay-deferred");
  // The three bought in the loop were finished, so the one left is the deferred payment.
  ASSERT_EQ(ResultOf(store.GetUnfinishedAsync()).Count(), 1);

  const int diamonds = _phone->User()->Stocks().GetValueOrDefault(2);
  // The refusal for the limit also refunds, which empties the list; the same call then gets 103,
  // as there is no payment left to grant.
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.pack.weekly", deferred->TransactionId)), 123);
  EXPECT_TRUE(ResultOf(store.GetUnfinishedAsync()).IsEmpty()) << "refunded, so nothing waits";
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.pack.weekly", deferred->TransactionId)), 103);
  // A client may still finish the refunded payment once, so its usual sequence of calls can run to
  // the end; a second finish gets 103.
  EXPECT_EQ(StatusOf(store.FinishAsync(deferred->TransactionId)), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(store.FinishAsync(deferred->TransactionId)), 103);
  EXPECT_EQ(_phone->User()->Stocks().GetValueOrDefault(2), diamonds);
  EXPECT_EQ(ResultOf(shop.GetListAsync())->Charge->ChargeThisMonth, charged);

  // The next purchase goes through.
  const auto next = ResultOf(store.PayAsync("velk.diamond.60"));
  EXPECT_EQ(ResultOf(shop.PurchaseConsumableAsync("velk.diamond.60", next->TransactionId))->Charge->ChargeThisMonth,
            charged + 120);
}

TEST_F(PrivateServerTest, AnExchangeTakesItsCostOnceWithinTheLimitOfItsPeriod) {
  _phone->SignUp();
  _server.Command("stock 4 200");
  const int diamonds = _phone->User()->Stocks().GetValueOrDefault(1);
  const auto exchange = _phone->Open<IExchangeService>();
  // Offer 1 costs 30 each: 200 - 2 × 30 = 140. Two is its limit for the day, so a third gets 123.
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(1, 2))->Stocks[4], 140);
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(1, 1)), 123);
  EXPECT_EQ(ResultOf(exchange.GetLimitExchangeCountAsync()), (Map<int, int>{{1, 2}}));
  // The one behind it opened when it sold out, and asks more than is left after two of it.
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(2, 2))->Stocks[4], 40);
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(2, 1)), 125);
  // Offer 1 is sold out by now, yet counts of 0 and -1 get 103 and not 123, so a bad count is
  // judged before the limit.
  for (const auto& [item, count] : {std::pair{0, 1}, {1, 0}, {1, -1}, {4, 1}}) {
    EXPECT_EQ(StatusOf(exchange.ExchangeAsync(item, count)), 103) << item << " " << count;
  }
  // Counts whose price at 50 each passes the largest amount are short of the cost: 50 × 85,899,346 is 2^32 + 4, which
  // wrapped round to a price of 4, and 50 × 42,949,673 is 2^31 + 2, which wrapped below nothing.
  for (const int count : {85'899'346, 42'949'673}) {
    EXPECT_EQ(StatusOf(exchange.ExchangeAsync(2, count)), 125) << count;
    EXPECT_EQ(_phone->User()->Stocks().GetValueOrDefault(4), 40);
  }

  // A new day starts the daily limit afresh, and closes what it held open; an offer that never resets keeps count.
  _server.Command("clock +1d");
  EXPECT_EQ(ResultOf(exchange.GetLimitExchangeCountAsync()), (Map<int, int>{{2, 2}}));
  // Offer 2 is open only while offer 1 is sold out, and the new day put offer 1 back on sale. The
  // 40 left would not cover its price of 50 either, so the 121 shows that the opening is checked
  // before the cost.
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(2, 1)), 121);
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(1, 1))->Stocks[4], 10);
  // Offer 1 gives 10 each and offer 2 gives 1 each: 2 × 10, then 2 × 1, then 10 for the new day's
  // exchange.
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds + 20 + 2 + 10);

  // A flower's comment is judged before anything is taken.
  const auto flowers = _phone->Open<IBirthdayService>();
  // The refused comment must not use up the flower: the same flower goes through with a shorter
  // one, and only a second purchase gets 123.
  EXPECT_EQ(StatusOf(flowers.PurchaseBirthdayFlowerAsync(1, "おめでとう、ずっと応援してる")), 202);
  EXPECT_EQ(ResultOf(flowers.PurchaseBirthdayFlowerAsync(1, "おめでとう"))->BirthdayFlowers, Set<int>{1});
  EXPECT_EQ(StatusOf(flowers.PurchaseBirthdayFlowerAsync(1, "おめでとう")), 123);
}

// An offer of the costume that a card brings is taken only by a player who owns the card.
TEST_F(HandlerTest, AnExchangeForACardsCostumeNeedsTheCard) {
  ExchangeItemMaster::Table().LoadJson(R"([{"Id": 9, "ExchangePrimaryKey": 1, "RewardCategory": "Cloth",
    "RewardId": 1102, "RewardAmount": 1, "RequiredStockId1": 4, "RequiredAmount1": 3, "StartDate": "2001-01-01",
    "EndDate": "9001-01-01"}])");
  // 10 covers the price of 3, so the first refusal can only be for the missing card; once the card
  // is owned, 10 - 3 leaves 7.
  SendControlCommand(Config::SourcePath(), "stock 4 10");
  const auto exchange = _phone->Open<IExchangeService>();
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(9, 1)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(_phone->User()->Stocks().GetValueOrDefault(4), 10);
  ResultOf(Buy(RewardCategory::Card, 114, 1));
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(9, 1))->Stocks[4], 7);
}

TEST_F(PrivateServerTest, EveryPlayersVotesAreCounted) {
  _phone->SignUp();
  // The stock goes to whoever signed in last, so this must run before the other player signs up,
  // and the command is repeated after that for the second one.
  _server.Command("stock 4 10");
  ResultOf(_phone->Open<IExchangeService>().ExchangeAsync(3, 3));
  const auto other = New<Phone>();
  other->SignUp();
  _server.Command("stock 4 10");
  ResultOf(other->Open<IExchangeService>().ExchangeAsync(3, 2));
  EXPECT_EQ(ResultOf(_phone->Open<IExchangeService>().GetPollingNumberAsync()), (Map<int, int>{{3, 5}}));
  // A player's own count is that player's alone.
  EXPECT_EQ(ResultOf(other->Open<IExchangeService>().GetLimitExchangeCountAsync()), (Map<int, int>{{3, 2}}));
}

TEST_F(PrivateServerTest, AWishListHoldsFourSongsThatFriendsCouldGiveAndOthersSeeIt) {
  _phone->SignUp();
  const int64_t myId = _phone->User()->Profile->Id;
  const auto music = _phone->Open<IMusicService>();
  EXPECT_EQ(StatusOf(music.SetMusicWishlistAsync(2, true)), 101);  // An original song cannot be given.
  for (const int id : {3, 4, 5, 6}) ResultOf(music.SetMusicWishlistAsync(id, true));
  ResultOf(music.SetMusicWishlistAsync(6, true));  // Wishing twice is one wish.
  // Four songs fill the list, so 7 fits only once 4 has been taken off.
  EXPECT_EQ(StatusOf(music.SetMusicWishlistAsync(7, true)), 123);
  ResultOf(music.SetMusicWishlistAsync(4, false));
  ResultOf(music.SetMusicWishlistAsync(7, true));

  const auto friendPhone = New<Phone>();
  friendPhone->SignUp();
  const auto seen = ResultOf(friendPhone->Open<IMusicService>().GetMusicOwnedInfoAsync(myId));
  EXPECT_EQ(seen->Wishlists, (Array<int>{3, 5, 6, 7}));
  EXPECT_TRUE(seen->MusicIds.Contains(2));
  EXPECT_EQ(StatusOf(friendPhone->Open<IMusicService>().GetMusicOwnedInfoAsync(987654)), 201);
}

TEST_F(PrivateServerTest, AGiftKeepsItsSenderAsTheReceiverMaySeeThem) {
  _phone->SignUp();
  const int64_t myId = _phone->User()->Profile->Id;
  const auto giver = New<Phone>();
  giver->SignUp();
  // The list names what others may not see: both fields are missing from the sender's profile
  // below, though its Id still arrives.
  ResultOf(giver->Open<IUserService>().SetProfileConfigsAsync(
      {ProfileAccessType::PlayerId, ProfileAccessType::HighscoreRating}));
  // The giver signed up last, so the medals go to the giver, who pays for the gift.
  SendControlCommand(Config::SourcePath(), "stock 701 10");
  const auto gift = New<MusicPresentRequest>();
  gift->TargetUserId = myId;
  gift->MusicId = 7;
  ResultOf(giver->Open<IMusicService>().PresentMusicAsync(gift));
  // The giver signed in last: the control acts for the receiver by naming it.
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), Format("as {0} receive-songs", myId)), "1");
  const auto received = ResultOf(_phone->Open<IMusicService>().GetMusicPresentInfoAsync());
  ASSERT_EQ(received.Count(), 1);
  EXPECT_EQ(received[0]->SentUserProfile->Id, giver->User()->Profile->Id);
  EXPECT_TRUE(received[0]->SentUserProfile->PlayerId.IsAbsent());
  EXPECT_FALSE(received[0]->SentUserProfile->HighScoreRating.has_value());
}

TEST_F(PrivateServerTest, RefusesStrangersAndMalformedCalls) {
  const auto login = _phone->Open<ILoginService>();
  EXPECT_EQ(StatusOf(_phone->Open<ISystemService>().PingAsync()), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<IUserService>().GetFullUserInfoAsync()), 112);
  EXPECT_EQ(StatusOf(login.LoginAsync(nullptr, "", "")), 111);
  EXPECT_EQ(StatusOf(_phone->Open<ITrialService>().UnhandledAsync()), RpcStatus::Unimplemented);
  // The ping passed above through Open, so the server turns away the way this client is built, not
  // the method.
  EXPECT_EQ(StatusOf(CreateClient<ISystemService>(_phone->Channel).PingAsync()), RpcStatus::InvalidArgument);
  // The raw body takes the place of the three arguments that LoginAsync is given elsewhere, and it
  // must be refused as a bad call, not as a failed login.
  EXPECT_EQ(StatusOf(login.Invoker->InvokeAsync("LoginAsync", {}, {0x91, 0x01})), RpcStatus::InvalidArgument);

  const NullableString token = _phone->SignUp()->UserToken;
  ResultOf(login.DeleteUserAsync(token));
  // Deletion closes both ways in: the token no longer signs in, and the phone's session gets the
  // same 112 as one that never signed in.
  EXPECT_EQ(StatusOf(login.LoginAsync(nullptr, token, "")), 111);
  EXPECT_EQ(StatusOf(_phone->Open<IUserService>().GetFullUserInfoAsync()), 112);
}

TEST_F(PrivateServerTest, ServesListedFilesAtTheRevisionThatAnswersName) {
  const std::string url = ResultOf(_phone->Open<IInitService>().InitializeAsync(nullptr))->ResourceBaseUrl;
  const auto get = [&](const std::string& name) {
    // httplib's Client takes only the scheme, host and port, so the url is cut at its last slash.
    // This holds as long as the base has a single path segment after the host.
    const std::size_t path = url.rfind('/');
    // The hash is read at each call, so downloads follow the new revision once an answer has
    // renewed Base.
    return httplib::Client(url.substr(0, path)).Get(url.substr(path) + "/" + _phone->Base->Hash + "/" + name).value();
  };
  const auto list = [&] {
    return MessagePack::Deserialize<Map<std::string, std::pair<int, int>>>(
        AssetDecrypter::Decrypt(ToBytes(get("AndroidResourceList.msgpack.enc").body)));
  };
  const std::string chart = "ondemand/chart/chart_00000021";
  const Bytes stored = ToBytes(get(chart + ".enc").body);
  EXPECT_EQ(AsText(AssetDecrypter::Decrypt(stored)), "sixteen letters.");
  // An entry pairs a file's revision with its size as stored, still encrypted. The chart stays at
  // 3 while the list itself is at 5.
  EXPECT_EQ(list()[chart], std::pair(3, stored.Count()));
  EXPECT_EQ(list()["AndroidResourceList.msgpack"].first, 5);
  EXPECT_EQ(_phone->Base->Revision, 5U);
  for (const std::string& name : {chart, std::string("../manifest.json.enc")}) EXPECT_EQ(get(name).status, 404);

  // The 1 is the number of downloads to fail, so the second try gets the file.
  _server.Command("fail-downloads 1");
  EXPECT_EQ(get("plain/movie.usm").status, 503);
  EXPECT_EQ(get("plain/movie.usm").body, "frames");

  _server.Command("publish ondemand/");
  // The phone learns the new revision from an answer; without this ping it would still ask under
  // the old hash.
  ResultOf(_phone->Open<ISystemService>().PingAsync());
  EXPECT_EQ(_phone->Base->Revision, 6U);
  EXPECT_EQ(list()[chart].first, 6);
  EXPECT_EQ(list()["plain/movie.usm"].first, 3);
}

// A busy machine may take long to start a server, and the clients that it serves count their time from their launch.
TEST_F(PrivateServerTest, TheClockReadsNoonInJapanAsTheServerHasStartedHoweverLongTheStartTook) {
  // Japan is nine hours ahead of UTC all year. The three seconds cover the time from the end of
  // the start to this command.
  const DateTime noon = PrivateServer::StartUtc().AddHours(9);
  EXPECT_LT((DateTime::Parse(_server.Command("clock")) - noon).TotalSeconds(), 3);
}

// A journey at any pace reads the same times off a clock that stands still: moves keep it still, through a restart,
// and once let go it runs on from where it stood.
TEST_F(PrivateServerTest, AClockHeldStillReadsTheSameWhileTheWallsTimePassesUntilItIsLetRun) {
  _phone->SignUp();
  EXPECT_EQ(_server.Command("clock 2040-03-01T12:00 still"), "2040-03-01T12:00:00");
  // The clock prints whole seconds, so the wait must pass one second for a running clock to show a
  // difference.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(_server.Command("clock"), "2040-03-01T12:00:00");
  // 1790 s is 29 min 50 s, and the move does not set the clock running.
  EXPECT_EQ(_server.Command("clock +1790s"), "2040-03-01T12:29:50");
  _server.Command("restart");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(_server.Command("clock"), "2040-03-01T12:29:50");
  ResultOf(_phone->Open<ISystemService>().PingAsync());
  EXPECT_EQ(_phone->Base->NowServerTime, DateTime(2040, 3, 1, 12, 29, 50));

  EXPECT_EQ(_server.Command("clock running"), "2040-03-01T12:29:50");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  const double ran = (DateTime::Parse(_server.Command("clock")) - DateTime(2040, 3, 1, 12, 29, 50)).TotalSeconds();
  EXPECT_GE(ran, 1);
  // The wide bound leaves room for a slow machine and still rules out a jump to the wall's own
  // time.
  EXPECT_LT(ran, 30);
}

TEST_F(PrivateServerTest, ControlCommandsMoveTheClockGrantAndFail) {
  // The phase is given to an account as it is made, so it has to be set before the sign-up.
  _server.Command("new-account-phase Start");
  _phone->SignUp();
  _server.Command("clock 2040-03-01T12:00");
  _server.Command("restart");
  // 2040 is a leap year, so a day before 1 March is 29 February. That date is reached only if the
  // restart kept the moved clock.
  _server.Command("clock -1d");
  _server.Command("grant card 114");
  EXPECT_EQ(_phone->User()->Cards()[114]->AcquisitionDate.Date(), DateTime(2040, 2, 29));
  EXPECT_EQ(_phone->User()->TutorialPhase, TutorialPhase::Start);
  EXPECT_EQ(_phone->Base->NowServerTime.Date(), DateTime(2040, 2, 29));
  EXPECT_THROW(_server.Command("grant Card 999"), ArgumentError);

  // The failure is aimed at one method and used up by one call: the ping passes, the first log
  // gets 106, and the second goes through and is the only one recorded.
  _server.Command("fail Maintenance SendActionLog");
  const auto system = _phone->Open<ISystemService>();
  EXPECT_EQ(StatusOf(system.PingAsync()), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(system.SendActionLogAsync(ActionLogType::Information, 1)), 106);
  EXPECT_EQ(StatusOf(system.SendActionLogAsync(ActionLogType::ComicAction, 2)), RpcStatus::Ok);
  EXPECT_EQ(_server.Command("actions"), "ComicAction 2");
}

// The commands act on whoever signed in last, and say so: the help, the list of accounts and whom a room invited.
TEST_F(PrivateServerTest, ControlCommandsSayWhichAccountTheyActOn) {
  const std::string help = _server.Command("help");
  EXPECT_TRUE(help.starts_with("Each command that concerns a player acts on the account that signed in last")) << help;
  EXPECT_NE(help.find("\ndj-room [open"), std::string::npos) << help;
  EXPECT_THROW(_server.Command("no-such-command"), ArgumentError);

  const std::string first = _phone->SignUp()->PlayerId;
  const std::string second = New<Phone>()->SignUp()->PlayerId;
  // The server's own computer players have accounts too.
  const Array<std::string> accounts = Split(_server.Command("accounts list"), '\n');
  const auto lineOf = [&](const std::string& playerId) {
    // The space before the id keeps it from matching the tail of a longer one. With no match the
    // line is empty, and the checks of its first character fail.
    return accounts.FirstOrDefault([&](const std::string& line) { return line.ends_with(" " + playerId); });
  };
  EXPECT_TRUE(lineOf(first).starts_with(" ")) << _server.Command("accounts list");
  EXPECT_TRUE(lineOf(second).starts_with("*")) << _server.Command("accounts list");
  EXPECT_EQ(accounts.Count(), ParseInt(_server.Command("accounts")));

  // The first account's mark is a space, so trimming leaves its id as the first field.
  const std::string firstId = Split(Trim(lineOf(first)), ' ')[0];
  // Without "as" the room belongs to the second account, the last to sign in; "as" picks the first
  // for that one command.
  EXPECT_NE(_server.Command("dj-room open").find("(player id " + second + ")"), std::string::npos);
  const std::string chosen = _server.Command("as " + firstId + " dj-room open");
  EXPECT_NE(chosen.find("host: account " + firstId + ", "), std::string::npos) << chosen;
  EXPECT_NE(chosen.find("(player id " + first + ")"), std::string::npos) << chosen;
}

}  // namespace
}  // namespace DevServer
