/*
 * Checks which cards are offered as favourites and which of them wear the player's chosen costume.
 * The fixture signs in a player whose cards come from three places, and the test saves a choice,
 * then reads the candidates back under both settings of the main deck.
 */
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "shared/services/user_response.h"
#include "tests/support/rule_tables.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// Card 1 is the profile card and in the main deck, with card 3; card 2 is a favourite alone.
class FavoriteCardsTest : public RuleTablesTest {
 protected:
  void SetUp() override {
    RuleTablesTest::SetUp();
    SetUpSaveData();
    _record = JsonSerializer::Deserialize<Ref<UserResponse>>(R"({
        "Profile": {"Id": 5, "Level": {"Value": 3}, "ProfileCard": {"Id": 1}}, "Inventory": {},
        "MainDeckId": 1, "UserDecks": {"1": {"CardIds": [1, 3]}}})");
    _record->Cards() = {{1, MakeCard(1)}, {2, MakeCard(2)}, {3, MakeCard(3)}};
    // The player is static state that the save data reads, so it must be set before any candidates
    // are asked for and cleared again in TearDown, or the next test would start signed in.
    Player::SetData(_record);
  }
  void TearDown() override {
    Player::SetData(nullptr);
    RuleTablesTest::TearDown();
  }

  TestDevice _device;
  Ref<UserResponse> _record;
};

TEST_F(FavoriteCardsTest, ACardOfTheMainDeckWearsTheChosenCostumeHoweverElseItIsACandidate) {
  const auto saved = FavoriteCardSaveData::Load();
  saved->Save({2, 0, 0, 0}, true, false);
  const auto candidates = saved->GetCandidateCards(false);
  // Fatal, as the loop below indexes three entries without checking the count.
  ASSERT_EQ(candidates.Count(), 3);
  const std::pair<int, bool> expected[] = {{1, true}, {2, false}, {3, true}};
  for (int index = 0; const auto& [id, usesChoice] : expected) {
    EXPECT_EQ(candidates[index].Card->Id, id);
    // The index moves on here, inside the second expectation, so the id check above has to stay
    // first to look at the same candidate.
    EXPECT_EQ(candidates[index++].UseUserCloth, usesChoice) << id;
  }
  // Without the main deck, the profile card wears its own.
  saved->Save({2, 0, 0, 0}, false, false);
  EXPECT_FALSE(saved->GetCandidateCards(false)[0].UseUserCloth);
}

}  // namespace
}  // namespace Game
