#include "engine/serialization/json.h"
#include "game/app/player.h"
#include "game/characters/character_album_presenter.h"
#include "game/characters/character_views.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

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

/// Cards A and B of three stars and P of four, each with up to four limit breaks: A owned with one break, B not
/// owned, P owned with none.
class CharacterAlbumTest : public MasterTest {
 protected:
  CharacterAlbumTest() {
    FillCards();
    Fill<RarityMaster>("Id Value MaxLevels MaxLevelParameterRates LimitBreakBonuses",
                       "[3, 3000, [10], [1], [1, 1, 1, 1]], [4, 4000, [10], [1], [1, 1, 1, 1]]");
    Fill<CardMaster>("Id Character Attribute Rarity MaxParameters",
                     "[1, 11, 1, 3, [1, 1, 1]], [2, 11, 1, 3, [1, 1, 1]], [3, 11, 1, 4, [1, 1, 1]], "
                     "[4, 21, 1, 4, [1, 1, 1]]");
    Player::SetData(_record);
    _record->Cards().Add(1, Card::CreateMinimumCard(1, CardIllustType::Normal))->LimitBreakCount = 1;
    _record->Cards().Add(3, Card::CreateMinimumCard(3, CardIllustType::Normal));
  }
  ~CharacterAlbumTest() override { Player::SetData(nullptr); }

  static Array<CharacterAlbumCardStatus> Statuses(const Array<CharacterAlbumCardData>& entries) {
    return entries.Select([](const auto& entry) { return entry.Status; });
  }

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

}  // namespace
}  // namespace Game
