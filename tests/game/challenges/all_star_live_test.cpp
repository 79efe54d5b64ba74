#include "game/challenges/all_star/all_star_live_presenter.h"
#include "game/challenges/all_star/tower_cutin_manager.h"
#include "game/masters/cards/card_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// A character shown several times in a row speaks her three sets of lines in turn; one shown alone, the third.
TEST(TowerCutins, ARunOfOneCharacterTakesHerLinesInTurn) {
  const struct {
    Array<int> Characters;
    Array<int> Groups;
  } cases[] = {
      {{11, 11, 11, 11, 12}, {0, 1, 2, 0, 2}}, {{11}, {2}}, {{11, 12, 11}, {2, 2, 2}},
      {{11, 11, 12, 12}, {0, 1, 0, 1}},        {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TowerCutinManager::VoiceGroups(c.Characters), c.Groups);
}

/// Cards 1 to 6 of characters 11, 12, 11, 21, 13, 22; each card's costume is its id + 100, but card 6 has none of its
/// own.
class AllStarStage : public MasterTest {
 protected:
  AllStarStage() {
    FillCards();
    Fill<CharacterMaster>("Id Unit IdHistories",
                          "[11, 1, [11]], [12, 1, [12]], [13, 1, [13]], [21, 2, [21]], [22, 2, [22]]");
    Fill<CardMaster>("Id Character Attribute Rarity ClothCardId",
                     "[1, 11, 1, 3, 101], [2, 12, 1, 3, 102], [3, 11, 1, 3, 103], [4, 21, 1, 3, 104], "
                     "[5, 13, 1, 3, 105], [6, 22, 1, 3, 0]");
  }

  static Array<Ref<Card>> Cards(const Array<int>& ids) {
    return ids.Select([](int id) { return Card::CreateMinimumCard(id, CardIllustType::Normal); });
  }
};

TEST_F(AllStarStage, ARaidsFiguresAreItsFirstDistinctCharactersInSlotOrder) {
  EXPECT_EQ(AllStarLivePresenter::GetClubCards(Cards({1, 2, 3, 4, 5, 6}), 4), (Array<int>{101, 102, 104, 105}));
  // Fewer characters than figures: they come round again, each pass in slot order.
  EXPECT_EQ(AllStarLivePresenter::GetClubCards(Cards({1, 3, 6}), 4), (Array<int>{101, 6, 101, 6}));
  EXPECT_EQ(AllStarLivePresenter::GetClubCards(Cards({3}), 4), (Array<int>{103, 103, 103, 103}));
  // An emptied deck brings no figures rather than a walk that never ends.
  EXPECT_TRUE(AllStarLivePresenter::GetClubCards({}, 4).IsEmpty());
  EXPECT_TRUE(AllStarLivePresenter::GetRandomClubCards({}, 4).IsEmpty());
}

TEST_F(AllStarStage, ATowersFiguresAreFourDistinctCharactersInAnyOrder) {
  for (int draw = 0; draw < 20; ++draw) {
    const auto figures = AllStarLivePresenter::GetRandomClubCards(Cards({1, 2, 3, 4, 5, 6}), 4);
    ASSERT_EQ(figures.Count(), 4);
    const auto characters = figures.Select(
        [](int clothId) { return clothId == 6 ? 22 : CardMaster::Get(clothId - 100)->CharacterPrimaryKey; });
    EXPECT_EQ(characters.Distinct().Count(), 4) << Join(" ", figures);
  }
}

}  // namespace
}  // namespace Game
