#include "engine/serialization/json.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/cards/list/card_list_cell.h"
#include "game/friends/profile/favorite_card_select_presenter.h"
#include "shared/services/user_response.h"
#include "tests/support/rule_tables.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// Card 1 is the profile card, card 2 a saved favourite; card 3 is only owned.
class FavoriteCardSelectTest : public RuleTablesTest {
 protected:
  void SetUp() override {
    RuleTablesTest::SetUp();
    SetUpSaveData();
    const auto record = JsonSerializer::Deserialize<Ref<UserResponse>>(R"({
        "Profile": {"Id": 5, "Level": {"Value": 3}, "ProfileCard": {"Id": 1}}, "Inventory": {},
        "MainDeckId": 1, "UserDecks": {"1": {"CardIds": [1, 3]}}})");
    record->Cards() = {{1, MakeCard(1)}, {2, MakeCard(2)}, {3, MakeCard(3)}};
    Player::SetData(record);
    FavoriteCardSaveData::Load()->Save({0, 2, 0, 0}, true, true);
  }
  void TearDown() override {
    Player::SetData(nullptr);
    RuleTablesTest::TearDown();
  }

  static std::string Slots(const FavoriteCardSelectModel& model) {
    auto text = Join(" ", model.FavoriteCards().Select([](const Ref<Card>& card) { return card ? card->Id : 0; }));
    if (model.SelectedIndex()) text += Format(" [{0}]", *model.SelectedIndex());
    return text;
  }

  TestDevice _device;
};

TEST_F(FavoriteCardSelectTest, TapsPlaceSwapAndTakeCardsAndOnlyARealChangeCounts) {
  FavoriteCardSelectModel model;
  EXPECT_EQ(Slots(model), "1 0 2 0 0");
  EXPECT_FALSE(model.IsChanged());
  EXPECT_FALSE(model.Context()->IsSelectable(Player::Cards().Find(2)));
  EXPECT_TRUE(model.Context()->IsSelectable(Player::Cards().Find(3)));

  // A slot tapped twice is deselected; tapped then another, the two swap.
  model.SelectIndex(2);
  EXPECT_EQ(Slots(model), "1 0 2 0 0 [2]");
  EXPECT_TRUE(model.IsRemovable());
  model.SelectIndex(2);
  EXPECT_EQ(Slots(model), "1 0 2 0 0");
  model.SelectIndex(2);
  model.SelectIndex(4);
  EXPECT_EQ(Slots(model), "1 0 0 0 2");
  EXPECT_TRUE(model.IsChanged());
  model.SelectIndex(4);
  model.SelectIndex(2);
  EXPECT_FALSE(model.IsChanged());

  // A slot and then a card; a card marked in the list and then a slot. Marking twice unmarks.
  model.SelectIndex(1);
  EXPECT_FALSE(model.IsRemovable());
  model.SelectCard(Player::Cards().Find(3));
  EXPECT_EQ(Slots(model), "1 3 2 0 0");
  model.SelectIndex(1);
  model.RemoveSelectedCard();
  model.SelectCard(Player::Cards().Find(3));
  model.SelectCard(Player::Cards().Find(3));
  EXPECT_FALSE(model.Context()->SelectingCard);
  model.SelectCard(Player::Cards().Find(3));
  model.SelectIndex(3);
  EXPECT_EQ(Slots(model), "1 0 2 3 0");

  // The profile card can be taken away too; a switch alone is a change.
  model.SelectIndex(0);
  model.RemoveSelectedCard();
  EXPECT_EQ(Slots(model), "0 0 2 3 0");
  FavoriteCardSelectModel fresh;
  fresh.IncludeMainDeck = false;
  EXPECT_TRUE(fresh.IsChanged());
}

}  // namespace
}  // namespace Game
