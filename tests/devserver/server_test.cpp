/*
 * Plays the part of a game client against the development server and checks what it answers, over
 * real calls rather than by calling handlers directly. Both server fixtures write small content
 * into a fresh folder, point the process-wide Config at their server and then create a Phone,
 * which reads Config as it is constructed. A call goes out through Phone::SendAsync, which
 * encrypts it, attaches the session, repeats it once after a lost answer and keeps the answer's
 * frame in Base. Tests steer the server between calls with text commands for stocks, clock and
 * failures, and read the outcome back through further calls. Where a command names no account, the
 * one signed in last is meant, so the order of sign-ups and commands matters.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "content/music/song_keys.h"
#include "devserver/accounts/new_account.h"
#include "devserver/accounts/rewards.h"
#include "devserver/club/medleys.h"
#include "devserver/control/private_server.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/rpc/rpc_client.h"
#include "game/masters/items/stock_master.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "pumice/asset_management/master_loader.h"
#include "shared/services/birthday_service.h"
#include "shared/services/box_gacha_service.h"
#include "shared/services/card_service.h"
#include "shared/services/club_service.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/episode_service.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/exchange_service.h"
#include "shared/services/friend_service.h"
#include "shared/services/gacha_service.h"
#include "shared/services/home_service.h"
#include "shared/services/init_service.h"
#include "shared/services/live_service.h"
#include "shared/services/login_service.h"
#include "shared/services/mission_service.h"
#include "shared/services/present_service.h"
#include "shared/services/purchase_service.h"
#include "shared/services/system_service.h"
#include "shared/services/support_service.h"
#include "shared/services/survey_service.h"
#include "shared/services/transfer_service.h"
#include "shared/objects/sns_deep_link_data.h"
#include "engine/device/uri.h"
#include "shared/services/user_service.h"
#include "tests/devserver/small_content.h"
#include "tests/support/calls.h"

namespace DevServer {
namespace {

using Pumice::AssetDecrypter;
using Pumice::Config;

// The operations that the in-process server answers for these tests, through the HANDLE blocks
// below. The server program started by PrivateServerTest is another process and has none of these
// handlers.
struct ITrialService : Service<ITrialService> {
  // Phone::SendAsync reads this mark to add a request token header. Without it a repeated call
  // would carry no token, and the test that loses an answer could not expect a single payment for
  // two arrivals.
  MARKED_OPERATION(UseRequestToken, BuyAsync, Ref<Inventory>(Ref<Reward> goods, int diamonds));
  OPERATION(RivalsAsync, Array<Ref<UserProfile>>());
  // Declared without a HANDLE block: a call to it is expected to end in Unimplemented.
  OPERATION(UnhandledAsync, void());
};

// Grants before it charges, so a refused price arrives when the goods are already in the account's
// changes. The handler does no undoing itself; it relies on the server's frame to drop the changes
// of a failed call, which the test with a price of 2'501 against a balance of 2'500 checks through
// the missing card 114. The answer is the inventory of what this call changed, not the whole
// account.
HANDLE(ITrialService, BuyAsync, Ref<Reward> goods, int diamonds) {
  const Account me = call.Me();
  Grant(me, goods);
  SpendStock(me, 1, diamonds);
  return me.Changes();
}

// Answers the computer accounts' profiles in the order that ComputerAccounts gives. The hub test
// takes the first of them to join with and checks the card of the last.
HANDLE(ITrialService, RivalsAsync) {
  return ComputerAccounts(call).Select([](const Account& rival) { return rival.User()->Profile; });
}

// Runs beside the handlers and writes into the notifications of the answer's frame. Phone decodes
// that frame into Base, so a test can see that the hook ran without calling anything for it: after
// a purchase the Quest number is expected to be 3, the count of setlists.
ON_EVERY_ANSWER(CountMedleys) {
  call.Response->Notifications.Set(NotificationType::Quest, account.Get<Medleys>()->Setlists.Count());
}

// The client's end of the trial hub. HUB_RECEIVER registers OnJoin for dispatch, and the JoinAsync
// handler names the same method in its BROADCAST, so a rename has to touch both.
struct ITrialReceiver {
  virtual ~ITrialReceiver() = default;
  virtual void OnJoin(NullableString nickname) = 0;
  HUB_RECEIVER(ITrialReceiver, OnJoin);
};

// A hub with one operation, which looks up an account and tells the caller its nickname through
// the receiver instead of through the result.
struct ITrialHub : Hub<ITrialHub, ITrialReceiver> {
  OPERATION(JoinAsync, void(std::int64_t userId));
};

// The existence check has to come before the account is dereferenced, since FindAccount gives an
// empty optional for an unknown id; user 999 ends here, with status 201. The message goes to the
// calling client's own peer, not to a group, and is sent before the operation completes.
HANDLE(ITrialHub, JoinAsync, std::int64_t userId) {
  const std::optional<Account> account = call.FindAccount(userId);
  Require(account.has_value(), ApiStatusCode::PlayerDataNotFound);
  call.Client->Peer->Send(BROADCAST(ITrialReceiver, OnJoin, account->User()->Profile->Nickname));
}

/// A client's half of the call frame, with one retry after a lost answer.
class Phone : public ClientFilter {
 public:
  // Clients opened here share the phone's channel and pass through its SendAsync, so they share
  // one session and one Base as well. A client created on Channel without this filter sends no
  // frame header, and the server is expected to refuse it with InvalidArgument.
  template <class ServiceType>
  ServiceType Open() {
    return CreateClient<ServiceType>(Channel, {this});
  }

  // Creates an account and signs in to it with one call. The session is not taken from the
  // returned value: SendAsync picks it up from the answer's frame, which is why later calls of the
  // same phone are signed in.
  Ref<LoginResponse> SignUp() { return ResultOf(Open<ILoginService>().CreateUserAndLoginAsync(nullptr, "")); }
  Ref<UserResponse> User() { return ResultOf(Open<IUserService>().GetFullUserInfoAsync()); }

  // Wraps a call in the frame that the server expects. Everything that belongs to the call, the
  // token included, is put on the context before the first attempt, and the second attempt reuses
  // that same context. The server can therefore tell a repeated call from a new one.
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override {
    // Both mutators capture this phone and use its cipher, so the phone has to outlive the call.
    context->RequestMutator = [this](const Bytes& body) { return _cipher.Encrypt(body); };
    context->ResponseMutator = [this](const Bytes& body) { return _cipher.Decrypt(body); };
    RpcHeaders& headers = context->Options.Headers;
    // Serialized anew for each call, so that a session adopted from an earlier answer travels with
    // the next one.
    headers.Set(HeaderKeys::Base, std::string(AsText(_cipher.Encrypt(MessagePack::Serialize(_request)))));
    // Made once per call and not once per attempt. A new token for the retry would look like a
    // second purchase.
    if (context->Mark == OperationMark::UseRequestToken) headers.Set(HeaderKeys::RequestToken, NewGuid());

    auto answer = co_await next(context).Settled();
    const auto* failure = answer.FailureAs<RpcException>();
    // Repeats once, and only for Unavailable. Refusals with another status are passed on as they
    // are, so a test for a refused call sees a single arrival.
    if (failure && failure->Is(RpcStatus::Unavailable)) answer = co_await next(context).Settled();
    // The frame comes in a header of its own, encrypted with the same key as the body. Base is
    // replaced here, so notifications, revision and server time are those of the latest answer
    // this phone decoded.
    Base = MessagePack::Deserialize<Ref<ResponseBase>>(
        _cipher.Decrypt(ToBytes(answer.Result().Headers[HeaderKeys::Base])));
    // An answer may come without a session; the known one then stays. Overwriting it regardless
    // would sign the phone out.
    if (!Base->Session.IsAbsent()) _request->Session = Base->Session;
    co_return answer.Result();
  }

  // Reads Config when the phone is constructed, so Config::SetSourcePath has to run before
  // New<Phone>(). Phones created later in a test reach the same server because the path is still
  // set.
  Ref<RpcChannel> Channel =
      RpcChannel::Create(Config::Instance().Network.InitUrl, Config::Instance().Network.RootCertificates);
  // Null until the first answer has been decoded. A test that reads a badge or a revision has to
  // make a call on this very phone first, as another phone's calls don't refresh it.
  Ref<ResponseBase> Base;

 private:
  Pumice::CryptoManager _cipher{Config::Instance().Network.CryptoKey.Value()};
  // Lives as long as the phone, and so carries the session from call to call. A second
  // New<Phone>() starts without one, like another device.
  Ref<RequestBase> _request = New<RequestBase>();
};

// Gives a test its own content folder. The order of construction matters: this base writes the
// content before a derived fixture's members exist, so a server member can already read it, and
// the folder is removed only after those members are destroyed.
class ContentTest : public testing::Test {
 protected:
  ContentTest() { WriteSmallContent(_folder); }
  ~ContentTest() override { std::filesystem::remove_all(_folder); }

  // The new GUID keeps the folders of separate tests and runs apart, so neither content nor
  // accounts carry over between them.
  const std::string _folder = testing::TempDir() + "velk-content-" + NewGuid();
};

/// The real program, in a process of its own.
class PrivateServerTest : public ContentTest {
 protected:
  // The server is a member and already exists here, so its settings path is known. Config has to
  // be set before the phone is made, because the phone takes its address and key from there.
  void SetUp() override {
    Config::SetSourcePath(_server.SettingsPath());
    _phone = New<Phone>();
  }

  // Declared before the phone, therefore destroyed after it: the client goes first.
  PrivateServer _server{_folder};
  Ref<Phone> _phone;
};

// Checks what a new account holds, then restarts the server and signs in from a second phone with
// nothing but the user token. Neither the first phone's memory nor the server's is left to answer
// from, so an equal account must have come from what was stored.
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

  // Restarts the server process under the same settings, so new phones find it through the
  // unchanged Config.
  _server.Command("restart");
  const auto second = New<Phone>();
  EXPECT_EQ(ResultOf(second->Open<ILoginService>().LoginAsync(nullptr, created->UserToken, "")).Get()->PlayerId,
            created->PlayerId);
  const Ref<UserResponse> again = second->User();
  // The second login changes this one field, so it is levelled before the comparison. The rest is
  // compared as serialized bytes, which covers fields that the checks above don't name.
  again->Profile->LastLoginAt = user->Profile->LastLoginAt;
  EXPECT_EQ(MessagePack::SerializePlain(again), MessagePack::SerializePlain(user));
  // The first phone still sends its old session. A restart alone doesn't end one, since the test
  // of the control commands goes on calling after a restart without a new login; it is the second
  // login that does. The status is 114, unlike the 112 of a phone that has not signed in.
  EXPECT_EQ(StatusOf(_phone->Open<IUserService>().GetFullUserInfoAsync()), 114);
}

// Tries decks that break one rule at a time, then shows that a deck kept on the side may have a
// gap that the main deck may not. The closing read proves that the accepted deck became the main
// one with its order kept.
TEST_F(PrivateServerTest, OnlyLegalDecksAreSavedAndOnlyFullOnesBecomeMain) {
  _phone->SignUp();
  // Card 114 has to be owned first. Otherwise the deck with 111 and 114 could be refused for a
  // missing card instead of for one character twice.
  _server.Command("grant Card 114");
  // Builds a whole deck and returns only the status. A 0 among the ids is an empty slot, and the
  // default name is short enough to pass, so a case fails only for the part it changes.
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

  // Four cards in slots two to five, with the first slot empty. That may be saved as deck 2, but
  // the deck is then refused as the main one; with the first four slots filled it is accepted.
  EXPECT_EQ(save(2, {0, 121, 131, 141, 114}), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<ICardService>().SetMainDeckIdAsync(2)), refused);
  EXPECT_EQ(save(2, {141, 121, 131, 114}), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<ICardService>().SetMainDeckIdAsync(2)), RpcStatus::Ok);
  EXPECT_EQ(_phone->User()->MainDeck()->CardIds, (Array<int>{141, 121, 131, 114}));
}

// Follows one paid transaction through its refusals to a single grant. The refused attempts must
// not use the transaction up: the same id is tried without a date of birth and for another
// product, and still succeeds afterwards.
TEST_F(PrivateServerTest, AStoreTransactionIsGrantedOnceToItsPayerForItsProduct) {
  _phone->SignUp();
  const auto shop = _phone->Open<IPurchaseService>();
  const auto store = _phone->Open<IStoreService>();
  // Payment and grant are separate calls. The store's transaction id ties them together, and the
  // shop is expected to check it against product and payer.
  const auto paid = ResultOf(store.PayAsync("velk.diamond.60"));
  // Before a date of birth there is no limit to test against.
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId)), 121);
  // Refused with 124 and not kept, since the next line can still set a date. Once a date is
  // accepted, another one is refused with 123.
  EXPECT_EQ(StatusOf(shop.SendDateOfBirthAsync(DateTime::Parse("1902-12-31"))), 124);
  ResultOf(shop.SendDateOfBirthAsync(DateTime::Parse("2000-04-01")));
  EXPECT_EQ(StatusOf(shop.SendDateOfBirthAsync(DateTime::Parse("2001-04-01"))), 123);

  // A valid transaction for the wrong product and an unknown transaction give the same status,
  // 103.
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.5000", paid->TransactionId)), 103);
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.60", "VT0-000001")), 103);
  const auto granted = ResultOf(shop.PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId));
  EXPECT_EQ(granted->Charge->ChargeThisMonth, 120);
  // The grant has used the transaction up, so the same request is now refused with 123, and the
  // store lists nothing as unfinished.
  EXPECT_EQ(StatusOf(shop.PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId)), 123);
  EXPECT_TRUE(ResultOf(store.GetUnfinishedAsync()).IsEmpty());

  // Another player cannot spend it, and a declined payment leaves nothing to grant.
  const auto stranger = New<Phone>();
  stranger->SignUp();
  // The stranger needs a date of birth of their own, or the purchase would already stop at 121 and
  // the 103 for a foreign transaction would not be reached.
  ResultOf(stranger->Open<IPurchaseService>().SendDateOfBirthAsync(DateTime::Parse("1990-01-01")));
  EXPECT_EQ(
      StatusOf(stranger->Open<IPurchaseService>().PurchaseConsumableAsync("velk.diamond.60", paid->TransactionId)),
      103);
  // A declined payment is still an answered call with a transaction id. Its state is what says
  // Declined, and the shop has to refuse that id too.
  _server.Command("store decline");
  const auto declined = ResultOf(stranger->Open<IStoreService>().PayAsync("velk.diamond.60"));
  EXPECT_EQ(declined->State, StoreTransactionState::Declined);
  EXPECT_EQ(
      StatusOf(stranger->Open<IPurchaseService>().PurchaseConsumableAsync("velk.diamond.60", declined->TransactionId)),
      103);
}

// Follows stock 4 from 200 downwards. Offer 1 costs 30 and offer 2 costs 50: two of the first
// leave 140, two of the second leave 40, and after the day has changed one more of the first
// leaves 10.
TEST_F(PrivateServerTest, AnExchangeTakesItsCostOnceWithinTheLimitOfItsPeriod) {
  _phone->SignUp();
  _server.Command("stock 4 200");
  // Kept to check the goods at the end. The default covers an account without an entry for stock
  // 1.
  const int diamonds = _phone->User()->Stocks().GetValueOrDefault(1);
  const auto exchange = _phone->Open<IExchangeService>();
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(1, 2))->Stocks[4], 140);
  // Two were taken above, which is the whole daily limit, so a third is refused with 123 although
  // 140 would pay for it.
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(1, 1)), 123);
  EXPECT_EQ(ResultOf(exchange.GetLimitExchangeCountAsync()), (Map<int, int>{{1, 2}}));
  // The one behind it opened when it sold out, and asks more than is left after two of it.
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(2, 2))->Stocks[4], 40);
  // The price of 50 is more than the 40 left, hence 125 and not the 123 of a limit.
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(2, 1)), 125);
  // An item 0, counts of 0 and -1, and item 4 are refused with the same 103. The stock is
  // unchanged by them, as the exchange on the next day still starts from 40.
  for (const auto& [item, count] : {std::pair{0, 1}, {1, 0}, {1, -1}, {4, 1}}) {
    EXPECT_EQ(StatusOf(exchange.ExchangeAsync(item, count)), 103) << item << " " << count;
  }

  // A new day starts the daily limit afresh, and closes what it held open; an offer that never resets keeps count.
  _server.Command("clock +1d");
  EXPECT_EQ(ResultOf(exchange.GetLimitExchangeCountAsync()), (Map<int, int>{{2, 2}}));
  // Offer 2 opens when offer 1 is sold out. The new day made offer 1 available again, so offer 2
  // is closed with 121, before the question of its price comes up.
  EXPECT_EQ(StatusOf(exchange.ExchangeAsync(2, 1)), 121);
  EXPECT_EQ(ResultOf(exchange.ExchangeAsync(1, 1))->Stocks[4], 10);
  // Offer 1 gives 10 of stock 1 apiece and offer 2 gives 1: 20 for the first two, 2 for the two of
  // the second offer, and 10 for the one taken on the next day.
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds + 20 + 2 + 10);

  // A flower's comment is judged before anything is taken.
  const auto flowers = _phone->Open<IBirthdayService>();
  EXPECT_EQ(StatusOf(flowers.PurchaseBirthdayFlowerAsync(1, "おめでとう、ずっと応援してる")), 202);
  EXPECT_EQ(ResultOf(flowers.PurchaseBirthdayFlowerAsync(1, "おめでとう"))->BirthdayFlowers, Set<int>{1});
  // A flower is bought once; the second purchase is refused with 123.
  EXPECT_EQ(StatusOf(flowers.PurchaseBirthdayFlowerAsync(1, "おめでとう")), 123);
}

// Two players exchange three and two of offer 3, and the polling number is expected to be their
// sum, 5, whoever asks.
TEST_F(PrivateServerTest, EveryPlayersVotesAreCounted) {
  _phone->SignUp();
  _server.Command("stock 4 10");
  ResultOf(_phone->Open<IExchangeService>().ExchangeAsync(3, 3));
  const auto other = New<Phone>();
  other->SignUp();
  // Given again after the second sign-up. The command acts for the account signed in last, so the
  // first one stocked only the first player.
  _server.Command("stock 4 10");
  ResultOf(other->Open<IExchangeService>().ExchangeAsync(3, 2));
  EXPECT_EQ(ResultOf(_phone->Open<IExchangeService>().GetPollingNumberAsync()), (Map<int, int>{{3, 5}}));
  // A player's own count is that player's alone.
  EXPECT_EQ(ResultOf(other->Open<IExchangeService>().GetLimitExchangeCountAsync()), (Map<int, int>{{3, 2}}));
}

// Fills the list to its limit of four, then frees a place. The final order of 3, 5, 6, 7 shows
// that a removal closes the gap and that a new wish goes to the end.
TEST_F(PrivateServerTest, AWishListHoldsFourSongsThatFriendsCouldGiveAndOthersSeeIt) {
  _phone->SignUp();
  const int64_t myId = _phone->User()->Profile->Id;
  const auto music = _phone->Open<IMusicService>();
  EXPECT_EQ(StatusOf(music.SetMusicWishlistAsync(2, true)), 101);  // An original song cannot be given.
  for (const int id : {3, 4, 5, 6}) ResultOf(music.SetMusicWishlistAsync(id, true));
  ResultOf(music.SetMusicWishlistAsync(6, true));  // Wishing twice is one wish.
  // The list still holds four, as the repeated wish for 6 added nothing, so song 7 is refused with
  // 123 until song 4 is taken off.
  EXPECT_EQ(StatusOf(music.SetMusicWishlistAsync(7, true)), 123);
  ResultOf(music.SetMusicWishlistAsync(4, false));
  ResultOf(music.SetMusicWishlistAsync(7, true));

  const auto friendPhone = New<Phone>();
  friendPhone->SignUp();
  const auto seen = ResultOf(friendPhone->Open<IMusicService>().GetMusicOwnedInfoAsync(myId));
  EXPECT_EQ(seen->Wishlists, (Array<int>{3, 5, 6, 7}));
  EXPECT_TRUE(seen->MusicIds.Contains(2));
  // An id without an account is refused with 201, the status that the trial hub gives for one as
  // well.
  EXPECT_EQ(StatusOf(friendPhone->Open<IMusicService>().GetMusicOwnedInfoAsync(987654)), 201);
}

// The sender's hidden fields have to be left out in the profile that comes with the gift, while
// the plain id stays, so that the receiver can still tell who sent it.
TEST_F(PrivateServerTest, AGiftKeepsItsSenderAsTheReceiverMaySeeThem) {
  _phone->SignUp();
  const int64_t myId = _phone->User()->Profile->Id;
  const auto giver = New<Phone>();
  giver->SignUp();
  // Set before the gift is sent. Player id and rating are the two fields checked as missing below.
  ResultOf(giver->Open<IUserService>().SetProfileConfigsAsync(
      {ProfileAccessType::PlayerId, ProfileAccessType::HighscoreRating}));
  // Reaches the same server as _server.Command, found through the settings path in Config. The
  // giver signed up last, so the stock goes to the giver.
  SendControlCommand(Config::SourcePath(), "stock 701 10");
  const auto gift = New<MusicPresentRequest>();
  gift->TargetUserId = myId;
  gift->MusicId = 7;
  ResultOf(giver->Open<IMusicService>().PresentMusicAsync(gift));
  // The giver signed in last: the control acts for the receiver by naming it.
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), Format("as {0} receive-songs", myId)), "1");
  const auto received = ResultOf(_phone->Open<IMusicService>().GetMusicPresentInfoAsync());
  // An assertion rather than an expectation, because the lines below index the first entry.
  ASSERT_EQ(received.Count(), 1);
  EXPECT_EQ(received[0]->SentUserProfile->Id, giver->User()->Profile->Id);
  EXPECT_TRUE(received[0]->SentUserProfile->PlayerId.IsAbsent());
  EXPECT_FALSE(received[0]->SentUserProfile->HighScoreRating.has_value());
}

// Walks from calls that need no account to calls that are broken on purpose of the test, on a
// phone that has not signed in yet. The order matters: the 112 and 111 at the start hold only
// before SignUp, and the same two statuses come back after the account is deleted.
TEST_F(PrivateServerTest, RefusesStrangersAndMalformedCalls) {
  const auto login = _phone->Open<ILoginService>();
  // Answered without a session, so the 112 on the next line is about being signed out and not
  // about the connection.
  EXPECT_EQ(StatusOf(_phone->Open<ISystemService>().PingAsync()), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<IUserService>().GetFullUserInfoAsync()), 112);
  EXPECT_EQ(StatusOf(login.LoginAsync(nullptr, "", "")), 111);
  EXPECT_EQ(StatusOf(_phone->Open<ITrialService>().UnhandledAsync()), RpcStatus::Unimplemented);
  // Uses the phone's channel but not its filter, so the frame header is missing.
  EXPECT_EQ(StatusOf(CreateClient<ISystemService>(_phone->Channel).PingAsync()), RpcStatus::InvalidArgument);
  // Goes past the typed client, so that a body which doesn't fit the arguments of LoginAsync
  // reaches the server.
  EXPECT_EQ(StatusOf(login.Invoker->InvokeAsync("LoginAsync", {}, {0x91, 0x01})), RpcStatus::InvalidArgument);

  const NullableString token = _phone->SignUp()->UserToken;
  // Deletion has to end two things: the stored token, refused with 111 at a new login, and the
  // session that the phone still holds, refused with 112.
  ResultOf(login.DeleteUserAsync(token));
  EXPECT_EQ(StatusOf(login.LoginAsync(nullptr, token, "")), 111);
  EXPECT_EQ(StatusOf(_phone->Open<IUserService>().GetFullUserInfoAsync()), 112);
}

// Fetches resource files over plain HTTP and compares them with the list that names their
// revisions. The directory in the address is the hash from the latest frame, so an API answer
// decides which revision is fetched.
TEST_F(PrivateServerTest, ServesListedFilesAtTheRevisionThatAnswersName) {
  // This call does double duty: it returns the base address, and its answer fills Base, whose hash
  // the lambda below needs.
  const std::string url = ResultOf(_phone->Open<IInitService>().InitializeAsync(nullptr))->ResourceBaseUrl;
  // Splits the base address at its last slash into a host for the HTTP client and a leading path,
  // which works as long as the address has one path segment. The hash is read at the time of the
  // call, not when the lambda is made, so the same lambda follows a later publish. A 404 is still
  // a response and comes back with its status.
  const auto get = [&](const std::string& name) {
    const std::size_t path = url.rfind('/');
    return httplib::Client(url.substr(0, path)).Get(url.substr(path) + "/" + _phone->Base->Hash + "/" + name).value();
  };
  // Decodes the list into name to revision and size. It is downloaded anew each time, so checks
  // after a publish don't look at an old copy.
  const auto list = [&] {
    return MessagePack::Deserialize<Map<std::string, std::pair<int, int>>>(
        AssetDecrypter::Decrypt(ToBytes(get("AndroidResourceList.msgpack.enc").body)));
  };
  const std::string chart = "ondemand/chart/chart_00000021";
  const Bytes stored = ToBytes(get(chart + ".enc").body);
  EXPECT_EQ(AsText(AssetDecrypter::Decrypt(stored)), "sixteen letters.");
  // Listed under the name without its .enc ending, yet with the size of the encrypted bytes as
  // they are downloaded, not of the decrypted text.
  EXPECT_EQ(list()[chart], std::pair(3, stored.Count()));
  EXPECT_EQ(list()["AndroidResourceList.msgpack"].first, 5);
  // The frame names the same revision, 5, as the entry for the list itself. Files that didn't
  // change keep lower numbers, such as 3 for the chart.
  EXPECT_EQ(_phone->Base->Revision, 5U);
  for (const std::string& name : {chart, std::string("../manifest.json.enc")}) EXPECT_EQ(get(name).status, 404);

  // Fails just the next download: the first attempt gets 503 and the second one the content. This
  // file is stored plain, so its body is compared without decrypting.
  _server.Command("fail-downloads 1");
  EXPECT_EQ(get("plain/movie.usm").status, 503);
  EXPECT_EQ(get("plain/movie.usm").body, "frames");

  _server.Command("publish ondemand/");
  // The publish reaches the phone only through an answer. Without this call Base would keep the
  // old hash and revision, and get and list would go on reading the earlier revision.
  ResultOf(_phone->Open<ISystemService>().PingAsync());
  EXPECT_EQ(_phone->Base->Revision, 6U);
  EXPECT_EQ(list()[chart].first, 6);
  // Lies outside the published prefix, so it stays at revision 3 while the chart moves to 6.
  EXPECT_EQ(list()["plain/movie.usm"].first, 3);
}

// Shows that commands for the clock, for new accounts, for grants and for failures take effect in
// the calls that follow, and that the clock outlives a restart.
TEST_F(PrivateServerTest, ControlCommandsMoveTheClockGrantAndFail) {
  // Applies to accounts created afterwards, so it has to come before the sign-up.
  _server.Command("new-account-phase Start");
  _phone->SignUp();
  _server.Command("clock 2040-03-01T12:00");
  _server.Command("restart");
  // A relative move on top of the date set before the restart: one day before 1 March 2040 is 29
  // February, as 2040 is a leap year. Had the restart dropped the clock, the date would not match.
  _server.Command("clock -1d");
  _server.Command("grant card 114");
  EXPECT_EQ(_phone->User()->Cards()[114]->AcquisitionDate.Date(), DateTime(2040, 2, 29));
  EXPECT_EQ(_phone->User()->TutorialPhase, TutorialPhase::Start);
  EXPECT_EQ(_phone->Base->NowServerTime.Date(), DateTime(2040, 2, 29));
  // A refused command surfaces as an exception in the test, so commands elsewhere that don't throw
  // did succeed.
  EXPECT_THROW(_server.Command("grant Card 999"), ArgumentError);

  // Names a status and an operation, and holds for one call. Ping passes in between without using
  // it up, the first action log fails with 106, and the second goes through.
  _server.Command("fail Maintenance SendActionLog");
  const auto system = _phone->Open<ISystemService>();
  EXPECT_EQ(StatusOf(system.PingAsync()), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(system.SendActionLogAsync(ActionLogType::Information, 1)), 106);
  EXPECT_EQ(StatusOf(system.SendActionLogAsync(ActionLogType::ComicAction, 2)), RpcStatus::Ok);
  // Lists the second action alone: the call that was made to fail recorded nothing.
  EXPECT_EQ(_server.Command("actions"), "ComicAction 2");
}

/// A server in this process, which therefore has the handlers above.
class HandlerTest : public ContentTest {
 protected:
  // Starts the server inside the test process with a signed-up phone. The steps depend on each
  // other: the phone needs Config, and Config needs the settings path in the server's data folder.
  void SetUp() override {
    // The master cache belongs to the process, and earlier tests in it may have loaded masters
    // from a folder that is gone by now. Clearing comes before the server starts, so that it reads
    // this test's content.
    Pumice::MasterLoader::ClearCacheAll();
    _server.emplace(ServerOptions{_folder + "/data", _folder, TutorialPhase::FinishBeginning});
    Config::SetSourcePath(SettingsPathIn(_folder + "/data"));
    _phone = New<Phone>();
    _phone->SignUp();
  }

  // Returns the unfinished task, so that a test picks ResultOf for a success or StatusOf for a
  // refusal. The price defaults to 0 for tests that look only at the grant.
  Task<Ref<Inventory>> Buy(RewardCategory category, int id, int amount, int diamonds = 0) {
    return _phone->Open<ITrialService>().BuyAsync(Reward::Create(category, id, amount), diamonds);
  }

  // Optional, so that it can be built in SetUp after the cache is cleared, not together with the
  // fixture. Tests also reach into it directly, for instance to change its options while it runs.
  std::optional<Server> _server;
  Ref<Phone> _phone;
};

// Loses the answer to a purchase, so that the phone sends it again, and expects one payment for
// two arrivals. Then it checks that refused purchases leave stock, songs and cards as they were.
TEST_F(HandlerTest, ARetriedCallPaysOnceAndARefusedOneChangesNothing) {
  SendControlCommand(Config::SourcePath(), "lose-answer Buy");
  // Stock 1 pays first and stock 4 covers the rest: the balances afterwards are 0 and 2'500, so
  // with the price of 30'500 the two held 33'000 together. A second payment could not have been
  // met from the remainder.
  EXPECT_EQ(ResultOf(Buy(RewardCategory::Music, 4, 1, 30'500))->Stocks, (Map<int, int>{{1, 0}, {4, 2'500}}));
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "calls Buy"), "2");
  // Comes from the CountMedleys hook, and shows that an answer to a repeated call carries the
  // notifications as well.
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::Quest], 3);

  // One more than the 2'500 left is refused with 125; a negative price is refused with 101 and
  // must not pay the player. BuyAsync has granted the card by then, so its absence below shows
  // that the grant was taken back.
  EXPECT_EQ(StatusOf(Buy(RewardCategory::Card, 114, 1, 2'501)), 125);
  EXPECT_EQ(StatusOf(Buy(RewardCategory::Card, 114, 1, -1)), 101);
  const Ref<UserResponse> user = _phone->User();
  EXPECT_EQ(user->Stocks()[4], 2'500);
  EXPECT_TRUE(user->Musics().Contains(4));
  EXPECT_FALSE(user->Cards().ContainsKey(114));
}

// Sends invented results of a live and checks which of them are judged impossible. The chart sets
// how many notes there are, the deck what score is within reach, and the tap log how many touches
// were made.
TEST_F(HandlerTest, AFinishMustFitItsChartItsDeckAndItsTapLog) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  // Starts a new live for every case, since a report belongs to the PlayIdx of its start. The
  // judged notes all count as perfect and as one combo, so a case varies only score, hits, misses
  // and the length of the log.
  const auto finish = [&](int score, int judged, int misses, int logBytes) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = deckId;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .Score = score, .MaxCombo = judged, .PerfectCount = judged, .MissCount = misses};
    report->Logs = Bytes::Repeat(0x24, logBytes);
    return StatusOf(live.FinishAsync(report));
  };
  // The numbers of the cases: the chart has 100 notes, so 60 hits and 50 misses are 110 and
  // refused. A touch takes 3 bytes of log, so 50 touches make 150; 151 is no whole number of
  // touches, and 153 would be 51 touches for 50 hits. INT32_MAX stands for a score out of reach,
  // with hits or without.
  struct Case {
    int Score, Judged, Misses, LogBytes;
    bool IsRefused;
  };
  // Fifty notes of a hundred hit, with a touch for each or none at all (held, or played by an assist); or all of them
  // played by the full auto, which counts none and still scores.
  const Case cases[] = {{0, 50, 50, 150, false},        {0, 50, 50, 0, false},  {0, 0, 100, 0, false},
                        {INT32_MAX, 50, 50, 150, true}, {0, 60, 50, 150, true}, {0, 50, 50, 151, true},
                        {0, 50, 50, 153, true},         {1000, 0, 0, 0, false}, {INT32_MAX, 0, 0, 0, true}};
  // The small content has no ranks or rewards to pay a finish with, so one that passes the judgement fails later on.
  for (const Case& each : cases) {
    // Names the case in a failure's output, as the expectation below it reads the same for all of
    // them.
    SCOPED_TRACE(testing::Message() << each.Score << " " << each.Judged << " " << each.LogBytes);
    const int status = finish(each.Score, each.Judged, each.Misses, each.LogBytes);
    EXPECT_EQ(status == ToInt(ApiStatusCode::BadRequest), each.IsRefused);
  }
}

// Grants more than an account can hold and checks where the surplus goes, in three ways: copies of
// a card, a stock beyond its cap, and a stock that arrives as another one.
TEST_F(HandlerTest, RewardsOverflowIntoDuplicatesSubstitutesAndLimits) {
  // Three copies of a card that the account doesn't have. The answer lists the card once, counts
  // one duplicate and names one converted reward.
  const Ref<Inventory> cards = ResultOf(Buy(RewardCategory::Card, 114, 3));
  EXPECT_EQ(cards->Cards.Keys(), Array<int>{114});
  EXPECT_EQ(cards->DuplicateCards[114], 1);
  EXPECT_EQ(cards->Stocks[50], 51);
  EXPECT_EQ(cards->ConvertedRewards.Count(), 1);
  // The largest int on top of an existing balance has to end at the cap of 40'000 and not wrap
  // round to a negative number.
  EXPECT_EQ(ResultOf(Buy(RewardCategory::Stock, 1, INT32_MAX))->Stocks[1], 40'000);
  // Two of stock 60 show up as stock 4, and the changes contain no entry for 60 at all.
  EXPECT_EQ(ResultOf(Buy(RewardCategory::Stock, 60, 2))->Stocks, (Map<int, int>{{4, 3'020}}));
}

// Goes through draws with options 10 and 11, which share a gacha but differ in price and limit,
// then through the refusals, and last through the select bonus that the draws have filled. Later
// numbers depend on how many cards were drawn before, so a draw added in the middle shifts them.
TEST_F(HandlerTest, AGachaDrawPaysOnceKeepsItsCardsAndItsLimits) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  SendControlCommand(Config::SourcePath(), "lose-answer DrawGacha");
  const Ref<GachaResponse> first = ResultOf(gacha().DrawGachaAsync(10, 1));
  // The draw arrived twice and was carried out once, as the single charge of 300 and the limit
  // count of 1 below confirm.
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "calls DrawGacha"), "2");
  ASSERT_EQ(first->DrawCards.Count(), 1);
  EXPECT_EQ(first->DrawCards[0]->CardId, 114);
  EXPECT_EQ(first->DrawCards[0]->Status, GachaCardStatus::NewCard);
  EXPECT_EQ(first->Stocks[1], diamonds - 300);
  EXPECT_EQ(first->LimitCount, 1);

  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  EXPECT_EQ(ten->DrawCards.Count(), 10);
  EXPECT_EQ(ten->DrawCards[0]->Status, GachaCardStatus::AddDuplicate);
  // 300 for the first draw and 3'000 for the ten.
  EXPECT_EQ(ten->Stocks[1], diamonds - 3300);
  EXPECT_NE(ten->LogId, first->LogId);
  // An option without a limit answers a count of 0, which the result reads as "draw again".
  EXPECT_EQ(ten->LimitCount, 0);
  // Every card drawn again brings its rarity's sound shells.
  const int again = ten->DrawCards.Count([](const auto& card) { return card->Status != GachaCardStatus::NewCard; });
  EXPECT_GT(again, 0);
  EXPECT_EQ(ten->Stocks.GetValueOrDefault(StockMaster::SoundShellId), again * 250);

  // Refusals: a second limited draw is the last; more than one draw of a diamond price, a closed gacha, no such
  // option, and a price beyond the wallet change nothing.
  ResultOf(gacha().DrawGachaAsync(10, 1));
  // Option 10 has now been drawn twice, which is its limit.
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(10, 1)), 123);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(11, 2)), 101);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(20, 1)), 124);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(99, 1)), 101);
  SendControlCommand(Config::SourcePath(), "stock 1 10");
  // The price may also be met from other stocks, as the purchase test shows for stock 4. They are
  // emptied too, so that the 10 left in stock 1 is all there is, and the draw is refused with 125.
  for (const char* paid : {"stock 2 0", "stock 4 0"}) SendControlCommand(Config::SourcePath(), paid);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(11, 1)), 125);

  const Ref<GachaStatus> status = ResultOf(gacha().GetStatusAsync());
  // Only the draws that went through are counted: two of option 10 and one of option 11. The
  // status counts option 11 although its answer gave 0 for want of a limit.
  EXPECT_EQ(status->LimitCounts, (Map<int, int>{{10, 2}, {11, 1}}));
  const Ref<UserResponse> user = _phone->User();
  EXPECT_TRUE(user->Cards().ContainsKey(114));
  EXPECT_EQ(user->Stocks()[1], 10);

  // Twelve cards drawn fill the select bonus of ten once: one pick of its own cards, and two left towards the next.
  EXPECT_EQ(status->SelectBonusCounts, (Map<int, int>{{1, 12}}));
  // Three tries before and after the one that counts: card 114 is refused, card 125 is refused
  // when the third argument is 1, and without it card 125 is given. The count then falls from 12
  // to 2, so another pick is refused with 121.
  EXPECT_EQ(StatusOf(gacha().SelectBonusAsync(1, 114, std::nullopt)), 101);
  EXPECT_EQ(StatusOf(gacha().SelectBonusAsync(1, 125, 1)), 101);
  EXPECT_EQ(ResultOf(gacha().SelectBonusAsync(1, 125, std::nullopt))->SelectBonusCount, 2);
  EXPECT_TRUE(_phone->User()->Cards().ContainsKey(125));
  EXPECT_EQ(StatusOf(gacha().SelectBonusAsync(1, 125, std::nullopt)), 121);
}

// The steps 30 and 31 have to be drawn in order and once each. Option 40 then draws from a slot
// that prefers cards the player lacks, which can be checked exactly only while both of its cards
// are missing.
TEST_F(HandlerTest, AStepUpGachaGoesStepByStepAndAGuaranteedSlotGivesCardsNotYetOwned) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(31, 1)), 101);  // step 2 before step 1
  const Ref<GachaResponse> first = ResultOf(gacha().DrawGachaAsync(30, 1));
  // The price of 100 and the bonus of 5 meet in the same stock, so the balance moves by 95.
  EXPECT_EQ(first->Stocks[1], diamonds - 100 + 5);  // with its bonus
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(30, 1)), 123);
  ResultOf(gacha().DrawGachaAsync(31, 1));
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(31, 1)), 123);

  // Two new cards of a slot of two: each of them once, whatever the weights say; then either.
  ASSERT_FALSE(_phone->User()->Cards().ContainsKey(124) || _phone->User()->Cards().ContainsKey(125));
  const Ref<GachaResponse> pair = ResultOf(gacha().DrawGachaAsync(40, 1));
  // Sorted first, since the order in which the two cards come is left to chance.
  EXPECT_EQ(pair->DrawCards.Select([](const auto& card) { return card->CardId; }).Order(), (Array<int>{124, 125}));
  // Both are owned by now, so either may come twice; only the number of cards is certain.
  EXPECT_EQ(ResultOf(gacha().DrawGachaAsync(40, 1))->DrawCards.Count(), 2);
  EXPECT_TRUE(_phone->User()->Cards().ContainsKey(124));
}

// Covers two kinds of gauge: one that adds a card to the draw at its marks, and one that puts
// prizes into the present box. Both count cards and not draws, and both carry the rest over.
TEST_F(HandlerTest, BonusGaugesFillCardByCardAndPayAtTheirMarks) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  // The step-up's main gauge of two has its sub bonus at one: each step's card reaches a mark and brings a card of
  // that bonus's table (table 4, card 114 alone), and the gauge starts again at the top.
  const Ref<GachaResponse> first = ResultOf(gacha().DrawGachaAsync(30, 1));
  // One card is drawn and one is the bonus, so the bonus card sits at index 1.
  EXPECT_EQ(first->DrawCards.Count(), 2);
  EXPECT_EQ(first->BonusCount, 1);
  EXPECT_EQ(ResultOf(gacha().GetStatusAsync())->BonusCounts, (Map<int, int>{{3, 1}}));
  const Ref<GachaResponse> second = ResultOf(gacha().DrawGachaAsync(31, 1));
  // The second card fills the gauge of two, and the count is back at 0 and not at 2.
  EXPECT_EQ(second->BonusCount, 0);
  ASSERT_EQ(second->DrawCards.Count(), 2);
  EXPECT_EQ(first->DrawCards[1]->CardId, 114);
  // The first step's bonus gave card 114 already, so the second one can't be new.
  EXPECT_NE(second->DrawCards[1]->Status, GachaCardStatus::NewCard);
  EXPECT_TRUE(_phone->User()->Cards().ContainsKey(114));

  // The random gauge of four, ten cards at once: full twice, two prizes in the present box, two cards left over.
  const auto presents = [&] {
    return ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync())->Presents.Count();
  };
  // Taken right before the draw, so that only this draw's prizes are in the difference.
  const int before = presents();
  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  EXPECT_EQ(ten->DrawCards.Count(), 10);
  EXPECT_EQ(ten->RandomBonusId, 1);
  // Ten cards on a gauge of four: 10 / 4 fills it twice, and 10 % 4 leaves 2. The next single card
  // makes it 3 and fills nothing, so its RandomBonusId is 0.
  EXPECT_EQ(ten->RandomBonusCount, 2);
  EXPECT_EQ(presents(), before + 2);
  const Ref<GachaResponse> one = ResultOf(gacha().DrawGachaAsync(10, 1));
  EXPECT_EQ(one->RandomBonusId, 0);
  EXPECT_EQ(one->RandomBonusCount, 3);
  // Only gachas with such a gauge list its count.
  const Ref<GachaStatus> status = ResultOf(gacha().GetStatusAsync());
  EXPECT_EQ(status->RandomBonusCounts, (Map<int, int>{{1, 3}}));
  // The step-up gauge keeps its entry with a 0 after starting over, which differs from having no
  // entry.
  EXPECT_EQ(status->BonusCounts, (Map<int, int>{{3, 0}}));
}

// First follows a roulette over its two steps, then claims a cash-back for a draw by its log id.
// The status lists the prizes won so far on the wheel under the gacha's id, 6, not under the ids
// of the options, 60 and 61.
TEST_F(HandlerTest, ALuckyRoulettesPrizesWaitForTheLastStepAndACashBackIsPaidOnceForItsOwnDraw) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  const Ref<GachaResponse> step = ResultOf(gacha().DrawGachaAsync(60, 1));
  EXPECT_EQ(step->RouletteId, 1);
  EXPECT_EQ(ResultOf(gacha().GetStatusAsync())->RouletteIds.GetValueOrDefault(6), Array<int>{1});
  // The last step spins nothing; it gives the present won before it, and the wheel starts over.
  const Ref<GachaResponse> last = ResultOf(gacha().DrawGachaAsync(61, 1));
  EXPECT_EQ(last->RouletteId, 0);
  // The two steps cost 200 together, and the present adds 7. It is paid with the last step, not
  // when the wheel stopped on it.
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds - 200 + 7);
  EXPECT_EQ(ResultOf(gacha().GetStatusAsync())->RouletteIds.GetValueOrDefault(6), Array<int>());

  const auto presents = [&] {
    return ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync())->Presents.Count();
  };
  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  // Read after the draw of ten and not before it, because that draw itself puts prizes of the
  // random gauge into the present box. The difference then shows the cash-back alone.
  const int before = presents();
  const Ref<CashBackResponse> paid = ResultOf(gacha().CashBackAndResultAsync(ten->LogId));
  EXPECT_TRUE(paid->IsSuccess);
  EXPECT_EQ(paid->CashBackAmount, 300);
  EXPECT_EQ(presents(), before + 1);
  // Once: a second claim is answered without it; a draw without a cash-back, or no draw at all, is refused.
  const Ref<CashBackResponse> again = ResultOf(gacha().CashBackAndResultAsync(ten->LogId));
  EXPECT_FALSE(again->IsSuccess);
  EXPECT_EQ(again->CashBackAmount, 0);
  // Two refusals that are errors, unlike the second claim above, which is answered with IsSuccess
  // false and an amount of 0.
  EXPECT_NE(StatusOf(gacha().CashBackAndResultAsync(step->LogId)), RpcStatus::Ok);
  EXPECT_NE(StatusOf(gacha().CashBackAndResultAsync(ten->LogId + 100)), RpcStatus::Ok);
  EXPECT_EQ(presents(), before + 1);
}

// Results of an audition are kept by the server until one is adopted or they are dropped. Drawing
// is free, adopting costs 100 and resetting costs 10, and either of the two makes room for new
// draws.
TEST_F(HandlerTest, AnAuditionDrawsFreeKeepsItsResultsAndPaysOnlyToAdoptOrReset) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  ResultOf(gacha().DrawGachaAsync(50, 1));
  // The second answer returns both results, the earlier one included. With two waiting, a third
  // draw is refused with 123.
  EXPECT_EQ(ResultOf(gacha().DrawGachaAsync(50, 1))->AuditionCards.Count(), 2);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(50, 1)), 123);
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds);
  EXPECT_EQ(ResultOf(gacha().GetAuditionCardsAsync(50)).Count(), 2);  // kept by the server

  // The index counts from 0, so with two results 0 and 1 are valid and 2 is the first beyond them.
  EXPECT_EQ(StatusOf(gacha().SelectAuditionAsync(50, 2)), 101);
  const Ref<GachaResponse> adopted = ResultOf(gacha().SelectAuditionAsync(50, 1));
  EXPECT_EQ(adopted->DrawCards[0]->CardId, 114);
  EXPECT_EQ(adopted->Stocks[1], diamonds - 100);
  EXPECT_EQ(StatusOf(gacha().SelectAuditionAsync(50, 0)), 101);  // nothing left to adopt
  // Adopting raises the count towards the limit by one and clears the waiting results. The map has
  // the gacha's id, 5, as its key, while the calls take option 50.
  const auto count = ResultOf(gacha().GetStatusAsync())->AuditionCounts.At(5);
  EXPECT_EQ(std::pair(count->LimitCount, count->AuditionCount), std::pair(1, 0));

  EXPECT_EQ(StatusOf(gacha().ResetAuditionAsync(50)), 121);  // no results to drop
  ResultOf(gacha().DrawGachaAsync(50, 1));
  // 100 for the adoption and 10 for the reset. The free draws in between add nothing to the 110.
  EXPECT_EQ(ResultOf(gacha().ResetAuditionAsync(50))->Stocks[1], diamonds - 110);
  EXPECT_EQ(ResultOf(gacha().GetAuditionCardsAsync(50)).Count(), 0);
}

// Takes a box gacha from choosing a jackpot to the last box. The refusals at the start are in an
// order in which each has one cause: no jackpot, a wrong one, a second choice, leaving too early,
// and drawing too many.
TEST_F(HandlerTest, ABoxGachaEmptiesItsBoxOnceAndMovesOnOnlyWhenItMay) {
  const auto boxes = [&] { return _phone->Open<IBoxGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  // The jackpot isn't among the rewards listed before it is chosen. With it the box holds three
  // prizes, two of 11 and one of 91, which is why a draw of 4 is refused below.
  EXPECT_EQ(ResultOf(boxes().GetStatusAsync(1))->LeftRewards, (Map<int, int>{{11, 2}}));
  EXPECT_EQ(StatusOf(boxes().DrawAsync(1, 1)), 121);         // no jackpot yet
  EXPECT_EQ(StatusOf(boxes().SetJackpotAsync(1, 11)), 101);  // not a jackpot
  ResultOf(boxes().SetJackpotAsync(1, 91));
  EXPECT_EQ(StatusOf(boxes().SetJackpotAsync(1, 91)), 121);  // chosen once a box
  EXPECT_EQ(StatusOf(boxes().ShiftNextBoxAsync(1)), 121);    // its jackpot is still inside
  EXPECT_EQ(StatusOf(boxes().DrawAsync(1, 4)), 122);         // more than it holds
  EXPECT_EQ(StatusOf(boxes().GetStatusAsync(2)), 124);       // over

  // A lost answer pays once; three draws take the three prizes, each once.
  SendControlCommand(Config::SourcePath(), "lose-answer Draw");
  const Ref<BoxGachaResponse> two = ResultOf(boxes().DrawAsync(1, 2));
  const Ref<BoxGachaResponse> last = ResultOf(boxes().DrawAsync(1, 1));
  // Which call gives which prize is left to chance, so the two answers are joined and sorted. Had
  // the repeated call drawn again, there would not be one prize left for the second call.
  EXPECT_EQ(two->GotRewardIds.Concat(last->GotRewardIds).Order(), (Array<int>{11, 11, 91}));
  // Three draws at 10 each cost 30; the prizes give 1, 1 and 100.
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds - 30 + 1 + 1 + 100);
  EXPECT_EQ(StatusOf(boxes().DrawAsync(1, 1)), 122);

  const Ref<BoxGachaStatus> next = ResultOf(boxes().ShiftNextBoxAsync(1));
  EXPECT_EQ(next->StepNumber, 2);
  EXPECT_EQ(next->LeftRewards, (Map<int, int>{{21, 5}}));
  // The choice of the jackpot doesn't carry over, so the new box has to have one set before it can
  // be drawn from.
  EXPECT_EQ(next->SelectedJackpotId, 0);
  // The last box is left only once it is empty.
  ResultOf(boxes().SetJackpotAsync(1, 91));
  while (!ResultOf(boxes().GetStatusAsync(1))->GotJackpot()) ResultOf(boxes().DrawAsync(1, 1));
  // The jackpot may be the last prize to come out, and then the box is empty and the rule can't be
  // tested, so the check is made only if something is left. The loop above ends because a box
  // holds a limited number of prizes.
  if (!ResultOf(boxes().GetStatusAsync(1))->IsEmpty()) EXPECT_EQ(StatusOf(boxes().ShiftNextBoxAsync(1)), 121);
}

// Follows a group of daily missions through counting, claiming and the change of day. Group 1 has
// two steps; missions 11 and 12 belong to the first and 21 to the second.
TEST_F(HandlerTest, MissionsCountRealPlayPayOnceOpenTheNextStepAndResetWithTheGameDay) {
  auto missions = _phone->Open<IMissionService>();
  const int coins = _phone->User()->Stocks()[1];
  // Asks the server each time, so a check sees the state after the preceding claim or command.
  const auto daily = [&] { return ResultOf(missions.GetMissionDetailsAsync(MissionCategory::Daily))->Groups.At(1); };
  // Signing up was the day's login; lives are yet to be cleared, and step 2 is closed.
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Daily], 1);
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(11)), int(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(missions.ReceivePanelRewardAsync(1)), int(ApiStatusCode::DataError));
  SendControlCommand(Config::SourcePath(), "mission-count 2 5");
  // Five were counted, but the mission shows 2: the value stops at its goal.
  EXPECT_EQ(daily()->Panels.At(1)->Values.At(11)->Value, 2);
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(21)), int(ApiStatusCode::DataError));
  // The login mission was waiting already, and the lives have now added the second.
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Daily], 2);

  EXPECT_EQ(ResultOf(missions.ReceiveDetailRewardAsync(12))->Stocks[1], coins + 10);
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(12)), int(ApiStatusCode::DataError));
  // Mission 12 was claimed above, so this pays 10 for mission 11 and 100 for the finished panel,
  // and brings the total to 120. It also opens step 2.
  const auto all = ResultOf(missions.ReceiveGroupAllRewardsAsync(1));
  EXPECT_EQ(all->Inventory->Stocks[1], coins + 10 + 10 + 100);
  EXPECT_EQ(all->Group->Step, 2);
  EXPECT_EQ(all->Group->Panels.At(1)->State, AchieveState::Completed);
  // The lives counted during step 1 don't carry over into the mission of step 2, which begins
  // without progress.
  EXPECT_EQ(all->Group->Panels.At(2)->Values.At(21)->State, AchieveState::None);
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Daily], 0);

  SendControlCommand(Config::SourcePath(), "clock +1d");
  const auto nextDay = daily();
  EXPECT_EQ(nextDay->Step, 1);
  EXPECT_EQ(nextDay->Panels.At(1)->Values.At(11)->Value, 0);
  // The login of the day before doesn't count for the new day, and moving the clock is no login,
  // so mission 12 is open again as well.
  EXPECT_EQ(nextDay->Panels.At(1)->Values.At(12)->State, AchieveState::None);
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 120);
}

// Reads an episode twice for one reward, then tries readings that must be refused, and compares
// the stock at the end to show that none of them paid.
TEST_F(HandlerTest, AnEpisodePaysOnceAndOnlyWhereItMayBeRead) {
  auto episodes = _phone->Open<IEpisodeService>();
  const int coins = _phone->User()->Stocks()[1];
  const auto first = ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, false, 4));
  EXPECT_EQ(first->Episode->Status, EpisodeStatus::ReadCompleted);
  EXPECT_EQ(first->ShowRewards.Count(), 1);
  EXPECT_EQ(first->Inventory->Stocks[1], coins + 100);
  const auto again = ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, true, 0));
  EXPECT_TRUE(again->ShowRewards.IsEmpty());
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 100);

  // Nobody's episode, a card that is not the player's, an ended term, a page count below zero, a locked episode.
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 99999, false, 0)), int(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Card, 114, false, 0)),
            int(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Event, 1, false, 0)),
            int(ApiStatusCode::TermsNotValid));
  // The episode had been read to the end. Setting it back to unlocked leaves the negative page
  // count as the one reason to refuse, and the status asked for afterwards shows that the refused
  // reading didn't complete it.
  SendControlCommand(Config::SourcePath(), "episode Unit 10101 Unlocked");
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, false, -1)),
            int(ApiStatusCode::BadRequest));
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "episode Unit 10101"), "Unlocked");
  SendControlCommand(Config::SourcePath(), "episode Unit 10101 Locked");
  EXPECT_EQ(StatusOf(episodes.ReadEpisodeAsync(EpisodeCategory::Unit, 10101, false, 0)),
            int(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 100);
}

// Tells an event without an audience from an event that doesn't exist: the first is an empty map,
// the second an error.
TEST_F(HandlerTest, AudienceCountsAreThePlayersOwnInAnEventThatTheMastersKnow) {
  auto raves = _phone->Open<IEventRaveService>();
  // No rave can be played yet, so a known event has gathered nobody.
  EXPECT_TRUE(ResultOf(raves.GetAllAudienceCountsAsync(7)).IsEmpty());
  EXPECT_EQ(StatusOf(raves.GetAllAudienceCountsAsync(99999)), int(ApiStatusCode::DataError));
}

// Unlike the daily missions, these count progress for a step that isn't open yet. The offer on the
// home screen has to stay until the last reward is claimed, not merely until the last mission is
// fulfilled.
TEST_F(HandlerTest, BeginnersMissionsCountAheadOpenTheirNextStepOnEachClaimAndLeaveHomeWhenDone) {
  auto missions = _phone->Open<IMissionService>();
  const auto offered = [&] {
    return ResultOf(_phone->Open<IHomeService>().GetHomeDataAsync({}))->BeginnerMissionAvailable;
  };
  const auto chain = [&] { return ResultOf(missions.GetMissionDetailsAsync(MissionCategory::Tutorial))->Groups.At(5); };
  EXPECT_TRUE(offered());
  // What the tutorial has the player do ahead of a step counts, but waits for its step.
  SendControlCommand(Config::SourcePath(), "mission-count 2 1");
  EXPECT_EQ(chain()->Step, 1);
  // Mission 502 is fulfilled while the chain is still at step 1, so its state says complete and a
  // claim is refused all the same.
  EXPECT_EQ(chain()->Panels.At(52)->Values.At(502)->State, AchieveState::JustComplete);
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(502)), int(ApiStatusCode::DataError));

  SendControlCommand(Config::SourcePath(), "mission-count 10 1");
  // Claiming the one mission of the first panel completes the panel and moves the chain on; no
  // separate claim for the panel is needed.
  ResultOf(missions.ReceiveDetailRewardAsync(501));
  EXPECT_EQ(chain()->Step, 2);
  EXPECT_EQ(chain()->Panels.At(51)->State, AchieveState::Completed);
  EXPECT_TRUE(offered());
  ResultOf(missions.ReceiveDetailRewardAsync(502));
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(502)), int(ApiStatusCode::DataError));
  EXPECT_FALSE(offered());
}

// Takes a page's address from the API and fetches it over HTTP. An unknown key is no error in the
// API but an empty string, whereas an unknown path is a 404.
TEST_F(HandlerTest, NamesItsOwnPagesByKeyAndServesThemOverHttpOnly) {
  const auto system = _phone->Open<ISystemService>();
  const std::string guide = ResultOf(system.GetRedirectUrlAsync("mission-guide"));
  EXPECT_EQ(guide, _server->PagesUrl() + "/mission-guide");
  EXPECT_EQ(ResultOf(system.GetRedirectUrlAsync("no-such-page")), "");
  // Splits the address before the pages path, as the HTTP client is created with the host part and
  // asked for the rest.
  const std::size_t path = guide.find("/pages/");
  httplib::Client http(guide.substr(0, path));
  const auto page = http.Get(guide.substr(path)).value();
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page.body.find("href=\"Velk://guide/close?page=mission-guide\""), std::string::npos);
  // An unknown page, a path that climbs out of the pages, and a path below an existing page.
  for (const char* wrong : {"/pages/no-such-page", "/pages/../files/x", "/pages/mission-guide/x"}) {
    EXPECT_EQ(http.Get(wrong).value().status, 404) << wrong;
  }
}

// Claims the first achievement of a chain by itself and the rest together. Both ways have to move
// the chain on and pay once, so the total is compared with the account at the end.
TEST_F(HandlerTest, AchievementsClaimOneThenAllAlongTheirChainsAndOnlyOnce) {
  auto missions = _phone->Open<IMissionService>();
  const int coins = _phone->User()->Stocks()[1];
  EXPECT_EQ(StatusOf(missions.ReceiveAchievementRewardAsync(1)), int(ApiStatusCode::DataError));
  SendControlCommand(Config::SourcePath(), "mission-count 2 3");
  auto chains = ResultOf(missions.GetAchievementStatusAsync());
  // The current achievement is the first not received; the others that wait are listed apart, each once.
  EXPECT_EQ(chains.At(1)->ClearNotRewardIds, Array<int>{2});
  EXPECT_EQ(chains.At(1)->CurrentId, 1);
  EXPECT_EQ(chains.At(1)->Value, 3);
  EXPECT_EQ(chains.At(2)->ClearNotRewardIds, Array<int>{});
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Achievement], 2);

  EXPECT_EQ(ResultOf(missions.ReceiveAchievementRewardAsync(1))->Stocks[1], coins + 10);
  EXPECT_EQ(StatusOf(missions.ReceiveAchievementRewardAsync(1)), int(ApiStatusCode::DataError));
  EXPECT_EQ(ResultOf(missions.GetAchievementStatusAsync()).At(1)->CurrentId, 2);
  const auto all = ResultOf(missions.ReceiveAllAchievementReward2Async());
  EXPECT_EQ(all->ReceivedIds, Array<int>{2});
  // 10 for the first achievement, claimed alone, and 100 for the second.
  EXPECT_EQ(all->Inventory->Stocks[1], coins + 110);
  EXPECT_EQ(all->CurrentValues, (Map<int, int>{{1, 3}, {2, 3}, {3, 0}}));
  EXPECT_EQ(ResultOf(missions.ReceiveAllAchievementReward2Async())->ReceivedIds, Array<int>{});
  chains = ResultOf(missions.GetAchievementStatusAsync());
  // 0 stands for a chain with nothing left to receive.
  EXPECT_EQ(chains.At(1)->CurrentId, 0);
  EXPECT_EQ(chains.At(1)->ClearNotRewardIds, Array<int>{});
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 110);
}

// Tries chapters that are closed for different reasons, then reads the first, which opens the
// second. A refused reading must leave no trace, so chapter 3 is looked up at the end and not
// found.
TEST_F(HandlerTest, AChapterOpensByItsConditionsAndTermAndPaysOnce) {
  auto episodes = _phone->Open<IEpisodeService>();
  // Returns the task itself, so the same lambda serves checks for a refusal and for a result.
  const auto read = [&](int id) { return episodes.ReadEpisodeAsync(EpisodeCategory::Unit, id, false, 3); };
  const int refused = int(ApiStatusCode::ConditionNotSatisfied);
  EXPECT_EQ(StatusOf(read(2)), refused);  // it waits for the first chapter
  EXPECT_EQ(StatusOf(read(3)), refused);  // for a unit rank the player does not have
  EXPECT_EQ(StatusOf(read(4)), int(ApiStatusCode::TermsNotValid));
  const int coins = _phone->User()->Stocks()[1];

  EXPECT_EQ(ResultOf(read(1))->ShowRewards.Count(), 1);
  const auto second = ResultOf(read(2));
  EXPECT_EQ(second->Episode->Status, EpisodeStatus::ReadCompleted);
  EXPECT_TRUE(ResultOf(read(2))->ShowRewards.IsEmpty());
  // 20 is the sum for chapters 1 and 2 together; the second reading of chapter 2 added nothing to
  // it.
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 20);
  EXPECT_EQ(_phone->User()->FindEpisode(EpisodeCategory::Unit, 3), nullptr);
}

// A first reading gives experience to the units in the scene and reports the units it raised. A
// later one reports none, and the account still has the same 250.
TEST_F(HandlerTest, ATownScenesFirstReadRaisesItsCastsUnitOnce) {
  auto episodes = _phone->Open<IEpisodeService>();
  const auto first = ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Map, 501, false, 2));
  ASSERT_EQ(first->Units.Count(), 1);  // two of one unit raise it once
  EXPECT_EQ(first->Units[1]->Value, 2);
  EXPECT_EQ(first->Units[1]->Exp, 250);
  EXPECT_TRUE(ResultOf(episodes.ReadEpisodeAsync(EpisodeCategory::Map, 501, true, 0))->Units.IsEmpty());
  EXPECT_EQ(_phone->User()->UnitLevels[1]->Exp, 250);
}

TEST_F(HandlerTest, HubHandlersReachTheComputerAccounts) {
  // Keeps the last nickname that the hub sent, so the test can look at it after the call.
  struct Room : RefCounted, ITrialReceiver {
    void OnJoin(NullableString nickname) override { Joined = nickname; }
    std::string Joined;
  };
  const auto rivals = ResultOf(_phone->Open<ITrialService>().RivalsAsync());
  EXPECT_EQ(rivals.Last()->ProfileCard->Id, 114);
  const auto room = New<Room>();
  // Connects on the phone's channel directly and not through its filter, so calls of the hub carry
  // none of the phone's frame.
  const ITrialHub hub = ResultOf(ConnectHubAsync<ITrialHub>(_phone->Channel, room));
  EXPECT_EQ(StatusOf(hub.JoinAsync(999)), 201);
  ResultOf(hub.JoinAsync(rivals.First()->Id));
  // Can be read at once because the handler sends the broadcast before JoinAsync completes. A
  // handler that answered first would make this a race.
  EXPECT_EQ(room->Joined, rivals.First()->Nickname);
}

// Plays the relation between two players from both ends: request, approval, favourite, limit,
// refusal and release. After a change by one side the list is often read from the other, as the
// two statuses have to fit together without being equal.
TEST_F(HandlerTest, FriendRequestsChangeBothSidesOnceAndWithinTheLimits) {
  // A new player starts with four friends of the computer accounts and one request from another (a limit of six).
  const auto signUp = [] {
    const auto phone = New<Phone>();
    phone->SignUp();
    return phone;
  };
  const auto friendsOf = [](const Ref<Phone>& phone) { return phone->Open<IFriendService>(); };
  // Turns the friend list into a map from the other player's id to the relation as this phone sees
  // it. A missing key means that there is no relation.
  const auto statuses = [&](const Ref<Phone>& phone) {
    Map<std::int64_t, FriendStatus> byUser;
    for (const auto& entry : ResultOf(friendsOf(phone).GetFriendListAsync(0)))
      byUser.Set(entry->Profile->Id, entry->Status);
    return byUser;
  };
  const Ref<Phone> asker = signUp();
  // Two more players, who are needed later to fill the list and to go beyond it.
  const Ref<Phone> others[] = {signUp(), signUp()};
  const std::int64_t me = _phone->User()->Profile->Id;
  const std::int64_t askerId = asker->User()->Profile->Id;
  // Relies on the order of the enum, where Friend and what follows it count as friends, and a
  // request in either direction comes before.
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
  // The list holds the four friends from the start and the asker, so the next approval is the
  // sixth and the last that fits. The seventh is refused.
  const std::int64_t seventh = others[1]->User()->Profile->Id;
  ResultOf(friendsOf(others[0]).SendFriendRequestAsync(me, false));
  ResultOf(friendsOf(others[1]).SendFriendRequestAsync(me, false));
  ResultOf(friendsOf(_phone).SendFriendRequestAsync(sixth, true));
  EXPECT_EQ(StatusOf(friendsOf(_phone).SendFriendRequestAsync(seventh, true)),
            ToInt(ApiStatusCode::MyFriendLimitExceed));
  // The refused approval must leave the request pending, so that it can still be declined below.
  EXPECT_EQ(statuses(_phone)[seventh], FriendStatus::Pending);

  // Declining, cancelling and releasing end the relation on both sides, once.
  ResultOf(friendsOf(_phone).CancelFriendRequestAsync(seventh));
  EXPECT_FALSE(statuses(others[1]).ContainsKey(me));
  EXPECT_EQ(StatusOf(friendsOf(others[1]).CancelFriendRequestAsync(me)),
            ToInt(ApiStatusCode::FriendRequestIsNotRegistered));
  ResultOf(friendsOf(asker).DeleteFriendAsync(me));
  EXPECT_FALSE(statuses(_phone).ContainsKey(askerId));
  // The asker ended the friendship, so there is nothing left to delete from this side. The
  // player's own id is refused differently, as no such player.
  EXPECT_EQ(StatusOf(friendsOf(_phone).DeleteFriendAsync(askerId)), ToInt(ApiStatusCode::FriendNotFound));
  EXPECT_EQ(StatusOf(friendsOf(_phone).DeleteFriendAsync(me)), ToInt(ApiStatusCode::PlayerDataNotFound));
}

// Follows a code from its creation to the take-over by another device. Three secrets are involved
// one after the other: code and password give a transaction key, the key gives a user token, and
// the token signs in.
TEST_F(HandlerTest, AnAccountCodeMovesItsAccountOnceAndOnlyWithItsPassword) {
  const auto transfers = [](const Ref<Phone>& phone) { return phone->Open<ITransferService>(); };
  const Ref<UserProfile> mine = _phone->User()->Profile;
  // Seven characters, a space, seventeen characters, and letters outside ASCII are each refused;
  // the password of eight used below passes.
  for (const char* password : {"short12", "with space", "seventeen12345678", "ぱすわーど1234"}) {
    EXPECT_EQ(StatusOf(transfers(_phone).CreateTransferCodeAsync(password, TransferType::Code)), 101) << password;
  }
  EXPECT_FALSE(ResultOf(transfers(_phone).GetTransferStatusAsync())->IsCodeIssued);
  // The second code replaces the first even with the same password, so the first has to be unknown
  // when the device tries it.
  const std::string replaced = ResultOf(transfers(_phone).CreateTransferCodeAsync("stars202", TransferType::Code));
  const std::string code = ResultOf(transfers(_phone).CreateTransferCodeAsync("stars202", TransferType::Code));
  EXPECT_EQ(code.size(), 16u);
  EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return std::isupper(c) || std::isdigit(c); })) << code;
  EXPECT_TRUE(ResultOf(transfers(_phone).GetTransferStatusAsync())->IsCodeIssued);

  // Another device, with an account of its own, gives the code and the password.
  const Ref<Phone> device = New<Phone>();
  const std::string deviceToken = device->SignUp()->UserToken;
  // Passes the device's own token along, from which the server can tell that the device isn't
  // already on the account it asks for.
  const auto findByCode = [&](std::string code, std::string password) {
    return transfers(device).GetTransferUserInfoByCodeAsync(code, password, deviceToken);
  };
  EXPECT_EQ(StatusOf(findByCode(replaced, "stars202")), ToInt(ApiStatusCode::TransferCodeNotFound));
  // A wrong password gets the same status as an unknown code, so the answer doesn't tell which of
  // the two was wrong.
  EXPECT_EQ(StatusOf(findByCode(code, "stars203")), ToInt(ApiStatusCode::TransferCodeNotFound));
  // Codes are issued in capitals and digits but accepted in lower case as well.
  const Ref<TransferUserInfo> found = ResultOf(findByCode(ToLower(code), "stars202"));
  EXPECT_EQ(found->Name, mine->Nickname);
  EXPECT_EQ(found->Level, mine->Level->Value);

  // The key takes the account over once. Until its token signs in, the code stays good, for a device that died before
  // saving the token; the login spends it.
  const std::string lost = ResultOf(transfers(device).TransferAsync(found->TransactionKey));
  EXPECT_EQ(StatusOf(transfers(device).TransferAsync(found->TransactionKey)), ToInt(ApiStatusCode::TransferTokenNotFound));
  // Asks for a new key with the same code, since the first key is used up. The second take-over
  // makes the token of the first one invalid, which the next line checks.
  const std::string token = ResultOf(transfers(device).TransferAsync(ResultOf(findByCode(code, "stars202"))->TransactionKey));
  EXPECT_EQ(StatusOf(device->Open<ILoginService>().LoginAsync(nullptr, lost, "")), ToInt(ApiStatusCode::LoginTokenNotFound));
  const Ref<LoginResponse> login = ResultOf(device->Open<ILoginService>().LoginAsync(nullptr, token, ""));
  EXPECT_EQ(login->PlayerId, mine->PlayerId);
  EXPECT_EQ(StatusOf(findByCode(code, "stars202")), ToInt(ApiStatusCode::TransferCodeNotFound));

  EXPECT_FALSE(ResultOf(transfers(device).GetTransferStatusAsync())->IsCodeIssued);

  // A device that is signed in to the account already cannot take it over.
  const std::string again = ResultOf(transfers(device).CreateTransferCodeAsync("stars202", TransferType::Code));
  // Here the token passed along belongs to the very account that the code names, because the
  // device signed in to it above.
  EXPECT_EQ(StatusOf(transfers(device).GetTransferUserInfoByCodeAsync(again, "stars202", token)),
            ToInt(ApiStatusCode::TransferSameAccountDenied));
}

// Links an account to an outside sign-in, moves the link to another account and then uses it for a
// take-over. The state value in a page's address ties the answer to the request that opened the
// page.
TEST_F(HandlerTest, ASignInPageLinksOnceAndItsLinkTakesOverTheAccountThatItNames) {
  const auto transfers = [](const Ref<Phone>& phone) { return phone->Open<ITransferService>(); };
  const auto stateOf = [](const std::string& address) { return *Uri::Parse(address).QueryValue("state"); };
  // Answers the sign-in page through a command instead of a browser. The server returns the link
  // that would lead back into the game, and the data in its sns parameter is decoded the way the
  // game would get it.
  const auto answer = [&](const std::string& address, const std::string& user) {
    const std::string link = SendControlCommand(Config::SourcePath(), "sign-in-answer " + stateOf(address) + " " + user);
    return MessagePack::Deserialize<Ref<SNSDeepLinkData>>(FromBase64Url(*Uri::Parse(link).QueryValue("sns")));
  };

  // The page in the browser: its form's answer leads back into the game, once.
  const std::string page = ResultOf(transfers(_phone).GetRegisterRequestUrlAsync(TransferType::Twitter));
  const std::size_t path = page.find("/pages/");
  httplib::Client browser(page.substr(0, path));
  ASSERT_EQ(browser.Get(page.substr(path))->status, 200);
  const auto answered = browser.Get("/pages/sign-in-answer?user=mio&state=" + stateOf(page));
  // A redirect into the game's own scheme, which the browser would open. The state is spent with
  // it, so sending the same form again gives 400.
  ASSERT_EQ(answered->status, 303);
  EXPECT_TRUE(answered->get_header_value("Location").starts_with("velk://"));
  EXPECT_EQ(browser.Get("/pages/sign-in-answer?user=mio&state=" + stateOf(page))->status, 400);
  EXPECT_EQ(ResultOf(transfers(_phone).GetTransferStatusAsync())->ServiceIds[TransferType::Twitter], "mio");

  // Another account that links the same user is asked first, and only it can go on.
  const Ref<Phone> other = New<Phone>();
  other->SignUp();
  // The user is already linked to the first account. The answer therefore carries that account's
  // details and a key to go on with, instead of a finished link.
  const auto overwrite = answer(ResultOf(transfers(other).GetRegisterRequestUrlAsync(TransferType::Twitter)), "mio");
  ASSERT_TRUE(overwrite->RegisterOverwriteUserInfo);
  EXPECT_EQ(overwrite->RegisterOverwriteUserInfo->Name, _phone->User()->Profile->Nickname);
  const std::string key = overwrite->RegisterOverwriteUserInfo->TransactionKey;
  // Refused for an account that wasn't asked, and the refusal doesn't use the key up: the next
  // line goes on with the same one.
  EXPECT_EQ(StatusOf(transfers(_phone).ContinueRegisterTransferAsync(key)), ToInt(ApiStatusCode::TransferTokenNotFound));
  EXPECT_EQ(ResultOf(transfers(other).ContinueRegisterTransferAsync(key))->Identifier, "mio");
  // A user is linked to one account at a time, so the first account has lost the link.
  EXPECT_FALSE(ResultOf(transfers(_phone).GetTransferStatusAsync())->ServiceIds.ContainsKey(TransferType::Twitter));

  // A take-over finds the account by its link; a user linked to nobody finds nothing.
  EXPECT_EQ(answer(ResultOf(transfers(_phone).GetTransferRequestUrlAsync(TransferType::Twitter)), "nobody")->StatusCode,
            ToInt(ApiStatusCode::TransferUserNotFound));
  const auto takeOver = answer(ResultOf(transfers(_phone).GetTransferRequestUrlAsync(TransferType::Twitter)), "mio");
  ASSERT_EQ(takeOver->StatusCode, 0);
  const std::string transaction = takeOver->SNSTransferData.first;
  // Looking at the account leaves the transaction usable. The take-over after it is what spends
  // it, and a second one finds nothing.
  EXPECT_EQ(ResultOf(transfers(_phone).GetTransferUserInfoByTokenAsync(transaction, ""))->Name,
            other->User()->Profile->Nickname);
  ResultOf(transfers(_phone).TransferAsync(transaction));
  EXPECT_EQ(StatusOf(transfers(_phone).TransferAsync(transaction)), ToInt(ApiStatusCode::TransferTokenNotFound));

  // A link is removed once.
  ResultOf(transfers(other).DeregisterTransferAsync(TransferType::Twitter));
  EXPECT_EQ(StatusOf(transfers(other).DeregisterTransferAsync(TransferType::Twitter)),
            ToInt(ApiStatusCode::TransferUserNotFound));
}

// Answers a questionnaire up to a result, decides for a card and checks that nothing is open
// afterwards. Without the survey command none is offered, so the first request is refused.
TEST_F(HandlerTest, AQuestionnaireIsDecidedOnceForAResultReachedAndThenClosed) {
  const auto surveys = _phone->Open<ISurveyService>();
  const auto offered = [&] { return ResultOf(_phone->Open<IHomeService>().GetHomeDataAsync({}))->DisplaySurvey; };
  const int refused = ToInt(ApiStatusCode::BadRequest);
  EXPECT_EQ(StatusOf(surveys.GetAllResultAsync(1)), refused);
  SendControlCommand(Config::SourcePath(), "survey");
  ASSERT_TRUE(offered());

  // No result is reached yet, and no survey but the one offered is answered.
  EXPECT_EQ(StatusOf(surveys.DecideResultAsync(1, 12002)), refused);
  EXPECT_EQ(StatusOf(surveys.AnswerAsync(2, 101)), refused);
  // Answer 201 is refused while nothing has been answered yet, whereas 202 is accepted after 101.
  // The second value of that answer is the result reached, card 12002.
  EXPECT_EQ(StatusOf(surveys.AnswerAsync(1, 201)), refused);
  ResultOf(surveys.AnswerAsync(1, 101));
  EXPECT_EQ(ResultOf(surveys.AnswerAsync(1, 202)).second, 12002);

  // Any of the results may be taken instead of the one reached, and nothing that is none.
  EXPECT_EQ(StatusOf(surveys.DecideResultAsync(1, 114)), refused);
  // The decision gives the chosen card and not the one reached, so the account must end up with
  // 21002 and without 12002.
  const auto [inventory, reward] = ResultOf(surveys.DecideResultAsync(1, 21002));
  EXPECT_TRUE(inventory->Cards.ContainsKey(21002));
  EXPECT_EQ(reward->Id, 21002);

  // A decision sent again, as after an answer that was lost, grants nothing, and the questionnaire is closed.
  EXPECT_EQ(StatusOf(surveys.DecideResultAsync(1, 21002)), refused);
  EXPECT_EQ(StatusOf(surveys.DecideResultAsync(1, 12002)), refused);
  EXPECT_EQ(StatusOf(surveys.GetAllResultAsync(1)), refused);
  EXPECT_EQ(StatusOf(surveys.AnswerAsync(1, 101)), refused);
  EXPECT_FALSE(offered());
  const Ref<UserResponse> user = _phone->User();
  EXPECT_TRUE(user->Cards().ContainsKey(21002));
  EXPECT_FALSE(user->Cards().ContainsKey(12002));
}

// Counts readers and not readings: two reads by one player add one, and a read by another player
// adds one more.
TEST_F(HandlerTest, AQuestionReadCountsEachPlayerOnceAndOnlyAQuestionThatIsThere) {
  const auto support = [](const Ref<Phone>& phone) { return phone->Open<ISupportService>(); };
  // Gives -1 if the question isn't listed, so a missing question can't pass for one with no
  // readers.
  const auto accesses = [&](int id) {
    const Ref<SupportData> data = ResultOf(support(_phone).GetSupportDataAsync());
    for (const Ref<FAQ>& faq : data->FAQs) {
      if (faq->Id == id) return faq->RecentAccessCount;
    }
    return -1;
  };
  // The count may begin above zero, so the checks are made relative to it.
  const int before = accesses(4);
  ResultOf(support(_phone).CountFAQAccessAsync(4));
  ResultOf(support(_phone).CountFAQAccessAsync(4));
  EXPECT_EQ(accesses(4), before + 1);
  const Ref<Phone> other = New<Phone>();
  other->SignUp();
  ResultOf(support(other).CountFAQAccessAsync(4));
  EXPECT_EQ(accesses(4), before + 2);
  EXPECT_EQ(StatusOf(support(_phone).CountFAQAccessAsync(999)), ToInt(ApiStatusCode::BadRequest));
}

}  // namespace

// Covers the two kinds of birthday flower. Flower 1 is shared and shown with its holders, flower 2
// is private and shown in the buyer's hall, and either can have its comment changed by its holder.
TEST_F(HandlerTest, AHallShowsEachPlayersFlowersAndOnlyTheOwnerChangesAComment) {
  SendControlCommand(Config::SourcePath(), "stock 4 10");
  const auto birthday = _phone->Open<IBirthdayService>();
  ResultOf(birthday.PurchaseBirthdayFlowerAsync(1, "おめでとう"));
  EXPECT_TRUE(ResultOf(birthday.GetBirthdayHallInfoAsync(11))->OwnedPrivateFlowers.IsEmpty());  // the shared one
  ResultOf(birthday.PurchaseBirthdayFlowerAsync(2, "だいすき"));
  // Empty before the private flower was bought and one entry now, so the shared flower isn't
  // listed here.
  const auto hall = ResultOf(birthday.GetBirthdayHallInfoAsync(11))->OwnedPrivateFlowers;
  ASSERT_EQ(hall.Count(), 1);
  EXPECT_EQ(hall[0]->Id, 2);
  EXPECT_EQ(std::string(hall[0]->Comment), "だいすき");
  EXPECT_EQ(StatusOf(birthday.GetBirthdayHallInfoAsync(12)), ToInt(ApiStatusCode::TermsNotValid));

  // Judged as at purchase; only an owner may write, and only on a flower that exists.
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(2, "ずっとずっと応援してる")), 202);
  // An empty comment gets the same 202 as one that is too long; a forbidden word gets 203, and an
  // unknown flower a status of its own.
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(2, "")), 202);
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(2, "運営より")), 203);
  EXPECT_EQ(StatusOf(birthday.EditBirthdayFlowerCommentAsync(9, "おめでとう")), ToInt(ApiStatusCode::DataError));
  const auto stranger = New<Phone>();
  stranger->SignUp();
  // Flower 1 exists and the text is short enough, so the refusal can only be about the stranger
  // not holding it.
  EXPECT_EQ(StatusOf(stranger->Open<IBirthdayService>().EditBirthdayFlowerCommentAsync(1, "のっとり")),
            ToInt(ApiStatusCode::ConditionNotSatisfied));
  ResultOf(birthday.EditBirthdayFlowerCommentAsync(1, "また来年も"));
  ResultOf(birthday.EditBirthdayFlowerCommentAsync(2, "ありがとう"));
  EXPECT_EQ(std::string(ResultOf(birthday.GetBirthdayHallInfoAsync(11))->OwnedPrivateFlowers[0]->Comment), "ありがとう");

  // The shared flower: every holder with their comment, the computer players among them, friends marked.
  const auto holders = ResultOf(birthday.GetPublicBirthdayFlowerInfoAsync(11));
  const std::int64_t me = _phone->User()->Profile->Id;
  // Found by the profile id, since the order of the holders isn't fixed by this test.
  const auto mine = holders.FirstOrDefault([&](const auto& entry) { return entry->Profile->Id == me; });
  ASSERT_TRUE(mine);
  EXPECT_EQ(std::string(mine->Comment), "また来年も");
  EXPECT_FALSE(mine->IsFriend);
  // The player and four others hold the flower, and three of them are friends. The stranger sees
  // the same five, not having bought it.
  EXPECT_EQ(holders.Count(), 5);
  EXPECT_EQ(holders.Count([](const auto& entry) { return entry->IsFriend; }), 3);
  EXPECT_EQ(ResultOf(stranger->Open<IBirthdayService>().GetPublicBirthdayFlowerInfoAsync(11)).Count(), 5);

  // The tower's climbers stay as they were recorded, a new one at the end.
  const auto climbers = ResultOf(birthday.GetBirthdayTowerInfoAsync(1));
  ASSERT_EQ(climbers.Count(), 2);
  // The command names the climber by nickname. The list grows at the end, so the first entry has
  // to be the same climber as before.
  SendControlCommand(Config::SourcePath(), "tower-clear " + std::string(_phone->User()->Profile->Nickname) + " 1");
  const auto after = ResultOf(birthday.GetBirthdayTowerInfoAsync(1));
  ASSERT_EQ(after.Count(), 3);
  EXPECT_EQ(after[0]->Profile->Id, climbers[0]->Profile->Id);
  EXPECT_EQ(StatusOf(birthday.GetBirthdayTowerInfoAsync(7)), ToInt(ApiStatusCode::DataError));
}

// Runs a comment board through reading, writing, liking, reporting and deleting, with the clock
// moved to let pauses pass. The number of comments starts at 26 and is followed throughout, so
// writes and deletions have to balance.
TEST_F(HandlerTest, ABoardKeepsOneCommentAPlayerWithLikesReportsAndAPauseAfterDeleting) {
  // One request object names the board and is shared by the lambdas below. Changing it would move
  // all their calls to another board.
  const auto key = New<EpisodeCommentCommonRequest>();
  key->Category = EpisodeCommentCategory::UnitEpisode;
  key->SubCategory = 1;
  key->TargetId = 1;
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
  // Likes and reports take different requests but follow the same rules here, so one lambda covers
  // both. The author's id is enough to name a comment because a player has at most one on a board.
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
  // Four to a page make six full pages of 24 and a seventh with the remaining 2.
  EXPECT_EQ(first->AllCommentCount, 26);
  ASSERT_EQ(first->Comments.Count(), 4);
  EXPECT_GE(first->Comments[0]->LikeCount, first->Comments[1]->LikeCount);
  EXPECT_GT(first->Comments[0]->LikeCount, 0);
  EXPECT_FALSE(first->MyComment);
  EXPECT_EQ(pageOf(_phone, 7, EpisodeCommentSortType::DateTime, SortDirection::Ascending)->Comments.Count(), 2);
  const auto oldest = pageOf(_phone, 1, EpisodeCommentSortType::DateTime, SortDirection::Ascending)->Comments;
  EXPECT_LE(oldest[0]->CreatedAt, oldest[1]->CreatedAt);
  const auto wrongKey = New<EpisodeGetCommentsRequest>();
  // A copy, so that the wrong target doesn't get into the key that the other calls share.
  wrongKey->Common = Clone(key);
  wrongKey->Common->TargetId = 99;
  wrongKey->Page = 1;
  wrongKey->SortType = EpisodeCommentSortType::DateTime;
  EXPECT_EQ(StatusOf(_phone->Open<IEpisodeService>().GetCommentsAsync(wrongKey)), ToInt(ApiStatusCode::DataError));

  // Writing: whole stars, a text that fits and has no forbidden word, once.
  for (const int rating : {0, 30, 120}) EXPECT_EQ(write(_phone, "よかった", rating), ToInt(ApiStatusCode::BadRequest));
  // Tried before anything is written: an empty text and a long one give 202, a forbidden word 203.
  // None of them uses up the one comment allowed, as the write after them succeeds.
  EXPECT_EQ(write(_phone, "", 60), 202);
  EXPECT_EQ(write(_phone, "とてもとてもよかったです", 60), 202);
  EXPECT_EQ(write(_phone, "運営さん最高", 60), 203);
  EXPECT_EQ(write(_phone, "泣いた", 60), RpcStatus::Ok);
  EXPECT_EQ(write(_phone, "もう一度", 80), ToInt(ApiStatusCode::LimitExceed));
  const auto mine = pageOf(_phone, 1, EpisodeCommentSortType::DateTime, SortDirection::Descending);
  ASSERT_TRUE(mine->MyComment);
  EXPECT_EQ(std::string(mine->MyComment->Comment), "泣いた");
  EXPECT_TRUE(mine->MyComment->IsSpoiler);
  EXPECT_EQ(mine->MyComment->Rating, 60);
  // The author's own comment is marked as neither likeable nor reportable, which matches the
  // refusals further down.
  EXPECT_FALSE(mine->MyComment->LikeAvailable || mine->MyComment->ReportAvailable);
  EXPECT_EQ(mine->AllCommentCount, 27);

  // Others like and report it once each; nobody likes their own.
  const std::int64_t me = _phone->User()->Profile->Id;
  const auto other = New<Phone>();
  other->SignUp();
  EXPECT_EQ(likeOrReport(_phone, me, true), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(likeOrReport(other, me, true), RpcStatus::Ok);
  EXPECT_EQ(likeOrReport(other, me, true), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(likeOrReport(other, me, false), RpcStatus::Ok);
  EXPECT_EQ(likeOrReport(other, me, false), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(likeOrReport(other, other->User()->Profile->Id, true), ToInt(ApiStatusCode::BadRequest));
  // Sorted by newest first, so the comment just written is at index 0. Other has liked and
  // reported it, and both marks are off for that reader.
  const auto seen = pageOf(other, 1, EpisodeCommentSortType::DateTime, SortDirection::Descending)->Comments[0];
  EXPECT_EQ(seen->Profile->Id, me);
  EXPECT_EQ(seen->LikeCount, 1);
  EXPECT_FALSE(seen->LikeAvailable || seen->ReportAvailable);

  // Only the author deletes, and may not write there again until the pause has passed.
  EXPECT_EQ(StatusOf(other->Open<IEpisodeService>().DeleteCommentAsync(key)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(_phone->Open<IEpisodeService>().DeleteCommentAsync(key)), RpcStatus::Ok);
  EXPECT_FALSE(pageOf(_phone, 1, EpisodeCommentSortType::DateTime, SortDirection::Descending)->MyComment);
  EXPECT_EQ(likeOrReport(other, me, true), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(write(_phone, "書き直し", 100), ToInt(ApiStatusCode::TermsNotValid));
  SendControlCommand(Config::SourcePath(), "clock +25h");
  EXPECT_EQ(write(_phone, "書き直し", 100), RpcStatus::Ok);

  // Two reports keep the author from writing for the penalty's hours, even after deleting.
  const auto third = New<Phone>();
  third->SignUp();
  // Other reported the earlier comment already. The new one written after the deletion is a
  // comment of its own and may be reported again.
  EXPECT_EQ(likeOrReport(other, me, false), RpcStatus::Ok);
  EXPECT_EQ(likeOrReport(third, me, false), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(_phone->Open<IEpisodeService>().DeleteCommentAsync(key)), RpcStatus::Ok);
  // The 25 hours were enough for the pause after a deletion above. Now the write is still refused,
  // so it is the penalty that holds; two more days end it.
  SendControlCommand(Config::SourcePath(), "clock +25h");
  EXPECT_EQ(write(_phone, "三度目", 100), ToInt(ApiStatusCode::TermsNotValid));
  SendControlCommand(Config::SourcePath(), "clock +2d");
  EXPECT_EQ(write(_phone, "三度目", 100), RpcStatus::Ok);

  // The summary of the unit's boards: the count and the truncated mean of the ratings.
  const auto infos = ResultOf(_phone->Open<IEpisodeService>().GetCommentInfoAsync(key));
  ASSERT_TRUE(infos.ContainsKey(1));
  // The 26 comments of the seeded board and the player's present one. The two deleted comments
  // aren't counted.
  EXPECT_EQ(infos[1]->CommentCount, 27);
  EXPECT_GT(infos[1]->AverageRating, 0);
}

// Compares what an owner and another player get to see of the same profile, then does the same for
// the ranking among friends.
TEST_F(HandlerTest, OthersSeeOnlyWhatAProfileShowsAndTheRelationFromTheirSide) {
  const auto other = New<Phone>();
  other->SignUp();
  const std::int64_t me = _phone->User()->Profile->Id;
  const std::int64_t otherId = other->User()->Profile->Id;
  const auto detailOf = [](const Ref<Phone>& viewer, std::int64_t userId) {
    return ResultOf(viewer->Open<IFriendService>().GetUserDetailProfileAsync(userId));
  };
  const auto mine = _phone->Open<IUserService>();
  // A number outside the enum, to show that the server checks the values and doesn't store what it
  // is sent.
  EXPECT_EQ(StatusOf(mine.SetProfileConfigsAsync({static_cast<ProfileAccessType>(42)})),
            ToInt(ApiStatusCode::DataError));
  ResultOf(mine.SetProfileConfigsAsync({ProfileAccessType::PlayerId, ProfileAccessType::MainUnitPower,
                                        ProfileAccessType::ClearMusicCount, ProfileAccessType::FullComboMusicCount,
                                        ProfileAccessType::HighscoreRating, ProfileAccessType::PlayerId}));
  // Six values were sent and PlayerId was among them twice, so five are kept.
  EXPECT_EQ(ResultOf(mine.GetProfileConfigsAsync()).Count(), 5);

  // The owner sees everything; another player gets the marks and not what they hide.
  const auto own = detailOf(_phone, me);
  EXPECT_FALSE(own->Profile->PlayerId.IsAbsent());
  EXPECT_TRUE(own->MainDeck->CardIds.Any([](int id) { return id != 0; }));
  const auto seen = detailOf(other, me);
  EXPECT_EQ(seen->ProfileDisables.Count(), 5);
  EXPECT_TRUE(seen->Profile->PlayerId.IsAbsent());
  EXPECT_FALSE(seen->Profile->HighScoreRating.has_value());
  // The deck keeps its slots, but the card ids in them are 0, and the cards themselves are left
  // out.
  EXPECT_TRUE(seen->MainDeck->CardIds.All([](int id) { return id == 0; }));
  EXPECT_TRUE(seen->Cards.IsEmpty());
  EXPECT_TRUE(seen->ChartClearInfos.IsEmpty());
  EXPECT_EQ(seen->FriendStatus, FriendStatus::None);

  ResultOf(other->Open<IFriendService>().SendFriendRequestAsync(me, false));
  EXPECT_EQ(detailOf(other, me)->FriendStatus, FriendStatus::Sent);
  // The same request seen from the two ends: Sent for the one who asked, Pending for the one who
  // was asked.
  EXPECT_EQ(detailOf(_phone, otherId)->FriendStatus, FriendStatus::Pending);
  EXPECT_EQ(StatusOf(_phone->Open<IFriendService>().GetUserDetailProfileAsync(987654321)),
            ToInt(ApiStatusCode::PlayerDataNotFound));

  // As a friend: the friends' score ranking withholds the same, and leaves out one who keeps out of it.
  ResultOf(_phone->Open<IFriendService>().SendFriendRequestAsync(otherId, true));
  // Asks the server anew at each use, so the last check sees the changed settings. Only the
  // player's own entry for chart 21 is kept, which leaves one entry or none.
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

// Buys an item, raises it level by level and stops at a level whose condition isn't met. The first
// purchase loses its answer, so a single price of 100 also shows that the repeated call was
// recognised.
TEST_F(HandlerTest, AClubItemIsBoughtAndRaisedOneLevelAtATimeForItsPriceAndOnlyWhereItMay) {
  auto club = _phone->Open<IClubService>();
  const int coins = _phone->User()->Stocks()[1];
  SendControlCommand(Config::SourcePath(), "lose-answer BuyItem");
  const auto bought = ResultOf(club.BuyItemAsync(9));
  EXPECT_EQ(bought->Item->Level, 1);
  EXPECT_EQ(bought->Stocks[1], coins - 100);
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "calls BuyItem"), "2");
  // The same operation buys and raises. Levels 1 to 5 cost 1'500 in all, of which the first took
  // 100.
  for (int level = 2; level <= 5; ++level) EXPECT_EQ(ResultOf(club.BuyItemAsync(9))->Item->Level, level);
  EXPECT_EQ(_phone->User()->Stocks()[1], coins - 1'500);

  // The sixth level's condition is not met, an unknown item and one past its last level are refused.
  EXPECT_EQ(StatusOf(club.BuyItemAsync(9)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(StatusOf(club.BuyItemAsync(99)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(club.BuyItemAsync(8)), ToInt(ApiStatusCode::LimitExceed));
  // The three refusals above cost nothing, and the item stays at level 5.
  EXPECT_EQ(_phone->User()->Stocks()[1], coins - 1'500);
  EXPECT_EQ(_phone->User()->ClubItems()[9]->Level, 5);

  // Only a reached variant of an item that the player holds is kept.
  EXPECT_EQ(StatusOf(club.SetEffectTypeAsync(9, 2)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  // The player doesn't hold item 7, so neither a variant nor a favourite can be kept for it.
  EXPECT_EQ(StatusOf(club.SetEffectTypeAsync(7, 0)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(club.SetItemFavoriteAsync(7, true)), ToInt(ApiStatusCode::DataError));
  ResultOf(club.SetEffectTypeAsync(9, 1));
  ResultOf(club.SetItemFavoriteAsync(9, true));
  const Ref<ClubItem> item = _phone->User()->ClubItems()[9];
  EXPECT_EQ(item->EffectIndex, 1);
  EXPECT_TRUE(item->IsFavorite);
}


TEST_F(HandlerTest, ANewAccountHoldsAnItemThatNoDeckPlacesForTheFirstSpot) {
  // Every spot has its first item in every deck, and the first spot one more, placed nowhere, to place in the tutorial.
  const auto user = _phone->User();
  EXPECT_EQ(user->ClubItems().Keys(), (Array<int>{8, 10}));
  for (const auto& [deckId, deck] : user->ClubDecks) EXPECT_EQ(deck->ItemIds, (Map<int, int>{{22, 8}, {23, 8}}));
  // A copy is edited, so the user data fetched above stays as the server sent it. The deck on show
  // is taken, by its id.
  auto deck = Clone(user->ClubDecks[user->ClubVisualDeckId]);
  deck->ItemIds.Set(22, 10);
  ResultOf(_phone->Open<IClubService>().ModifyDeckContentAsync(deck));
  // Item 10 has taken spot 22, while spot 23 still has item 8: a change to one spot leaves the
  // other alone.
  EXPECT_EQ(_phone->User()->ClubDecks[deck->DeckId]->ItemIds, (Map<int, int>{{22, 10}, {23, 8}}));
}

// Checks which items a club deck accepts, then lets a visitor like the club that shows it.
TEST_F(HandlerTest, AClubDeckHoldsOnlyOwnItemsOnSpotsThatTakeThemAndAClubIsLikedOnceADay) {
  auto club = _phone->Open<IClubService>();
  // Always edits deck 2 under a short name, so a case differs only in its items or in the name it
  // passes.
  const auto deckWith = [](Map<int, int> itemIds, std::string name = "夜") {
    const auto deck = New<ClubDeck>();
    deck->DeckId = 2;
    deck->Name = name;
    deck->ItemIds = std::move(itemIds);
    return deck;
  };
  EXPECT_EQ(StatusOf(club.ModifyDeckContentAsync(deckWith({{22, 9}}))), ToInt(ApiStatusCode::DataError));
  ResultOf(club.BuyItemAsync(9));
  // Item 9 has been bought by now, so the refusal is about spot 11 and not about ownership; the
  // same item is accepted on spot 23.
  EXPECT_EQ(StatusOf(club.ModifyDeckContentAsync(deckWith({{11, 9}}))), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(club.ModifyDeckContentAsync(deckWith({}, "とても長すぎるクラブの名前です"))),
            ToInt(ApiStatusCode::StringLengthNotCorrect));
  ResultOf(club.ModifyDeckContentAsync(deckWith({{22, 8}, {23, 9}})));
  EXPECT_EQ(StatusOf(club.SetVisualDeckIdAsync(99)), ToInt(ApiStatusCode::DataError));
  ResultOf(club.SetVisualDeckIdAsync(2));
  EXPECT_EQ(_phone->User()->ClubDecks[2]->ItemIds, (Map<int, int>{{22, 8}, {23, 9}}));

  // A visitor sees the deck on show; one like a game day, and never one's own.
  const auto visitor = New<Phone>();
  visitor->SignUp();
  const std::int64_t owner = _phone->User()->Profile->Id;
  const auto seen = ResultOf(visitor->Open<IDJBoothService>().GetUserClubAsync(owner));
  EXPECT_EQ(seen->Club->Items.Count(), 2);
  EXPECT_EQ(seen->LikeAvailable, LikeAvailable::Available);
  ResultOf(visitor->Open<IHomeService>().SendLikeAsync(owner));
  // One like a day: a second is refused, and the visitor's view says so. After the clock has moved
  // a day the club can be liked again.
  EXPECT_EQ(StatusOf(visitor->Open<IHomeService>().SendLikeAsync(owner)), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(ResultOf(visitor->Open<IDJBoothService>().GetUserClubAsync(owner))->LikeAvailable,
            LikeAvailable::IsAlreadyLike);
  EXPECT_EQ(StatusOf(_phone->Open<IHomeService>().SendLikeAsync(owner)), ToInt(ApiStatusCode::PlayerDataNotFound));
  ResultOf(_phone->Open<IDJBoothService>().GetUserClubAsync(owner));
  // Read from the frame of the owner's call just before. Looking at the own club leaves the badge
  // standing; fetching the list of likes is what clears it, as another test shows.
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::Like], 1);
  SendControlCommand(Config::SourcePath(), "clock +1d");
  EXPECT_EQ(ResultOf(visitor->Open<IDJBoothService>().GetUserClubAsync(owner))->LikeAvailable,
            LikeAvailable::Available);
}


// The answer is the phase that holds afterwards, not the one asked for. A step back is ignored
// without an error, and None is final.
TEST_F(HandlerTest, TheTutorialPhaseOnlyMovesOnAndEndsAtNone) {
  auto user = _phone->Open<IUserService>();
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::FinishSetlist)), TutorialPhase::FinishSetlist);
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::StartClub)), TutorialPhase::FinishSetlist);
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::None)), TutorialPhase::None);
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::StartClub)), TutorialPhase::None);
}

TEST_F(HandlerTest, TheTutorialsDrawTakesThePhaseOnOnceThoughItsReportIsLost) {
  constexpr int TutorialDraw = 70;
  // Changed directly in the running server, which lives in this process. It has to happen before
  // the sign-up, since the phase is given to an account at its creation.
  _server->Options.NewAccountPhase = TutorialPhase::FinishCardUpgrade;
  const auto beginner = New<Phone>();
  beginner->SignUp();
  const auto gacha = beginner->Open<IGachaService>();
  ResultOf(gacha.DrawGachaAsync(TutorialDraw, 1));
  EXPECT_EQ(beginner->User()->TutorialPhase, TutorialPhase::FinishGacha);
  // The draw itself moved the phase on, so a client that missed the answer can't draw again but
  // can still report the phase and carry on.
  EXPECT_EQ(StatusOf(gacha.DrawGachaAsync(TutorialDraw, 1)), ToInt(ApiStatusCode::LimitExceed));
  EXPECT_EQ(ResultOf(beginner->Open<IUserService>().ProcessTutorialPhaseAsync(TutorialPhase::FinishGacha)),
            TutorialPhase::FinishGacha);

  // Drawn after the tutorial, as a link might, it moves nothing back.
  _server->Options.NewAccountPhase = TutorialPhase::FinishBeginning;
  const auto later = New<Phone>();
  later->SignUp();
  ResultOf(later->Open<IGachaService>().DrawGachaAsync(TutorialDraw, 1));
  EXPECT_EQ(later->User()->TutorialPhase, TutorialPhase::FinishBeginning);
}

// Three fans like the player, who likes the first of them back. The list shows the two newest
// received and the one sent, while the count of received likes covers all three.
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
  // The newest comes first: the third fan, then the second. The first fan's like is counted but
  // not listed, and the last entry is the player's own like.
  EXPECT_EQ(likes->Likes[0]->TargetUser->Id, fans[2]->User()->Profile->Id);
  EXPECT_EQ(likes->Likes[1]->TargetUser->Id, fans[1]->User()->Profile->Id);
  EXPECT_FALSE(likes->Likes[2]->Received);
  // Seen now: the badge goes.
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::Like], 0);
}

// The row has two slots, and an edit replaces it as a whole, with 0 for an empty slot.
TEST_F(HandlerTest, FavouriteStampsAreTheWholeRowOfSlotsOfStampsThePlayerMayUse) {
  const auto users = _phone->Open<IUserService>();
  ASSERT_EQ(_phone->User()->FavoriteStamps, (Array<int>{1, 2}));
  // One slot too few, the same stamp twice, and two stamps that this player can't use.
  for (const Array<int>& refused : {Array<int>{1}, Array<int>{1, 1}, Array<int>{3, 0}, Array<int>{9, 0}}) {
    EXPECT_EQ(StatusOf(users.EditFavoriteStampsAsync(refused)), ToInt(ApiStatusCode::DataError)) << Join(" ", refused);
  }
  ResultOf(users.EditFavoriteStampsAsync({0, 1}));
  EXPECT_EQ(ResultOf(users.GetFullUserInfoAsync())->FavoriteStamps, (Array<int>{0, 1}));
}

// Three players take part: the writer of the logs, a stranger who only looks, and the owner of the
// booth. Being new is a matter between the book and its owner, so a visit by the stranger must not
// change it.
TEST_F(HandlerTest, AGuestBookShowsItsOwnerWhatIsNewAndOnlyTheOwnerOrTheWriterDeletesALog) {
  // Gives the writer a name that the guest-log commands below can use, as they find the player by
  // nickname.
  ResultOf(_phone->Open<IUserService>().EditNicknameAsync("ゲスト"));
  const auto stranger = New<Phone>();
  stranger->SignUp();
  const auto owner = New<Phone>();
  owner->SignUp();
  const std::int64_t ownerId = owner->User()->Profile->Id;
  // The owner signed up last, so the medley goes to the owner's booth.
  SendControlCommand(Config::SourcePath(), "medley 1 2");
  // Of one medley's logs the book shows the latest and the best (one each in the small content).
  SendControlCommand(Config::SourcePath(), "guest-log ゲスト 300000");
  SendControlCommand(Config::SourcePath(), "guest-log ゲスト 900000 1 最高！");
  SendControlCommand(Config::SourcePath(), "guest-log ゲスト 500000");
  const auto booth = [](const Ref<Phone>& phone) { return phone->Open<IDJBoothService>(); };

  // Both logs are new to the owner until he has looked, and only to him; the badge counts them meanwhile.
  owner->User();
  // All three logs count for the badge, including the one with 300000 that the book doesn't show
  // because it is neither the latest nor the best.
  EXPECT_EQ(owner->Base->Notifications[NotificationType::GuestBook], 3);
  const auto seen = ResultOf(booth(stranger).GetScoreLogAsync(ownerId));
  EXPECT_FALSE(seen->Logs.Any([&](const auto& log) { return log->CreatedAt > seen->NewBorder; }));
  const auto first = ResultOf(booth(owner).GetScoreLogAsync(ownerId));
  // The latest comes first and the best after it. Only the log with 900000 was given a stamp,
  // hence the 0 and the 1 on the next line.
  EXPECT_EQ(first->Logs.Select([](const auto& log) { return log->ClearInfo->SoloScore; }), (Array<int>{500000, 900000}));
  EXPECT_EQ(first->Logs.Select([](const auto& log) { return log->StampId; }), (Array<int>{0, 1}));
  EXPECT_EQ(first->Logs.Last()->Profile->Nickname, "ゲスト");
  // NewBorder divides the logs: those created after it are new. The owner's visit moves it, so the
  // second visit finds none beyond it.
  EXPECT_TRUE(first->Logs.All([&](const auto& log) { return log->CreatedAt > first->NewBorder; }));
  EXPECT_EQ(owner->Base->Notifications[NotificationType::GuestBook], 0);
  const auto again = ResultOf(booth(owner).GetScoreLogAsync(ownerId));
  EXPECT_FALSE(again->Logs.Any([&](const auto& log) { return log->CreatedAt > again->NewBorder; }));

  // A stranger deletes nothing; the writer his own log, the owner any in his book.
  const std::int64_t best = first->Logs.Last()->Id, other = first->Logs.First()->Id;
  EXPECT_EQ(StatusOf(booth(stranger).DeleteScoreLogAsync(best)), ToInt(ApiStatusCode::DataError));
  ResultOf(booth(_phone).DeleteScoreLogAsync(best));
  // The log is gone after the first deletion, and a second attempt gets the same status as the
  // stranger's.
  EXPECT_EQ(StatusOf(booth(_phone).DeleteScoreLogAsync(best)), ToInt(ApiStatusCode::DataError));
  ResultOf(booth(owner).DeleteScoreLogAsync(other));
  // Both logs that were shown have been deleted, yet one remains: the log with 300000, kept all
  // along, is now the latest and the best at once.
  EXPECT_EQ(ResultOf(booth(stranger).GetScoreLogAsync(ownerId))->Logs.Count(), 1);

  // Only a play that the server kept from a booth's medley gives a log, and an owner may refuse them all.
  EXPECT_EQ(StatusOf(booth(_phone).AddScoreLogAsync(1, 0, "楽しかった！")), ToInt(ApiStatusCode::NotDJBoothMedleyLive));
  EXPECT_FALSE(ResultOf(_phone->Open<IFriendService>().IsDisabledProfileAccessAsync(ownerId, ProfileAccessType::DJBoothComment)));
  // The same question to the server is answered false before this setting and true after it, asked
  // by another player about the owner.
  ResultOf(owner->Open<IUserService>().SetProfileConfigsAsync({ProfileAccessType::DJBoothComment}));
  EXPECT_TRUE(ResultOf(_phone->Open<IFriendService>().IsDisabledProfileAccessAsync(ownerId, ProfileAccessType::DJBoothComment)));
}

}  // namespace DevServer
