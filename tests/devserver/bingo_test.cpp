#include "shared/logic/event_bingo.h"
#include "shared/services/event_bingo_service.h"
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
}

}  // namespace
}  // namespace DevServer
