#include "engine/serialization/json.h"
#include "game/app/player.h"
#include "game/app/player_updates.h"
#include "game/characters/character_album_presenter.h"
#include "game/characters/character_rank_detail_popup.h"
#include "game/characters/character_views.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

TEST(CharacterNames, AMiddleDotIsDrawnCloserToItsNeighbours) {
  const std::pair<std::string, std::string> cases[] = {
      {"アン・ミラ", "ア<cspace=-0.3em>ン・ミ</cspace>ラ"},
      // Runs do not overlap, so of two dots one character apart only the first is tightened.
      {"ア・ミ・ラ", "<cspace=-0.3em>ア・ミ</cspace>・ラ"},
      {"灯野 ひまり", "灯野 ひまり"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(TightenMiddleDots(name), shown) << name;
}

TEST(CharacterRankMilestones, TheListOpensOnTheNextMilestoneToReach) {
  const Array<Ref<CharacterRankDetailModel>> rows = {New<CharacterRankDetailModel>(10, 11),
                                                     New<CharacterRankDetailModel>(6, 11),
                                                     New<CharacterRankDetailModel>(2, 11)};
  // Her rank, and the row (highest first) that comes to the top.
  const std::pair<int, int> cases[] = {{0, 2}, {2, 2}, {3, 1}, {6, 1}, {7, 0}, {11, 0}};
  for (const auto& [rank, row] : cases) EXPECT_EQ(CharacterRankDetailPopUp::FocusIndex(rows, rank), row) << rank;
}

/// Cards A and B of three stars and P of four, each with up to four limit breaks: A owned with one break, B not
/// owned, P owned with none. B made her debut last, A first.
class CharacterAlbumTest : public MasterTest {
 protected:
  CharacterAlbumTest() {
    SetUpSaveData();
    FillCards();
    Fill<RarityMaster>("Id Value MaxLevels MaxLevelParameterRates LimitBreakBonuses",
                       "[3, 3000, [10], [1], [1, 1, 1, 1]], [4, 4000, [10], [1], [1, 1, 1, 1]]");
    Fill<CardMaster>("Id Character Attribute Rarity MaxParameters DebutOrder",
                     "[1, 11, 1, 3, [1, 1, 1], 1], [2, 11, 1, 3, [1, 1, 1], 3], [3, 11, 1, 4, [1, 1, 1], 2], "
                     "[4, 21, 1, 4, [1, 1, 1], 4]");
    Player::SetData(_record);
    _record->Cards().Add(1, Card::CreateMinimumCard(1, CardIllustType::Normal))->LimitBreakCount = 1;
    _record->Cards().Add(3, Card::CreateMinimumCard(3, CardIllustType::Normal));
  }
  ~CharacterAlbumTest() override { Player::SetData(nullptr); }

  static Array<CharacterAlbumCardStatus> Statuses(const Array<CharacterAlbumCardData>& entries) {
    return entries.Select([](const auto& entry) { return entry.Status; });
  }

  /// Card id and illustration, as listed.
  static Array<std::pair<int, CardIllustType>> Shown(const CharacterAlbumListModel& model) {
    return model.CurrentFilteredData().Select(
        [](const auto& entry) { return std::pair(entry.Card->Id, entry.Card->IllustType); });
  }

  TestDevice _device;
  const Ref<UserResponse> _record =
      JsonSerializer::Deserialize<Ref<UserResponse>>(R"({"Profile": {"Level": {"Value": 1}}, "Inventory": {}})");
};

TEST_F(CharacterAlbumTest, OwnershipAndLimitBreaksUnlockIllustrations) {
  using enum CharacterAlbumCardStatus;
  CharacterAlbum album = CharacterAlbum::Of(11);
  EXPECT_EQ(Statuses(album.Normal),
            (Array<CharacterAlbumCardStatus>{Unlocked, NotOwned, Unlocked, Unlocked, NotOwned, LimitBreakNeeded}));
  EXPECT_EQ(Statuses(album.Premium), Array<CharacterAlbumCardStatus>{LimitBreakNeeded});
  EXPECT_EQ(album.UnlockedCount(), 3);
  EXPECT_EQ(album.TotalCount(), 7);

  Player::Data()->Cards().GetValueOrDefault(3)->LimitBreakCount = 4;
  album = CharacterAlbum::Of(11);
  EXPECT_EQ(album.Premium[0].Status, Unlocked) << "at its last limit break";
  EXPECT_EQ(album.UnlockedCount(), 5);
}

TEST_F(CharacterAlbumTest, TheListsSortAndFilterByTheSettingBothTabsShare) {
  using enum CardIllustType;
  using Choices = SortFilterSetting::Choices;
  using Listed = Array<std::pair<int, CardIllustType>>;
  const auto normal = New<CharacterAlbumListModel>(CharacterAlbum::Of(11).Normal);
  // Newest debut first; a card's two illustrations keep their order, the normal one first.
  EXPECT_EQ(Shown(*normal), (Listed{{2, Normal}, {2, LimitBreak}, {3, Normal}, {3, LimitBreak}, {1, Normal},
                                    {1, LimitBreak}}));

  const auto rarity = ToInt(CharacterAlbumCardSortType::Rarity);
  const Choices all = normal->GetDefaultFilterValues();
  normal->UpdateSetting(New<SortFilterSetting>(rarity, SortDirection::Descending, all));
  EXPECT_EQ(Shown(*normal), (Listed{{3, Normal}, {3, LimitBreak}, {2, Normal}, {2, LimitBreak}, {1, Normal},
                                    {1, LimitBreak}}));
  normal->UpdateSetting(New<SortFilterSetting>(rarity, SortDirection::Ascending, all));
  EXPECT_EQ(Shown(*normal), (Listed{{1, Normal}, {1, LimitBreak}, {2, Normal}, {2, LimitBreak}, {3, Normal},
                                    {3, LimitBreak}}));

  // Unlocked only; then only the illustrations after a limit break. Position 0 of each group is "all".
  const auto debut = ToInt(CharacterAlbumCardSortType::DebutOrder);
  normal->UpdateSetting(New<SortFilterSetting>(debut, SortDirection::Descending, Choices{Set{0}, Set{2}}));
  EXPECT_EQ(Shown(*normal), (Listed{{2, LimitBreak}, {3, LimitBreak}, {1, LimitBreak}}));
  normal->UpdateSetting(New<SortFilterSetting>(debut, SortDirection::Descending, Choices{Set{1}, Set{0}}));
  EXPECT_EQ(Shown(*normal), (Listed{{3, Normal}, {1, Normal}, {1, LimitBreak}}));

  // The premium tab opened later finds that setting, which leaves its one locked illustration.
  EXPECT_EQ(Shown(*New<CharacterAlbumListModel>(CharacterAlbum::Of(11).Premium)), Listed::Empty());
  normal->ResetAll();
  EXPECT_EQ(Shown(*New<CharacterAlbumListModel>(CharacterAlbum::Of(11).Premium)), (Listed{{3, MaxLimitBreak}}));
}

}  // namespace
}  // namespace Game
