#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/logic/live_calculator.h"
#include "engine/core/files.h"
#include "engine/serialization/message_pack.h"
#include "shared/objects/chart_data.h"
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

// With the chart's notes at hand, every note that only a touch can judge needs its entry in the tap log: a claim of all
// perfects with an empty log, or with a handful of entries, is refused, while holds, the slider and an assist leave
// room for their notes. Entries follow the live's clock.
TEST_F(HandlerTest, AFinishNeedsATouchInItsTapLogForEachNoteThatOnlyATouchJudges) {
  // Chart 21 has 100 notes: 60 taps, 10 holds (a start, a middle and an end each) and 5 slides of two points.
  const auto chart = New<ChartData>();
  for (int i = 0; i < 60; ++i) {
    const auto tap = chart->NoteDataList.Add(New<NoteData>());
    tap->Type = NoteType::Tap1;
    tap->Time = 1 + i * 0.5f;
  }
  for (int i = 0; i < 10; ++i) {
    for (const NoteType type : {NoteType::LongStart, NoteType::LongMiddle, NoteType::LongEnd}) {
      const auto note = chart->NoteDataList.Add(New<NoteData>());
      note->Type = type;
      note->Time = 40 + i * 2 + chart->NoteDataList.Count() % 3 * 0.5f;
      if (type != NoteType::LongEnd) note->NextId = chart->NoteDataList.Count();
    }
  }
  for (int i = 0; i < 10; ++i) {
    const auto slide = chart->NoteDataList.Add(New<NoteData>());
    slide->Type = NoteType::Slide;
    slide->Time = 70 + i * 0.5f;
    if (i % 2 == 0) slide->NextId = chart->NoteDataList.Count();
  }
  WriteFileAtomically(_folder + "/download/" + ChartData::GetPath(21), MessagePack::Serialize(chart));

  const auto live = _phone->Open<ILiveService>();
  const auto finish = [&](int perfects, const Bytes& log) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = _phone->User()->MainDeckId;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .MaxCombo = perfects, .JustPerfectCount = perfects, .MissCount = 100 - perfects};
    report->Logs = log;
    return StatusOf(live.FinishAsync(report)) == ToInt(ApiStatusCode::BadRequest);
  };
  const auto touches = [](int count, float step = 0.25f) {
    TapLog log;
    for (int i = 0; i < count; ++i) log.Add(1 + i * step, 0.5f, true);
    return log.ToBytes();
  };
  // 70 notes need a touch (the taps and the holds' starts); the holds' middles and ends and the slides need none.
  const std::tuple<int, Bytes, bool> cases[] = {
      {100, {}, true},          {100, touches(5), true}, {100, touches(69), true}, {100, touches(70), false},
      {70, touches(70), false}, {40, touches(10), false}, {41, touches(10), true}, {0, {}, false},
  };
  for (const auto& [perfects, log, isRefused] : cases) {
    EXPECT_EQ(finish(perfects, log), isRefused) << perfects << " perfects, " << log.Count() / 3 << " touches";
  }
  // Entries out of the clock's order cannot have been written by a play.
  TapLog backwards;
  for (const float seconds : {5.0f, 4.0f}) backwards.Add(seconds, 0.5f, true);
  EXPECT_TRUE(finish(2, backwards.ToBytes()));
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

}  // namespace
}  // namespace DevServer

