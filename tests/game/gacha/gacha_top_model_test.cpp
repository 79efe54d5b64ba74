/*
 * Checks which offers the top screen lists, which one it opens on and how its pick-up cards
 * rotate. The fixture fills the masters and stores looked-at marks through the real save path, and
 * each model is then built from those and from a status with draw counts. Tests that need other
 * marks save them before building another model.
 */
#include "game/gacha/top/gacha_top_model.h"

#include "game/app/save_data/gacha_save_data.h"
#include "pumice/config.h"
#include "pumice/save_data/save_data_manager.h"
#include "pumice/serializers/serializer.h"
#include "tests/support/masters.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class GachaTop : public MasterTest {
 protected:
  GachaTop() {
    // The cipher takes its key from the config instance, so the config is set first, and cipher
    // and serializer are both in place before the save data is loaded.
    Config config;
    config.SaveDataCryptoKey.SetValue(std::string(43, 'A') + "=");
    Config::SetInstance(config);
    SaveDataManager::SetCipherFromConfig();
    SaveDataManager::SetSerializer<JsonUtilitySerializer>();
    FillCards();
    Fill<StockMaster>("Id", "[1], [2]");
    // 1 is used up; 2 resets every day; 3 has a free draw; 2, 4 and 5 were looked at; 5 has a backdrop of its own.
    Fill<GachaMaster>("Id Type PickUpCards AscendingSortId HasSpecificBg",
                      "[1, 0, [2], 1, false], [2, 0, [2], 5, false], [3, 0, [1, 3], 4, false], [4, 0, [3], 2, false],"
                      "[5, 0, [], 3, true]");
    Fill<GachaDrawMaster>("Id Gacha Stock StockAmount DrawLimit IsResetLimitEveryday",
                          "[11, 1, 2, 300, 1, false], [21, 2, 2, 300, 1, true], [31, 3, 1, 0, 1, false],"
                          "[32, 3, 2, 300, 0, false], [41, 4, 2, 300, 0, false], [51, 5, 2, 300, 0, false]");
    const auto saved = GachaSaveData::Load();
    saved->CheckedGachaIDs = Set<int>{2, 4, 5};
    saved->LastCheckGachaId = 5;
    saved->Save();
  }
  // Saved marks would otherwise outlive the test and reach the next one.
  ~GachaTop() override { GachaSaveData::Delete(); }

  // Keys are draw ids, not gacha ids: {11, 1} means that draw 11 was made once, which uses up its
  // limit of 1 and with it gacha 1.
  static Ref<Shared::GachaStatus> StatusWith(Map<int, int> limitCounts) {
    const auto status = New<Shared::GachaStatus>();
    status->LimitCounts = std::move(limitCounts);
    return status;
  }

  TestDevice _device;
};

TEST_F(GachaTop, OffersWhatCanBeDrawnAndOpensOnTheMostUrgent) {
  const auto model = New<GachaTopModel>(StatusWith({{11, 1}, {21, 1}}), false);
  // In order of AscendingSortId. Gacha 2 stays although draw 21 has reached its limit, because
  // that limit resets every day.
  EXPECT_EQ(Ids(model->GachaMasters), (Array<int>{4, 5, 3, 2}));
  EXPECT_EQ(model->SelectedGachaMaster.Value()->Id, 3);  // its free draw is left

  struct Case {
    Map<int, int> limitCounts;
    bool force;
    int opensOn;
  };
  // With draw 31 spent no free draw is left, but gacha 3 is still offered through draw 32, whose
  // limit of 0 does not count as used up.
  for (const auto& [limitCounts, force, opensOn] : {Case{{{11, 1}, {31, 1}}, false, 3},    // not yet looked at
                                                    Case{{{11, 1}, {31, 1}}, true, 5}}) {  // the one looked at last
    EXPECT_EQ(New<GachaTopModel>(StatusWith(limitCounts), force)->SelectedGachaMaster.Value()->Id, opensOn);
  }
  const auto saved = GachaSaveData::Load();
  saved->CheckedGachaIDs = Set<int>{1, 2, 3, 4, 5};
  saved->LastCheckGachaId = 1;  // no longer offered
  saved->Save();
  // With nothing new, nothing free and the last one gone, the first offer is chosen.
  EXPECT_EQ(New<GachaTopModel>(StatusWith({{11, 1}, {31, 1}}), false)->SelectedGachaIndex(), 0);
  EXPECT_THROW(model->SetSelectedGachaIndex(4), ArgumentError);
}

TEST_F(GachaTop, ThePickUpsTakeTurnsIllustrationByIllustration) {
  const auto model = New<GachaTopModel>(StatusWith({{11, 1}}), false);
  model->SetSelectedGachaIndex(2);  // gacha 3: cards 1, which has a limit-broken picture, and 3
  const auto first = model->ShowCard.Value();
  ASSERT_EQ(first->Id, 1);
  EXPECT_NE(first->IllustType, CardIllustType::Normal);  // its best picture

  // The step changes the picture on the card object itself and returns that same object; only when
  // its pictures are through does it return another card.
  EXPECT_EQ(model->GetPickupNextIllustOrCard(false), first);
  EXPECT_EQ(first->IllustType, CardIllustType::Normal);
  const auto next = model->GetPickupNextIllustOrCard(false);
  EXPECT_EQ(next->Id, 3);
  // The step does not move ShowCard, so the caller sets it before stepping on from card 3.
  model->ShowCard.SetValue(next);
  EXPECT_EQ(model->GetPickupNextIllustOrCard(true)->Id, 1);

  model->SetSelectedGachaIndex(0);  // gacha 4 shows its one pick-up
  EXPECT_EQ(model->ShowCard.Value()->Id, 3);
  EXPECT_TRUE(model->HasPickupCard());
}

}  // namespace
}  // namespace Game
