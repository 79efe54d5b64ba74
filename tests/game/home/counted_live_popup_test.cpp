#include "game/home/counted_live_popup.h"
#include "game/app/player_updates.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "tests/support/masters.h"

namespace Game {

void PrintTo(const CountedLiveFigure& figure, std::ostream* out) { *out << figure.Label << " " << figure.Value; }

namespace {

class CountedLiveFigures : public MasterTest {};

// What a live counted later brought is told as its results show it: the event's lines with the boost, the ranks that
// its experience raised with the voltage that they restore, and the experience. At the highest rank the experience no
// longer tells the rank before, and no rank-up is told.
TEST_F(CountedLiveFigures, AreTheEventPointsTheRankUpAndTheExperienceOfTheResults) {
  Fill<UserExpMaster>("Level TotalExp RecoveryVoltage", "[1, 0, 0], [2, 100, 5], [3, 300, 4], [4, 600, 3]");
  EventSpecificBonusMaster::Table().LoadJson("[]");
  struct Case {
    const char* name;
    /// The player's level and experience after the live, and the experience that it brought.
    int level, exp, gain;
    int boost;
    Array<int> eventLines;
    Array<CountedLiveFigure> told;
  };
  const Case cases[] = {
      {"a rank up, boosted event points", 2, 150, 100, 2, {144},
       {{"イベントポイント", "+288"}, {"プレイヤーランク", "1 → 2（ボルテージ+5）"}, {"プレイヤーEXP", "+100"}}},
      {"two ranks at once, event lines added", 3, 350, 300, 1, {100, 20},
       {{"イベントポイント", "+120"}, {"プレイヤーランク", "1 → 3（ボルテージ+9）"}, {"プレイヤーEXP", "+300"}}},
      {"experience within a rank", 2, 250, 100, 0, {}, {{"プレイヤーEXP", "+100"}}},
      {"just reaching the next rank", 3, 300, 200, 0, {}, {{"プレイヤーランク", "2 → 3（ボルテージ+4）"}, {"プレイヤーEXP", "+200"}}},
      {"at the highest rank", 4, 600, 100, 0, {}, {{"プレイヤーEXP", "+100"}}},
      {"no experience", 2, 150, 0, 0, {}, {}},
  };
  for (const auto& [name, level, exp, gain, boost, eventLines, told] : cases) {
    SCOPED_TRACE(name);
    LiveResult result;
    result.ModifiedUserLevel = Level::Create(level, exp);
    result.UserExp = gain;
    result.BoostMultiplier = boost;
    if (eventLines.Any()) {
      const auto response = result.EventData.Add(New<EventResponse>());
      response->EventId = 84;
      for (const int point : eventLines) {
        const auto line = response->PointDetails.Add(New<EventPointDetail>());
        line->Point = point;
      }
    }
    EXPECT_EQ(CountedLivePopup::FiguresOf(result, DateTime()), told);
  }
}

// The affection rewards of a live counted later are those that its results would have listed, though the player's
// cards already hold the live's affection: each card's levels from its affection less what the live gave, one reward
// for each level passed (the last step's again beyond the table), and none for a card that the player does not own.
TEST_F(CountedLiveFigures, ListTheAffectionRewardsOfTheLevelsThatTheCardsPassed) {
  FillCards();
  Fill<CardAffectionRewardMaster>("Id Affection Category RewardId Amount",
                                  R"([1, 10, "Stock", 5, 100], [2, 20, "Stock", 6, 200], [3, 50, "Stock", 7, 300])");
  Fill<PassiveSkillMaster>("Id", "[0]");
  Fill<CharacterRankRewardMaster>("Id CharacterRank Category RewardId Amount",
                                  R"([1, 1, "Stock", 9, 50], [2, 1000, "Stock", 8, 1])");
  for (MasterTable* table : {&CharacterEpisodeMaster::Table(), &EpisodeMaster::Table()}) table->LoadJson("[]");
  const auto cardWith = [](int id, int affection) {
    const auto card = Card::CreateMinimumCard(id, CardIllustType::Normal);
    card->Affection = affection;
    return card;
  };
  const auto user = New<UserResponse>();
  user->Inventory = New<Inventory>();
  // As the server's answer left them.
  user->Cards().Add(1, cardWith(1, 25));
  user->Cards().Add(2, cardWith(2, 120));
  Player::SetData(user);
  const Disposable signedOut([] { Player::SetData(nullptr); });

  LiveResult result;
  result.CardAffectionExp = 20;
  // From 5 past two steps; from 100 on the last step, past one more of it; one that the player does not own.
  result.Cards = {cardWith(1, 25), cardWith(2, 120), cardWith(3, 25)};
  const auto rewards = CountedLivePopup::AffectionRewardsOf(result);
  EXPECT_EQ(rewards.Select([](const auto& reward) { return reward->Id; }), Array<int>({5, 6, 7}));
  EXPECT_EQ(rewards.Select([](const auto& reward) { return reward->Num; }), Array<int>({100, 200, 300}));

  // No character's rank: none of the cards came to count towards it.
  EXPECT_TRUE(CountedLivePopup::CharacterRankUpRewardsOf(result).IsEmpty());

  // Within a level, and with nothing given to the cards.
  result.Cards = {cardWith(2, 165)};
  EXPECT_TRUE(CountedLivePopup::AffectionRewardsOf(result).IsEmpty());
  result.CardAffectionExp = 0;
  result.Cards = {cardWith(1, 25)};
  EXPECT_TRUE(CountedLivePopup::AffectionRewardsOf(result).IsEmpty());

  // The affection that brings a card to count towards its character's rank raises that rank from what it was without
  // the card, and the rank's reward follows; a card that counted already raises nothing.
  user->Cards()[1]->Affection = 110;
  result.CardAffectionExp = 20;
  result.Cards = {cardWith(1, 110), cardWith(2, 120)};
  EXPECT_EQ(CountedLivePopup::CharacterRankUpRewardsOf(result).Select([](const auto& reward) { return reward->Id; }),
            Array<int>({9}));
}

}  // namespace
}  // namespace Game
