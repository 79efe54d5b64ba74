/*
 * Runs a table of draws through GachaDrawHelper::ConfirmationText and compares the whole question,
 * line breaks included, with the text expected for that draw and audition flag.
 */
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/stock_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// The question before a draw names what it spends, and a draw that spends nothing names no price.
TEST_F(MasterTest, TheDrawQuestionNamesAPriceOnlyWhenOneIsPaid) {
  Fill<StockMaster>("Id Name", R"([1, "無償ダイヤ"], [2, "有償ダイヤ"], [9902, "ガチャチケット"])");
  // 1 normal, 3 audition.
  Fill<GachaMaster>("Id Type Name", R"([1, 0, "星空ガチャ"], [3, 2, "オーディションガチャ"])");
  Fill<GachaDrawMaster>(
      "Id Gacha DrawAmounts Stock StockAmount",
      "[11, 1, [9, 1], 2, 3000], [12, 1, [1], 9902, 1], [13, 1, [1], 1, 0], [31, 3, [9, 1], 2, 3000]");
  struct Case {
    int draw;
    bool isSelectAudition;
    const char* expected;
  };
  // Draw 11 costs 3000, written with a thousands separator; draw 12 costs a single ticket, so its
  // count is dropped; draw 13 costs 0 and loses the price line. Draw 31 also costs 3000, but names
  // it only when the flag is true.
  const Case cases[] = {
      {11, false, "3,000有償ダイヤを消費して\n星空ガチャを引きます。\nよろしいですか？"},
      {12, false, "ガチャチケットを消費して\n星空ガチャを引きます。\nよろしいですか？"},
      {13, false, "星空ガチャを引きます。\nよろしいですか？"},
      {31, false, "オーディションガチャを引きます。\nよろしいですか？"},
      {31, true, "3,000有償ダイヤを消費して\nこのガチャ結果で確定します。\nよろしいですか？"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GachaDrawHelper::ConfirmationText(GachaDrawMaster::Get(test.draw), test.isSelectAudition, nullptr),
              test.expected)
        << "draw " << test.draw;
  }
}

}  // namespace
}  // namespace Game
