#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/missions/achievement_master.h"
#include "shared/services/card_service.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/event_service.h"
#include "shared/services/live_service.h"
#include "shared/services/mission_service.h"
#include "shared/services/user_response.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

constexpr int EventId = 10;
constexpr int Ticket = 9902;
constexpr int Key = 701;
const int Refused = int(ApiStatusCode::ConditionNotSatisfied);
const int Wrong = int(ApiStatusCode::BadRequest);

class GrowthTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Control("clock 3001-02-05T12:00");
  }
  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  IEventGrowthService Growth() { return _phone->Open<IEventGrowthService>(); }
  Ref<EventGrowthData> Data() {
    return ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId))->EventData.As<EventGrowthData>();
  }
  int Voltage() { return _phone->User()->Staminas[StaminaCategory::Voltage]->LastModifiedValue; }
  Array<int> OwnedCards() { return _phone->User()->Cards().Keys(); }

  /// The four offered members, the last after paying for it, and the player's four starter cards.
  void SetDecks() {
    ResultOf(Buy(RewardCategory::Stock, Key, 2));
    ResultOf(Growth().UnlockMemberAsync(EventId, 141));
    ResultOf(Growth().ModifyMemberDeckAsync(EventId, {111, 121, 131, 141}));
    ResultOf(Growth().ModifyActionCardDeckAsync(EventId, {111, 121, 131, 141}));
  }

  /// Plays the first card of the hand, choosing the first treasure of a chest, until the board waits for a battle.
  Ref<GrowthMapStatus> MoveToBattle() {
    for (int moves = 0; moves < 40; ++moves) {
      const auto board = ResultOf(Growth().GetMapStatusAsync(EventId));
      if (board->CheckFlag == GrowthCheckFlag::LiveBeforeCheck) return board;
      if (board->CheckFlag == GrowthCheckFlag::TreasureCheck) {
        ResultOf(Growth().SelectTreasure(EventId, 0));
        continue;
      }
      const int from = board->CurrentBlockIndex;
      const auto result = ResultOf(Growth().MoveToAsync(EventId, board->Hands[0]->CardId));
      int battle = from + 1;
      while (board->Blocks[battle]->Category != GrowthBlockCategory::VS) ++battle;
      // As far as the card goes, and never past the battle ahead.
      EXPECT_EQ(result->CurrentBlockIndex, std::min(from + board->Hands[0]->MoveCount, battle));
      EXPECT_TRUE(result->Hands.Any([&](const auto& card) { return card->CardId == board->Hands[1]->CardId; }));
    }
    ADD_FAILURE() << "no battle reached";
    return nullptr;
  }
};

TEST_F(GrowthTest, TheDecksHoldWhatTheEventOffersAndARunIsPaidByTicketThenByVoltage) {
  const std::pair<Array<int>, int> members[] = {
      {{111, 121, 131, 141}, Refused},  // 141 is still locked
      {{111, 121, 131, 114}, Refused},  // two of one character
      {{111, 121, 131, 124}, Wrong},    // not offered by the event
      {{111, 121, 131}, Wrong},         // a slot short
  };
  for (const auto& [deck, status] : members) EXPECT_EQ(StatusOf(Growth().ModifyMemberDeckAsync(EventId, deck)), status);
  EXPECT_EQ(StatusOf(Growth().UnlockMemberAsync(EventId, 141)), int(ApiStatusCode::StockNotEnough));
  EXPECT_EQ(StatusOf(Growth().UnlockMemberAsync(EventId, 111)), Refused);  // a free one has nothing to unlock
  EXPECT_EQ(StatusOf(Growth().StartAsync(EventId)), Refused);              // no decks yet
  SetDecks();
  EXPECT_EQ(_phone->User()->Stocks().GetValueOrDefault(Key), 0);
  EXPECT_EQ(StatusOf(Growth().UnlockMemberAsync(EventId, 141)), Refused);  // once is enough
  EXPECT_EQ(Data()->MemberIds, (Array<int>{111, 121, 131, 141}));
  EXPECT_EQ(Data()->UnlockedCardIds, (Array<int>{141}));
  // The starter cards are 111, 121, 131 and 141, one of each character; 114 is the first's too.
  ResultOf(Buy(RewardCategory::Card, 114, 1));
  EXPECT_EQ(StatusOf(Growth().ModifyActionCardDeckAsync(EventId, {111, 114, 131, 141})), Refused);
  EXPECT_EQ(StatusOf(Growth().ModifyActionCardDeckAsync(EventId, {111, 121, 131, 125})), Wrong);  // 125 is not hers
  EXPECT_EQ(StatusOf(Growth().ModifyActionCardDeckAsync(EventId, {111, 111, 131, 141})), Wrong);
  EXPECT_EQ(StatusOf(Growth().ModifyActionCardDeckAsync(EventId, {111, 121, 131})), Wrong);  // a slot short

  // Without a ticket the run costs voltage; with one, the ticket.
  const int voltage = Voltage();
  const auto byVoltage = ResultOf(Growth().StartAsync(EventId));
  EXPECT_EQ(byVoltage->Staminas[StaminaCategory::Voltage]->LastModifiedValue, voltage - 5);
  EXPECT_TRUE(Data()->IsStarted);
  EXPECT_EQ(StatusOf(Growth().StartAsync(EventId)), Refused);
  EXPECT_EQ(StatusOf(Growth().ModifyMemberDeckAsync(EventId, {114, 121, 131, 141})), Refused);  // not during a run
  EXPECT_EQ(StatusOf(Growth().ModifyActionCardDeckAsync(EventId, {114, 121, 131, 141})), Refused);
  ResultOf(Growth().ResetGameStateAsync(EventId));
  EXPECT_FALSE(Data()->IsStarted);
  EXPECT_EQ(StatusOf(Growth().GetMapStatusAsync(EventId)), Refused);
  ResultOf(Buy(RewardCategory::Stock, Ticket, 1));
  const auto byTicket = ResultOf(Growth().StartAsync(EventId));
  EXPECT_EQ(byTicket->AffectedStocks.GetValueOrDefault(Ticket, -1), 0);
  EXPECT_EQ(Voltage(), voltage - 5);

  Control("clock 3001-02-08T21:30");  // counting: no more play
  EXPECT_EQ(StatusOf(Growth().GetMapStatusAsync(EventId)), int(ApiStatusCode::TermsNotValid));
}

TEST_F(GrowthTest, MovesStopAtBattlesRefuseForgedCardsAndTheBoardOutlivesARestart) {
  SetDecks();
  ResultOf(Growth().StartAsync(EventId));
  const auto start = ResultOf(Growth().GetMapStatusAsync(EventId));
  EXPECT_EQ(start->Blocks.Count(), 21);
  EXPECT_EQ(start->Blocks.Last()->Category, GrowthBlockCategory::VS);
  EXPECT_EQ(start->Blocks.Last()->ExtraInfo, 92);
  EXPECT_EQ(start->Hands.Count(), 2);
  const int notInHand = OwnedCards().First(
      [&](int id) { return start->Hands.All([&](const auto& card) { return card->CardId != id; }); });
  EXPECT_EQ(StatusOf(Growth().MoveToAsync(EventId, notInHand)), Refused);
  EXPECT_EQ(StatusOf(Growth().MoveToAsync(EventId, 0)), Refused);
  EXPECT_EQ(StatusOf(Growth().SelectTreasure(EventId, 0)), Refused);  // no chest is open

  const auto battle = MoveToBattle();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->Blocks[battle->CurrentBlockIndex]->ExtraInfo, 91);
  // The board waits for its battle: no move and no new hand until it is won.
  EXPECT_EQ(StatusOf(Growth().MoveToAsync(EventId, battle->Hands[0]->CardId)), Refused);
  EXPECT_EQ(StatusOf(Growth().ResetActionCardsAsync(EventId)), Refused);
  EXPECT_TRUE(battle->Members.All([&](const auto& member) {
    return member->Parameters.Sum() >
           start->Members.First([&](const auto& m) { return m->CardId == member->CardId; })->Parameters.Sum();
  }));

  _server.emplace(ServerOptions{_folder + "/data", _folder, TutorialPhase::FinishBeginning});
  const auto again = ResultOf(Growth().GetMapStatusAsync(EventId));
  EXPECT_EQ(MessagePack::Serialize(again), MessagePack::Serialize(battle));

  const int coins = _phone->User()->Stocks()[1];
  EXPECT_EQ(Control("growth-battle 10 99"), "LiveBeforeCheck");  // lost: fought again
  EXPECT_EQ(Control("growth-battle 10 100"), "LiveCleared");
  EXPECT_EQ(Control("growth-battle 10 500"), "LiveCleared");  // won once, paid once
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 7);
  // The content allows one redeal a run, and no more.
  EXPECT_EQ(ResultOf(Growth().ResetActionCardsAsync(EventId))->RemainResetCount, 0);
  EXPECT_EQ(StatusOf(Growth().ResetActionCardsAsync(EventId)), int(ApiStatusCode::LimitExceed));

  // The last battle ends the run, and what the members trained comes back as overwriters.
  ASSERT_TRUE(MoveToBattle());
  EXPECT_EQ(Control("growth-battle 10 200"), "PlayDone");
  const auto ended = Data();
  EXPECT_FALSE(ended->IsStarted);
  EXPECT_EQ(ended->FixedCardOverwriteParameters.Keys(), (Array<int>{111, 121, 131, 141}));
  EXPECT_TRUE(ended->UnfixedCardOverwriteParameters.IsEmpty());
  EXPECT_EQ(ResultOf(Growth().GetCardOverwriteParametersAsync(EventId)).Count(), 4);

  // A second run finds them held: the player chooses which of each to keep.
  ResultOf(Growth().StartAsync(EventId));
  ASSERT_TRUE(MoveToBattle());
  Control("growth-battle 10 100");
  ASSERT_TRUE(MoveToBattle());
  Control("growth-battle 10 200");
  const auto unfixed = Data()->UnfixedCardOverwriteParameters;
  ASSERT_EQ(unfixed.Count(), 4);
  ResultOf(Growth().UpdateCardOverwriteParameterAsync(EventId, 111, true));
  EXPECT_EQ(StatusOf(Growth().UpdateCardOverwriteParameterAsync(EventId, 111, false)), Refused);
  EXPECT_EQ(ResultOf(Growth().GetCardOverwriteParametersAsync(EventId))[111]->Parameters,
            unfixed[111]->AcquiredParameter->Parameters);
  EXPECT_EQ(Data()->UnfixedCardOverwriteParameters.Count(), 3);
  // The card must be owned and grown to its end before an overwriter goes onto it.
  EXPECT_EQ(StatusOf(Growth().OverwriteCardParameterAsync(EventId, 111)), Refused);
}

// A battle is the run's, not the song's: the song keeps its records, rewards and rating, and the live's cards are the
// members who fought it, in the order that its deck select gave them, the one that the player does not own lent and
// earning nothing.
TEST_F(GrowthTest, ABattleLeavesTheSongsRecordsAndItsCardsAreTheMembersWhoFoughtIt) {
  SetDecks();
  CardMaster::Get(114)->MaxParameters = {100, 100, 100};
  ResultOf(Growth().ModifyMemberDeckAsync(EventId, {114, 121, 131, 141}));
  ResultOf(Growth().StartAsync(EventId));
  ASSERT_TRUE(MoveToBattle());
  // The battle's deck select may put the run's members in another order, and change no member.
  EXPECT_EQ(StatusOf(Growth().ModifyMemberDeckAsync(EventId, {111, 121, 131, 141})), Refused);
  ResultOf(Growth().ModifyMemberDeckAsync(EventId, {121, 114, 131, 141}));
  EXPECT_EQ(ResultOf(Growth().GetMapStatusAsync(EventId))->Members.Select([](const auto& m) { return m->CardId; }),
            (Array<int>{121, 114, 131, 141}));
  LoadFinishMasters();
  // The main deck holds a character who is no member of the run, and lacks one who is.
  CharacterMissionMaster::Table().LoadJson(R"([{"Id": 1401, "CharacterId": 14, "ConditionValues": [3]},
                                               {"Id": 1501, "CharacterId": 15, "ConditionValues": [3]}])");
  ResultOf(Buy(RewardCategory::Card, 151, 1));
  const Ref<Deck> mainDeck = Clone(_phone->User()->UserDecks[_phone->User()->MainDeckId]);
  mainDeck->CardIds[mainDeck->CardIds.IndexOf(141)] = 151;
  ResultOf(_phone->Open<ICardService>().ModifyDeckContentAsync(mainDeck));
  const auto missionValue = [&](int characterId, int missionId) {
    return ResultOf(_phone->Open<IMissionService>().GetCharacterMissionStatusAsync(characterId))[missionId]->Value;
  };
  const auto before = _phone->User();
  const auto affection = [](const Ref<UserResponse>& user, int cardId) { return user->Cards()[cardId]->Affection; };

  const auto live = _phone->Open<ILiveService>();
  const auto start = New<LiveStartRequest>();
  start->SetChartIds({21});
  start->DeckId = before->MainDeckId;
  start->SetEventAggregationId(1001);
  start->VoltageUseCount = 1;
  const auto report = New<LiveFinishRequest>();
  report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
  report->ScoreData = {.Hp = 500, .Score = 150, .MaxCombo = 100, .PerfectCount = 100};
  const auto result = ResultOf(live.FinishAsync(report));
  EXPECT_NE(Control("growth-run 10").find("flag=LiveCleared"), std::string::npos) << Control("growth-run 10");

  EXPECT_TRUE(result->ClearInfos.IsEmpty());
  EXPECT_TRUE(result->HighScoreRatingRewards.IsEmpty());
  const auto after = _phone->User();
  EXPECT_EQ(after->ChartClearInfos.ContainsKey(21), before->ChartClearInfos.ContainsKey(21));
  EXPECT_EQ(after->Profile->HighScoreRating, before->Profile->HighScoreRating);

  EXPECT_EQ(result->Cards.Select([](const auto& card) { return card->Id; }), (Array<int>{121, 114, 131, 141}));
  EXPECT_FALSE(after->Cards().ContainsKey(114));
  EXPECT_EQ(result->Cards[1]->Affection, 0);
  EXPECT_GT(affection(after, 121), affection(before, 121));
  EXPECT_EQ(result->Cards[0]->Affection, affection(after, 121));
  // The main deck's first card sat the battle out.
  EXPECT_EQ(affection(after, 111), affection(before, 111));
  // The characters' missions count those who played, not the main deck.
  EXPECT_EQ(missionValue(14, 1401), 1);
  EXPECT_EQ(missionValue(15, 1501), 0);
}

}  // namespace
}  // namespace DevServer
