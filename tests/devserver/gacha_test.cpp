#include "game/masters/gacha/gacha_master.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, AGachaDrawPaysOnceKeepsItsCardsAndItsLimits) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  SendControlCommand(Config::SourcePath(), "lose-answer DrawGacha");
  const Ref<GachaResponse> first = ResultOf(gacha().DrawGachaAsync(10, 1));
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "calls DrawGacha"), "2");
  ASSERT_EQ(first->DrawCards.Count(), 1);
  EXPECT_EQ(first->DrawCards[0]->CardId, 114);
  EXPECT_EQ(first->DrawCards[0]->Status, GachaCardStatus::NewCard);
  EXPECT_EQ(first->Stocks[1], diamonds - 300);
  EXPECT_EQ(first->LimitCount, 1);

  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  EXPECT_EQ(ten->DrawCards.Count(), 10);
  EXPECT_EQ(ten->DrawCards[0]->Status, GachaCardStatus::AddDuplicate);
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
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(10, 1)), 123);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(11, 2)), 101);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(20, 1)), 124);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(99, 1)), 101);
  SendControlCommand(Config::SourcePath(), "stock 1 10");
  for (const char* paid : {"stock 2 0", "stock 4 0"}) SendControlCommand(Config::SourcePath(), paid);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(11, 1)), 125);

  const Ref<GachaStatus> status = ResultOf(gacha().GetStatusAsync());
  EXPECT_EQ(status->LimitCounts, (Map<int, int>{{10, 2}, {11, 1}}));
  const Ref<UserResponse> user = _phone->User();
  EXPECT_TRUE(user->Cards().ContainsKey(114));
  EXPECT_EQ(user->Stocks()[1], 10);

  // Twelve cards drawn fill the select bonus of ten once: one pick of its own cards, and two left towards the next.
  EXPECT_EQ(status->SelectBonusCounts, (Map<int, int>{{1, 12}}));
  EXPECT_EQ(StatusOf(gacha().SelectBonusAsync(1, 114, std::nullopt)), 101);
  EXPECT_EQ(StatusOf(gacha().SelectBonusAsync(1, 125, 1)), 101);
  EXPECT_EQ(ResultOf(gacha().SelectBonusAsync(1, 125, std::nullopt))->SelectBonusCount, 2);
  EXPECT_TRUE(_phone->User()->Cards().ContainsKey(125));
  EXPECT_EQ(StatusOf(gacha().SelectBonusAsync(1, 125, std::nullopt)), 121);
}

TEST_F(HandlerTest, AStepUpGachaGoesStepByStepAndAGuaranteedSlotGivesCardsNotYetOwned) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(31, 1)), 101);  // step 2 before step 1
  const Ref<GachaResponse> first = ResultOf(gacha().DrawGachaAsync(30, 1));
  EXPECT_EQ(first->Stocks[1], diamonds - 100 + 5);  // with its bonus
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(30, 1)), 123);
  ResultOf(gacha().DrawGachaAsync(31, 1));
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(31, 1)), 123);

  // Two new cards of a slot of two: each of them once, whatever the weights say; then either.
  ASSERT_FALSE(_phone->User()->Cards().ContainsKey(124) || _phone->User()->Cards().ContainsKey(125));
  const Ref<GachaResponse> pair = ResultOf(gacha().DrawGachaAsync(40, 1));
  EXPECT_EQ(pair->DrawCards.Select([](const auto& card) { return card->CardId; }).Order(), (Array<int>{124, 125}));
  EXPECT_EQ(ResultOf(gacha().DrawGachaAsync(40, 1))->DrawCards.Count(), 2);
  EXPECT_TRUE(_phone->User()->Cards().ContainsKey(124));
}

TEST_F(HandlerTest, BonusGaugesFillCardByCardAndPayAtTheirMarks) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  // The step-up's main gauge of two has its sub bonus at one: each step's card reaches a mark and brings a card of
  // that bonus's table (table 4, card 114 alone), and the gauge starts again at the top.
  const Ref<GachaResponse> first = ResultOf(gacha().DrawGachaAsync(30, 1));
  EXPECT_EQ(first->DrawCards.Count(), 2);
  EXPECT_EQ(first->BonusCount, 1);
  EXPECT_EQ(ResultOf(gacha().GetStatusAsync())->BonusCounts, (Map<int, int>{{3, 1}}));
  const Ref<GachaResponse> second = ResultOf(gacha().DrawGachaAsync(31, 1));
  EXPECT_EQ(second->BonusCount, 0);
  ASSERT_EQ(second->DrawCards.Count(), 2);
  EXPECT_EQ(first->DrawCards[1]->CardId, 114);
  EXPECT_NE(second->DrawCards[1]->Status, GachaCardStatus::NewCard);
  EXPECT_TRUE(_phone->User()->Cards().ContainsKey(114));

  // The random gauge of four, ten cards at once: full twice, two prizes in the present box, two cards left over.
  const auto presents = [&] {
    return ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync())->Presents.Count();
  };
  const int before = presents();
  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  EXPECT_EQ(ten->DrawCards.Count(), 10);
  EXPECT_EQ(ten->RandomBonusId, 1);
  EXPECT_EQ(ten->RandomBonusCount, 2);
  EXPECT_EQ(presents(), before + 2);
  const Ref<GachaResponse> one = ResultOf(gacha().DrawGachaAsync(10, 1));
  EXPECT_EQ(one->RandomBonusId, 0);
  EXPECT_EQ(one->RandomBonusCount, 3);
  // Only gachas with such a gauge list its count.
  const Ref<GachaStatus> status = ResultOf(gacha().GetStatusAsync());
  EXPECT_EQ(status->RandomBonusCounts, (Map<int, int>{{1, 3}}));
  EXPECT_EQ(status->BonusCounts, (Map<int, int>{{3, 0}}));
}

TEST_F(HandlerTest, ALuckyRoulettesPrizesWaitForTheLastStepAndACashBackIsPaidOnceForItsOwnDraw) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  const Ref<GachaResponse> step = ResultOf(gacha().DrawGachaAsync(60, 1));
  EXPECT_EQ(step->RouletteId, 1);
  EXPECT_EQ(ResultOf(gacha().GetStatusAsync())->RouletteIds.GetValueOrDefault(6), Array<int>{1});
  // The last step spins nothing; it gives the present won before it, and the wheel starts over.
  const Ref<GachaResponse> last = ResultOf(gacha().DrawGachaAsync(61, 1));
  EXPECT_EQ(last->RouletteId, 0);
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds - 200 + 7);
  EXPECT_EQ(ResultOf(gacha().GetStatusAsync())->RouletteIds.GetValueOrDefault(6), Array<int>());

  const auto presents = [&] {
    return ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync())->Presents.Count();
  };
  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  const int before = presents();
  const Ref<CashBackResponse> paid = ResultOf(gacha().CashBackAndResultAsync(ten->LogId));
  EXPECT_TRUE(paid->IsSuccess);
  EXPECT_EQ(paid->CashBackAmount, 300);
  EXPECT_EQ(presents(), before + 1);
  // Once: a second claim is answered without it; a draw without a cash-back, or no draw at all, is refused.
  const Ref<CashBackResponse> again = ResultOf(gacha().CashBackAndResultAsync(ten->LogId));
  EXPECT_FALSE(again->IsSuccess);
  EXPECT_EQ(again->CashBackAmount, 0);
  EXPECT_NE(StatusOf(gacha().CashBackAndResultAsync(step->LogId)), RpcStatus::Ok);
  EXPECT_NE(StatusOf(gacha().CashBackAndResultAsync(ten->LogId + 100)), RpcStatus::Ok);
  EXPECT_EQ(presents(), before + 1);
}

TEST_F(HandlerTest, TheShortCashBackCallPaysTheSameCashBackOnceAndSaysWhetherItDid) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const auto presents = [&] {
    return ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync())->Presents.Count();
  };
  const Ref<GachaResponse> ten = ResultOf(gacha().DrawGachaAsync(11, 1));
  const Ref<GachaResponse> step = ResultOf(gacha().DrawGachaAsync(60, 1));
  const int before = presents();
  // Another player's claim of this draw is refused and leaves it to its owner.
  const auto other = New<Phone>();
  other->SignUp();
  EXPECT_NE(StatusOf(other->Open<IGachaService>().CashBackAsync(ten->LogId)), RpcStatus::Ok);
  EXPECT_TRUE(ResultOf(gacha().CashBackAsync(ten->LogId)));
  EXPECT_EQ(presents(), before + 1);
  // Either call finds it paid.
  EXPECT_FALSE(ResultOf(gacha().CashBackAsync(ten->LogId)));
  EXPECT_FALSE(ResultOf(gacha().CashBackAndResultAsync(ten->LogId))->IsSuccess);
  EXPECT_NE(StatusOf(gacha().CashBackAsync(step->LogId)), RpcStatus::Ok);
  EXPECT_NE(StatusOf(gacha().CashBackAsync(ten->LogId + 100)), RpcStatus::Ok);
  EXPECT_EQ(presents(), before + 1);
}

TEST_F(HandlerTest, AnAuditionDrawsFreeKeepsItsResultsAndPaysOnlyToAdoptOrReset) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
  ResultOf(gacha().DrawGachaAsync(50, 1));
  EXPECT_EQ(ResultOf(gacha().DrawGachaAsync(50, 1))->AuditionCards.Count(), 2);
  EXPECT_EQ(StatusOf(gacha().DrawGachaAsync(50, 1)), 123);
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds);
  EXPECT_EQ(ResultOf(gacha().GetAuditionCardsAsync(50)).Count(), 2);  // kept by the server

  EXPECT_EQ(StatusOf(gacha().SelectAuditionAsync(50, 2)), 101);
  const Ref<GachaResponse> adopted = ResultOf(gacha().SelectAuditionAsync(50, 1));
  EXPECT_EQ(adopted->DrawCards[0]->CardId, 114);
  EXPECT_EQ(adopted->Stocks[1], diamonds - 100);
  EXPECT_EQ(StatusOf(gacha().SelectAuditionAsync(50, 0)), 101);  // nothing left to adopt
  const auto count = ResultOf(gacha().GetStatusAsync())->AuditionCounts.At(5);
  EXPECT_EQ(std::pair(count->LimitCount, count->AuditionCount), std::pair(1, 0));

  EXPECT_EQ(StatusOf(gacha().ResetAuditionAsync(50)), 121);  // no results to drop
  ResultOf(gacha().DrawGachaAsync(50, 1));
  EXPECT_EQ(ResultOf(gacha().ResetAuditionAsync(50))->Stocks[1], diamonds - 110);
  EXPECT_EQ(ResultOf(gacha().GetAuditionCardsAsync(50)).Count(), 0);

  // Results drawn in the audition's term are not adopted after it. A draw's row holds on to its gacha's.
  ResultOf(gacha().DrawGachaAsync(50, 1));
  GachaMaster::Table().LoadJson(R"([{"Id": 5, "Type": "Audition", "StepLoopCount": 2, "TableRatesPrimaryKey": [1],
    "TableIds": [4], "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])");
  GachaDrawMaster::Table().LoadJson(R"([{"Id": 50, "GachaPrimaryKey": 5, "DrawAmounts": [1], "StockPrimaryKey": 1,
    "StockAmount": 100, "DrawLimit": 2}])");
  EXPECT_EQ(StatusOf(gacha().SelectAuditionAsync(50, 0)), ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds - 110);
}

TEST_F(HandlerTest, AnAuditionsResultsAreDroppedOnceForTheirPriceWhileTheAuditionRuns) {
  const auto gacha = [&] { return _phone->Open<IGachaService>(); };
  const auto held = [&] { return _phone->User()->Stocks().GetValueOrDefault(1); };
  const auto results = [&] { return ResultOf(gacha().GetAuditionCardsAsync(50)).Count(); };
  for (const char* paid : {"stock 2 0", "stock 4 0"}) SendControlCommand(Config::SourcePath(), paid);
  const auto hold = [](int diamonds) { SendControlCommand(Config::SourcePath(), Format("stock 1 {0}", diamonds)); };
  const auto endTerm = [] {
    GachaMaster::Table().LoadJson(R"([{"Id": 5, "Type": "Audition", "StepLoopCount": 2, "TableRatesPrimaryKey": [1],
      "TableIds": [4], "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])");
    GachaDrawMaster::Table().LoadJson(R"([{"Id": 50, "GachaPrimaryKey": 5, "DrawAmounts": [1],
      "StockPrimaryKey": 1, "StockAmount": 100, "DrawLimit": 2}])");
    AuditionGachaResetMaster::Table().LoadJson(
        R"([{"GachaDrawPrimaryKey": 50, "StockPrimaryKey": 1, "StockAmount": 10}])");
  };
  struct Case {
    const char* what;
    int drawn;  // the results there are before the reset, which are never fewer than the case before left
    int diamonds;
    std::function<void()> before;
    int draw;
    ApiStatusCode status;
  };
  using enum ApiStatusCode;
  const Case cases[] = {
      {"no results to drop", 0, 100, {}, 50, ConditionNotSatisfied},
      {"an option that is not an audition's", 1, 100, {}, 10, BadRequest},
      {"a diamond short of the price", 1, 9, {}, 50, StockNotEnough},
      {"after the audition's term", 2, 100, endTerm, 50, TermsNotValid},
  };
  // Taken once for its price, however often the same request comes.
  ResultOf(gacha().DrawGachaAsync(50, 1));
  hold(100);
  const auto once = WithHeaders(gacha(), {{HeaderKeys::RequestToken, "cmVzZXQtMQ=="}});
  EXPECT_EQ(ResultOf(once.ResetAuditionAsync(50))->Stocks.GetValueOrDefault(1), 90);
  EXPECT_EQ(ResultOf(once.ResetAuditionAsync(50))->Stocks.GetValueOrDefault(1), 90);
  EXPECT_EQ(held(), 90);
  EXPECT_EQ(results(), 0);

  for (const Case& refused : cases) {
    while (results() < refused.drawn) ResultOf(gacha().DrawGachaAsync(50, 1));
    hold(refused.diamonds);
    if (refused.before) refused.before();
    EXPECT_EQ(StatusOf(gacha().ResetAuditionAsync(refused.draw)), ToInt(refused.status)) << refused.what;
    EXPECT_EQ(held(), refused.diamonds) << refused.what;
    EXPECT_EQ(results(), refused.drawn) << refused.what;
  }
}

TEST_F(HandlerTest, ABoxGachaEmptiesItsBoxOnceAndMovesOnOnlyWhenItMay) {
  const auto boxes = [&] { return _phone->Open<IBoxGachaService>(); };
  const int diamonds = _phone->User()->Stocks()[1];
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
  EXPECT_EQ(two->GotRewardIds.Concat(last->GotRewardIds).Order(), (Array<int>{11, 11, 91}));
  EXPECT_EQ(_phone->User()->Stocks()[1], diamonds - 30 + 1 + 1 + 100);
  EXPECT_EQ(StatusOf(boxes().DrawAsync(1, 1)), 122);

  const Ref<BoxGachaStatus> next = ResultOf(boxes().ShiftNextBoxAsync(1));
  EXPECT_EQ(next->StepNumber, 2);
  EXPECT_EQ(next->LeftRewards, (Map<int, int>{{21, 5}}));
  EXPECT_EQ(next->SelectedJackpotId, 0);
  // The last box is left only once it is empty.
  ResultOf(boxes().SetJackpotAsync(1, 91));
  while (!ResultOf(boxes().GetStatusAsync(1))->GotJackpot()) ResultOf(boxes().DrawAsync(1, 1));
  if (!ResultOf(boxes().GetStatusAsync(1))->IsEmpty()) EXPECT_EQ(StatusOf(boxes().ShiftNextBoxAsync(1)), 121);
}

}  // namespace
}  // namespace DevServer
