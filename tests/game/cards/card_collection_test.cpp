/*
 * Checks the card list, its filters, the character filter and the deck recommender against one
 * small set of masters and one player record. The fixture fills the master tables and hands the
 * record to the static Player, from which the list helper reads the cards. List and filter choices
 * travel from one model to the next through the saved settings, not through a shared object, so
 * the order of steps within a test matters. Several expectations build on a choice made, or an
 * event opened, earlier in the same test.
 */
#include "engine/serialization/json.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/cards/deck/deck_recommender.h"
#include "game/cards/list/card_list_model.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/ui/sort_filter/character_filter_model.h"
#include "game/ui/sort_filter/filter_types.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// A player with one support slot and seven cards, each acquired a day after the one before.
class CardCollectionTest : public MasterTest {
 protected:
  CardCollectionTest() {
    SetUpSaveData();
    FillCards();
    Fill<CharacterMaster>("Id Unit IdHistories", R"([11, 1, [11]], [12, 1, [12]], [13, 1, [13]], [14, 1, [14]],
        [21, 2, [21]], [22, 2, [22]])");
    Fill<RarityMaster>("Id Value MaxLevels MaxLevelParameterRates", "[4, 4000, [10], [1]], [3, 3000, [10], [1]]");
    Fill<CardMaster>("Id Character Attribute Rarity MaxParameters", R"(
        [1, 22, 2, 3, [100, 100, 700]], [2, 21, 1, 4, [400, 300, 300]], [3, 14, 1, 3, [100, 200, 100]],
        [4, 13, 2, 3, [100, 300, 100]], [5, 12, 1, 3, [400, 100, 100]], [6, 11, 1, 4, [300, 200, 200]],
        [7, 11, 2, 3, [100, 100, 600]])");
    Fill<UserExpMaster>("Level DeckSupportCardNum", "[1, 1]");
    Player::SetData(_record);
    // The ids double as days of January 2030, so newest first is simply 7 down to 1. Level 10 is
    // the cap of both rarities and its rate is 1, so each card's values equal its MaxParameters:
    // card 2 totals 400 + 300 + 300 = 1000.
    for (const int id : Range(1, 7)) {
      const auto card = _record->Cards().Add(id, Card::CreateMinimumCard(id, CardIllustType::Normal));
      card->Level->Value = 10;
      card->AcquisitionDate = DateTime(2030, 1, id);
    }
  }
  // Player is static and would otherwise keep this record after the fixture is gone.
  ~CardCollectionTest() override { Player::SetData(nullptr); }

  /// It favours characters 11 and 14 and attribute 2, by 50 percent each.
  static Ref<EventSpecificBonusMaster> OpenEvent() {
    Fill<EventMaster>("Id Type ReceptionCloseDate", R"([1, "Bingo", "2031-01-01"])");
    Fill<EventSpecificBonusMaster>(
        "Event CharacterIds AttributeId CharacterMatchPointBonusValue AttributeMatchPointBonusValue",
        "[1, [11, 14], 2, 50, 50]");
    return EventSpecificBonusMaster::GetCurrentBonusMaster();
  }

  // Each call builds a fresh model, so a sort or filter it shows from an earlier step must have
  // come from the saved settings.
  static Ref<CardListModel> OpenList(const Ref<EventSpecificBonusMaster>& bonus = nullptr) {
    return New<CardListModel>(Player::Cards().All().Values(), bonus);
  }

  // Starts from the default ticks and replaces just the groups named, each at the index given by
  // its enum value. The model is dropped on return; the setting it saved is what later lists pick
  // up.
  static void Choose(CardParameterType key, SortDirection direction, const Map<CardFilterType, Set<int>>& ticks = {}) {
    const auto list = OpenList();
    auto choices = list->GetDefaultFilterValues();
    for (const auto& [group, positions] : ticks) choices[ToInt(group)] = positions;
    list->UpdateSetting(New<SortFilterSetting>(ToInt(key), direction, choices));
  }

  TestDevice _device;
  // Members are initialised before the constructor body runs, so the record exists when Player
  // receives it. Its level 1 matches the single UserExpMaster row.
  Ref<UserResponse> _record =
      JsonSerializer::Deserialize<Ref<UserResponse>>(R"({"Profile": {"Level": {"Value": 1}}, "Inventory": {}})");
};

TEST_F(CardCollectionTest, TheListStartsNewestFirstAndKeepsTheVeryFirstChoice) {
  EXPECT_EQ(Ids(OpenList()->CurrentFilteredData()), (Array{7, 6, 5, 4, 3, 2, 1}));
  Choose(CardParameterType::TotalValue, SortDirection::Ascending);
  EXPECT_EQ(Ids(OpenList()->CurrentFilteredData()), (Array{3, 4, 5, 6, 7, 1, 2}));

  // Equal keys stay in the order of character and rarity, whichever way the list runs.
  for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
    // All cards are level 10, so the tie-break alone decides: characters 11 to 22 upwards, and
    // within character 11 card 7 of rarity 3 before card 6 of rarity 4. Reversing the whole list
    // for a descending sort would break this.
    Choose(CardParameterType::CardLevel, direction);
    EXPECT_EQ(Ids(OpenList()->CurrentFilteredData()), (Array{7, 6, 5, 4, 3, 2, 1}));
  }
}

TEST_F(CardCollectionTest, ACardPassesAGroupByAnyTickButTheEventFilterOnlyByAll) {
  using enum CardFilterType;
  // Groups combine with "and", ticks within a group with "or". Rarity position 1 stands for rarity
  // 3 here, which drops cards 2 and 6; the unit drops card 1; both attributes may pass.
  Choose(CardParameterType::AcquisitionDate, SortDirection::Ascending,
         {{Rarity, {1}}, {Unit, {1}}, {Attribute, {1, 2}}});
  EXPECT_EQ(Ids(OpenList()->CurrentFilteredData()), (Array{3, 4, 5, 7}));

  // The event filter narrows the four cards left by the saved choice. Tick 1 keeps characters 11
  // and 14, cards 3 and 7; adding tick 2 also demands attribute 2, which card 3 lacks.
  const auto bonus = OpenEvent();
  OpenList(bonus)->UpdateEventBonusFilter({1});
  EXPECT_EQ(Ids(OpenList(bonus)->CurrentFilteredData()), (Array{3, 7}));
  OpenList(bonus)->UpdateEventBonusFilter({1, 2});
  EXPECT_EQ(Ids(OpenList(bonus)->CurrentFilteredData()), (Array{7}));
  // Without a bonus master the saved event ticks have no effect, so the four cards are back.
  EXPECT_EQ(OpenList()->CurrentFilteredData().Count(), 4);
}

TEST_F(CardCollectionTest, TheCharacterFilterSkipsPositionsThatASmallUnitLacks) {
  EXPECT_EQ(CharacterFilterSaveData::Load()->GetFilteredCharacterIds(), (Array{11, 12, 13, 14, 21, 22}));
  const auto model = New<CharacterFilterModel>();
  EXPECT_FALSE(model->IsFilterEnable());
  // Saved with every box on, the unit of two comes back with every box on.
  model->ResetAll();
  EXPECT_FALSE(New<CharacterFilterModel>()->IsFilterEnable());
  // One set of positions per unit: 3 and 0 in the first unit are characters 14 and 11, and the
  // second unit has none. The ids come back in master order, not in the order ticked.
  model->UpdateSetting(New<SortFilterSetting>(0, SortDirection::Descending, Array{Set{3, 0}, Set<int>::Empty()}));
  EXPECT_EQ(CharacterFilterSaveData::Load()->GetFilteredCharacterIds(), (Array{11, 14}));
  EXPECT_TRUE(New<CharacterFilterModel>()->IsFilterEnable());
}

TEST_F(CardCollectionTest, ARecommendedDeckFollowsTheWishesBehindItsRarestCard) {
  using enum DeckRecommender::SortOrder;
  const auto recommend = [](DeckRecommender::Wishes wishes) { return DeckRecommender().Recommend(wishes); };
  // A character appears once in a deck: by total value card 6 (700) would follow card 7 (800), but
  // both are character 11, so card 5 takes the place.
  EXPECT_EQ(recommend({}), (Array{2, 1, 7, 5, 4}));
  // The second wish counts before total value: card 3 (400) precedes card 4 (500) because it also
  // has attribute 1.
  EXPECT_EQ(recommend({.Priority = Unit, .UnitId = 1, .AttributeId = 1}), (Array{6, 5, 3, 4, 2}));
  EXPECT_EQ(recommend({.Priority = Attribute, .UnitId = 1, .AttributeId = 1}), (Array{2, 6, 5, 3, 1}));
  EXPECT_EQ(recommend({.Priority = Parameter, .Parameter = CardParameterType::Param1}), (Array{2, 4, 3, 6, 1}));

  OpenEvent();
  // Cards 1, 7, 4 and 3 each match the event's attribute or one of its characters. Card 2 has the
  // highest total but matches neither, so it comes last.
  EXPECT_EQ(recommend({.Priority = EventBonus}), (Array{1, 7, 4, 3, 2}));
  EXPECT_EQ(recommend({.Priority = Unit, .UnitId = 2}), (Array{2, 1, 7, 4, 5}));

  // Cards 6 and 7 remain, both of character 11, so the deck stays at one card instead of repeating
  // her.
  _record->Cards().RemoveAll([](const auto& entry) { return entry.Key < 6; });
  EXPECT_EQ(recommend({}), (Array{7}));
}

}  // namespace
}  // namespace Game
