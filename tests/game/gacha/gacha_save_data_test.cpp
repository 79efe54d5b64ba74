/*
 * Checks that looked-at marks are pruned by end dates, some from the masters and some handed in.
 * UpdateEndDate keeps its dates beyond the object, so the test ends by emptying them.
 */
#include "game/app/save_data/gacha_save_data.h"

#include "engine/serialization/json.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

using GachaOffers = MasterTest;

TEST_F(GachaOffers, SeenMarksLastAsLongAsTheOfferDoes) {
  Fill<GachaMaster>("Id Category EndDate",
                    R"([1, "Normal"], [2, "Normal", "2030-01-01"], [3, "Tutorial"], [4, "Normal", "2030-01-01"])");
  // Gacha 2 stays through the later date passed in; 4 has ended and 3 is a tutorial.
  EXPECT_EQ(Ids(GachaSaveData::GetValidGachaMasters({{2, At("2030-02-01")}})), (Array<int>{1, 2}));

  const auto seen = JsonSerializer::Deserialize<Ref<GachaSaveData>>(R"({"_checkedGachaIDs": [4, 2, 1]})");
  EXPECT_FALSE(seen->HasNewGacha());
  EXPECT_EQ(JsonSerializer::Serialize(seen), R"({"_checkedGachaIDs":[1,2],"_checkedLoginGachaIDs":[],)"
                                             R"("_checkedGachaTypes":[],"<LastCheckGachaId>k__BackingField":0})");

  // The mark of 4 went with its offer, so once a later date brings 4 back it counts as new.
  GachaSaveData::UpdateEndDate({{4, At("2030-02-01")}});
  EXPECT_TRUE(seen->HasNewGacha());
  GachaSaveData::UpdateEndDate({});
}

}  // namespace
}  // namespace Game
