#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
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

// The bosses that can be fought are the event's ordinary ones within their term; a special boss, another event's and
// one out of term are not. The generated players have worn each down since its start, never past its HP.
TEST_F(HandlerTest, ARaidsActiveBossesAreItsOrdinaryOnesInTerm) {
  EventMaster::Table().LoadJson(R"([
    {"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"Id": 22, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])");
  RaidBossMaster::Table().LoadJson(R"([
    {"AggregationPrimaryKey": 1, "EventId": 21, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 2, "EventId": 21, "Hp": 5000, "StartDate": "9000-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 3, "EventId": 21, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 4, "EventId": 22, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 5, "EventId": 21, "Hp": 3000000000, "StartDate": "2001-01-01",
     "EndDate": "9001-01-01"}])");
  RaidSpecialBossMaster::Table().LoadJson(R"([{"GroupId": 1, "BossIds": [3], "EventId": 21}])");
  auto raid = _phone->Open<IEventRaidService>();
  const auto answer = ResultOf(raid.GetActiveBossesAsync(21));
  ASSERT_EQ(answer->Bosses.Count(), 2);
  EXPECT_EQ(answer->Bosses[0]->BossId, 1);
  EXPECT_EQ(answer->Bosses[1]->BossId, 5);
  for (const auto& boss : answer->Bosses) {
    EXPECT_GE(boss->Number, 1);
    EXPECT_GT(boss->Hp, 0);
    EXPECT_LE(boss->Hp, boss->Master()->Hp);
  }
  EXPECT_GT(answer->Bosses[0]->Number, 1) << "a small boss has fallen many times since 2001";
  EXPECT_EQ(answer->TotalDefeatCount, 0);
  EXPECT_EQ(StatusOf(raid.GetActiveBossesAsync(22)), ToInt(ApiStatusCode::TermsNotValid));
}

}  // namespace
}  // namespace DevServer
