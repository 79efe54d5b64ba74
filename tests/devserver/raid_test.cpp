#include "game/masters/events/event_master.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/user_response.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

// The all-star deck of sixteen is kept per raid event, of the player's own cards each once; an empty list gives it
// back to the recommendation. An event that is no raid, or not within its term, keeps none.
TEST_F(HandlerTest, ARaidEventsAllStarDeckHoldsOnlyOwnCardsOnce) {
  EventMaster::Table().LoadJson(R"([
    {"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"Id": 22, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "2002-01-01"},
    {"Id": 23, "Type": "Medley", "StartDate": "2001-01-01", "EndDate": "9001-01-01"}])");
  auto raid = _phone->Open<IEventRaidService>();
  EXPECT_TRUE(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)).IsEmpty());
  const int owned = _phone->User()->Cards().Keys()[0];
  auto deck = Array<int>::Repeat(0, RaidAllStarSoloLiveStartRequest::CardCount);
  deck[3] = owned;
  ResultOf(raid.ModifyRaidAllStarDeckContentAsync(21, deck));
  EXPECT_EQ(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)), deck);

  const int refused = ToInt(ApiStatusCode::BadRequest);
  Array<int> twice = deck;
  twice[4] = owned;
  Array<int> stranger = deck;
  stranger[4] = 114;  // a card that the player does not have
  for (const auto& wrong : {twice, stranger, Array<int>{owned}}) {
    EXPECT_EQ(StatusOf(raid.ModifyRaidAllStarDeckContentAsync(21, wrong)), refused);
  }
  EXPECT_EQ(StatusOf(raid.ModifyRaidAllStarDeckContentAsync(23, deck)), refused);
  EXPECT_EQ(StatusOf(raid.GetRaidAllStarDeckContentAsync(22)), ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)), deck);

  ResultOf(raid.ModifyRaidAllStarDeckContentAsync(21, {}));
  EXPECT_TRUE(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)).IsEmpty());
}

}  // namespace
}  // namespace DevServer
