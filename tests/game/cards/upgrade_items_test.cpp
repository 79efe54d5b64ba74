/*
 * Checks which items the growth screens suggest and how many of each, for experience and for limit
 * breaks. Both tests fill the stock, build a selection model from the needed amount and the owned
 * items, and compare its order, values and counts through one helper.
 */
#include "game/cards/growth/upgrade_item_models.h"
#include "game/masters/cards/card_growth_masters.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

/// A card of rarity 4 whose character was once number 10, 1000 experience short of its cap.
class UpgradeItemsTest : public MasterTest {
 protected:
  UpgradeItemsTest() {
    FillCards();
    Fill<CharacterMaster>("Id IdHistories", "[11, [11, 10]]");
    Fill<RarityMaster>("Id MaxLevels", "[4, [2, 3]]");
    Fill<CardMaster>("Id Character Attribute Rarity", "[1, 11, 1, 4]");
    Fill<CardExpMaster>("Level TotalExp", "[1, 0], [2, 1000], [3, 3000]");
    _card = Card::CreateMinimumCard(1, CardIllustType::Normal);
  }

  /// Id, value and recommended count of each item, in the order shown.
  static Array<Array<int>> Recommended(const Ref<UseItemSelectModel>& model) {
    // Starting from 1 shows that the recommendation overwrites earlier counts: items it passes
    // over must end at 0.
    for (const auto& item : model->ItemModels()) item->UsingNum = 1;
    model->SetRecommendedSelections();
    return model->ItemModels().Select(
        [](const auto& item) { return Array<int>{item->Master->Id, item->EffectValue(), item->UsingNum}; });
  }

  Ref<Card> _card;
};

TEST_F(UpgradeItemsTest, ItemsMadeForTheCardCountMoreAndGoFirst) {
  // Items matching the card's rarity, or its character through the old number 10, count 25 times:
  // item 5 gives 8 * 25 = 200. The counts meet the 1000 exactly: 2 * 200 + 100 + 100 + 400. A
  // second item 3 would overshoot, and items 6 and 1, made for another character or rarity, stay
  // unused.
  Fill<StockMaster>("Id Exp Rarity BuffCharacterId",
                    "[1, 500, 3, 0], [2, 400, 0, 0], [3, 100, 0, 0], [4, 4, 0, 10], [5, 8, 4, 0], [6, 7, 0, 12]");
  const OwnedItems owned{{1, 9}, {2, 9}, {3, 2}, {4, 1}, {5, 2}, {6, 9}};
  EXPECT_EQ(Recommended(New<CardUpgradeItemSelectModel>(*_card, owned)),
            (Array<Array<int>>{{5, 200, 2}, {4, 100, 1}, {3, 100, 1}, {2, 400, 1}, {6, 7, 0}, {1, 500, 0}}));
}

TEST_F(UpgradeItemsTest, ALimitBreakTakesFittingItemsTheMostBoundFirst) {
  Fill<StockMaster>("Id Category Exp Rarity BuffCharacterId",
                    R"([1, "LimitBreak", 10, 0, 0], [2, "LimitBreak", 10, 0, 10],
      [3, "LimitBreak", 20, 4, 0], [4, "LimitBreak", 20, 3, 0], [5, "LimitBreak", 20, 0, 12], [6, "Fragment", 0, 0, 0])");
  // Row 2 asks for five of stock 1, worth 10 each, so the needed value is 50, met by 20 + 10 + 2 *
  // 10. Row 1 asks for a fragment, which nothing can replace, so it is a fixed item. Unlike
  // experience, a matching item gains no extra value here.
  Fill<LimitBreakItemMaster>("Id Rarity Attribute LimitBreakCount Stock Amount",
                             "[1, 4, 1, 1, 6, 3], [2, 4, 1, 1, 1, 5]");
  const LimitBreakCost cost(*_card);
  EXPECT_EQ(Ids(cost.FixedItems), (Array<int>{1}));
  EXPECT_EQ(Ids(StockMaster::Where([&](const auto& item) { return cost.Accepts(*item); })), (Array{1, 2, 3}));
  EXPECT_EQ(Recommended(New<LimitBreakItemSelectModel>(cost.NeededValue, OwnedItems{{1, 9}, {2, 1}, {3, 1}})),
            (Array<Array<int>>{{3, 20, 1}, {2, 10, 1}, {1, 10, 2}}));
}

}  // namespace
}  // namespace Game
