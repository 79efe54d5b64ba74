/*
 * Folds poker hands at a set clock and reads back the cards, the bet and the voltage. Control
 * commands lay the table, choose the next deal and move the event's term, while the fold itself
 * goes through the service as a player's call would.
 */
#include "shared/services/event_poker_service.h"
#include "shared/services/event_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

constexpr int EventId = 11;

class PokerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Control("clock 3001-02-14T12:00");
  }
  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  Ref<EventPokerData> Hand() {
    return ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId))->EventData.As<EventPokerData>();
  }
};

TEST_F(PokerTest, AFoldCostsOneVoltageAndDealsANewHandOfTwoWithNoBet) {
  // The first look deals the hand's two fixed cards.
  ASSERT_EQ(Hand()->DrawCards.Count(), 2);
  // The table holds three cards before the fold, so the two read at the end can only be the new
  // deal.
  Control("poker-table 11 1:Club 1:Diamond 1:Heart");
  Control("poker-deal 1:Spade 1:Club");
  const auto fold = ResultOf(_phone->Open<IEventPokerService>().PokerFoldAsync(EventId));
  EXPECT_EQ(fold->DrawCards.Select([](const auto& card) { return card->Suit; }),
            (Array<TrumpSuit>{TrumpSuit::Spade, TrumpSuit::Club}));
  // Voltage is full in this content, and spent from there.
  EXPECT_EQ(fold->Staminas.At(StaminaCategory::Voltage)->LastModifiedValue, 9);
  EXPECT_EQ(Control("poker-table 11"), "1:Spade 1:Club bet 0");
}

TEST_F(PokerTest, AFoldIsRefusedOutsideTheOpeningTermAndForAnotherEventAndChangesNothing) {
  Control("poker-table 11 1:Club 1:Diamond 1:Heart");
  const auto fold = [&] { return StatusOf(_phone->Open<IEventPokerService>().PokerFoldAsync(EventId)); };
  Control("event-term 11 counting");
  EXPECT_EQ(fold(), ToInt(ApiStatusCode::TermsNotValid));
  // Another event's id is no poker table.
  Control("event-term 11 opening");
  // The term is open again here, so the refusal comes from the id alone.
  EXPECT_EQ(StatusOf(_phone->Open<IEventPokerService>().PokerFoldAsync(8)), ToInt(ApiStatusCode::TermsNotValid));
  // The same three cards show that neither refusal dealt a hand.
  EXPECT_EQ(Control("poker-table 11"), "1:Club 1:Diamond 1:Heart bet 0");
}

}  // namespace
}  // namespace DevServer
