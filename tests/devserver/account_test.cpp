#include "game/masters/items/stamina_master.h"
#include "game/masters/profile/honor_master.h"
#include "shared/consts/consts.h"
#include "shared/services/character_service.h"
#include "shared/services/debug_service.h"
#include "shared/services/present_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, AnAccountCodeMovesItsAccountOnceAndOnlyWithItsPassword) {
  const auto transfers = [](const Ref<Phone>& phone) { return phone->Open<ITransferService>(); };
  const Ref<UserProfile> mine = _phone->User()->Profile;
  for (const char* password : {"short12", "with space", "seventeen12345678", "ぱすわーど1234"}) {
    EXPECT_EQ(StatusOf(transfers(_phone).CreateTransferCodeAsync(password, TransferType::Code)), 101) << password;
  }
  EXPECT_FALSE(ResultOf(transfers(_phone).GetTransferStatusAsync())->IsCodeIssued);
  const std::string replaced = ResultOf(transfers(_phone).CreateTransferCodeAsync("stars202", TransferType::Code));
  const std::string code = ResultOf(transfers(_phone).CreateTransferCodeAsync("stars202", TransferType::Code));
  EXPECT_EQ(code.size(), 16u);
  EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return std::isupper(c) || std::isdigit(c); })) << code;
  EXPECT_TRUE(ResultOf(transfers(_phone).GetTransferStatusAsync())->IsCodeIssued);

  // Another device, with an account of its own, gives the code and the password.
  const Ref<Phone> device = New<Phone>();
  const std::string deviceToken = device->SignUp()->UserToken;
  const auto findByCode = [&](std::string code, std::string password) {
    return transfers(device).GetTransferUserInfoByCodeAsync(code, password, deviceToken);
  };
  EXPECT_EQ(StatusOf(findByCode(replaced, "stars202")), ToInt(ApiStatusCode::TransferCodeNotFound));
  EXPECT_EQ(StatusOf(findByCode(code, "stars203")), ToInt(ApiStatusCode::TransferCodeNotFound));
  const Ref<TransferUserInfo> found = ResultOf(findByCode(ToLower(code), "stars202"));
  EXPECT_EQ(found->Name, mine->Nickname);
  EXPECT_EQ(found->Level, mine->Level->Value);

  // The key takes the account over once. Until its token signs in, the code stays good, for a device that died before
  // saving the token; the login spends it.
  const std::string lost = ResultOf(transfers(device).TransferAsync(found->TransactionKey));
  EXPECT_EQ(StatusOf(transfers(device).TransferAsync(found->TransactionKey)),
            ToInt(ApiStatusCode::TransferTokenNotFound));
  const std::string token =
      ResultOf(transfers(device).TransferAsync(ResultOf(findByCode(code, "stars202"))->TransactionKey));
  EXPECT_EQ(StatusOf(device->Open<ILoginService>().LoginAsync(nullptr, lost, "")),
            ToInt(ApiStatusCode::LoginTokenNotFound));
  const Ref<LoginResponse> login = ResultOf(device->Open<ILoginService>().LoginAsync(nullptr, token, ""));
  EXPECT_EQ(login->PlayerId, mine->PlayerId);
  EXPECT_EQ(StatusOf(findByCode(code, "stars202")), ToInt(ApiStatusCode::TransferCodeNotFound));

  EXPECT_FALSE(ResultOf(transfers(device).GetTransferStatusAsync())->IsCodeIssued);

  // A device that is signed in to the account already cannot take it over.
  const std::string again = ResultOf(transfers(device).CreateTransferCodeAsync("stars202", TransferType::Code));
  EXPECT_EQ(StatusOf(transfers(device).GetTransferUserInfoByCodeAsync(again, "stars202", token)),
            ToInt(ApiStatusCode::TransferSameAccountDenied));
}

// Guessing a code's password: a few wrong tries in a row, then the code rests, and during the rest the right password
// finds nothing either. A right password forgives the tries before it.
TEST_F(HandlerTest, ACodeTakesAFewWrongPasswordsAndThenRests) {
  const auto transfers = [](const Ref<Phone>& phone) { return phone->Open<ITransferService>(); };
  const std::string code = ResultOf(transfers(_phone).CreateTransferCodeAsync("stars202", TransferType::Code));
  const Ref<Phone> device = New<Phone>();
  const std::string deviceToken = device->SignUp()->UserToken;
  const auto tryPassword = [&](const std::string& password) {
    return StatusOf(transfers(device).GetTransferUserInfoByCodeAsync(code, password, deviceToken));
  };
  const int wrong = ToInt(ApiStatusCode::TransferCodeNotFound), resting = ToInt(ApiStatusCode::LimitExceed);
  const int tries = TransferConsts::TransferPasswordTries;

  for (int i = 1; i < tries; ++i) EXPECT_EQ(tryPassword(Format("guess{0:D4}", i)), wrong) << i;
  EXPECT_EQ(tryPassword("stars202"), RpcStatus::Ok);  // forgives them
  for (int i = 1; i < tries; ++i) EXPECT_EQ(tryPassword(Format("guess{0:D4}", i)), wrong) << i;
  EXPECT_EQ(tryPassword("guessAAAA"), resting) << "the last try is told that the code rests";
  for (const char* password : {"guessBBBB", "stars202"}) EXPECT_EQ(tryPassword(password), resting) << password;
  // Another code of another account is not touched.
  const Ref<Phone> other = New<Phone>();
  other->SignUp();
  const std::string otherCode = ResultOf(transfers(other).CreateTransferCodeAsync("moons303", TransferType::Code));
  EXPECT_EQ(StatusOf(transfers(device).GetTransferUserInfoByCodeAsync(otherCode, "moons303", deviceToken)),
            RpcStatus::Ok);

  SendControlCommand(Config::SourcePath(), Format("clock +{0}m", TransferConsts::TransferRestMinutes - 1));
  EXPECT_EQ(tryPassword("stars202"), resting);
  SendControlCommand(Config::SourcePath(), "clock +1m");
  EXPECT_EQ(tryPassword("stars202"), RpcStatus::Ok);
  // A burst like a guesser's gets no further than the tries.
  int refusedAsWrong = 0;
  for (int i = 0; i < 300; ++i) refusedAsWrong += tryPassword(Format("burst{0:D4}", i)) == wrong;
  EXPECT_EQ(refusedAsWrong, tries - 1);
  EXPECT_EQ(tryPassword("stars202"), resting);
}

TEST_F(HandlerTest, ASignInPageLinksOnceAndItsLinkTakesOverTheAccountThatItNames) {
  const auto transfers = [](const Ref<Phone>& phone) { return phone->Open<ITransferService>(); };
  const auto stateOf = [](const std::string& address) { return *Uri::Parse(address).QueryValue("state"); };
  const auto answer = [&](const std::string& address, const std::string& user) {
    const std::string link =
        SendControlCommand(Config::SourcePath(), "sign-in-answer " + stateOf(address) + " " + user);
    return MessagePack::Deserialize<Ref<SNSDeepLinkData>>(FromBase64Url(*Uri::Parse(link).QueryValue("sns")));
  };

  // The page in the browser: its form's answer leads back into the game, once.
  const std::string page = ResultOf(transfers(_phone).GetRegisterRequestUrlAsync(TransferType::Twitter));
  const std::size_t path = page.find("/pages/");
  httplib::Client browser(page.substr(0, path));
  ASSERT_EQ(browser.Get(page.substr(path))->status, 200);
  const auto answered = browser.Get("/pages/sign-in-answer?user=mio&state=" + stateOf(page));
  ASSERT_EQ(answered->status, 303);
  EXPECT_TRUE(answered->get_header_value("Location").starts_with("velk://"));
  EXPECT_EQ(browser.Get("/pages/sign-in-answer?user=mio&state=" + stateOf(page))->status, 400);
  // A code has no sign-in page, and the page shows only for a state that the game began, of a service that has one.
  for (const auto& url : {transfers(_phone).GetRegisterRequestUrlAsync, transfers(_phone).GetTransferRequestUrlAsync})
    EXPECT_EQ(StatusOf(url(TransferType::Code)), ToInt(ApiStatusCode::BadRequest));
  const std::string state = stateOf(ResultOf(transfers(_phone).GetRegisterRequestUrlAsync(TransferType::Twitter)));
  EXPECT_EQ(browser.Get("/pages/sign-in?service=Twitter&state=forged")->status, 400);
  EXPECT_EQ(browser.Get("/pages/sign-in?service=Code&state=" + state)->status, 400);
  EXPECT_EQ(browser.Get("/pages/sign-in?service=Twitter&state=" + state)->status, 200);
  EXPECT_EQ(ResultOf(transfers(_phone).GetTransferStatusAsync())->ServiceIds[TransferType::Twitter], "mio");

  // Another account that links the same user is asked first, and only it can go on.
  const Ref<Phone> other = New<Phone>();
  other->SignUp();
  const auto overwrite = answer(ResultOf(transfers(other).GetRegisterRequestUrlAsync(TransferType::Twitter)), "mio");
  ASSERT_TRUE(overwrite->RegisterOverwriteUserInfo);
  EXPECT_EQ(overwrite->RegisterOverwriteUserInfo->Name, _phone->User()->Profile->Nickname);
  const std::string key = overwrite->RegisterOverwriteUserInfo->TransactionKey;
  EXPECT_EQ(StatusOf(transfers(_phone).ContinueRegisterTransferAsync(key)),
            ToInt(ApiStatusCode::TransferTokenNotFound));
  EXPECT_EQ(ResultOf(transfers(other).ContinueRegisterTransferAsync(key))->Identifier, "mio");
  EXPECT_FALSE(ResultOf(transfers(_phone).GetTransferStatusAsync())->ServiceIds.ContainsKey(TransferType::Twitter));

  // A take-over finds the account by its link; a user linked to nobody finds nothing.
  EXPECT_EQ(answer(ResultOf(transfers(_phone).GetTransferRequestUrlAsync(TransferType::Twitter)), "nobody")->StatusCode,
            ToInt(ApiStatusCode::TransferUserNotFound));
  const auto takeOver = answer(ResultOf(transfers(_phone).GetTransferRequestUrlAsync(TransferType::Twitter)), "mio");
  ASSERT_EQ(takeOver->StatusCode, 0);
  const std::string transaction = takeOver->SNSTransferData.first;
  EXPECT_EQ(ResultOf(transfers(_phone).GetTransferUserInfoByTokenAsync(transaction, ""))->Name,
            other->User()->Profile->Nickname);
  ResultOf(transfers(_phone).TransferAsync(transaction));
  EXPECT_EQ(StatusOf(transfers(_phone).TransferAsync(transaction)), ToInt(ApiStatusCode::TransferTokenNotFound));

  // A link is removed once.
  ResultOf(transfers(other).DeregisterTransferAsync(TransferType::Twitter));
  EXPECT_EQ(StatusOf(transfers(other).DeregisterTransferAsync(TransferType::Twitter)),
            ToInt(ApiStatusCode::TransferUserNotFound));
}

TEST_F(HandlerTest, APresentIsReceivedOnceHoweverItsClaimIsSent) {
  const auto box = [&] { return ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync())->Presents; };
  const auto [id, present] = box().Entries().First();
  const Ref<Reward> reward = present->Reward;
  ASSERT_EQ(reward->Category, RewardCategory::Stock);
  const auto held = [&] { return _phone->User()->Stocks().GetValueOrDefault(reward->Id); };
  const int before = held();
  // A present of another player's box, whose id this box does not hold.
  const auto other = New<Phone>();
  other->SignUp();
  SendControlCommand(Config::SourcePath(), "present Stock 1 5");
  const std::int64_t theirs = ResultOf(other->Open<IPresentService>().GetAllPresentsAsync())->Presents.Keys().Max();
  ASSERT_FALSE(box().ContainsKey(theirs));

  // Refused whole, granting nothing: the same present twice in one claim, or beside one that is not the player's.
  for (const Array<std::int64_t>& claim : {Array<std::int64_t>{id, id}, Array<std::int64_t>{id, theirs}}) {
    EXPECT_EQ(StatusOf(_phone->Open<IPresentService>().ClaimAsync(claim)), ToInt(ApiStatusCode::DataError));
    EXPECT_EQ(held(), before);
  }
  // A claim sent again with its token is answered as it was; a new claim of what was received is refused.
  const auto once = WithHeaders(_phone->Open<IPresentService>(), {{HeaderKeys::RequestToken, "cHJlc2VudC0x"}});
  EXPECT_TRUE(ResultOf(once.ClaimAsync({id}))->Presents.ContainsKey(id));
  EXPECT_TRUE(ResultOf(once.ClaimAsync({id}))->Presents.ContainsKey(id));
  EXPECT_EQ(StatusOf(_phone->Open<IPresentService>().ClaimAsync({id})), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(held(), before + reward->Num);
}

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
  EXPECT_EQ(StatusOf(surveys.AnswerAsync(1, 201)), refused);
  ResultOf(surveys.AnswerAsync(1, 101));
  EXPECT_EQ(ResultOf(surveys.AnswerAsync(1, 202)).second, 12002);

  // Any of the results may be taken instead of the one reached, and nothing that is none.
  EXPECT_EQ(StatusOf(surveys.DecideResultAsync(1, 114)), refused);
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

TEST_F(HandlerTest, AQuestionReadCountsEachPlayerOnceAndOnlyAQuestionThatIsThere) {
  const auto support = [](const Ref<Phone>& phone) { return phone->Open<ISupportService>(); };
  const auto accesses = [&](int id) {
    const Ref<SupportData> data = ResultOf(support(_phone).GetSupportDataAsync());
    for (const Ref<FAQ>& faq : data->FAQs) {
      if (faq->Id == id) return faq->RecentAccessCount;
    }
    return -1;
  };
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

// Bytes that are not UTF-8 would reach every player who is shown the text; each place that keeps a player's text
// refuses them as characters that cannot be used, and keeps what it had.
TEST_F(HandlerTest, TextsThatAreNotUtf8AreRefusedWhereverAPlayerWritesThem) {
  const auto users = _phone->Open<IUserService>();
  const auto booth = _phone->Open<IDJBoothService>();
  const auto comment = [&](std::string text) {
    const auto request = New<WriteCommentRequest>();
    request->Common = New<EpisodeCommentCommonRequest>();
    request->Common->Category = EpisodeCommentCategory::UnitEpisode;
    request->Common->SubCategory = request->Common->TargetId = 1;
    request->Comment = std::move(text);
    request->Rating = 60;
    return StatusOf(_phone->Open<IEpisodeService>().WriteCommentAsync(request));
  };
  const auto deckName = [&](std::string name) {
    const Ref<Deck> deck = Clone(_phone->User()->UserDecks.Values().First());
    deck->Name = std::move(name);
    return StatusOf(_phone->Open<ICardService>().ModifyDeckContentAsync(deck));
  };
  const Ref<UserProfile> before = _phone->User()->Profile;
  const int refused = ToInt(ApiStatusCode::StringNGWordIncluded);
  // Latin-1, a cut sequence, a stray continuation byte, an overlong form, an encoded surrogate.
  for (const std::string bad : {"caf\xE9", "あ\xE3\x81", "\x80ok", "\xC0\xAFx", "\xED\xA0\x80"}) {
    SCOPED_TRACE(ToHex(ToBytes(bad)));
    EXPECT_EQ(StatusOf(users.EditNicknameAsync(bad)), refused);
    EXPECT_EQ(StatusOf(users.EditCommentAsync(bad)), refused);
    EXPECT_EQ(StatusOf(booth.SetMedleyTitleAsync(1, bad)), refused);
    EXPECT_EQ(comment(bad), refused);
    EXPECT_EQ(deckName(bad), refused);
  }
  const Ref<UserProfile> after = _phone->User()->Profile;
  EXPECT_EQ(std::string(after->Nickname), std::string(before->Nickname));
  EXPECT_EQ(std::string(after->Comment), std::string(before->Comment));
  // Well-formed texts of the same shapes still pass.
  EXPECT_EQ(StatusOf(users.EditNicknameAsync("café")), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(booth.SetMedleyTitleAsync(1, "夜のセット")), RpcStatus::Ok);
  EXPECT_EQ(comment("よかった🎵"), RpcStatus::Ok);
}

TEST_F(HandlerTest, ACharacterWearsOnlyTheCostumeOfACardOfHersThatThePlayerOwns) {
  auto characters = _phone->Open<ICharacterService>();
  ResultOf(characters.ChangeClothesAsync(11, 111));
  // A card of hers that the player lacks, another character's card, a character that is not there, and a character
  // under the id of a card.
  const struct {
    int Character, Target;
    ApiStatusCode Status;
  } refused[] = {{11, 114, ApiStatusCode::DataError},
                 {11, 121, ApiStatusCode::DataError},
                 {99, 111, ApiStatusCode::BadRequest},
                 {111, 111, ApiStatusCode::BadRequest}};
  for (const auto& [character, target, status] : refused) {
    EXPECT_EQ(StatusOf(characters.ChangeClothesAsync(character, target)), ToInt(status)) << character << " " << target;
  }
  EXPECT_EQ(_phone->User()->CharacterClothes, (Map<int, int>{{11, 111}}));
  ResultOf(characters.ChangeClothesAsync(11, 0));
  EXPECT_TRUE(_phone->User()->CharacterClothes.IsEmpty());
}

TEST_F(HandlerTest, ACostumeIsBoughtOnceAtThePriceOfTheOfferThatSellsIt) {
  SendControlCommand(Config::SourcePath(), "stock 4 10");
  auto characters = _phone->Open<ICharacterService>();
  const Ref<Inventory> bought = ResultOf(characters.PurchaseClothAsync(1101));
  EXPECT_TRUE(bought->Clothes.Contains(1101));
  EXPECT_EQ(_phone->User()->Stocks()[4], 7);
  ResultOf(characters.ChangeClothesAsync(11, 1101));
  // Owned already; sold only to owners of a card the player lacks; sold by no offer; no such costume.
  const struct {
    int Cloth;
    ApiStatusCode Status;
  } refused[] = {{1101, ApiStatusCode::LimitExceed},
                 {1102, ApiStatusCode::ConditionNotSatisfied},
                 {1103, ApiStatusCode::DataError},
                 {9999, ApiStatusCode::DataError}};
  for (const auto& [cloth, status] : refused) {
    EXPECT_EQ(StatusOf(characters.PurchaseClothAsync(cloth)), ToInt(status)) << cloth;
  }
  EXPECT_EQ(_phone->User()->Stocks()[4], 7);
  EXPECT_EQ(_phone->User()->Clothes(), Set<int>{1101});
  // Without the price, the offer that would sell it is refused too.
  SendControlCommand(Config::SourcePath(), "stock 4 0");
  ResultOf(Buy(RewardCategory::Card, 114, 1));
  EXPECT_EQ(StatusOf(characters.PurchaseClothAsync(1102)), ToInt(ApiStatusCode::StockNotEnough));
  EXPECT_EQ(_phone->User()->Clothes(), Set<int>{1101});
}

TEST_F(HandlerTest, VoltageIsRecoveredAtTodaysPriceOrWithItsOwnItemsUpToTheMostItMayHold) {
  StaminaMaster::Table().LoadJson(
      R"([{"Category": "Voltage", "MaxCount": 10, "MaxAllowCount": 30, "RecoverySeconds": 3600},
    {"Category": "RavePoint", "MaxCount": 5, "MaxAllowCount": 10, "RecoverySeconds": 3600}])");
  // The day's first recovery with diamonds is free, the next ones cost 50.
  VoltageRecoverMaster::Table().LoadJson(R"([
    {"Id": 1, "Category": "Voltage", "MinRecoveredCount": 1, "DiamondAmount": 0, "VoltageRecoverAmount": 10},
    {"Id": 2, "Category": "Voltage", "MinRecoveredCount": 2, "DiamondAmount": 50, "VoltageRecoverAmount": 10}])");
  StockMaster::Table().LoadJson(R"([{"Id": 1, "MaxAmount": 40000}, {"Id": 2}, {"Id": 4, "MaxAmount": 40000},
    {"Id": 501, "Category": "VoltageRecovery", "RecoveryAmount": 5, "MaxAmount": 99},
    {"Id": 502, "Category": "RavePointRecovery", "RecoveryAmount": 5, "MaxAmount": 99},
    {"Id": 503, "Category": "Exp", "RecoveryAmount": 5, "MaxAmount": 99}])");
  const auto control = [](const std::string& command) { return SendControlCommand(Config::SourcePath(), command); };
  for (const char* setting :
       {"voltage 0", "stock 1 49", "stock 2 0", "stock 4 0", "stock 501 7", "stock 502 1", "stock 503 1"})
    control(setting);
  const auto users = [&] { return _phone->Open<IUserService>(); };
  const auto recover = [&](Map<int, int> items) {
    return StatusOf(users().RecoveryVoltageAsync(StaminaCategory::Voltage, items));
  };
  const auto state = [&] {
    return std::tuple(control("voltage"), _phone->User()->Stocks(),
                      ResultOf(users().GetTodayVoltageDiamondCountAsync(StaminaCategory::Voltage)));
  };
  using enum ApiStatusCode;
  const auto expectRefused = [&](const std::vector<Refusal>& refusals) { ExpectRefused(state, refusals); };
  expectRefused({
      {"diamonds for what is free today", [&] { return recover({{1, 49}}); }, TermsNotValid},
      {"no items", [&] { return recover({}); }, BadRequest},
      {"none of an item", [&] { return recover({{501, 0}}); }, BadRequest},
      {"the rave's item", [&] { return recover({{502, 1}}); }, BadRequest},
      {"an item that recovers nothing here", [&] { return recover({{503, 1}}); }, BadRequest},
      {"more items than held", [&] { return recover({{501, 8}}); }, StockNotEnough},
  });
  EXPECT_EQ(recover({{1, 0}}), RpcStatus::Ok);
  EXPECT_EQ(control("voltage"), "10");
  expectRefused({
      {"nothing for what costs 50", [&] { return recover({{1, 0}}); }, TermsNotValid},
      {"a diamond short of the price", [&] { return recover({{1, 50}}); }, StockNotEnough},
  });
  control("stock 1 50");
  EXPECT_EQ(recover({{1, 50}}), RpcStatus::Ok);
  EXPECT_EQ(recover({{501, 2}}), RpcStatus::Ok);
  expectRefused({{"past the most it may hold", [&] { return recover({{501, 1}}); }, LimitExceed}});
  const auto [voltage, stocks, paidToday] = state();
  EXPECT_EQ(voltage, "30");
  EXPECT_EQ(paidToday, 2);
  EXPECT_EQ(stocks.GetValueOrDefault(1), 0);
  EXPECT_EQ(stocks.GetValueOrDefault(501), 5);
}

TEST_F(HandlerTest, AProfileWearsOnlyHonorsThePlayerHoldsEachOnceAndNoMoreThanItsSlots) {
  HonorMaster::Table().LoadJson(R"([{"Id": 1}, {"Id": 2}, {"Id": 3}, {"Id": 4}, {"Id": 5}])");
  for (const int honor : {1, 2, 3, 4}) ResultOf(Buy(RewardCategory::Honor, honor, 1));
  const auto change = [&](Array<int> honors) {
    return StatusOf(_phone->Open<IUserService>().ChangeHonorAsync(std::move(honors)));
  };
  ResultOf(_phone->Open<IUserService>().ChangeHonorAsync({2}));
  using enum ApiStatusCode;
  const std::pair<Array<int>, ApiStatusCode> refused[] = {
      {{1, 5}, DataError},         // 5 is not held
      {{1, 1}, BadRequest},        // twice
      {{1, 2, 3, 4}, BadRequest},  // a slot more than the profile has
  };
  for (const auto& [honors, status] : refused) {
    EXPECT_EQ(change(honors), ToInt(status)) << honors.Count();
    EXPECT_EQ(_phone->User()->Profile->Honors, Array<int>{2});
  }
  EXPECT_EQ(change({3, 1, 4}), RpcStatus::Ok);
  EXPECT_EQ(_phone->User()->Profile->Honors, (Array<int>{3, 1, 4}));
}

TEST_F(HandlerTest, ATutorialPhaseOnlyMovesOnAndOnlyToAPhaseThatTheGameHas) {
  const auto users = [&] { return _phone->Open<IUserService>(); };
  EXPECT_EQ(StatusOf(users().ProcessTutorialPhaseAsync(static_cast<TutorialPhase>(9999))),
            ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(_phone->User()->TutorialPhase, TutorialPhase::FinishBeginning);
  EXPECT_EQ(ResultOf(users().ProcessTutorialPhaseAsync(TutorialPhase::FinishLive)), TutorialPhase::FinishBeginning);
  EXPECT_EQ(ResultOf(users().ProcessTutorialPhaseAsync(TutorialPhase::StartClub)), TutorialPhase::StartClub);
}

TEST_F(HandlerTest, ABannedDeviceIsRefusedEveryCallButTheDebugServicesUntilItsBanIsLifted) {
  _phone->SetDevice("DEVICE-A");
  const auto other = New<Phone>();
  other->SetDevice("DEVICE-B");
  other->SignUp();
  SendControlCommand(Config::SourcePath(), "device-ban DEVICE-A");
  const auto users = [](const Ref<Phone>& phone) { return phone->Open<IUserService>().GetFullUserInfoAsync(); };
  EXPECT_EQ(StatusOf(users(_phone)), ToInt(ApiStatusCode::UserAccessDisabled));
  EXPECT_EQ(StatusOf(New<Phone>()->Open<ILoginService>().CreateUserAndLoginAsync(nullptr, "")), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(users(other)), RpcStatus::Ok);

  const auto debug = _phone->Open<IDebugService>();
  EXPECT_EQ(StatusOf(debug.ReleaseBanAsync("")), ToInt(ApiStatusCode::BadRequest));
  ResultOf(debug.ReleaseBanAsync("DEVICE-B"));  // not banned: nothing changes
  EXPECT_EQ(StatusOf(users(_phone)), ToInt(ApiStatusCode::UserAccessDisabled));
  ResultOf(debug.ReleaseBanAsync("DEVICE-A"));
  EXPECT_EQ(StatusOf(users(_phone)), RpcStatus::Ok);
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "device-ban"), "");
}

}  // namespace
}  // namespace DevServer
