/*
 * Checks the bingo event's card headings, reward phases, remaining rewards, draw effects and the
 * tests a card must pass before it is shown. The fixture fills three reward phases and a few
 * rewards, and Card makes a valid model that the tests then alter. Most checks call static
 * functions of BingoCard and BingoCardPanel with such models. Lines are not worked out here but
 * come from the shared EventBingo::CheckBingo.
 */
#include "game/events/bingo/bingo_card.h"
#include "game/events/bingo/bingo_rewards.h"
#include "game/events/bingo/event_bingo.h"
#include "game/masters/events/bingo_masters.h"
#include "game/scaffold/character/character_voice_player.h"
#include "shared/logic/event_bingo.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class Bingo : public MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    // Normal cards change their rewards at the sixth card, which is a bonus card of its own.
    Fill<BingoCardMaster>("Id MinCardNumber RewardPhaseId CardType",
                          R"([1, 1, 1, "Normal"], [2, 6, 2, "Normal"], [3, 7, 3, "Normal"])");
    Fill<BingoRewardMaster>("Id RewardPhaseId Category MaxCount RewardCategory RewardId RewardAmount",
                            R"([11, 1, "Hit", 24, "Stock", 1, 1], [12, 1, "Bingo", 12, "Stock", 1, 10],
                               [21, 2, "Hit", 24, "Stock", 1, 2], [13, 1, "Complete", 1, "Stock", 1, 100])");
  }
  // A number other than 0 is a square still closed, so this card has no square open and no line.
  // It has 24 numbers because the middle of the five by five grid has none.
  static Ref<BingoModel> Card(int number, Map<int, int> got = {}) {
    const auto model = New<BingoModel>();
    model->CardNumber = number;
    model->CardType = BingoCardType::Normal;
    model->Numbers = Bytes::Repeat(1, 24);
    model->GotRewards = std::move(got);
    return model;
  }
};

TEST_F(Bingo, TheHeadingCountsDownToTheBonusCardAndThePhasesNameTheirCards) {
  // The count is the bonus card's number less the current one: 6 - 1 = 5 and 6 - 5 = 1. From card
  // 7 on nothing is left to count to and the heading is hidden.
  const struct {
    int Card;
    const char* Text;
    int Style;
    bool IsShown;
  } cases[] = {
      {1, "ボーナスカードまで：<color=#d932d9>5枚</color>", 0, true},
      {5, "ボーナスカードまで：<color=#d932d9>1枚</color>", 0, true},
      {6, "ボーナスカード", 1, true},
      {7, "", 1, false},
      {12, "", 1, false},
  };
  for (const auto& each : cases) {
    const auto heading = BingoCard::BonusHeadingOf(*Card(each.Card));
    EXPECT_EQ(heading.Text, each.Text) << each.Card;
    EXPECT_EQ(heading.Style, each.Style) << each.Card;
    EXPECT_EQ(heading.IsShown, each.IsShown) << each.Card;
  }
  const auto phases = BingoCardMaster::GetList();
  // A phase ends one card before the next one starts, so the next row is passed along, or null
  // after the last. Phase 0 ends at 6 - 1 = 5, phase 1 starts and ends at 6, and the last has an
  // open end.
  const auto phase = [&](int index, int card) {
    return BingoRewardPhaseSelectData{phases[index], index + 1 < phases.Count() ? phases[index + 1] : nullptr, card,
                                      BingoCardType::Normal};
  };
  EXPECT_EQ(phase(0, 6).Label(), "1枚目〜5枚目");
  EXPECT_EQ(phase(1, 6).Label(), "6枚目");
  EXPECT_EQ(phase(2, 6).Label(), "7枚目〜");
  // Phases already passed cannot be chosen.
  EXPECT_FALSE(phase(0, 6).IsSelectable());
  EXPECT_TRUE(phase(1, 6).IsSelectable());
  EXPECT_TRUE(phase(2, 6).IsSelectable());
}

TEST_F(Bingo, TheRewardListCountsWhatIsLeftOnlyOnTheShownCardsPhase) {
  // Card 3 lies in the first phase, with five of reward 11 taken and the only one of reward 13.
  // That leaves 24 - 5 = 19 and 1 - 1 = 0, and a row with none left is still listed.
  const auto card = Card(3, {{11, 5}, {13, 1}});
  const auto left = [&](int phase, BingoRewardCategory category) {
    return BingoRewardConfirmPopup::CellModels(*card, phase, category).Select([](const BingoRewardCellModel& cell) {
      return std::pair{cell.Master->Id, cell.RemainingNum};
    });
  };
  EXPECT_EQ(left(0, BingoRewardCategory::Hit), (Array<std::pair<int, int>>{{11, 19}}));
  EXPECT_EQ(left(0, BingoRewardCategory::Complete), (Array<std::pair<int, int>>{{13, 0}}));
  // A later phase shows every row at its full count.
  EXPECT_EQ(left(1, BingoRewardCategory::Hit), (Array<std::pair<int, int>>{{21, 24}}));
  // Index 2 is reward phase 3, for which the fixture has no rewards.
  EXPECT_TRUE(left(2, BingoRewardCategory::Hit).IsEmpty());
}

TEST_F(Bingo, ADrawAddsRowsOfFramesChoosesItsVoiceAndPointsOutEachReachSquareOnce) {
  // Up to ten balls need no extra frames; beyond that they are added five at a time, so 11 and 15
  // balls both add 5 and 16 adds 10.
  EXPECT_EQ(Array<int>({0, 10, 11, 15, 16}).Select(BingoCard::AddedFrames), (Array<int>{0, 0, 5, 5, 10}));

  // A finished line decides the voice even when a new reach came with it, as with 2 lines and 5
  // reaches. Without a line, a new reach gives the Reach voice; without either, 3 reaches give
  // NoReach while 6 still give Reach.
  const struct {
    int Lines, Reaches;
    bool HasNewReach;
    CharacterVoiceType Type;
    int Level;
  } voices[] = {
      {1, 0, false, CharacterVoiceType::Bingo, 1}, {2, 5, true, CharacterVoiceType::Bingo, 2},
      {4, 0, false, CharacterVoiceType::Bingo, 3}, {0, 2, true, CharacterVoiceType::Reach, 2},
      {0, 6, false, CharacterVoiceType::Reach, 4}, {0, 3, false, CharacterVoiceType::NoReach, 0},
  };
  for (const auto& each : voices) {
    const auto voice = BingoCard::ChooseVoice(each.Lines, each.Reaches, each.HasNewReach);
    EXPECT_EQ(voice.Type, static_cast<int>(each.Type)) << each.Lines << " " << each.Reaches;
    EXPECT_EQ(voice.Level, each.Level) << each.Lines << " " << each.Reaches;
  }

  // A square that three reach lines share is pointed out once.
  Bytes corner = Bytes::Repeat(0, 24);
  // Zero marks an open square. Square 0 is now the only closed one, and it lies on the top row,
  // the first column and a diagonal, so all three wait for it.
  corner[0] = 1;
  EXPECT_EQ(BingoCard::ReachSquares(corner, EventBingo::CheckBingo(corner).Reach), (Array<int>{0}));
  // Squares come by line: the top row's, the first column's, the fourth column's, then the diagonal's.
  Bytes scattered = Bytes::Repeat(0, 24);
  // From index 12 on, a square's place in the grid is one further because the middle is skipped:
  // 19, 22 and 23 are places 20, 23 and 24, all in the bottom row. That row lacks three squares
  // and the other diagonal lacks two, so neither is a reach.
  for (const int cell : {4, 19, 22, 23}) scattered[cell] = static_cast<std::uint8_t>(cell + 1);
  EXPECT_EQ(BingoCard::ReachSquares(scattered, EventBingo::CheckBingo(scattered).Reach), (Array<int>{4, 19, 22, 23}));
  // A card without a line cannot be given up.
  EXPECT_FALSE(BingoCardPanel::CanMoveToNextCard(*Card(1)));
  // With only the corner closed, the lines that do not pass through it are complete, and one is
  // enough to move on.
  const auto lined = Card(1);
  lined->Numbers = corner;
  EXPECT_TRUE(BingoCardPanel::CanMoveToNextCard(*lined));
}

TEST_F(Bingo, CardsAndDrawsThatCannotBeRightAreNotShown) {
  const auto cards = New<BingoCardTypeData>();
  cards->BingoModels = {Card(3)};
  EXPECT_TRUE(BingoCardPanel::CanShow(cards.Get(), nullptr));
  const auto draw = New<BingoLottery>();
  // Both balls are in range and reward 11 has a master row, so this draw is the valid one that the
  // cases below spoil.
  draw->BallNumbers = {61, 2};
  draw->Rewards = {{11, 2}};
  EXPECT_TRUE(BingoCardPanel::CanShow(cards.Get(), draw.Get()));

  // Each entry spoils one field of a fresh card, so a rejection can be put down to that field.
  const std::function<void(BingoModel&)> damages[] = {
      [](BingoModel& card) { card.CardNumber = 0; },
      [](BingoModel& card) { card.CardType = static_cast<BingoCardType>(std::numeric_limits<int>::max()); },
      [](BingoModel& card) { card.RemainingBingoBallNum = std::numeric_limits<int>::max(); },
      [](BingoModel& card) { card.Numbers = Bytes::Repeat(80, 24); },
      [](BingoModel& card) { card.Numbers = Bytes::Repeat(1, 3); },
      [](BingoModel& card) { card.GotRewards = {{11, -1}}; },
  };
  for (const auto& damage : damages) {
    const auto damaged = Card(3);
    damage(*damaged);
    cards->BingoModels = {damaged};
    // The current type follows the card's, otherwise the card with a damaged type would be refused
    // merely for not matching it.
    cards->CurrentCardType = damaged->CardType;
    EXPECT_FALSE(BingoCardPanel::CanShow(cards.Get(), nullptr));
  }
  // No cards at all, and no card of the current type.
  EXPECT_FALSE(BingoCardPanel::CanShow(nullptr, nullptr));
  cards->BingoModels = {Card(3)};
  cards->CurrentCardType = BingoCardType::Special;
  EXPECT_FALSE(BingoCardPanel::CanShow(cards.Get(), nullptr));
  // Back to the type of the card held, or the draws below would be refused whatever they contain.
  cards->CurrentCardType = BingoCardType::Normal;
  // A ball of 0, a ball of 76, and 76 balls that are each in range but too many.
  for (const auto& balls : {Bytes{0}, Bytes{76}, Bytes::Repeat(1, 76)}) {
    draw->BallNumbers = balls;
    EXPECT_FALSE(BingoCardPanel::CanShow(cards.Get(), draw.Get()));
  }
  // The ball is valid again, which leaves reward 99, absent from the master table, as the reason
  // for refusal.
  draw->BallNumbers = {1};
  draw->Rewards = {{99, 1}};
  EXPECT_FALSE(BingoCardPanel::CanShow(cards.Get(), draw.Get()));
}

}  // namespace
}  // namespace Game
