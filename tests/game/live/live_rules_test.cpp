/*
 * Checks the rules of a live from the outside: a start information is made with a mode, a model is
 * built from it, and judgements are fed in while score, combo, life and technical score are read
 * back. The larger tests walk tables of modes and ask each one for its rules, deck, results,
 * titles, back button and run, so a mode that answers like another one shows up by its row's name.
 * The LiveScoring fixture supplies the masters, the signed-in player and a start information with
 * one chart, which most tests copy charts from or give another mode. The plain LiveRules tests at
 * the end need none of that and check the arithmetic of scrolling, medley timelines, skill timing,
 * fevers and the density strip.
 */
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_updates.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/challenges/all_star/all_star_live_mode.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/challenges/championship/championship_live_mode.h"
#include "game/challenges/grade/grade_data.h"
#include "game/challenges/grade/grade_live_mode.h"
#include "game/challenges/quest/quest_live_mode.h"
#include "game/club/booth/booth_medley_live_mode.h"
#include "game/dj_simulator/dj_simulator_live_mode.h"
#include "game/events/growth/growth_live_mode.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/events/medley/event_medley_live_mode.h"
#include "game/events/raid/raid_live_mode.h"
#include "game/live/fever/fever_plan.h"
#include "game/live/live_config.h"
#include "game/live/live_mode.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/live/notes/note_time_manager.h"
#include "game/live/skills/skill_timing.h"
#include "game/live/solo_live_mode.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/training/note_density.h"
#include "game/live/training/training_live_mode.h"
#include "game/live_result/score/live_result_score_presenter.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/live_timeline.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_medley_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/masters/text/override_defined_game_text_master.h"
#include "game/multi/multi_live_mode.h"
#include "game/story/adv_live_info.h"
#include "game/story/live/story_live_mode.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/card.h"
#include "shared/objects/deck.h"
#include "shared/objects/user_profile.h"
#include "shared/services/championship_service.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_start.h"
#include "tests/support/canned_server.h"
#include "tests/support/frames.h"
#include "tests/support/rule_tables.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

using enum Evaluation;

/// A level 5 chart of 100 notes at a deck power of 10000, so that a perfect is worth 300.
class LiveScoring : public RuleTablesTest {
 protected:
  // The masters are loaded before the chart model is made, because ChartMaster::Get(21) reads the
  // row from the table. The player record is filled before Player::SetData hands it over, and its
  // deck is stored under the id that _info already carries, since members are constructed before
  // SetUp runs.
  void SetUp() override {
    RuleTablesTest::SetUp();
    MusicMaster::Table().LoadJson(R"([{"Id": 2}])");
    ChartMaster::Table().LoadJson(R"([{"Id": 21, "MusicPrimaryKey": 2, "Level": 5}])");
    // Both note counts are 100, so a test that feeds in 100 notes has played the chart to its end.
    ChartNoteCountMaster::Table().LoadJson(R"([{"ChartId": 21, "NormalCount": 100, "SimpleCount": 100}])");
    const auto record = New<UserResponse>();
    record->TutorialPhase = TutorialPhase::FinishBeginning;
    record->Inventory = New<Inventory>();
    record->UserDecks.Add(_info->DeckId, New<Deck>());
    record->Profile = New<UserProfile>();
    // The booth tests compare this id with a set's owner to tell the player's own booth from
    // another's.
    record->Profile->Id = Me;
    Player::SetData(record);
    _info->Charts = {New<ChartModel>(ChartMaster::Get(21), nullptr)};
  }
  // The run, the assist options and the player's data are reached through statics and outlive a
  // test, so whatever a test put there is dropped here, before the base class takes down its own
  // part.
  void TearDown() override {
    GradeData::Reset();
    AssistOption::Discard();
    Player::SetData(nullptr);
    RuleTablesTest::TearDown();
  }

  // Builds the model from the _info of the moment. A test that wants another mode or another saved
  // life has to set it before this call; the default of no skills keeps skill effects out of the
  // numbers.
  Ref<LiveModel> Start(const Array<Ref<LiveSkillModel>>& skills = {}) { return New<LiveModel>(_info, skills); }

  /// A story's live, whose deck power the story fixes.
  static Ref<ADVLiveInfo> StoryLive() {
    // The deck power of 10000 comes from the story's master and not from cards, so the fixture's
    // deck can stay empty and the points per note stay round.
    const auto live = New<ADVLiveInfo>();
    live->Master = New<ADVLiveMaster>();
    live->Master->DeckPower = 10000;
    return live;
  }

  /// A set of another player's booth.
  static Ref<LiveMode> BoothSet() {
    // The owner's profile is left without an id of its own, so it does not match Me.
    const auto club = New<UserClubResponse>();
    club->Profile = New<UserProfile>();
    return LiveModes::BoothMedley(club, "set", BoothMedleyPlay::Booth);
  }

  /// The signed-in player's id.
  static constexpr std::int64_t Me = 77;
  // Declared before _info, so it is constructed first and destroyed last.
  TestDevice _device;
  Ref<LiveStartInfo> _info = New<LiveStartInfo>(LiveModes::Story(StoryLive()));
};

// One model takes all five rows in turn, so combo and life carry over and the order of the rows
// matters. A good pays 240, or 80% of 300, and keeps the combo; an assisted perfect pays 255, or
// 85%, and leaves the combo at 2. A supported miss spares the combo yet costs 80 life (2000 to
// 1920), and a bad breaks the combo and costs 40 (1920 to 1880).
TEST_F(LiveScoring, EachJudgementMovesScoreComboAndLife) {
  const struct {
    JudgedNote Note;
    Evaluation Grade;
    bool IsSupported;
    int Points, Combo, Life;
  } judgements[] = {
      {{.RemainingTime = 0.01f}, JustPerfect, false, 300, 1, 2000}, {{}, Good, false, 240, 2, 2000},
      {{.IsAssisted = true}, JustPerfect, false, 255, 2, 2000},     {{}, Miss, true, 0, 2, 1920},
      {{.Type = NoteType::Slide}, Bad, false, 0, 0, 1880},
  };
  const auto model = Start();
  for (const auto& judgement : judgements) {
    EXPECT_EQ(model->AddScore(judgement.Note, judgement.Grade, 1, judgement.IsSupported), judgement.Points);
    EXPECT_EQ(model->Combo(), judgement.Combo);
    EXPECT_EQ(model->HP(), judgement.Life);
  }
  // The counts run from JustPerfect to Miss. Two notes were judged JustPerfect but the first count
  // is 1, because the assisted note is left out, so the counts add up to 4 for five judgements.
  EXPECT_EQ(model->EvaluationCounts(), (Array<int>{1, 0, 0, 1, 1, 1}));
  // Just the first row gives a remaining time above zero, and it alone counts as fast.
  EXPECT_EQ(model->FastCounts().Sum(), 1);
  EXPECT_EQ(model->Gaps().Count(), 3);
  EXPECT_EQ(model->MaxCombo(), 2);
}

// A miss costs 80, so the 25th already brings 2000 down to 0 and the 26th checks that the life
// does not go below it. The recovery of 500 then has no effect, and a perfect pays 30 where it
// would pay 300.
TEST_F(LiveScoring, ALostLifeStaysLostAndScoresATenthUntilTheRetry) {
  const auto model = Start();
  for (int i = 0; i < 26; ++i) model->AddScore({}, Miss, 1, false);
  model->AddHP(500);
  EXPECT_EQ(model->HP(), 0);
  EXPECT_EQ(model->AddScore({}, Perfect, 1, false), 30);
  EXPECT_EQ(model->ClearRank(), ClearRank::NotClear);

  // The reset has to undo the lost life as well as the counts: otherwise the 100 notes that follow
  // could not reach a perfect full combo.
  model->Reset();
  for (int i = 0; i < 100; ++i) model->AddScore({}, JustPerfect, 1, false);
  EXPECT_EQ(model->ClearRank(), ClearRank::PerfectFullCombo);
  EXPECT_EQ(model->TechnicalScore(), 1005000);
}

// Some notes are played first so that there is something to wipe: counts, gaps, combo and lost
// life must all return to their starting values, and only the score is set.
TEST_F(LiveScoring, ADevelopersFullScoreStartsThePlayOverWithMostOfThePerfectScore) {
  const auto model = Start();
  // Taken before any note, since the bad and the miss on slides below may change which groups
  // still have a full combo; the full score must bring this value back.
  const NoteGroup atStart = model->PartialFullCombo();
  for (const auto grade : {JustPerfect, Great, Bad, Miss}) model->AddScore({.Type = NoteType::Slide}, grade, 1, false);
  model->SetFullScore();
  const int theory = LiveCalculator::GetDeckTheoryScore(_info->ChartMasters(), 10000);
  // The product is made in 64 bits before the division, as 95 times a large theory score could
  // overflow an int. The cast then drops the fraction.
  EXPECT_EQ(model->Score(), static_cast<int>(theory * 95LL / 100));
  EXPECT_GT(model->Score(), 0);
  EXPECT_EQ(model->EvaluationCounts(), (Array<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model->FastCounts().Sum(), 0);
  EXPECT_TRUE(model->Gaps().IsEmpty());
  EXPECT_EQ(model->Combo(), 0);
  EXPECT_EQ(model->MaxCombo(), 0);
  EXPECT_EQ(model->HP(), 2000);
  EXPECT_EQ(model->PartialFullCombo(), atStart);
}

// Starting from 95, the life goes +8 to 103 and is cut to 100, -5 to 95, -70 to 25, +8 to 33, and
// -70 to -37, which is kept at 0. The stop is asked for only once the life has reached 0, which is
// why it is checked as false before each note.
TEST_F(LiveScoring, AGradeCarriesItsLifeBetweenNothingAndItsMost) {
  // A grade plays the player's own deck, which has no cards here.
  const auto grade = New<GradeMusicListMaster>();
  grade->MaxHP = 100;
  // Five rates serve six judgements: JustPerfect and Perfect both take the first, 8, while Good
  // takes the third, -5, and Miss the last, -70.
  grade->EvaluationRate = {8, 0, -5, -30, -70};
  // Copies the fixture's start information, charts included, under another mode, so the chart of
  // 100 notes is still the one played.
  _info = New<LiveStartInfo>(*_info, LiveModes::Grade(grade));
  // The life is carried by the run and not by the start information, so it has to be in place
  // before the model is built.
  GradeData::Current()->Life = 95;
  const auto model = Start();
  for (const auto& [grade, life] : {std::pair(JustPerfect, 100), {Good, 95}, {Miss, 25}, {Perfect, 33}, {Miss, 0}}) {
    EXPECT_FALSE(model->IsForceStop());
    model->AddScore({}, grade, 1, false);
    EXPECT_EQ(model->HP(), life);
  }
  EXPECT_TRUE(model->IsForceStop());
  // A note judged after the life ran out, in the same frame, brings none of it back: the chart has ended.
  model->AddScore({}, JustPerfect, 1, false);
  EXPECT_EQ(model->HP(), 0);
  EXPECT_TRUE(model->IsForceStop());
}

// The gauge writes its top beside the life only where the life can never pass it. A song's life starts at twice the
// gauge's top and a recovery adds to it without bound; a grade's is kept within the grade's most, recoveries
// included, and a run's life saved above it starts at it.
TEST_F(LiveScoring, ALifeIsKeptWithinItsMostWhereTheGaugeWritesOne) {
  const auto grade = New<GradeMusicListMaster>();
  grade->MaxHP = 100;
  grade->EvaluationRate = {8, 0, -5, -30, -70};
  // Above the grade's most of 100, so the grade's row must begin at 100 and not at 150.
  GradeData::Current()->Life = 150;
  const struct {
    const char* Live;
    std::function<Ref<LiveMode>()> Mode;
    // Whether the life stays within its most. Where it does not, a recovery of 300 at the start
    // simply adds up, as from 2000 to 2300.
    bool Keeps;
    int Begin, Recovered;
  } lives[] = {
      {"song", [] { return Ref<LiveMode>(New<SoloLiveMode>()); }, false, 2000, 2300},
      {"room", [] { return LiveModes::Multi(LiveType::Single, nullptr); }, false, 2000, 2300},
      {"training", [] { return LiveModes::Training(); }, false, LiveRules::EndlessHP, LiveRules::EndlessHP + 300},
      {"grade", [&] { return LiveModes::Grade(grade); }, true, 100, 100},
  };
  for (const auto& live : lives) {
    SCOPED_TRACE(live.Live);
    // The mode is made anew for each row and the charts are handed on from the row before.
    _info = New<LiveStartInfo>(*_info, live.Mode());
    const auto model = Start();
    EXPECT_EQ(model->KeepsHPWithinMax(), live.Keeps);
    EXPECT_EQ(model->HP(), live.Begin);
    model->AddHP(300);
    EXPECT_EQ(model->HP(), live.Recovered);
    if (live.Keeps) EXPECT_LE(model->HP(), model->MaxHP());
    // The second recovery starts from below the top: for the grade 100 - 70 + 300 would be 330,
    // and it still has to end within 100. The first recovery began at the top.
    model->AddScore({}, Miss, 1, false);
    model->AddHP(300);
    if (live.Keeps) EXPECT_LE(model->HP(), model->MaxHP());
  }
}

// The mode is the one that the live's screen chose, whatever else its start names: a championship is a medley, a
// room's live may be fought against a raid boss, and then counts for the boss as the raid's own lives do.
TEST_F(LiveScoring, ALiveIsOfTheModeThatItsScreenChose) {
  using Check = std::function<bool(const LiveStartInfo&, const LiveRules&)>;
  const auto results = [](const LiveStartInfo& info) { return info.Mode().Results(info); };
  const auto deck = [](const LiveStartInfo& info) { return info.Mode().Deck(info); };
  // The fixture has one chart, so it is listed twice; the number of charts is what makes a medley
  // here, not their being different.
  const auto twoCharts = [this](LiveStartInfo& info) { info.Charts = {_info->Charts.First(), _info->Charts.First()}; };
  const auto solo = [] { return Ref<LiveMode>(New<SoloLiveMode>()); };
  const auto medley = [] { return Ref<LiveMode>(New<MedleyLiveMode>()); };
  // A boss's fight counts for the boss's aggregation, and its bonus counts in the deck's power.
  constexpr int BossAggregation = 7;
  const auto boss = [] {
    const auto master = New<RaidBossMaster>();
    master->AggregationPrimaryKey = BossAggregation;
    return master;
  };
  // Both halves are needed: the aggregation id shows that the live counts for this boss, and the
  // bonus master that the boss's bonus reaches the deck's power.
  const auto countsForBoss = [](const LiveStartInfo& info) {
    return info.EventAggregationId() == BossAggregation && info.ParameterBonusMaster();
  };
  const struct {
    const char* Live;
    std::function<Ref<LiveMode>()> Mode;
    std::function<void(LiveStartInfo&)> Set;
    Check IsOfIt;
  } lives[] = {
      {"song", solo, [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) {
         // The plain song is the baseline for the rows below: it recommends songs, offers
         // training, has a life of 2000, no title on the deck screen and the usual cost.
         return results(info).RecommendsSongs && rules.BeginHP == 2000 && deck(info).OffersTraining &&
                !deck(info).Title && !deck(info).CostsNoVoltage;
       }},
      {"medley", medley, twoCharts,
       [&](const auto& info, const auto&) {
         return !results(info).RecommendsSongs && !deck(info).OffersTraining && deck(info).Title;
       }},
      {"booth's one song", BoothSet, [](LiveStartInfo&) {},
       [&](const auto& info, const auto&) { return results(info).RecommendsSongs; }},
      {"booth's medley", BoothSet, twoCharts,
       [&](const auto& info, const auto&) { return !results(info).RecommendsSongs; }},
      {"training", [] { return LiveModes::Training(); }, [](LiveStartInfo&) {},
       [](const auto& info, const auto& rules) {
         // Plain training plays on after the life is gone, starts with the endless life and counts
         // no bonus.
         return rules.PlaysOn && rules.BeginHP == LiveRules::EndlessHP && !info.ParameterBonusMaster();
       }},
      {"training of a raid boss's chart", [&] { return LiveModes::Training(LiveModes::Raid(boss())); },
       [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) { return rules.PlaysOn && !rules.FacesBoss && countsForBoss(info); }},
      {"championship", [] { return LiveModes::Championship(New<ChampionshipSetlistStatus>()); }, twoCharts,
       [&](const auto& info, const auto& rules) {
         return rules.Gauge == LiveGauge::TechnicalScore && !results(info).ListsCharts;
       }},
      {"grade", [] { return LiveModes::Grade(New<GradeMusicListMaster>()); }, [](LiveStartInfo&) {},
       [](const auto&, const auto& rules) { return rules.EndsWithoutLife && !rules.ScoresPassiveSkills; }},
      {"raid", [&] { return LiveModes::Raid(boss()); }, [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) { return rules.FacesBoss && deck(info).Title && countsForBoss(info); }},
      {"all-star raid", [&] { return LiveModes::AllStar(New<LiveStartRaidAllStarInfo>(boss())); },
       [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) {
         // An all-star raid counts for the boss without facing it, so FacesBoss must not be read
         // as "this live belongs to a raid".
         return !rules.FacesBoss && results(info).SkipsExperience && !results(info).PlaysStoryOnHome &&
                countsForBoss(info);
       }},
      {"room against a raid boss", [&] { return LiveModes::Multi(LiveType::Single, boss()); }, [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) {
         return rules.FacesBoss && !results(info).PlaysStoryOnHome && countsForBoss(info);
       }},
      {"room", [] { return LiveModes::Multi(LiveType::Single, nullptr); }, [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) {
         // The same room mode as in the row above but without a boss, so the aggregation falls
         // back to 0 and no bonus is counted.
         return !rules.FacesBoss && !results(info).RecommendsSongs && info.EventAggregationId() == 0 &&
                !info.ParameterBonusMaster();
       }},
      {"quest", [] { return LiveModes::Quest(New<QuestBlockMaster>(), false, false); }, [](LiveStartInfo&) {},
       [&](const auto& info, const auto& rules) {
         return !rules.ShowsOptions && rules.Section == ChartSectionType::Full && deck(info).ForcesAssistOff &&
                deck(info).CostsNoVoltage;
       }},
      {"story", [] { return LiveModes::Story(StoryLive()); }, [](LiveStartInfo&) {},
       [](const auto&, const auto& rules) { return !rules.ShowsHP && !rules.FiresSkills; }},
      {"DJ simulator run", [] { return LiveModes::DJSimulator(); }, [](LiveStartInfo&) {},
       [](const auto& info, const auto&) { return info.Mode().BackScene(info) == Routes::Club.SceneType(); }},
  };
  for (const auto& live : lives) {
    // The charts are set before the row's own change, and the rules are asked for last, since a
    // row may double the charts and the answers may depend on them.
    const auto info = New<LiveStartInfo>(live.Mode());
    info->Charts = _info->Charts;
    live.Set(*info);
    const LiveRules rules = info->Mode().Rules(*info);
    EXPECT_TRUE(live.IsOfIt(*info, rules)) << live.Live;
    // The deck steps aside for an opponent on the stage, and only for one.
    EXPECT_EQ(rules.Formation, rules.FacesBoss ? std::optional(ClubBackgroundModule::RaidFormationIndex) : std::nullopt)
        << live.Live;
  }
}

// A room's live is started by its room, which every member tells of its start: the mode's own start refuses, alone
// or against a raid boss, and never reaches the solo live's start at the server, which would pay for a second play.
TEST_F(LiveScoring, ARoomsModeRefusesToStartItsLiveAtTheLiveService) {
  CannedServer server;
  const auto solo = New<LiveStartResponse>();
  solo->PlayIdx = 5;
  // The solo start is given a valid answer on purpose: if the mode did call the server, the call
  // would succeed, so the refusal can only come from the mode itself and the list of requests
  // shows that none was made.
  server.Answer("ILiveService/StartSoloLiveAsync", solo);
  // The null boss is the plain room and the other one the raid; both must refuse.
  for (const auto& boss : {Ref<RaidBossMaster>(), New<RaidBossMaster>()}) {
    const auto info = New<LiveStartInfo>(LiveModes::Multi(LiveType::Single, boss));
    info->Charts = _info->Charts;
    EXPECT_THROW(Await(info->Mode().StartAsync(info)), InvalidOperationError) << (boss ? "raid" : "room");
  }
  EXPECT_EQ(server.Asked(), Array<std::string>{});
}

// A battle room's deck counts the bonus of the event of room battles that runs; any other room's, none.
TEST_F(LiveScoring, ABattleRoomCountsTheBonusOfTheRoomBattlesEventThatRuns) {
  // Two events of the same type, one over since 2001 and one open until 2100, so picking by type
  // alone could return event 8 where 9 is expected.
  EventMaster::Table().LoadJson(R"([{"Id": 8, "Type": "Bingo", "StartDate": "2000-01-01", "EndDate": "2001-01-01"},
                                    {"Id": 9, "Type": "Bingo", "StartDate": "2000-01-01", "EndDate": "2100-01-01"}])");
  for (const auto& [type, counted] :
       {std::pair(LiveType::SingleBattle, true), {LiveType::Single, false}, {LiveType::Medley, false}}) {
    // With the same running event, a single and a medley room get null, so the room's type decides
    // and not just the event's dates.
    const auto info = New<LiveStartInfo>(LiveModes::Multi(type, nullptr));
    EXPECT_EQ(info->Mode().BonusEvent(*info), counted ? EventMaster::Get(9) : nullptr) << ToInt(type);
  }
}

// Each mode names the screen of its own that its results lead back to; any other way back is to the song select. The
// name is a text key, so that a text downloaded in its place reaches the button.
TEST_F(LiveScoring, TheBackButtonNamesTheScreenThatTheModeLeadsBackTo) {
  const auto solo = [] { return Ref<LiveMode>(New<SoloLiveMode>()); };
  const auto growth = [] { return LiveModes::Growth(New<LiveStartGrowthInfo>(0, Array<Ref<GrowthMember>>{})); };
  const auto grade = [] { return LiveModes::Grade(New<GradeMusicListMaster>()); };
  const auto room = [] { return LiveModes::Multi(LiveType::Single, nullptr); };
  const auto raid = [] { return LiveModes::Raid(New<RaidBossMaster>()); };
  const auto allStar = [] { return LiveModes::AllStar(New<LiveStartRaidAllStarInfo>(New<RaidBossMaster>())); };
  const struct {
    const char* Live;
    std::function<Ref<LiveMode>()> Mode;
    // The scene to return to; null stands for a live that was given none.
    const Type* Back;
    DefinedGameTextType Text;
  } lives[] = {
      {"song", solo, nullptr, GameText::ToMusicSelect},
      {"song back to the club", solo, Routes::Club.SceneType(), GameText::ToMusicSelect},
      {"booth", BoothSet, Routes::Club.SceneType(), GameText::ToClub},
      {"DJ simulator run", [] { return LiveModes::DJSimulator(); }, nullptr, GameText::ToClub},
      {"room", room, Routes::MultiRoomSelect.SceneType(), GameText::ToRoomSelect},
      {"private room", room, Routes::PrivateRoom.SceneType(), GameText::Room},
      {"raid", raid, Routes::RaidBossSelect.SceneType(), GameText::ToRaidBossSelect},
      {"raid from the song select", raid, Routes::SingleMusicSelect.SceneType(), GameText::ToMusicSelect},
      {"all-star raid", allStar, Routes::RaidSpecialBossSelect.SceneType(), GameText::AgainChallenge},
      {"growth battle", growth, Routes::GrowthMap.SceneType(), GameText::EventGrowthBackToMap},
      {"growth battle begun elsewhere", growth, nullptr, GameText::ToMusicSelect},
      {"grade", grade, Routes::MissionTop.SceneType(), GameText::ToGradeSelect},
      {"grade back to the growth map", grade, Routes::GrowthMap.SceneType(), GameText::ToMusicSelect},
      {"medley event's set list", [] { return LiveModes::EventMedley(New<EventMedleySetlistMaster>()); }, nullptr,
       GameText::ToMusicSelect},
      {"championship", [] { return LiveModes::Championship(New<ChampionshipSetlistStatus>()); }, nullptr,
       GameText::ToMusicSelect},
  };
  for (const auto& live : lives) {
    const auto info = New<LiveStartInfo>(live.Mode());
    info->Charts = _info->Charts;
    info->BackSceneType = live.Back;
    EXPECT_EQ(info->Mode().BackButtonText(*info), live.Text.ToString()) << live.Live;
    // The row's own text key is put into the override, so the second check passes only if the
    // button looks its text up by that key when asked.
    OverrideDefinedGameTextMaster::Table().LoadJson(R"([{"Type": ")" + std::string(live.Text.Key()) +
                                                    R"(", "Text": "戻る先"}])");
    EXPECT_EQ(info->Mode().BackButtonText(*info), "戻る先") << live.Live;
    // Several rows share a key, such as ToMusicSelect, so the cache is cleared before the next
    // row.
    OverrideDefinedGameTextMaster::ClearCache();
  }
}

// What the banner, the deck select and the start request ask of a live comes from the data that its mode was made
// with: a set list's name and tally, a booth's set and owner, a grade's or a championship's name over a medley of it.
TEST_F(LiveScoring, TheStartInformationAnswersFromItsModesOwnData) {
  // Replaces the fixture's row, which has no name, because a live of one chart is titled by its
  // song.
  MusicMaster::Table().LoadJson(R"([{"Id": 2, "Name": "星の歌"}])");
  // The championship's status holds just the id 3; its name is found through this row of the set
  // list master.
  ChampionshipSetlistMaster::Table().LoadJson(R"([{"Id": 3, "Name": "決勝の課題曲"}])");
  const auto setlist = New<EventMedleySetlistMaster>();
  setlist->AggregationPrimaryKey = 7;
  setlist->Name = "夏のセットリスト";
  const auto grade = New<GradeMusicListMaster>();
  grade->Name = "十段";
  const auto championship = New<ChampionshipSetlistStatus>();
  championship->Id = 3;
  const auto club = New<UserClubResponse>();
  club->Profile = New<UserProfile>();
  club->Profile->Nickname = "DJはぐるま";
  club->MainDeck = New<Deck>();
  // Five ids and three zeros. The check further down compares with MainCardIds and not with this
  // raw list.
  club->MainDeck->CardIds = {1011, 1021, 1031, 1041, 1051, 0, 0, 0};
  const std::string medley = GameText::MedleyLive;
  const struct {
    const char* Live;
    std::function<Ref<LiveMode>()> Mode;
    int Charts;
    // The title and, for a booth's set, its owner's name; the second part is empty in the other
    // rows.
    std::pair<std::string, std::string> Title;
    int Aggregation;
    bool CountsSetlistBonus;
  } lives[] = {
      {"medley", [] { return Ref<LiveMode>(New<MedleyLiveMode>()); }, 2, {medley, ""}, 0, false},
      {"set list", [&] { return LiveModes::EventMedley(setlist); }, 2, {"夏のセットリスト", ""}, 7, true},
      {"booth's one song",
       [&] { return LiveModes::BoothMedley(club, "朝の一枚", BoothMedleyPlay::Visit); },
       1,
       {"朝の一枚", "DJはぐるま"},
       0,
       false},
      {"graded medley", [&] { return LiveModes::Grade(grade); }, 2, {"十段", ""}, 0, false},
      {"grade's one chart", [&] { return LiveModes::Grade(grade); }, 1, {"星の歌", ""}, 0, false},
      {"championship", [&] { return LiveModes::Championship(championship); }, 2, {"決勝の課題曲", ""}, 0, false},
  };
  for (const auto& live : lives) {
    // The start information begins with no charts, and the loop adds as many as the row asks for.
    // For a grade that number decides the title: two charts give the grade's name, one gives the
    // song's.
    const auto info = New<LiveStartInfo>(live.Mode());
    for (int i = 0; i < live.Charts; ++i) info->Charts.Add(_info->Charts.First());
    EXPECT_EQ(info->GetMusicInfo(), live.Title) << live.Live;
    EXPECT_EQ(info->EventAggregationId(), live.Aggregation) << live.Live;
    // Compares the object itself, so a bonus from some other master does not pass for the set
    // list's.
    EXPECT_EQ(info->ParameterBonusMaster() == Ref<IParameterBonusMaster>(setlist), live.CountsSetlistBonus)
        << live.Live;
    // Only a booth's set has an owner, whose main members stand on the stage before it, by their ids alone.
    const bool isBooth = live.Title.second == "DJはぐるま";
    EXPECT_EQ(info->Mode().DJBoothOwnerProfile(*info), isBooth ? club->Profile : nullptr) << live.Live;
    EXPECT_EQ(info->Mode().ClubCards(*info).Select([](const auto& card) { return card->Id; }),
              isBooth ? club->MainDeck->MainCardIds() : Array<int>{})
        << live.Live;
  }

  // A story's live plays on the story's deck power; of a booth's sets, only one opened from the owner's shared link
  // says so when it finishes.
  EXPECT_EQ(_info->GetDeckPower(), 10000);
  for (const auto play : {BoothMedleyPlay::Booth, BoothMedleyPlay::SharedSetList, BoothMedleyPlay::Visit}) {
    const auto info = New<LiveStartInfo>(LiveModes::BoothMedley(club, "朝の一枚", play));
    // A new request for each way of opening the booth, so a flag set by one pass cannot leak into
    // the next.
    LiveFinishRequest request;
    info->Mode().CompleteFinishRequest(*info, request);
    EXPECT_EQ(request.IsSharedSetList, play == BoothMedleyPlay::SharedSetList);
  }
}

// The results ask a live's mode for what is its own: the run that the live ended, with its secret charts; the share
// of that run under the run's name; and whether a set may be saved, which a set of the player's own booth may not.
TEST_F(LiveScoring, TheResultsShowTheRunTheShareAndTheSavingThatTheModeAnswers) {
  MusicMaster::Table().LoadJson(R"([{"Id": 2, "Name": "星の歌"}])");
  // Chart 21 now has a difficulty, which the shared subject shows as [EXPERT] before the song's
  // name.
  ChartMaster::Table().LoadJson(R"([{"Id": 21, "MusicPrimaryKey": 2, "Level": 5, "Difficulty": "Expert"},
                                    {"Id": 22, "MusicPrimaryKey": 2}, {"Id": 23, "MusicPrimaryKey": 2}])");
  const auto grade = New<GradeMusicListMaster>();
  grade->Id = 4;
  grade->Name = "十段";
  grade->Charts = {21, 22, 23};
  // Goes by position with the charts above: the 1 belongs to the third chart, 23.
  grade->IsHidden = {0, 0, 1};
  // Builds the results as a finished live would leave them, with a start information and a model.
  // The charts are made from the reloaded row 21, as the fixture's chart was made from the earlier
  // row without a difficulty.
  const auto resultOf = [](Ref<LiveMode> mode, int charts) {
    const auto info = New<LiveStartInfo>(std::move(mode));
    for (int i = 0; i < charts; ++i) info->Charts.Add(New<ChartModel>(ChartMaster::Get(21), nullptr));
    const auto data = New<LiveResultData>();
    data->LiveStartInfo = info;
    data->LiveModel = New<LiveModel>(info, Array<Ref<LiveSkillModel>>{});
    return data;
  };
  // Gives the key of the share's template and its subject, so one comparison covers both which
  // text is used and what it names.
  const auto share = [](const LiveResultData& data) {
    const ResultShare share = LiveResultScorePresenter::ShareOf(data);
    return std::pair(std::string(share.Template.Key()), share.Subject);
  };

  // A grade's first chart of three, still under way: shared as any chart, and no run to show.
  const auto run = GradeData::Current();
  run->GradeMaster = grade;
  run->StartInfos = {_info, _info, _info};
  const auto first = resultOf(LiveModes::Grade(grade), 1);
  EXPECT_FALSE(first->EndsRun());
  EXPECT_EQ(share(*first), std::pair(std::string("ShareLiveResult"), std::string("[EXPERT]星の歌")));
  // The second, which lost the life, ends the run: the run's charts, the third hidden as it was never reached.
  run->MusicCount = 1;
  run->Life = 0;
  const auto last = resultOf(LiveModes::Grade(grade), 1);
  // Asserted, not just expected, because the summary read below exists only for a live that ends
  // its run.
  ASSERT_TRUE(last->EndsRun());
  const auto summary = last->LiveStartInfo->Mode().Run(*last->LiveStartInfo);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->Label, "GRADE");
  EXPECT_EQ(summary->Title, "十段");
  EXPECT_EQ(summary->Charts.Select([](const auto& chart) { return chart->Id; }), (Array<int>{21, 22, 23}));
  EXPECT_EQ(summary->AreSecret, (Array<bool>{false, false, true}));
  EXPECT_FALSE(summary->Survived);
  EXPECT_EQ(share(*last), std::pair(std::string("ShareGradeResult"), std::string("[GRADE]十段")));
  // Once the player has come as far, the hidden chart shows.
  GradeSaveData::Current()->Discover(grade->Id, 2);
  EXPECT_EQ(last->LiveStartInfo->Mode().Run(*last->LiveStartInfo)->AreSecret, (Array<bool>{false, false, false}));

  // A set is shared by its title; only one of the player's own booth is not offered to be saved.
  const auto boothOf = [](std::int64_t owner) {
    const auto club = New<UserClubResponse>();
    club->Profile = New<UserProfile>();
    club->Profile->Id = owner;
    return LiveModes::BoothMedley(club, "朝の一枚", BoothMedleyPlay::Booth);
  };
  const struct {
    const char* Live;
    Ref<LiveResultData> Data;
    bool OffersSaving;
  } sets[] = {
      {"medley", resultOf(New<MedleyLiveMode>(), 2), true},
      {"another's booth", resultOf(boothOf(Me + 1), 2), true},
      {"own booth", resultOf(boothOf(Me), 2), false},
  };
  for (const auto& set : sets) {
    const LiveStartInfo& info = *set.Data->LiveStartInfo;
    EXPECT_EQ(info.Mode().Results(info).OffersSavingSet, set.OffersSaving) << set.Live;
    EXPECT_EQ(share(*set.Data).second, info.GetMusicInfo().first) << set.Live;
  }
}

// Three cards give five skills. The first three are sorted before comparing because their order is
// free, as long as each card appears once; the fifth must be the first card's again.
TEST_F(LiveScoring, EverySkillComesBeforeAnyRepeatsAndTheLeadersIsLast) {
  const auto skills = LiveSkillModel::CreateLiveSkillModel(Array<Ref<Card>>{MakeCard(1), MakeCard(2), MakeCard(3)});
  const auto order = Start(skills)->Skills().Select([](const auto& skill) { return skill->Card->Id; });
  ASSERT_EQ(order.Count(), 5);
  EXPECT_EQ(order.Take(3).Order(), (Array<int>{1, 2, 3}));
  EXPECT_EQ(order.Last(), 1);
}

// The clock adds up speed times time: 10 by tick 10, still 10 while the speed is 0, back to 9 at
// tick 13, then 16 at tick 20 and 18 at tick 21. GetLastMinus gives the start of the latest
// section passed with a speed of 0 or less; at tick 10 exactly that section is not yet passed, so
// it is still 0. A tick before the first section reads as 0.
TEST(LiveRules, TheScrollClockStopsAndReverses) {
  NoteTimeManager map;
  for (const auto& [tick, speed] : {std::pair(0.f, 1.f), {10, 0}, {12, -1}, {13, 1}, {20, 2}}) map.Add(tick, speed);
  for (const auto& [tick, scroll, lastMinus] :
       {std::tuple(-1.f, 0.f, 0.f), {10, 10, 0}, {11, 10, 10}, {12.5f, 9.5f, 12}, {14, 10, 12}, {21, 18, 12}}) {
    EXPECT_EQ(map.GetTime(tick), scroll) << tick;
    EXPECT_EQ(map.GetLastMinus(tick), lastMinus) << tick;
  }
  // Trimming takes the last section away, so the speed of 1 from tick 13 runs on: 16 + 1 = 17 at
  // tick 21, where it was 18.
  map.Trim();
  EXPECT_EQ(map.GetTime(21), 17);
}

TEST(LiveRules, AMedleyLaysItsSongsEndToEnd) {
  const auto section = [](float start, float end, float bpm) {
    const auto row = New<MusicMixMaster>();
    row->StartTime = start;
    row->EndTime = end;
    row->StartTimeBpm = row->EndTimeBpm = bpm;
    return row;
  };
  // Runs from 10 to 70 in its own song, which is 60 seconds; the second section runs from 20 to
  // 50, which is 30.
  const auto first = section(10, 70, 120);
  LiveTimeline timeline({first, section(20, 50, 150)});
  // The second song's start, 20, falls at live time 70, so its 30 falls 10 seconds later, at 80.
  EXPECT_EQ(timeline.ToLiveTime(1, 30), 80);
  // A time before the section's start is measured in beats: 2 seconds at 150 BPM are 5 beats,
  // which last 2.5 seconds at the first song's 120, so 70 - 2.5 = 67.5.
  EXPECT_EQ(timeline.ToLiveTime(1, 18), 67.5f);
  // More than the 90 seconds of the two sections together, so the length must not be taken for
  // their plain sum.
  EXPECT_EQ(timeline.TotalLength(), 94);
  timeline.StartFrom(30);
  EXPECT_EQ(first->StartTime, 10) << "a seek must not change the master's row";
  // A missing row is refused when the timeline is built, before a time could be asked of it.
  EXPECT_THROW(LiveTimeline({first, nullptr}), KeyNotFoundError);
}

// The even times are start + k * (end - start) / (count + 1): for 0 to 120 and five skills, 20
// apart. An offered time near an even one is preferred. In the second case 40 and 50 are taken,
// and the gaps are filled evenly: 20 between 0 and 40, then 66.667 and 83.333 between 50 and 100.
// With no offer the even times stand, and a lone offer of 5 is taken even though 25 would be the
// middle.
TEST(LiveRules, SkillsAreSpreadEvenly) {
  const struct {
    float Start, End;
    Array<float> Offered, Chosen;
  } cases[] = {
      {0, 120, {20, 40, 60, 80, 100, 110}, {20, 40, 60, 80, 100}},
      {0, 100, {40, 50}, {20, 40, 50, 66.667f, 83.333f}},
      {10, 90, {}, {30, 50, 70}},
      {0, 50, {5, 22, 40}, {22}},
      {0, 50, {5}, {5}},
  };
  for (const auto& [start, end, offered, chosen] : cases) {
    // The number of skills asked for is the number of times expected, and it is met even where
    // fewer times are offered.
    const auto times = ChooseSkillTimes(start, end, offered, chosen.Count());
    ASSERT_EQ(times.Count(), chosen.Count());
    for (int i = 0; i < times.Count(); ++i) EXPECT_NEAR(times[i], chosen[i], 0.001);
  }
}

// With one note a second, a length in seconds is also about the number of notes in it. About 100
// notes of preparation ask for 80, or eight tenths, while about 40 ask for 28, or seven tenths.
TEST(LiveRules, AFeverAsksMoreOfADenseChartAndPaysMoreForFewNotes) {
  // One note a second, from 0 to 199.
  const auto times = Array<float>::Generate(200, [](int second) { return static_cast<float>(second); });
  const float margin = LiveConfig::Instance().FeverMargin();
  const auto plan = [&](float preparing, float fever) {
    // The margin is added back in, so that the notes counted as preparation depend on the number
    // given and not on how the margin is configured.
    const float begin = preparing + 1 + margin;
    return FeverPlan(times, 0, begin, begin + fever, PassiveSkillData());
  };
  EXPECT_EQ(plan(100, 56).NeedCount, 80);
  EXPECT_EQ(plan(40, 56).NeedCount, 28);
  // The same preparation with fevers of different lengths: 112 notes pay 1.32 times, 56 pay 2 and
  // 10 pay 5. A fever of no length pays 1, so it changes nothing and must not divide by its count
  // of notes.
  for (const auto& [notes, multiplier] : {std::pair(56.f, 2.f), {112, 1.32f}, {10, 5}, {0, 1}}) {
    EXPECT_NEAR(plan(40, notes).Multiplier, multiplier, 0.01);
  }
}

TEST(LiveRules, TheDensityStripTakesANoteAtTheVeryEndAndLeavesGapsClear) {
  NoteDensity density(100);
  // Asked for before any note is added, when the greatest count is 0: the strip must still give
  // clear colours and not divide by it.
  EXPECT_EQ(density.ToColors().First(), Color::Clear);
  density.Add(0, NoteGroup::Slider);
  for (const NoteGroup group : {NoteGroup::Tap, NoteGroup::Tap, NoteGroup::Disc, NoteGroup::Tap})
    density.Add(100, group);
  const auto colors = density.ToColors();
  // The opacity is the cell's count over the fullest cell's: 1 note against 4 gives 0.25. The hue
  // is scaled within the cell, so a single slider is still full red.
  EXPECT_EQ(colors.First(), (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(colors[1], Color::Clear);
  // Three taps and one disc: blue is 3 / 3, green 1 / 3, and the opacity 4 / 4. Notes at time 100,
  // the strip's whole length, belong to this last cell and not to one past it.
  EXPECT_EQ(colors.Last(), (Color{0, 1.0f / 3, 1, 1}));
}

}  // namespace
}  // namespace Game
