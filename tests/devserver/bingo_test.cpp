#include "shared/logic/event_bingo.h"
#include "shared/services/event_bingo_service.h"
#include "shared/services/live_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

constexpr int EventId = 12;
/// The top row open, the rest closed.
constexpr char LinedCard[] = "bingo-card 12 0 0 0 0 0 2 17 32 47 62 3 18 48 63 4 19 34 49 64 5 20 35 50 65";

class BingoTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Control("clock 3001-02-24T12:00");
  }
  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  IEventBingoService Bingo() { return _phone->Open<IEventBingoService>(); }
};

TEST_F(BingoTest, TheFirstCardsHoldTwentyFourNumbersOfTheirColumnsAndAllBalls) {
  const auto cards = ResultOf(Bingo().GetBingoCardAsync(EventId));
  ASSERT_EQ(cards->BingoModels.Count(), 2);
  EXPECT_EQ(cards->CurrentCardType, BingoCardType::Normal);
  for (const auto& card : cards->BingoModels) {
    EXPECT_EQ(card->CardNumber, 1);
    EXPECT_EQ(card->RemainingBingoBallNum, 75);
    ASSERT_EQ(card->Numbers.Count(), 24);
    EXPECT_EQ(Set<int>(card->Numbers.Select([](std::uint8_t n) { return static_cast<int>(n); })).Count(), 24);
    // The second column's numbers lie between 16 and 30, down the card.
    for (const int cell : {1, 6, 11, 15, 20}) {
      EXPECT_GE(card->Numbers[cell], 16);
      EXPECT_LE(card->Numbers[cell], 30);
    }
  }
  // The same cards on every look.
  EXPECT_EQ(ResultOf(Bingo().GetBingoCardAsync(EventId))->BingoModels[0]->Numbers, cards->BingoModels[0]->Numbers);
}

TEST_F(BingoTest, OnlyACardWithALineIsGivenUpAndASpecialOneTakesATicket) {
  ResultOf(Bingo().GetBingoCardAsync(EventId));
  EXPECT_EQ(StatusOf(Bingo().UpdateBingoCardAsync(EventId, BingoCardType::Normal)), ToInt(ApiStatusCode::BadRequest));
  Control(LinedCard);
  EXPECT_EQ(StatusOf(Bingo().UpdateBingoCardAsync(EventId, BingoCardType::Special)),
            ToInt(ApiStatusCode::StockNotEnough));

  Control("grant Stock 9812 1");
  const auto [card, inventory] = ResultOf(Bingo().UpdateBingoCardAsync(EventId, BingoCardType::Special));
  EXPECT_EQ(card->CardType, BingoCardType::Special);
  EXPECT_EQ(card->CardNumber, 1);
  EXPECT_EQ(inventory->Stocks.GetValueOrDefault(9812), 0);
  const auto cards = ResultOf(Bingo().GetBingoCardAsync(EventId));
  EXPECT_EQ(cards->CurrentCardType, BingoCardType::Special);
  EXPECT_EQ(cards->CurrentBingoModel()->Numbers, card->Numbers);

  // Back to a normal card, which is the second one of its type.
  Control(LinedCard);
  EXPECT_EQ(ResultOf(Bingo().UpdateBingoCardAsync(EventId, BingoCardType::Normal)).first->CardNumber, 2);
}

TEST_F(BingoTest, TheCardCallsAreRefusedOutOfTermAndForAnotherEvent) {
  Control(LinedCard);
  Control("event-term 12 counting");
  EXPECT_EQ(StatusOf(Bingo().UpdateBingoCardAsync(EventId, BingoCardType::Normal)),
            ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(StatusOf(Bingo().SetAutoNextBingoCardTypeAsync(EventId, BingoCardType::Special)),
            ToInt(ApiStatusCode::TermsNotValid));
  // The card can still be looked at, and is as it was.
  EXPECT_EQ(ResultOf(Bingo().GetBingoCardAsync(EventId))->CurrentBingoModel()->CardNumber, 1);
  Control("event-term 12 opening");
  EXPECT_EQ(StatusOf(Bingo().GetBingoCardAsync(8)), ToInt(ApiStatusCode::TermsNotValid));
  // A type of card that the event lacks is neither the next card nor the one that a full card makes way for, where a
  // live that filled the card would be refused for good.
  const auto unknown = static_cast<BingoCardType>(7);
  EXPECT_EQ(StatusOf(Bingo().UpdateBingoCardAsync(EventId, unknown)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(Bingo().SetAutoNextBingoCardTypeAsync(EventId, unknown)), ToInt(ApiStatusCode::BadRequest));
}

// The balls are drawn as the player's event points gather, and a boosted live's points are multiplied: twice the
// voltage, twice the balls. A ball costs 10 points and a live at this score brings 120 before its boost.
TEST_F(BingoTest, ABoostedLiveDrawsBallsForTheEventPointsThatItsBoostMultiplied) {
  LoadFinishMasters();
  const auto live = _phone->Open<ILiveService>();
  for (const int voltage : {1, 2, 3}) {
    SCOPED_TRACE(voltage);
    Control("bingo-card 12 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24");
    Control("bingo-balls " + Join(" ", Array<std::string>::Generate(36, [](int i) { return std::to_string(75 - i); })));
    const auto result = ResultOf(live.FinishAsync(
        StartChart21(voltage, {.Hp = 500, .Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50})));
    ASSERT_EQ(result->BoostMultiplier, voltage);
    ASSERT_EQ(result->EventData.Count(), 1);
    const auto bingo = result->EventData[0]->EventData.As<EventBingoData>();
    ASSERT_TRUE(bingo && bingo->Lottery);
    EXPECT_EQ(bingo->Lottery->BallNumbers.Count(), 12 * voltage);
    EXPECT_EQ(bingo->BingoData->CurrentBingoModel()->RestPoint, 0);
  }
}

}  // namespace
}  // namespace DevServer
