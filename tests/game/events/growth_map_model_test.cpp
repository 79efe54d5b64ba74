/*
 * Checks the growth board's model against hand-built statuses and canned server answers. The
 * fixture fills the masters for event 6 and turns a string of letters into a board, which Model
 * wraps. Two tests read what the model derives from a status: the next battle, how far a card can
 * move, the training rate and the change in field effects. The other two send a request through
 * CannedServer and check the state that the answer leaves behind, including what is kept from
 * before a move.
 */
#include "game/events/growth/event_growth_map_model.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_board_masters.h"
#include "tests/support/canned_server.h"
#include "tests/support/frames.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class GrowthMapModel : public MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    Fill<EventMaster>("Id Type StartDate ReceptionCloseDate EndDate",
                      R"([6, "Growth", "2030-01-05", "2030-01-20", "2030-01-22"])");
    // The move test crosses index 3 of this list to make the model ask for a new background.
    Fill<GrowthMapLayoutConfigMaster>("EventId BackgroundChangeBlockIndexes", R"([6, [0, 3]])");
    // An answer that names a card that no master knows is refused.
    Fill<CardMaster>("Id", "[11], [21], [22], [23], [31], [32]");
  }

  /// A board of the blocks' categories, "W" plain and "V" a battle.
  static Ref<GrowthMapStatus> Status(std::string_view blocks, int current, GrowthCheckFlag flag) {
    // A letter's position is its block index, so "WWVWWV" has battles at 2 and 5. Any letter but
    // "V" gives a plain block.
    const auto status = New<GrowthMapStatus>();
    for (const char letter : blocks) {
      const auto block = New<GrowthBlock>();
      block->Category = letter == 'V' ? GrowthBlockCategory::VS : GrowthBlockCategory::White;
      status->Blocks.Add(block);
    }
    status->CurrentBlockIndex = current;
    status->CheckFlag = flag;
    // The starting state that the request tests compare with: one member whose parameters sum to
    // 300, and cards 21 and 22 with one move apiece.
    status->Members = {Member(11, 100)};
    status->Hands = {Card(21, 1), Card(22, 1)};
    return status;
  }
  static Ref<GrowthMember> Member(int cardId, int each) {
    const auto member = New<GrowthMember>();
    member->CardId = cardId;
    // The same value goes into all three parameters, so a sum is three times the argument: 100
    // gives 300.
    member->Parameters = {each, each, each};
    return member;
  }
  static Ref<GrowthActionCard> Card(int cardId, int moves) {
    const auto card = New<GrowthActionCard>();
    card->CardId = cardId;
    card->MoveCount = moves;
    return card;
  }
  // The timestamp serves as the effect's identity. The rate is in ten-thousandths on top of the
  // normal 1.0, so 5000 means 1.5 times.
  static Ref<GrowthFieldEffect> Effect(std::int64_t timestamp, int remain, int rate = 0) {
    const auto effect = New<GrowthFieldEffect>();
    effect->Detail = New<GrowthBlockEffect>();
    effect->Detail->EffectType = GrowthBlockEffectType::TrainingBonus;
    effect->Detail->EffectTypeOperator = GrowthEffectTypeOperator::Rate;
    effect->Detail->EffectTypeValue = rate;
    effect->Remain = remain;
    effect->Timestamp = timestamp;
    return effect;
  }
  static Ref<EventGrowthMapModel> Model(const Ref<GrowthMapStatus>& status) {
    return New<EventGrowthMapModel>(EventMaster::Get(6), status);
  }
};

TEST_F(GrowthMapModel, TheNextBattleIsCountedFromWhereTheMembersStandAndAMoveNeverPassesIt) {
  struct Case {
    const char* Blocks;
    int Current;
    GrowthCheckFlag Flag;
    int Battle;
    int Left;
    int FarthestMove;  // with a card of six
  };
  // Left is Battle minus Current, and the farthest move is the card's reach cut off at the battle.
  // In the second row the members stand on 2: the next battle is 5, three blocks on, and a six
  // would reach 8 but stops at 5.
  const Case cases[] = {
      {"WWVWWV", 0, GrowthCheckFlag::None, 2, 2, 2},
      // A battle won: the next one, counted from the won one.
      {"WWVWWV", 2, GrowthCheckFlag::LiveCleared, 5, 3, 5},
      // A battle still to fight is where the members are.
      {"WWVWWV", 2, GrowthCheckFlag::LiveBeforeCheck, 2, 0, 2},
      // The last block, won: the search stays on it.
      {"WWV", 2, GrowthCheckFlag::PlayDone, 2, 0, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(Format("{0} at {1}", each.Blocks, each.Current));
    const auto status = Status(each.Blocks, each.Current, each.Flag);
    const auto model = Model(status);
    GrowthNextVsBlock next;
    // The value must arrive during Subscribe itself, as the subscription is disposed of at once;
    // otherwise next would keep its default.
    model->OnUpdateNextVsBlock().Subscribe([&](const GrowthNextVsBlock& value) { next = value; }).Dispose();
    EXPECT_EQ(next.Block, status->Blocks[each.Battle]);
    EXPECT_EQ(next.LeftCount, each.Left);
    EXPECT_EQ(model->DestinationOf(6), each.FarthestMove);
    // One step is cut off in the same way: from 0 it reaches 1, but from a battle still to fight
    // at 2 it stays on 2.
    EXPECT_EQ(model->DestinationOf(1), std::min(each.Current + 1, each.FarthestMove));
  }
}

TEST_F(GrowthMapModel, FieldEffectsAreToldApartByTheirTimestampsAndTheBestRateCounts) {
  const auto status = Status("WWWV", 0, GrowthCheckFlag::None);
  EXPECT_DOUBLE_EQ(Model(status)->TrainingBonusRate(), 1.0);  // none at all
  status->FieldEffects = {Effect(1, 3, 5000), Effect(2, 2, 2500), Effect(3, 1)};
  const auto model = Model(status);
  // The rates 5000, 2500 and 0 don't add up, which would give 1.75; the highest alone counts, for
  // 1.5.
  EXPECT_DOUBLE_EQ(model->TrainingBonusRate(), 1.5);
  // One dropped, one whose turns went down, one new.
  const auto [added, removed] = model->GetFieldEffectDiff({Effect(1, 2, 5000), Effect(3, 1), Effect(4, 3)});
  // The model holds 1, 2 and 3 and is compared with 1, 3 and 4. Effect 1 is in neither list
  // although its remaining turns fell from 3 to 2, because equal timestamps mean the same effect.
  EXPECT_EQ(added.Select([](const auto& effect) { return effect->Timestamp; }), (Array<std::int64_t>{4}));
  EXPECT_EQ(removed.Select([](const auto& effect) { return effect->Timestamp; }), (Array<std::int64_t>{2}));
}

TEST_F(GrowthMapModel, AMoveTakesTheAnswerAndKeepsWhatWasBeforeIt) {
  CannedServer server;
  const auto status = Status("WWWWWV", 0, GrowthCheckFlag::None);
  status->FieldEffects = {Effect(1, 1, 5000)};
  const auto model = Model(status);

  const auto answer = New<GrowthMoveResult>();
  answer->CurrentBlockIndex = 4;  // over the background change at 3
  answer->Members = {Member(11, 150)};
  answer->Hands = {Card(23, 2), Card(22, 1)};
  answer->FieldEffects = {Effect(7, 3, 2000)};
  const auto changed = New<GrowthBlock>();
  changed->Category = GrowthBlockCategory::Reward;
  // The pair's first value is the index of the block to replace, here the battle at the end of the
  // board.
  answer->AffectedBlocks = {{5, changed}};
  server.Answer("IEventGrowthService/MoveToAsync", answer);

  // Card 21 has a single move, yet the model ends on 4: the position comes from the answer, not
  // from the card.
  const auto outcome = Await(model->RequestMoveBlockAsync(21));
  EXPECT_EQ(outcome.Added.Select([](const auto& effect) { return effect->Timestamp; }), (Array<std::int64_t>{7}));
  EXPECT_EQ(outcome.Removed.Select([](const auto& effect) { return effect->Timestamp; }), (Array<std::int64_t>{1}));
  EXPECT_EQ(model->CurrentBlockIndex(), 4);
  EXPECT_EQ(model->Blocks()[5]->Category, GrowthBlockCategory::Reward);
  // The old effect of 5000 left with the move, so the new one's 2000 sets the rate.
  EXPECT_DOUBLE_EQ(model->TrainingBonusRate(), 1.2);
  // Passing true reads the state from before the move: 3 times 100, against 3 times 150 now.
  EXPECT_EQ(model->GetMembers(true)[0]->Parameters.Sum(), 300);
  EXPECT_EQ(model->GetMembers()[0]->Parameters.Sum(), 450);
  EXPECT_EQ(model->GetActionCards(true)[0]->CardId, 21);
  EXPECT_EQ(model->GetActionCards()[0]->CardId, 23);
  // The copies are the model's own: the answer's members are not the previous ones.
  answer->Members[0]->Parameters = {1, 1, 1};
  EXPECT_EQ(model->GetMembers(true)[0]->Parameters.Sum(), 300);
  // The first call uses up the crossing of block 3, so asking again gives false; a caller must act
  // on the first true.
  EXPECT_TRUE(model->ShouldLoadNextBackground());
  EXPECT_FALSE(model->ShouldLoadNextBackground());
}

TEST_F(GrowthMapModel, AHandResetIsTheHandThatTheNextMoveIsReadAgainst) {
  CannedServer server;
  const auto model = Model(Status("WWWV", 0, GrowthCheckFlag::None));
  const auto redealt = New<GrowthResetActionCardResult>();
  redealt->ActionCards = {Card(31, 1), Card(32, 3)};
  redealt->RemainResetCount = 0;
  server.Answer("IEventGrowthService/ResetActionCardsAsync", redealt);
  Await(model->ResetActionCardsAsync());
  EXPECT_EQ(model->CardRemainResetCount(), 0);
  EXPECT_EQ(model->GetActionCards()[1]->CardId, 32);
  // Three moves from block 0 lead to 3. Had the old hand stayed, its second card, with one move,
  // would give 1.
  EXPECT_EQ(model->DestinationOf(model->GetActionCards()[1]->MoveCount), 3);
}

}  // namespace
}  // namespace Game
