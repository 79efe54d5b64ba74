/*
 * Tests the model behind the live sound settings: which packs it offers, how saved sounds fill the
 * slots, and which sound may go into which slot. The fixture fills the pack, sale and sound
 * tables, and a helper opens a model from a saved preset and a selected pack. The tests then read
 * the sound ids back in slot order.
 */
#include "game/settings/live_se/live_se_setting_model.h"

#include "tests/support/masters.h"

namespace Game {
namespace {

using enum LiveSECategory;

/// Packs 1 (the default), 3 and 4 are owned, and 3 has ended. Pack 2 is on sale; the sale of 5 is over.
class LiveSESettingModelTest : public MasterTest {
 protected:
  LiveSESettingModelTest() {
    Fill<LiveSEPackMaster>("Id StartDate EndDate", R"([1, "2020-01-01"], [2, "2029-01-01"],
        [3, "2020-01-01", "2030-01-01"], [4, "2020-01-01"], [5, "2020-01-01"])");
    Fill<LiveSEPackPurchaseMaster>("Id EndDate", R"([2, "2030-02-01"], [5, "2030-01-01"])");
    Fill<LiveSEMaster>("Id LiveSEPackMaster Category IsPreset", R"([11, 1, 1], [12, 1, 2], [13, 1, 3], [14, 1, 4],
        [15, 1, 5], [16, 1, 6], [17, 1, 7], [20, 2, 1, false], [21, 2, 1, true], [27, 2, 7, true])");
  }

  static Ref<LiveSESettingModel> Open(Map<LiveSECategory, int> sounds = {}, int selectedPackId = 0) {
    const auto preset = New<LiveSE>();
    preset->LiveSEIds = std::move(sounds);
    const auto saveData = New<LiveSEPackSaveData>();
    saveData->SelectedPackId = selectedPackId;
    return New<LiveSESettingModel>(Set<int>{1, 3, 4}, preset, saveData);
  }
  static Array<int> Sounds(const LiveSESettingModel& model) {
    return model.FavoriteSEs.Value().Select([](const LiveSEModel& slot) { return slot.Master->Id; });
  }
};

TEST_F(LiveSESettingModelTest, OffersOwnedAndPurchasablePacksNewestFirst) {
  const auto packs = Open()->PackListModel->CurrentFilteredData();
  // Pack 2 has the latest start and leads; 4 and 1 share a start date, and the higher id goes
  // first.
  EXPECT_EQ(packs.Select([](const auto& pack) { return pack->Id(); }), (Array{2, 4, 1}));
  EXPECT_EQ(packs[0]->PurchaseLimit(), At("2030-02-01"));
  EXPECT_FALSE(packs[1]->AvailableLimit());
  EXPECT_EQ(Open({}, 4)->SelectedPack.Value()->Id(), 4);
  // A saved choice of pack 3, which has ended, falls back to the first pack listed.
  EXPECT_EQ(Open({}, 3)->SelectedPack.Value()->Id(), 2);
}

TEST_F(LiveSESettingModelTest, ASoundThatNoLongerExistsGivesWayToTheDefault) {
  const auto model = Open({{Scratch, 21}, {Tap1, 999}});
  EXPECT_EQ(Sounds(*model), (Array{11, 12, 13, 21, 15, 16, 17}));
  // Filling a slot with its default in place of the lost 999 does not count as a change by the
  // player.
  EXPECT_FALSE(model->HasChangeFavoriteSE());
}

TEST_F(LiveSESettingModelTest, LoopsAndTapsKeepToTheirSlots) {
  const auto model = Open();
  // Sound 27 is a loop (category 7) and 21 a tap (category 1): neither may cross over, but a tap
  // sound may fill another slot that is not a loop.
  for (const auto& [sound, slot, fits] :
       {std::tuple(27, Tap1, false), {21, LongLoop, false}, {21, SliderFlick, true}}) {
    model->SelectedSE.SetValue(LiveSEMaster::Get(sound));
    EXPECT_EQ(model->PlaceSelectedSE(slot), fits);
  }
  // Placing 21 used up the selection, so another placement fails until a sound is selected again.
  EXPECT_FALSE(model->PlaceSelectedSE(Tap2));
  EXPECT_TRUE(model->HasChangeFavoriteSE());
  model->SetRecommendSEs();
  // Pack 2 supplies its presets 21 and 27 for the first and last slots, and 20 is passed over as
  // no preset. The 21 in the third slot is the one placed above, and slots without a preset in the
  // pack keep what they had.
  EXPECT_EQ(Sounds(*model), (Array{21, 12, 21, 14, 15, 16, 27}));
}

}  // namespace
}  // namespace Game
