#include "shared/services/tower_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

// Floors are climbed in order: a high score past a floor not yet cleared counts for nothing in the status.
TEST_F(HandlerTest, ATowersStatusIsTheUnbrokenRunOfClearedFloors) {
  auto towers = _phone->Open<ITowerService>();
  EXPECT_EQ((ResultOf(towers.GetStatusAsync())), (Map<int, int>{{1, 0}, {2, 0}}));  // the ended tower 3 is left out
  SendControlCommand(Config::SourcePath(), "tower-score 1 1 100");                  // exactly the target
  SendControlCommand(Config::SourcePath(), "tower-score 1 3 999");                  // above a floor not cleared
  EXPECT_EQ(ResultOf(towers.GetStatusAsync())[1], 1);
  EXPECT_EQ((ResultOf(towers.GetHighScoresAsync(1))), (Map<int, int>{{1, 100}, {3, 999}}));
  SendControlCommand(Config::SourcePath(), "tower-score 1 2 199");
  EXPECT_EQ(ResultOf(towers.GetStatusAsync())[1], 1);
  SendControlCommand(Config::SourcePath(), "tower-score 1 2 200");
  EXPECT_EQ(ResultOf(towers.GetStatusAsync())[1], 3);

  EXPECT_EQ(StatusOf(towers.GetHighScoresAsync(3)), int(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(StatusOf(towers.GetHighScoresAsync(99)), int(ApiStatusCode::BadRequest));
}

// The deck of sixteen is kept per tower, only of the player's own cards that the tower admits, and an empty list
// gives it back to the recommendation.
TEST_F(HandlerTest, ATowersDeckHoldsOnlyAdmittedOwnCards) {
  auto towers = _phone->Open<ITowerService>();
  const int owned = _phone->User()->Cards().Keys()[0];
  auto deck = Array<int>::Repeat(0, TowerStartRequest::CardCount);
  deck[0] = owned;
  ResultOf(towers.ModifyDeckContentAsync(1, deck));
  EXPECT_EQ(ResultOf(towers.GetDeckContentAsync(1)), deck);
  EXPECT_TRUE(ResultOf(towers.GetDeckContentAsync(2)).IsEmpty());

  const int refused = int(ApiStatusCode::BadRequest);
  Array<int> twice = deck;
  twice[1] = owned;
  Array<int> stranger = deck;
  stranger[1] = 114;  // a card that the player does not have
  for (const auto& wrong : {twice, stranger, Array<int>{owned}}) {
    EXPECT_EQ(StatusOf(towers.ModifyDeckContentAsync(1, wrong)), refused);
  }
  EXPECT_EQ(StatusOf(towers.ModifyDeckContentAsync(2, deck)), refused);  // tower 2 admits no attribute of hers
  EXPECT_EQ(StatusOf(towers.ModifyDeckContentAsync(3, deck)), int(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(ResultOf(towers.GetDeckContentAsync(1)), deck);

  ResultOf(towers.ModifyDeckContentAsync(1, {}));
  EXPECT_TRUE(ResultOf(towers.GetDeckContentAsync(1)).IsEmpty());
}

}  // namespace
}  // namespace DevServer
