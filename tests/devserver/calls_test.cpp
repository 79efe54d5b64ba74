#include "engine/core/files.h"
#include "engine/serialization/message_pack.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/live_timeline.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/chart_data.h"
#include "shared/services/championship_service.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/grade_service.h"
#include "shared/services/quest_service.h"
#include "shared/services/tap_log.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, ARetriedCallPaysOnceAndARefusedOneChangesNothing) {
  SendControlCommand(Config::SourcePath(), "lose-answer Buy");
  EXPECT_EQ(ResultOf(Buy(RewardCategory::Music, 4, 1, 30'500))->Stocks, (Map<int, int>{{1, 0}, {4, 2'500}}));
  EXPECT_EQ(SendControlCommand(Config::SourcePath(), "calls Buy"), "2");
  EXPECT_EQ(_phone->Base->Notifications[NotificationType::Quest], 3);

  EXPECT_EQ(StatusOf(Buy(RewardCategory::Card, 114, 1, 2'501)), 125);
  EXPECT_EQ(StatusOf(Buy(RewardCategory::Card, 114, 1, -1)), 101);
  const Ref<UserResponse> user = _phone->User();
  EXPECT_EQ(user->Stocks()[4], 2'500);
  EXPECT_TRUE(user->Musics().Contains(4));
  EXPECT_FALSE(user->Cards().ContainsKey(114));
}

TEST_F(HandlerTest, ASignUpTriedAgainWithItsTokenSignsInToTheAccountThatItMade) {
  const auto beginner = New<Phone>();
  const auto signUp = WithHeaders(beginner->Open<ILoginService>(), {{HeaderKeys::RequestToken, "c2lnbi11cA=="}});
  const Ref<LoginResponse> first = ResultOf(signUp.CreateUserAndLoginAsync(nullptr, ""));
  const int accounts = ParseInt(SendControlCommand(Config::SourcePath(), "accounts"));
  // Tried again without a session, as a device that never read the answer, and with the one that it gave.
  for (const auto& phone : {New<Phone>(), beginner}) {
    const auto again = WithHeaders(phone->Open<ILoginService>(), {{HeaderKeys::RequestToken, "c2lnbi11cA=="}});
    EXPECT_EQ(ResultOf(again.CreateUserAndLoginAsync(nullptr, ""))->UserToken, first->UserToken);
  }
  EXPECT_EQ(ParseInt(SendControlCommand(Config::SourcePath(), "accounts")), accounts);
  // The answer kept for the retry signs in whoever reads it, so the stored files hold neither its token nor its
  // session.
  std::string stored;
  for (const char* file : {"/data/accounts.sqlite", "/data/accounts.sqlite-wal"}) {
    if (!FileExists(_folder + file)) continue;
    const std::vector<uint8_t> bytes = ReadFile(_folder + file);
    stored.append(bytes.begin(), bytes.end());
  }
  ASSERT_FALSE(stored.empty());
  EXPECT_FALSE(Contains(stored, first->UserToken));
  EXPECT_FALSE(Contains(stored, AsText(beginner->Base->Session)));
  beginner->SignUp();
  EXPECT_EQ(ParseInt(SendControlCommand(Config::SourcePath(), "accounts")), accounts + 1);
}

TEST_F(HandlerTest, AFinishMustFitItsChartItsDeckAndItsTapLog) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const auto finish = [&](int score, int judged, int misses, int logBytes) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = deckId;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .Score = score, .MaxCombo = judged, .PerfectCount = judged, .MissCount = misses};
    report->Logs = Bytes::Repeat(0x24, logBytes);
    return StatusOf(live.FinishAsync(report));
  };
  struct Case {
    int Score, Judged, Misses, LogBytes;
    bool IsRefused;
  };
  // Fifty notes of a hundred hit, with a touch for each or none at all (held, or played by an assist); or all of them
  // played by the full auto, which counts none and still scores.
  const Case cases[] = {{0, 50, 50, 150, false},        {0, 50, 50, 0, false},  {0, 0, 100, 0, false},
                        {INT32_MAX, 50, 50, 150, true}, {0, 60, 50, 150, true}, {0, 50, 50, 151, true},
                        {0, 50, 50, 153, true},         {1000, 0, 0, 0, false}, {INT32_MAX, 0, 0, 0, true}};
  // The small content has no ranks or rewards to pay a finish with, so one that passes the judgement fails later on.
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Score << " " << each.Judged << " " << each.LogBytes);
    const int status = finish(each.Score, each.Judged, each.Misses, each.LogBytes);
    EXPECT_EQ(status == ToInt(ApiStatusCode::BadRequest), each.IsRefused);
  }
}

// A start is refused with nothing spent for a count of uses below nothing (which would add voltage) or beyond any
// multiplier, for no chart at all, and for a deck that the player does not have.
TEST_F(HandlerTest, ASoloStartIsRefusedForAUseCountOutOfRangeNoChartOrADeckNotHeld) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const auto voltage = [&] { return _phone->User()->Staminas[StaminaCategory::Voltage]->LastModifiedValue; };
  const int before = voltage();
  struct Case {
    const char* What;
    Array<int> Charts;
    int Deck, Voltage;
    ApiStatusCode Status;
  };
  const Case cases[] = {
      {"a count below nothing", {21}, deckId, -5, ApiStatusCode::BadRequest},
      {"a count beyond any multiplier", {21}, deckId, 1001, ApiStatusCode::BadRequest},
      {"no chart", {}, deckId, 1, ApiStatusCode::BadRequest},
      {"a deck not held", {21}, 999, 1, ApiStatusCode::MainDeckSettingNotCorrect},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const auto start = New<LiveStartRequest>();
    start->SetChartIds(each.Charts);
    start->DeckId = each.Deck;
    start->VoltageUseCount = each.Voltage;
    EXPECT_EQ(StatusOf(live.StartSoloLiveAsync(start)), ToInt(each.Status));
  }
  EXPECT_EQ(voltage(), before);
}

// The ceiling of a finish is the deck's: a deck without skills or passives scores at most a perfect play at the top
// combo bonus, however loose the room that any deck would leave; skills of its cards raise it by their rates.
TEST_F(HandlerTest, AFinishScoresNoMoreThanTheDeckThatPlayedCan) {
  const auto live = _phone->Open<ILiveService>();
  const Ref<UserResponse> user = _phone->User();
  const Ref<Deck> deck = user->UserDecks[user->MainDeckId];
  const Array<Ref<ChartMaster>> chart = {ChartMaster::Get(21)};
  const int power = deck->GetParameterDetail(*user, nullptr, nullptr, {}).Total;
  const int perfect = LiveCalculator::GetDeckTheoryScore(chart, power);
  const auto finish = [&](int score) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = user->MainDeckId;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .Score = score, .MaxCombo = 100, .PerfectCount = 100};
    return StatusOf(live.FinishAsync(report)) == ToInt(ApiStatusCode::BadRequest);
  };
  // A hundred perfects at the top combo bonus of 1.11 are 11 % above the perfect play without a combo bonus beyond it.
  const int most = static_cast<int>(perfect * 1.111);
  EXPECT_FALSE(finish(perfect));
  EXPECT_TRUE(finish(most + 100)) << "the room any deck would have is " << perfect * 8;
  EXPECT_TRUE(finish(perfect * 2));

  // Skills of 30 % and 20 % on two of its cards, one of them for perfects: the same play may score half as much again.
  SkillMaster::Table().LoadJson(R"([{"Id": 1, "ScoreUpRate": 30}, {"Id": 2, "PerfectScoreUpRate": 20}])");
  const auto cards = deck->MainCardIds();
  ASSERT_GE(cards.Count(), 2);
  CardMaster::Get(cards[0])->SkillParameterPrimaryKey = 1;
  CardMaster::Get(cards[1])->SkillParameterPrimaryKey = 2;
  EXPECT_FALSE(finish(static_cast<int>(perfect * 1.5)));
  EXPECT_TRUE(finish(static_cast<int>(perfect * 1.5 * 1.12)));
}

/// Chart 21 as the tests of a finish's tap log publish it: 100 notes, 60 taps over lanes 1 to 5, 10 holds in lane 2 (a
/// start, a middle and an end each) and 5 slides of two points. 70 of them need a touch: the taps and the holds'
/// starts.
class TapLogTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    const auto chart = New<ChartData>();
    for (int i = 0; i < 60; ++i) {
      const auto tap = chart->NoteDataList.Add(New<NoteData>());
      tap->Type = NoteType::Tap1;
      tap->Time = 1 + i * 0.5f;
      tap->LaneId = 1 + i % 5;
    }
    for (int i = 0; i < 10; ++i) {
      for (const NoteType type : {NoteType::LongStart, NoteType::LongMiddle, NoteType::LongEnd}) {
        const auto note = chart->NoteDataList.Add(New<NoteData>());
        note->Type = type;
        note->Time = 40 + i * 2 + chart->NoteDataList.Count() % 3 * 0.5f;
        note->LaneId = 2;
        if (type != NoteType::LongEnd) note->NextId = chart->NoteDataList.Count();
      }
    }
    for (int i = 0; i < 10; ++i) {
      const auto slide = chart->NoteDataList.Add(New<NoteData>());
      slide->Type = NoteType::Slide;
      slide->Time = 70 + i * 0.5f;
      slide->LaneId = 3;
      if (i % 2 == 0) slide->NextId = chart->NoteDataList.Count();
    }
    WriteFileAtomically(_folder + "/download/" + ChartData::GetPath(21), MessagePack::Serialize(chart));
    for (const auto& note : chart->NoteDataList) {
      if (note->Type == NoteType::Tap1 || note->Type == NoteType::LongStart) _touched.Add(note);
    }
    _touched = _touched.OrderBy([](const auto& note) { return note->Time; });
  }

  /// Whether the server refuses the finish of a play of chart 21 with those counts, JustPerfect to Miss.
  bool IsRefused(const ScoreData& counts, const Bytes& log) {
    const auto live = _phone->Open<ILiveService>();
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = _phone->User()->MainDeckId;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = counts;
    report->ScoreData.Hp = 500;
    report->Logs = log;
    return StatusOf(live.FinishAsync(report)) == ToInt(ApiStatusCode::BadRequest);
  }
  bool IsRefused(int perfects, const Bytes& log) {
    return IsRefused({.MaxCombo = perfects, .JustPerfectCount = perfects, .MissCount = 100 - perfects}, log);
  }

  /// A touch at the centre of each of the first `count` notes that need one, `late` seconds after its time, `lanes`
  /// lanes to the right; `mirrored` plays the chart mirrored, as the player's setting does.
  Bytes Touches(int count, float late = 0, int lanes = 0, bool mirrored = false) const {
    TapLog log;
    for (const auto& note : _touched.Take(count)) {
      const int lane = mirrored ? 6 - note->LaneId : note->LaneId;
      log.Add(note->Time + late, 0.1484f + 0.1172f * static_cast<float>(lane + lanes), true);
    }
    return log.ToBytes();
  }

  Array<Ref<NoteData>> _touched;
};

// With the chart's notes at hand, every note that only a touch can judge needs its entry in the tap log: a claim of all
// perfects with an empty log, or with a handful of entries, is refused, while holds, the slider and an assist leave
// room for their notes. Entries follow the live's clock.
TEST_F(TapLogTest, AFinishNeedsATouchInItsTapLogForEachNoteThatOnlyATouchJudges) {
  const std::tuple<int, Bytes, bool> cases[] = {
      {100, {}, true},          {100, Touches(5), true},  {100, Touches(69), true}, {100, Touches(70), false},
      {70, Touches(70), false}, {40, Touches(10), false}, {41, Touches(10), true},  {0, {}, false},
  };
  for (const auto& [perfects, log, isRefused] : cases) {
    EXPECT_EQ(IsRefused(perfects, log), isRefused) << perfects << " perfects, " << log.Count() / 3 << " touches";
  }
  // Entries out of the clock's order cannot have been written by a play.
  TapLog backwards;
  for (const float seconds : {5.0f, 4.0f}) backwards.Add(seconds, 0.5f, true);
  EXPECT_TRUE(IsRefused(2, backwards.ToBytes()));
}

// A log made up to the right length does not pass: each entry must fire a note of its own, in a lane that its touch
// reaches, within a bad's window of the note's time, and no better judged than its gap allows.
TEST_F(TapLogTest, AForgedLogOfTheRightLengthIsRefused) {
  TapLog evenly;
  for (int i = 0; i < 70; ++i) evenly.Add(1 + i * (80.0f / 70), 0.5f, true);
  TapLog doubled;
  for (const auto& note : _touched.Take(35)) {
    for (int twice = 0; twice < 2; ++twice) doubled.Add(note->Time, 0.1484f + 0.1172f * note->LaneId, true);
  }
  const ScoreData goods = {.MaxCombo = 100, .JustPerfectCount = 30, .GoodCount = 70};
  const ScoreData perfects = {.MaxCombo = 100, .JustPerfectCount = 100};
  const std::tuple<const char*, ScoreData, Bytes, bool> cases[] = {
      {"as played", perfects, Touches(70), false},
      {"mirrored", perfects, Touches(70, 0, 0, true), false},
      {"early and late within a perfect", perfects, Touches(70, 0.025f), false},
      {"two lanes to the right", perfects, Touches(70, 0, 2), true},
      {"a third of a second late", perfects, Touches(70, 0.3f), true},
      {"evenly over the song", perfects, evenly.ToBytes(), true},
      {"two on each note", perfects, doubled.ToBytes(), true},
      {"a good's gap, claimed as perfects", perfects, Touches(70, -0.1f), true},
      {"a good's gap, claimed as goods", goods, Touches(70, -0.1f), false},
  };
  for (const auto& [name, counts, log, isRefused] : cases) EXPECT_EQ(IsRefused(counts, log), isRefused) << name;
}

// The challenges' finishes hold their logs to the notes as the free live's does: a graded chart, a quest's block and a
// championship's set list, each of chart 21, take a play whose touches fired its notes and refuse a claim of all
// perfects with no touch or with one touch short.
TEST_F(TapLogTest, EachChallengesFinishNeedsATouchForEachNoteThatOnlyATouchJudges) {
  GradeSeasonMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01"}])");
  GradeMusicListMaster::Table().LoadJson(R"([{"Id": 1, "SeasonPrimaryKey": 1, "MaxHP": 100,
    "EvaluationRate": [1, 0, -2, -5, -10], "Charts": [21], "IsHidden": [0]}])");
  QuestMapMaster::Table().LoadJson(
      R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01", "MaxPlayableCount": 5}])");
  QuestBlockMaster::Table().LoadJson(R"([{"Id": 11, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21}])");
  ChampionshipMaster::Table().LoadJson(
      R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01", "MaxPassNumber": 2, "CanEntry": true}])");
  ChampionshipLeagueMaster::Table().LoadJson(R"([{"Id": 2, "ChampionshipPrimaryKey": 1}])");
  ChampionshipSetlistMaster::Table().LoadJson(R"([{"Id": 21, "LeaguePrimaryKey": 2, "DayLimit": 5, "Charts": [21]}])");
  const auto grades = _phone->Open<IGradeService>();
  const auto quests = _phone->Open<IQuestService>();
  const auto championships = _phone->Open<IChampionshipService>();
  ResultOf(championships.SelectLeagueAsync(2));

  using Finish = std::function<int(const Ref<LiveFinishRequest>&)>;
  const std::pair<const char*, Finish> modes[] = {
      {"grade",
       [&](const Ref<LiveFinishRequest>& report) {
         const auto start = New<GradeStartRequest>();
         start->GradeId = 1;
         start->ChartId = 21;
         start->DeckId = _phone->User()->MainDeckId;
         report->PlayIdx = ResultOf(grades.StartAsync(start));
         return StatusOf(grades.FinishAsync(report));
       }},
      {"quest",
       [&](const Ref<LiveFinishRequest>& report) {
         report->PlayIdx = ResultOf(quests.StartAsync(11, false));
         return StatusOf(quests.FinishAsync(report, 0, 0));
       }},
      {"championship",
       [&](const Ref<LiveFinishRequest>& report) {
         report->PlayIdx = ResultOf(championships.StartAsync(21)).first;
         return StatusOf(championships.FinishAsync(report));
       }},
  };
  const std::pair<int, bool> logs[] = {{0, true}, {69, true}, {70, false}};
  for (const auto& [mode, finish] : modes) {
    for (const auto& [touches, isRefused] : logs) {
      const auto report = New<LiveFinishRequest>();
      report->ScoreData = {.Hp = 100, .MaxCombo = 100, .JustPerfectCount = 100};
      report->Logs = Touches(touches);
      EXPECT_EQ(finish(report) == ToInt(ApiStatusCode::BadRequest), isRefused) << mode << ", " << touches << " touches";
    }
  }
}

// A medley plays a section of each song, and its report is held to the notes of those sections: a booth's medley of
// chart 21 four times, whose sections hold only the 60 taps, takes 240 perfects touched in the live's time, and refuses
// them with a touch short, or with touches for half of them, as if the holds and slides of the whole songs, which no
// section plays, had judged the rest.
TEST_F(TapLogTest, AMedleysFinishNeedsATouchForEachNoteOfTheSectionsThatItPlays) {
  MusicMixMaster::Table().LoadJson(R"([
    {"MusicPrimaryKey": 2, "Section": "Begin", "EndTime": 35, "StartTimeBpm": 120, "EndTimeBpm": 120},
    {"MusicPrimaryKey": 2, "Section": "Middle", "EndTime": 35, "StartTimeBpm": 120, "EndTimeBpm": 120},
    {"MusicPrimaryKey": 2, "Section": "End", "EndTime": 35, "StartTimeBpm": 120, "EndTimeBpm": 120}])");
  ChartNoteCountMaster::Table().LoadJson(R"([
    {"ChartId": 21, "Section": "Full", "NormalCount": 100, "SimpleCount": 60},
    {"ChartId": 21, "Section": "Begin", "NormalCount": 60, "SimpleCount": 60},
    {"ChartId": 21, "Section": "Middle", "NormalCount": 60, "SimpleCount": 60},
    {"ChartId": 21, "Section": "End", "NormalCount": 60, "SimpleCount": 60}])");
  const auto owner = New<Phone>();
  owner->SignUp();
  const auto medleys = owner->Open<IDJBoothService>();
  ResultOf(medleys.SetMedleyMusicAsync(1, {2, 2, 2, 2}));
  ResultOf(medleys.SetMedleyActiveAndGetListAsync(1, true));

  const Ref<MusicMaster> song = MusicMaster::Get(2);
  const LiveTimeline timeline(MusicMixMaster::CreateMixList({song, song, song, song}));
  const Array<Ref<NoteData>> taps = _touched.Where([](const auto& note) { return note->Type == NoteType::Tap1; });
  const auto touches = [&](int count) {
    TapLog log;
    for (int i = 0; i < count; ++i) {
      const auto& note = taps[i % taps.Count()];
      log.Add(timeline.ToLiveTime(i / taps.Count(), note->Time), 0.1484f + 0.1172f * note->LaneId, true);
    }
    return log.ToBytes();
  };
  const auto live = _phone->Open<ILiveService>();
  const std::pair<int, bool> logs[] = {{240, false}, {239, true}, {120, true}, {0, true}};
  for (const auto& [count, isRefused] : logs) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21, 21, 21, 21});
    start->DeckId = _phone->User()->MainDeckId;
    start->DJBoothData = New<DJBoothLiveData>();
    start->DJBoothData->UserIdx = owner->User()->Profile->Id;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .MaxCombo = 240, .JustPerfectCount = 240};
    report->Logs = touches(count);
    EXPECT_EQ(StatusOf(live.FinishAsync(report)) == ToInt(ApiStatusCode::BadRequest), isRefused) << count << " touches";
  }
}

TEST_F(HandlerTest, RewardsOverflowIntoDuplicatesSubstitutesAndLimits) {
  const Ref<Inventory> cards = ResultOf(Buy(RewardCategory::Card, 114, 3));
  EXPECT_EQ(cards->Cards.Keys(), Array<int>{114});
  EXPECT_EQ(cards->DuplicateCards[114], 1);
  EXPECT_EQ(cards->Stocks[50], 51);
  EXPECT_EQ(cards->ConvertedRewards.Count(), 1);
  EXPECT_EQ(ResultOf(Buy(RewardCategory::Stock, 1, INT32_MAX))->Stocks[1], 40'000);
  EXPECT_EQ(ResultOf(Buy(RewardCategory::Stock, 60, 2))->Stocks, (Map<int, int>{{4, 3'020}}));
}

TEST_F(HandlerTest, HubHandlersReachTheComputerAccounts) {
  struct Room : RefCounted, ITrialReceiver {
    void OnJoin(NullableString nickname) override { Joined = nickname; }
    std::string Joined;
  };
  const auto rivals = ResultOf(_phone->Open<ITrialService>().RivalsAsync());
  EXPECT_EQ(rivals.Last()->ProfileCard->Id, 114);
  const auto room = New<Room>();
  const ITrialHub hub = ResultOf(ConnectHubAsync<ITrialHub>(_phone->Channel, room));
  EXPECT_EQ(StatusOf(hub.JoinAsync(999)), 201);
  ResultOf(hub.JoinAsync(rivals.First()->Id));
  EXPECT_EQ(room->Joined, rivals.First()->Nickname);
}

// A control command given fewer words than its usage names answers with that usage and runs nothing, where it read
// past its words ("Index 0 is outside an array of 0."); words that its usage brackets may all be left out.
TEST_F(HandlerTest, AControlCommandShortOfItsWordsAnswersItsUsage) {
  const auto answer = [](const std::string& line) {
    try {
      return "answered: " + SendControlCommand(Config::SourcePath(), line);
    } catch (const ArgumentError& error) {
      return std::string(error.what());
    }
  };
  const struct {
    const char* Line;
    const char* Usage;
  } shortOfWords[] = {{"fail", "fail REFUSAL|"},
                      {"fail-downloads", "fail-downloads COUNT"},
                      {"publish-text", "publish-text KEY"},
                      {"affection 1001", "affection CARD_ID AMOUNT"},
                      {"tag-song", "tag-song MUSIC TAG"},
                      {"votes 1", "votes ITEM COUNT"},
                      {"as 1 stock", "stock ID"}};
  for (const auto& line : shortOfWords) {
    const std::string said = answer(line.Line);
    EXPECT_TRUE(Contains(said, "word(s) after it") && Contains(said, "\nusage: " + std::string(line.Usage)))
        << line.Line << ": " << said;
  }
  EXPECT_EQ(answer("fail Unavailable"), "answered: ");
  // Every status that the transport may end a call with is known by its name.
  for (const char* status : {"Cancelled", "Unknown", "InvalidArgument", "DeadlineExceeded", "ResourceExhausted",
                             "Unimplemented", "Internal", "Unavailable", "DataLoss"}) {
    EXPECT_EQ(answer("fail-for 1 " + std::string(status) + " ILiveService/FinishAsync"), "answered: ") << status;
  }
  for (const char* bare : {"clock", "calls", "device-ban", "event-ranking-window", "gacha-next", "dj-room"}) {
    EXPECT_TRUE(answer(bare).starts_with("answered: ")) << bare << ": " << answer(bare);
  }
  // Every command whose usage names a word runs nothing without it.
  for (const auto& [name, command] : Handlers::All().Commands) {
    if (command.WordsNeeded() == 0) continue;
    const std::string said = answer(name);
    EXPECT_TRUE(said.starts_with(name + " needs ")) << said;
  }
}

TEST_F(HandlerTest, NamesItsOwnPagesByKeyAndServesThemOverHttpOnly) {
  const auto system = _phone->Open<ISystemService>();
  const std::string guide = ResultOf(system.GetRedirectUrlAsync("mission-guide"));
  EXPECT_EQ(guide, _server->PagesUrl() + "/mission-guide");
  EXPECT_EQ(ResultOf(system.GetRedirectUrlAsync("no-such-page")), "");
  const std::size_t path = guide.find("/pages/");
  httplib::Client http(guide.substr(0, path));
  const auto page = http.Get(guide.substr(path)).value();
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page.body.find("href=\"Velk://guide/close?page=mission-guide\""), std::string::npos);
  for (const char* wrong : {"/pages/no-such-page", "/pages/../files/x", "/pages/mission-guide/x"}) {
    EXPECT_EQ(http.Get(wrong).value().status, 404) << wrong;
  }
}

TEST_F(HandlerTest, AudienceCountsAreThePlayersOwnInAnEventThatTheMastersKnow) {
  auto raves = _phone->Open<IEventRaveService>();
  // No rave can be played yet, so a known event has gathered nobody.
  EXPECT_TRUE(ResultOf(raves.GetAllAudienceCountsAsync(7)).IsEmpty());
  EXPECT_EQ(StatusOf(raves.GetAllAudienceCountsAsync(99999)), int(ApiStatusCode::DataError));
}

TEST_F(HandlerTest, TheOlderPopupCallFindsTheSamePopupsByIdAlone) {
  const auto home = _phone->Open<IHomeService>();
  const Ref<GenericPopupData> older = ResultOf(home.GetGenericPopupDataAsync(1));
  const Ref<GenericPopupData> newer = ResultOf(home.GetGenericPopupDataAsync2(1, GenericPopupDataCategory::Normal));
  EXPECT_EQ(MessagePack::Serialize(older), MessagePack::Serialize(newer));
  EXPECT_EQ(StatusOf(home.GetGenericPopupDataAsync(99)), ToInt(ApiStatusCode::DataError));
}

}  // namespace
}  // namespace DevServer
