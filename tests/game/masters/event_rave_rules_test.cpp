#include "game/masters/events/rave_masters.h"
#include "shared/logic/event_rave.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

constexpr int Marker = EventRave::UnmeasurableScore;

class RaveRules : public MasterTest {
 protected:
  RaveRules() {
    Fill<EventRaveMusicTrendGroupMaster>("Id EffectValue", "[1, 3000], [2, 1500]");
    Fill<EventRaveMemberTrendMaster>("Id EffectValue", "[5, 700], [6, 400]");
  }

  static Ref<EventRavePlayTurn> Turn(int recording, int deckPower, Array<int> groups = {},
                                     Map<int, Array<int>> members = {}) {
    const auto turn = New<EventRavePlayTurn>();
    turn->RecordingScore = recording;
    turn->DeckPowerScore = deckPower;
    turn->MusicTrendGroupIds = std::move(groups);
    turn->MemberTrendIds = std::move(members);
    return turn;
  }
};

TEST_F(RaveRules, TheAudienceSplitsByTheVotesWithoutLeavingTheRange) {
  struct Case {
    int Player;
    int Opponent;
    float Rate;
  };
  const Case cases[] = {{0, 0, 0.5f},   {30, -10, 1.0f},       {-5, 3, 0.0f},          {-1, -3, 0.75f},
                        {10, 30, 0.25f}, {Marker, Marker, 0.5f}, {Marker, 1, 1.0f}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Player << " against " << each.Opponent);
    EXPECT_NEAR(EventRave::VotingRate(each.Player, each.Opponent), each.Rate, 1e-6);
  }
}

TEST_F(RaveRules, TheStoryCountsTheAudienceOfEveryClubWithoutLeavingTheRange) {
  EXPECT_EQ(EventRave::AudienceTotal({}), 0);
  EXPECT_EQ(EventRave::AudienceTotal({{1, 900}, {2, 700}}), 1600);
  EXPECT_EQ(EventRave::AudienceTotal({{1, Marker}, {3, 5}}), Marker);
}

TEST_F(RaveRules, AScoreSumsTrendsPenaltiesAndTheRecordingAndTheMarkerStandsForEveryPart) {
  auto turn = Turn(900'000, 4'000, {1, 1, 2}, {{0, {5, 6}}, {3, {5, 999}}});
  turn->PlayerSameSelectPenalty = EventRave::SameSelectPenalty;
  turn->RepeatPenalty = EventRave::RepeatPenalty;
  const RaveUserScore score(*turn);
  EXPECT_EQ(score.MusicTrendScore, 7500);  // each occurrence of a group counts
  EXPECT_EQ(score.MusicScore, 7500 - 2000 - 500);
  EXPECT_EQ(score.MemberScores, (Array<int>{1100, 0, 0, 700}));  // a trend without a row counts nothing
  EXPECT_EQ(score.MemberScore, 1800);
  EXPECT_EQ(score.PlayScore, 904'000);

  // The marker is tested before any sum: its side is unmeasurable in every part, with no penalty.
  turn->RecordingScore = Marker;
  const RaveUserScore unknown(*turn);
  EXPECT_TRUE(unknown.IsUnmeasurable());
  EXPECT_EQ(unknown.PlayScore, Marker);
  EXPECT_EQ(unknown.MusicScore, Marker);
  EXPECT_EQ(unknown.MemberScores, (Array<int>{Marker, Marker, Marker, Marker}));
  EXPECT_EQ(unknown.SameSelectPenalty + unknown.RepeatPenalty, 0);
  // A deck power that would carry a large recording past the range stops at its end.
  EXPECT_EQ(RaveUserScore(*Turn(Marker - 1, 50)).PlayScore, Marker);
}

TEST_F(RaveRules, ASongIsWonByTheVotesADrawCountsAsWonAndTwoSongsWinTheRave) {
  // Music 10 against 20, members 20 against 20, performance 30 against 10: one each way and a tie.
  const auto mine = Turn(20, 10, {}, {});
  RaveUserScore user(*mine);
  user.MusicScore = 10;
  user.MemberScore = 20;
  user.PlayScore = 30;
  RaveUserScore npc = user;
  npc.MusicScore = 20;
  npc.PlayScore = 10;
  EXPECT_EQ(RaveScore(user, npc).ResultStatus(), 0);
  npc.MemberScore = 21;
  EXPECT_EQ(RaveScore(user, npc).ResultStatus(), -1);
  EXPECT_FALSE(EventRave::IsWin(1));
  EXPECT_TRUE(EventRave::IsWin(2));
}

TEST_F(RaveRules, TheAudienceGrowsWithTheWinTheTrendsAndTheVotesAndTheFlyer) {
  const auto result = New<EventRavePlayResult>();
  for (int song = 0; song < 4; ++song) {
    // The player wins the first two songs on every vote and loses the others on every vote.
    const bool wins = song < 2;
    result->UserTurns.Add(Turn(wins ? 900 : 100, 0, wins ? Array<int>{1} : Array<int>{}, {{0, {5}}}));
    result->NPCTurns.Add(Turn(500, 0, {2}, {{0, {5, 6}}}));
  }
  const auto audience = EventRave::Audience(*result, 2, /*flyer=*/false, 500);
  EXPECT_EQ(audience->BaseScore, 200);
  EXPECT_EQ(audience->VictoryOrDefeatScore, 600);
  EXPECT_EQ(audience->MatchingScore, (2 + 4) * 20 * 2);
  EXPECT_EQ(audience->JudgementScore, 2 * 2 * 10 * 2);  // music and performance on the two won songs
  EXPECT_EQ(audience->AddCount, 200 + 600 + 240 + 80);
  EXPECT_EQ(EventRave::Audience(*result, 2, /*flyer=*/true, 500)->AddCount, (200 + 600 + 240 + 80) * 3 / 2);
}

}  // namespace
}  // namespace Game
