#include <thread>

#include "devserver/frame/call.h"
#include "engine/core/files.h"
#include "engine/rpc/hub_message.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/unit_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/chart_data.h"
#include "shared/services/friend_service.h"
#include "shared/services/live_service.h"
#include "shared/services/matching_service.h"
#include "shared/services/tap_log.h"
#include "shared/streaming_hub/multi_live_hub.h"
#include "tests/devserver/hub_fixtures.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

/// What one member's client heard from the room, in order.
class Heard : public HeardLog, public IMultiLiveHubReceiver {
 public:
  void OnJoin(Ref<RoomUser> user) override { Note("join", user->Id); }
  void OnLeave(std::int64_t userId) override { Note("leave", userId); }
  void OnReceiveStamp(std::int64_t userId, int stampId) override { Note("stamp", userId, stampId); }
  void OnPrivateRoomOpened() override { Note("opened"); }
  void OnBeginMusicSelect(DateTime finishTime, Map<std::int64_t, Ref<Stamina>> voltages) override {
    Voltages = voltages;
    Note("music select");
  }
  void OnSelectMusic(std::int64_t userId, int musicId, bool isDelegation) override { Note("pick", userId, musicId); }
  void OnBeginDifficultySelect(Array<MultiLiveSelectMusicInfo> musicInfos, DateTime,
                               Array<MultiLiveSelectMusicInfo> candidates) override {
    MusicInfos = musicInfos;
    Candidates = candidates;
    Note("difficulty select");
  }
  void OnSelectDifficulty(std::int64_t userId, Array<int>) override { Note("difficulty", userId); }
  void OnAllUserDifficultySelected(Array<int> sortedMusicIds) override {
    SortedMusicIds = sortedMusicIds;
    Note("all selected");
  }
  void OnBeginLive(Ref<MultiLiveStartResponse> start) override {
    Start = start;
    Note("live");
  }
  void OnReceiveLiveInfo(std::int64_t userId, ScoreData score) override {
    Scores.GetOrAdd(userId).Add(score);
    Note("score", userId, score.Score);
  }
  void OnReceiveFeverAvailable(std::int64_t userId) override { Note("fever", userId); }
  void OnAllUserFeverAvailable() override { Note("all fever"); }
  void OnFinishLive(std::int64_t userId, Ref<MultiLiveResult> result) override {
    Scores.GetOrAdd(userId).Add(result->LiveFinishRequest->ScoreData);
    Clears.Set(userId, result->ClearRank);
    Note("finish", userId);
  }
  void OnAllUserLiveEnded() override { Note("all ended"); }
  void OnHandleError(ApiStatusCode statusCode) override { Note("error", ToInt(statusCode)); }

  int Count(const std::string& what) const {
    return Log.Count([&](const auto& line) { return line == what; });
  }

  Map<std::int64_t, Ref<Stamina>> Voltages;
  Array<MultiLiveSelectMusicInfo> MusicInfos;
  Array<MultiLiveSelectMusicInfo> Candidates;
  Array<int> SortedMusicIds;
  Ref<MultiLiveStartResponse> Start;
  /// Each member's scores as the room told them, its finish last.
  Map<std::int64_t, Array<ScoreData>> Scores;
  /// Each member's clear, as its finish told it.
  Map<std::int64_t, ClearRank> Clears;
};

/// A player with a client of the room's hub.
struct Member {
  Ref<Phone> Phone = New<DevServer::Phone>();
  std::int64_t Id = 0;
  Ref<Heard> Heard = New<DevServer::Heard>();
  IMultiLiveHub Hub;

  IMatchingService Matching() const { return Phone->Open<IMatchingService>(); }
  void Connect(const std::string& address) { Hub = ConnectHub<IMultiLiveHub>(address, Heard); }
};

class RoomsTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    for (const std::string timing : {"FillAfter 0.3", "ComputerJoinGap 0.05", "MatchedPause 0.05", "MusicSelect 1",
                                     "Grace 0.2", "PickPause 0.1", "DifficultySelect 1", "StartWait 2",
                                     "SongLeadIn 0"}) {
      Command("rooms timing " + timing);
    }
  }

  std::string Command(const std::string& line) { return SendControlCommand(Config::SourcePath(), line); }

  Member& NewMember() {
    Member& member = _members.emplace_back();
    member.Phone->SignUp();
    member.Id = member.Phone->User()->Profile->Id;
    return member;
  }

  Member& JoinPublic(int roomId = 1) {
    Member& member = NewMember();
    const auto matching = ResultOf(member.Matching().PublicMatchingAsync(roomId, 0));
    member.Connect(matching->RoomServerUrl);
    ResultOf(member.Hub.JoinPublicRoomAsync(matching->Token));
    return member;
  }

  /// Runs the broadcasts that arrive until every member has heard `what`.
  void WaitFor(const std::string& what, Array<Member*> listeners = {}) {
    if (listeners.IsEmpty()) {
      for (Member& member : _members) listeners.Add(&member);
    }
    RunBroadcastsUntil([&] { return listeners.All([&](const Member* member) { return member->Heard->Has(what); }); },
                       what);
  }

  Ref<LiveStartRequest> StartOf(const Member& member, int voltage) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = member.Phone->User()->MainDeckId;
    start->VoltageUseCount = voltage;
    return start;
  }

  Ref<MultiLiveResult> ResultWith(std::int64_t playIdx, int score) {
    const auto result = New<MultiLiveResult>();
    result->LiveFinishRequest = New<LiveFinishRequest>();
    result->LiveFinishRequest->PlayIdx = playIdx;
    result->LiveFinishRequest->ScoreData = {.Hp = 100, .Score = score, .MaxCombo = 10, .PerfectCount = 10};
    return result;
  }

  /// Publishes chart 21 as 100 taps, half a second apart over lanes 1 to 5, so that a result's tap log is judged.
  void PublishTaps() {
    const auto chart = New<ChartData>();
    for (int i = 0; i < 100; ++i) {
      const auto tap = chart->NoteDataList.Add(New<NoteData>());
      tap->Type = NoteType::Tap1;
      tap->Time = 1 + i * 0.5f;
      tap->LaneId = 1 + i % 5;
    }
    WriteFileAtomically(_folder + "/download/" + ChartData::GetPath(21), MessagePack::Serialize(chart));
  }

  /// A touch of each of the first `count` taps of that chart, on time.
  static Bytes Touches(int count) {
    TapLog log;
    for (int i = 0; i < count; ++i) log.Add(1 + i * 0.5f, 0.1484f + 0.1172f * static_cast<float>(1 + i % 5), true);
    return log.ToBytes();
  }

  /// Brings two members of a room that goes to its song pick, and the computers beside them, into the live of chart 21.
  void PlayChart21(Member& first, Member& second) {
    WaitFor("music select");
    for (Member* member : {&first, &second}) ResultOf(member->Hub.SelectMusicAsync(2, false));
    WaitFor("difficulty select");
    for (Member* member : {&first, &second}) ResultOf(member->Hub.SelectDifficultyAsync({21}));
    WaitFor("all selected");
    for (Member* member : {&first, &second}) ResultOf(member->Hub.SendLiveStartDataAsync(StartOf(*member, 0)));
    WaitFor("live");
  }

  /// Brings two players and two computers into the live of chart 21.
  std::pair<Member*, Member*> PlayChart21() {
    Member& first = JoinPublic();
    Member& second = JoinPublic();
    PlayChart21(first, second);
    return {&first, &second};
  }

  /// Brings the owner of a private room, its guest and the computers that fill it into the live of chart 21.
  std::pair<Member*, Member*> PlayChart21InPrivateRoom() {
    Member& owner = NewMember();
    const auto request = New<PrivateRoomRequest>();
    request->RoomId = 1;
    request->Comment = "again";
    const auto created = ResultOf(owner.Matching().CreatePrivateRoomAsync(request));
    owner.Connect(created->Matching->RoomServerUrl);
    ResultOf(owner.Hub.CreatePrivateRoomAsync(created->Info->Key, created->Matching->Token));
    Member& guest = NewMember();
    const auto found = ResultOf(guest.Matching().JoinPrivateRoomAsync(created->Info->Key));
    guest.Connect(found->Matching->RoomServerUrl);
    ResultOf(guest.Hub.JoinPrivateRoomAsync(created->Info->Key, found->Matching->Token));
    ResultOf(owner.Hub.SendStartMultiPlayAsync());
    PlayChart21(owner, guest);
    return {&owner, &guest};
  }

  /// The computer players of the room whose live `first` started beside `second`, as its start names them.
  static Array<std::int64_t> ComputersBeside(const Member& first, const Member& second) {
    return first.Heard->Start->AssistStatuses.Keys().Where(
        [&](std::int64_t id) { return id != first.Id && id != second.Id; });
  }

  std::deque<Member> _members;
};

/// The scores that a member heard of others, as the room relayed them.
Array<std::int64_t> HeardScores(const Heard& heard) {
  Array<std::int64_t> scores;
  for (const auto& line : heard.Log) {
    if (line.starts_with("score ")) scores.Add(std::stoll(line.substr(line.rfind(' ') + 1)));
  }
  return scores;
}

TEST_F(RoomsTest, TwoPlayersAndTwoComputersPlayOneLiveTogether) {
  Member& first = JoinPublic();
  Member& second = JoinPublic();
  // Both sit in one room, and each has heard of the other, and of the two computers that took the free seats.
  WaitFor("music select");
  EXPECT_TRUE(first.Heard->Has("join " + std::to_string(second.Id)));
  EXPECT_EQ(first.Heard->Log.Count([](const auto& line) { return line.starts_with("join"); }), 3);
  EXPECT_EQ(second.Heard->Log.Count([](const auto& line) { return line.starts_with("join"); }), 2);
  EXPECT_EQ(first.Heard->Voltages.Keys().Order(), (Array{first.Id, second.Id}).Order());

  // A stamp reaches everyone, its sender too, in the sender's name.
  ResultOf(first.Hub.SendStampAsync(2));
  WaitFor("stamp " + std::to_string(first.Id) + " 2");

  // One picks, the other stays silent: the server picks for the silent one once the deadline and its grace are over.
  ResultOf(first.Hub.SelectMusicAsync(2, false));
  EXPECT_EQ(StatusOf(first.Hub.SelectMusicAsync(2, false)), ToInt(ApiStatusCode::BadRequest));
  WaitFor("difficulty select");
  EXPECT_TRUE(first.Heard->Has("pick " + std::to_string(second.Id) + " 2"));
  // The song of the live is the one pick that the server chose; all four are its candidates.
  EXPECT_EQ(first.Heard->MusicInfos.Count(), 1);
  EXPECT_EQ(first.Heard->MusicInfos.First().MusicId, 2);
  EXPECT_EQ(first.Heard->Candidates.Select([](const auto& pick) { return pick.UserId; }).Distinct().Count(), 4);

  // Charts of another song are refused; the silent one gets a chart of its own at the deadline.
  EXPECT_EQ(StatusOf(first.Hub.SelectDifficultyAsync({99})), ToInt(ApiStatusCode::BadRequest));
  ResultOf(first.Hub.SelectDifficultyAsync({21}));
  WaitFor("all selected");
  EXPECT_EQ(StatusOf(first.Hub.SelectDifficultyAsync({21})), ToInt(ApiStatusCode::BadRequest));  // chosen once
  EXPECT_EQ(first.Heard->SortedMusicIds, Array{2});

  // Voltage is checked at the start and owed to the finish, and the start names one play for the whole room.
  const int voltageBefore = first.Phone->User()->Staminas[StaminaCategory::Voltage]->LastModifiedValue;
  const auto otherCharts = StartOf(first, 1);
  otherCharts->SetChartIds({21, 21});  // not the charts chosen
  EXPECT_EQ(StatusOf(first.Hub.SendLiveStartDataAsync(otherCharts)), ToInt(ApiStatusCode::BadRequest));
  ResultOf(first.Hub.SendLiveStartDataAsync(StartOf(first, 1)));
  EXPECT_EQ(StatusOf(first.Hub.SendLiveStartDataAsync(StartOf(first, 1))), ToInt(ApiStatusCode::BadRequest));
  ResultOf(second.Hub.SendLiveStartDataAsync(StartOf(second, 0)));
  WaitFor("live");
  const std::int64_t playIdx = first.Heard->Start->PlayIdx;
  EXPECT_EQ(second.Heard->Start->PlayIdx, playIdx);
  EXPECT_EQ(first.Heard->Start->Voltages[first.Id]->LastModifiedValue, voltageBefore);
  EXPECT_EQ(first.Heard->Start->AssistStatuses.Count(), 4);

  // Scores go to everyone.
  ResultOf(first.Hub.SendLiveInfoAsync({.Score = 5000, .MaxCombo = 10, .PerfectCount = 10}));
  WaitFor("score " + std::to_string(first.Id) + " 5000");
  EXPECT_EQ(StatusOf(first.Hub.SendLiveInfoAsync({.Score = -1})), ToInt(ApiStatusCode::BadRequest));

  // A result of another play is refused; the room ends when both players are in, with the computers beside them.
  EXPECT_EQ(StatusOf(first.Hub.SendResultAsync(ResultWith(playIdx + 1, 9000))), ToInt(ApiStatusCode::BadRequest));
  ResultOf(first.Hub.SendResultAsync(ResultWith(playIdx, 9000)));
  EXPECT_EQ(StatusOf(first.Hub.SendResultAsync(ResultWith(playIdx, 9500))), ToInt(ApiStatusCode::BadRequest));
  EXPECT_FALSE(first.Heard->Has("all ended"));
  ResultOf(second.Hub.SendResultAsync(ResultWith(playIdx, 7000)));
  WaitFor("all ended");
  EXPECT_EQ(first.Heard->Log.Count([](const auto& line) { return line.starts_with("finish"); }), 4);

  // The unary finish takes the room's play, which a made-up index does not pass.
  const auto live = first.Phone->Open<ILiveService>();
  const auto report = ResultWith(playIdx + 7, 9000)->LiveFinishRequest;
  EXPECT_EQ(StatusOf(live.FinishAsync(report)), ToInt(ApiStatusCode::LiveAlreadyEnded));
  report->PlayIdx = playIdx;
  EXPECT_NE(StatusOf(live.FinishAsync(report)), ToInt(ApiStatusCode::LiveAlreadyEnded));
}

// Where the last player's start begins the live, a member's call and not the room's clock, the computers' fever comes
// some seconds into the song, as it does where the start's wait runs out: not at once.
TEST_F(RoomsTest, AComputersFeverComesIntoTheSongWhereAPlayersStartBeganTheLive) {
  const auto [first, second] = PlayChart21();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  RunBroadcastsUntil([&] { return std::chrono::steady_clock::now() >= until; }, "a second of the live");
  for (const std::int64_t id : ComputersBeside(*first, *second))
    EXPECT_FALSE(second->Heard->Has("fever " + std::to_string(id))) << Join("\n", second->Heard->Log);
}

// What a member tells the room of its own live is held to its chart and deck, as the finish holds a play: an
// impossible score, counts over the chart's notes or a result whose tap log cannot have judged its notes is refused,
// and reaches nobody. A play that fits is relayed, and its finish names the others.
TEST_F(RoomsTest, ForgedSamplesAndResultsReachNobody) {
  PublishTaps();
  const auto [first, second] = PlayChart21();
  const std::int64_t playIdx = first->Heard->Start->PlayIdx;

  const ScoreData forgedSamples[] = {
      {.Score = std::numeric_limits<int>::max(), .MaxCombo = 10, .PerfectCount = 10},
      {.Score = 5000, .MaxCombo = 99'999, .JustPerfectCount = 99'999},
      {.Score = 5000, .MaxCombo = 10, .PerfectCount = 60, .GreatCount = 60},
      {.Score = 5000, .MaxCombo = 40, .PerfectCount = 10},
  };
  for (const ScoreData& forged : forgedSamples) {
    EXPECT_EQ(StatusOf(first->Hub.SendLiveInfoAsync(forged)), ToInt(ApiStatusCode::BadRequest)) << forged.Score;
  }
  ResultOf(first->Hub.SendLiveInfoAsync({.Score = 3000, .MaxCombo = 10, .PerfectCount = 10}));
  WaitFor("score " + std::to_string(first->Id) + " 3000", {second});
  // The computers sample twice a second, as they play their own notes; nothing that anyone heard is the forged score.
  RunBroadcastsUntil([&] { return HeardScores(*second->Heard).Count() >= 5; }, "the computers' scores");
  EXPECT_LT(HeardScores(*second->Heard).Max(), 100'000);

  const auto resultOf = [&](const ScoreData& score, const Bytes& log) {
    const auto result = New<MultiLiveResult>();
    result->LiveFinishRequest = New<LiveFinishRequest>();
    result->LiveFinishRequest->PlayIdx = playIdx;
    result->LiveFinishRequest->ScoreData = score;
    result->LiveFinishRequest->ScoreData.Hp = 500;
    result->LiveFinishRequest->Logs = log;
    result->ClearRank = ClearRank::FullCombo;
    return result;
  };
  const ScoreData tenPerfects = {.Score = 90, .MaxCombo = 10, .PerfectCount = 10, .MissCount = 90};
  const std::pair<ScoreData, Bytes> forgedResults[] = {
      {{.Score = std::numeric_limits<int>::max()}, {}},
      {{.Score = 90, .MaxCombo = 100, .PerfectCount = 100}, {}},
      {tenPerfects, {}},
      {tenPerfects, Touches(40)},
  };
  for (const auto& [score, log] : forgedResults) {
    EXPECT_EQ(StatusOf(first->Hub.SendResultAsync(resultOf(score, log))), ToInt(ApiStatusCode::BadRequest))
        << score.Score << ", " << log.Count() / 3 << " touches";
  }
  ResultOf(first->Hub.SendResultAsync(resultOf(tenPerfects, Touches(10))));
  WaitFor("finish " + std::to_string(first->Id), {second});
  EXPECT_EQ(second->Heard->Count("finish " + std::to_string(first->Id)), 1);

  // The finish tells the player how they stand with each other member, a player or a computer; the masters that it
  // counts the deck's closeness with come first.
  LoadFinishMasters();
  const auto report = resultOf(tenPerfects, Touches(10))->LiveFinishRequest;
  const auto finished = ResultOf(first->Phone->Open<ILiveService>().FinishAsync(report));
  const Array<std::int64_t> others =
      first->Heard->Start->AssistStatuses.Keys().Where([&](std::int64_t id) { return id != first->Id; });
  EXPECT_EQ(finished->FriendStatuses.Keys().Order(), others.Order());
  EXPECT_TRUE(finished->FriendStatuses[second->Id].Available);
  EXPECT_EQ(finished->FriendStatuses[second->Id].Status, FriendStatus::None);
}

// A computer plays its own chart by the room's clock, whatever the members play. Beside players who play with the
// assist that plays every note (their samples and results score, every count and the combo 0), each computer judges
// notes as the song reaches them, not all at once, each one counted and scoring as it connects; its finish has played
// every note, and its clear is the rule's for its own life and combo. Both players hear the same room.
TEST_F(RoomsTest, ComputersPlayTheirOwnChartsBesideAnAutoPlay) {
  PublishTaps();
  const auto [first, second] = PlayChart21();
  const auto liveHeard = std::chrono::steady_clock::now();
  const std::int64_t playIdx = first->Heard->Start->PlayIdx;
  const Array<std::int64_t> computers = ComputersBeside(*first, *second);
  ASSERT_EQ(computers.Count(), 2);
  const ScoreData autoPlay = {.Hp = 1000, .Score = 4000};
  for (Member* member : {first, second}) ResultOf(member->Hub.SendLiveInfoAsync(autoPlay));

  const auto judged = [](const ScoreData& score) { return score.GetEvaluationCounts().Sum(); };
  const auto scored = [&](std::int64_t id) {
    return second->Heard->Scores.GetValueOrDefault(id).Any([&](const ScoreData& score) { return judged(score) > 0; });
  };
  RunBroadcastsUntil([&] { return computers.All(scored); }, "the computers' own notes");
  // Its chart's notes come every half second from its first second on.
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - liveHeard).count();
  for (const std::int64_t id : computers) {
    EXPECT_LE(judged(second->Heard->Scores[id].Last()), 2 * elapsed + 1) << id << " after " << elapsed << " s";
  }

  const auto autoResult = [&] {
    const auto result = ResultWith(playIdx, 9000);
    result->LiveFinishRequest->ScoreData = {.Hp = 1000, .Score = 9000};
    return result;
  };
  for (Member* member : {first, second}) ResultOf(member->Hub.SendResultAsync(autoResult()));
  WaitFor("all ended");

  EXPECT_EQ(second->Heard->Clears[first->Id], ClearRank::Normal);
  for (const std::int64_t id : computers) {
    const Array<ScoreData> told = second->Heard->Scores[id];
    for (int i = 0; i < told.Count(); ++i) {
      const ScoreData& score = told[i];
      const int connecting = judged(score) - score.BadCount - score.MissCount;
      EXPECT_EQ(score.Score > 0, connecting > 0) << id << ": " << score.Score << " points of " << connecting;
      EXPECT_LE(score.MaxCombo, connecting) << id;
      if (i > 0) {
        EXPECT_GE(judged(score), judged(told[i - 1])) << id;
        EXPECT_GE(score.Score, told[i - 1].Score) << id;
      }
    }
    const ScoreData finish = told.Last();
    EXPECT_EQ(judged(finish), 100) << id;
    EXPECT_GT(finish.JustPerfectCount, 0) << id;
    EXPECT_EQ(second->Heard->Clears[id],
              LiveCalculator::CalculateClearRank(finish.Hp, finish.MaxCombo, 100, finish.GetEvaluationCounts(), false))
        << id;
    // The other player heard the same finish.
    const ScoreData heardByFirst = first->Heard->Scores[id].Last();
    EXPECT_EQ(heardByFirst.Score, finish.Score) << id;
    EXPECT_EQ(heardByFirst.GetEvaluationCounts(), finish.GetEvaluationCounts()) << id;
    EXPECT_EQ(first->Heard->Clears[id], second->Heard->Clears[id]) << id;
  }
}

// What the members' score pages show of a computer is a play that could have happened: a combo no longer than its notes
// that connect and no shorter than its misses leave them, whatever the players' own (a MAX COMBO of 2 in 87 notes); a
// finish of every note of its chart; and the clear that the rule gives its own life and combo, not a player's.
TEST_F(RoomsTest, AComputersCountsComboAndClearAreThoseOfAPlayThatCouldHappen) {
  const auto [first, second] = PlayChart21();
  const std::int64_t playIdx = first->Heard->Start->PlayIdx;
  const Array<std::int64_t> computers = ComputersBeside(*first, *second);
  ASSERT_EQ(computers.Count(), 2);
  const auto judged = [](const ScoreData& score) { return score.GetEvaluationCounts().Sum(); };
  const auto expectPossible = [&](const ScoreData& score, std::int64_t id) {
    const int breaks = score.BadCount + score.MissCount;
    const int connecting = judged(score) - breaks;
    EXPECT_LE(judged(score), 100) << id;
    EXPECT_LE(score.MaxCombo, connecting) << id;
    EXPECT_GE(score.MaxCombo, (connecting + breaks) / (breaks + 1))
        << id << ": " << connecting << " that connect, " << breaks << " misses, MAX COMBO " << score.MaxCombo;
  };

  // The best player misses half of what it has judged, and its combo is short.
  ResultOf(first->Hub.SendLiveInfoAsync({.Score = 3000, .MaxCombo = 2, .PerfectCount = 40, .MissCount = 47}));
  const auto scored = [&](std::int64_t id) {
    return second->Heard->Scores.GetValueOrDefault(id).Any([&](const ScoreData& score) { return judged(score) > 0; });
  };
  RunBroadcastsUntil([&] { return computers.All(scored); }, "the computers' scores");

  // The best result failed: its life ran out, all 100 notes judged. The other, below it, cleared every note.
  const auto failed = ResultWith(playIdx, 3500);
  failed->LiveFinishRequest->ScoreData = {.Hp = 0, .Score = 3500, .MaxCombo = 2, .PerfectCount = 40, .MissCount = 60};
  ResultOf(first->Hub.SendResultAsync(failed));
  const auto cleared = ResultWith(playIdx, 3000);
  cleared->LiveFinishRequest->ScoreData = {.Hp = 300, .Score = 3000, .MaxCombo = 100, .PerfectCount = 100};
  ResultOf(second->Hub.SendResultAsync(cleared));
  WaitFor("all ended", {second});

  for (const std::int64_t id : computers) {
    const Array<ScoreData> told = second->Heard->Scores[id];
    for (const ScoreData& score : told) expectPossible(score, id);
    const ScoreData finish = told.Last();
    EXPECT_EQ(judged(finish), 100) << id;
    EXPECT_EQ(second->Heard->Clears[id],
              LiveCalculator::CalculateClearRank(finish.Hp, finish.MaxCombo, 100, finish.GetEvaluationCounts(), false))
        << id;
  }
}

TEST_F(RoomsTest, AStreamSpeaksOnlyForItsOwnSeat) {
  Member& member = NewMember();
  const auto matching = ResultOf(member.Matching().PublicMatchingAsync(1, 0));
  member.Connect(matching->RoomServerUrl);
  const Bytes madeUp = Bytes::Repeat(7, matching->Token.Count());
  const auto privateRoom = New<PrivateRoomRequest>();
  privateRoom->RoomId = 1;
  privateRoom->Comment = "hello";
  const auto created = ResultOf(member.Matching().CreatePrivateRoomAsync(privateRoom));

  // Before a seat is taken, nothing but a join is heard; a join needs its own kind of ticket, once.
  EXPECT_EQ(StatusOf(member.Hub.SendStampAsync(1)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(member.Hub.SelectMusicAsync(2, false)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(member.Hub.JoinPublicRoomAsync(madeUp)), ToInt(ApiStatusCode::PrivateRoomCannotJoin));
  EXPECT_EQ(StatusOf(member.Hub.JoinPublicRoomAsync(created->Matching->Token)),
            ToInt(ApiStatusCode::PrivateRoomCannotJoin));
  EXPECT_EQ(ResultOf(member.Hub.JoinPublicRoomAsync(matching->Token)).Count(), 1);
  EXPECT_EQ(StatusOf(member.Hub.JoinPublicRoomAsync(matching->Token)), ToInt(ApiStatusCode::BadRequest));

  // Unknown stamps are refused, and a flood is cut off after a burst of five.
  EXPECT_EQ(StatusOf(member.Hub.SendStampAsync(404)), ToInt(ApiStatusCode::BadRequest));
  Array<int> statuses;
  for (int i = 0; i < 8; ++i) statuses.Add(StatusOf(member.Hub.SendStampAsync(1)));
  EXPECT_EQ(statuses.Count([](int status) { return status == RpcStatus::Ok; }), 5);
  EXPECT_EQ(statuses.Last(), ToInt(ApiStatusCode::LimitExceed));
  WaitFor("stamp " + std::to_string(member.Id) + " 1");
  EXPECT_EQ(member.Heard->Count("stamp " + std::to_string(member.Id) + " 1"), 5);

  // Out of its step, a pick, a choice, a start or a result is refused.
  EXPECT_EQ(StatusOf(member.Hub.SelectMusicAsync(2, false)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(member.Hub.SelectDifficultyAsync({21})), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(member.Hub.SendLiveStartDataAsync(StartOf(member, 0))), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(member.Hub.SendResultAsync(ResultWith(1, 0))), ToInt(ApiStatusCode::BadRequest));
  // Owners' requests from a public room.
  EXPECT_EQ(StatusOf(member.Hub.SendStartMultiPlayAsync()), ToInt(ApiStatusCode::PrivateRoomCannotInviteBot));
  EXPECT_EQ(StatusOf(member.Hub.OpenPrivateRoomToPublicAsync()), ToInt(ApiStatusCode::PrivateRoomCannotOpen));
  // A deck below the room's minimum gets no ticket.
  EXPECT_EQ(StatusOf(member.Matching().PublicMatchingAsync(4, 0)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  // An event that is over.
  EXPECT_EQ(StatusOf(member.Matching().PublicMatchingAsync(1, 7)), ToInt(ApiStatusCode::TermsNotValid));
}

TEST_F(RoomsTest, HostileFramesAreRefusedAndTheHubGoesOn) {
  Member& member = JoinPublic();
  const Ref<HubConnection> raw = member.Hub.Invoker;
  struct Case {
    const char* Operation;
    Bytes Arguments;
  };
  const Case cases[] = {
      {"NoSuchMethodAsync", NilBody()},
      // The arguments cut short, of the wrong type, and far too many.
      {"SendStampAsync", Bytes{0x91}},
      {"SendStampAsync", MessagePack::Serialize(std::string("two"))},
      {"SelectMusicAsync", MessagePack::Serialize(Array<int>::Repeat(2, 100'000))},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Operation);
    EXPECT_NE(StatusOf(raw->InvokeAsync(each.Operation, OperationMark::None, each.Arguments)), RpcStatus::Ok);
    EXPECT_TRUE(member.Hub.IsConnected());
  }
  EXPECT_EQ(StatusOf(member.Hub.PingAsync()), RpcStatus::Ok);
  EXPECT_EQ(StatusOf(member.Hub.SendStampAsync(3)), RpcStatus::Ok);
}

TEST_F(RoomsTest, APrivateRoomIsEnteredByItsKeyAndStartedByItsOwner) {
  Member& owner = NewMember();
  const auto request = New<PrivateRoomRequest>();
  request->RoomId = 1;
  for (const auto& [comment, status] :
       Array<std::pair<std::string, ApiStatusCode>>{{"", ApiStatusCode::StringLengthNotCorrect},
                                                    {"運営です", ApiStatusCode::StringNGWordIncluded},
                                                    {std::string(200, 'a'), ApiStatusCode::StringLengthNotCorrect}}) {
    request->Comment = comment;
    EXPECT_EQ(StatusOf(owner.Matching().CreatePrivateRoomAsync(request)), ToInt(status)) << comment;
  }
  request->Comment = "よろしく";
  const auto created = ResultOf(owner.Matching().CreatePrivateRoomAsync(request));
  const std::string key = created->Info->Key;
  EXPECT_EQ(key.size(), 10U);
  owner.Connect(created->Matching->RoomServerUrl);
  ResultOf(owner.Hub.CreatePrivateRoomAsync(key, created->Matching->Token));
  // Alone, the owner cannot start with computers.
  EXPECT_EQ(StatusOf(owner.Hub.SendStartMultiPlayAsync()), ToInt(ApiStatusCode::PrivateRoomCannotInviteBot));

  Member& guest = NewMember();
  EXPECT_EQ(StatusOf(guest.Matching().JoinPrivateRoomAsync(key + "X")),
            ToInt(ApiStatusCode::PrivateRoomPasswordIncorrect));
  EXPECT_EQ(StatusOf(guest.Matching().JoinPrivateRoomAsync("")), ToInt(ApiStatusCode::PrivateRoomPasswordIncorrect));
  const auto found = ResultOf(guest.Matching().JoinPrivateRoomAsync(key));
  EXPECT_EQ(found->Info->Comment, "よろしく");
  guest.Connect(found->Matching->RoomServerUrl);
  // The ticket is for this key alone.
  EXPECT_EQ(StatusOf(guest.Hub.JoinPrivateRoomAsync(key + "X", found->Matching->Token)),
            ToInt(ApiStatusCode::PrivateRoomPasswordIncorrect));
  const auto rejoin = ResultOf(guest.Matching().JoinPrivateRoomAsync(key));
  EXPECT_EQ(ResultOf(guest.Hub.JoinPrivateRoomAsync(key, rejoin->Matching->Token)).Count(), 2);

  // Only the owner opens the room or starts it; the guest's requests are refused.
  EXPECT_EQ(StatusOf(guest.Hub.SendStartMultiPlayAsync()), ToInt(ApiStatusCode::PrivateRoomCannotInviteBot));
  EXPECT_EQ(StatusOf(guest.Hub.OpenPrivateRoomToPublicAsync()), ToInt(ApiStatusCode::PrivateRoomCannotOpen));
  // A seated stream takes no second seat.
  const auto twice = ResultOf(guest.Matching().JoinPrivateRoomAsync(key));
  EXPECT_EQ(StatusOf(guest.Hub.JoinPrivateRoomAsync(key, twice->Matching->Token)), ToInt(ApiStatusCode::BadRequest));
  Member& late = NewMember();
  const auto early = ResultOf(late.Matching().JoinPrivateRoomAsync(key));
  ResultOf(owner.Hub.SendStartMultiPlayAsync());
  WaitFor("music select", {&owner, &guest});
  EXPECT_EQ(owner.Heard->Log.Count([](const auto& line) { return line.starts_with("join"); }), 3);

  // Once it has begun, the room seats nobody more, with a ticket from before or none; nor is it rejoined mid-way.
  const int cannot = ToInt(ApiStatusCode::PrivateRoomCannotJoin);
  EXPECT_EQ(StatusOf(late.Matching().JoinPrivateRoomAsync(key)), cannot);
  late.Connect(early->Matching->RoomServerUrl);
  EXPECT_EQ(StatusOf(late.Hub.JoinPrivateRoomAsync(key, early->Matching->Token)), cannot);
  EXPECT_EQ(StatusOf(owner.Hub.ReJoinPrivateRoomAsync()), cannot);
  EXPECT_EQ(StatusOf(guest.Hub.SelectDifficultyAsync({21})), ToInt(ApiStatusCode::BadRequest));  // a step ahead
  EXPECT_EQ(owner.Heard->Log.Count([](const auto& line) { return line.starts_with("join"); }), 3);

  // A new stream has no seat to return to.
  Member stranger;
  stranger.Phone = guest.Phone;
  stranger.Connect(found->Matching->RoomServerUrl);
  EXPECT_EQ(StatusOf(stranger.Hub.ReJoinPrivateRoomAsync()), ToInt(ApiStatusCode::PrivateRoomCannotJoin));
}

TEST_F(RoomsTest, ASeatTakenInAnotherRoomGivesUpTheOneThatThePlayerHeldInAWaitingRoom) {
  Member& owner = NewMember();
  Member& guest = NewMember();
  const auto request = New<PrivateRoomRequest>();
  request->RoomId = 1;
  request->Comment = "よろしく";
  const auto created = ResultOf(owner.Matching().CreatePrivateRoomAsync(request));
  const std::string key = created->Info->Key;
  owner.Connect(created->Matching->RoomServerUrl);
  ResultOf(owner.Hub.CreatePrivateRoomAsync(key, created->Matching->Token));
  const auto found = ResultOf(guest.Matching().JoinPrivateRoomAsync(key));
  guest.Connect(found->Matching->RoomServerUrl);
  ResultOf(guest.Hub.JoinPrivateRoomAsync(key, found->Matching->Token));

  // The guest, on a stream of their own again, is matched into a public room while the private seat is still held:
  // that seat is given up, and the owner hears the guest leave.
  Member& elsewhere = _members.emplace_back();
  elsewhere.Phone = guest.Phone;
  elsewhere.Id = guest.Id;
  const auto matching = ResultOf(elsewhere.Matching().PublicMatchingAsync(1, 0));
  elsewhere.Connect(matching->RoomServerUrl);
  EXPECT_EQ(StatusOf(elsewhere.Hub.JoinPublicRoomAsync(matching->Token)), 0);
  WaitFor("leave " + std::to_string(guest.Id), {&owner});
}

TEST_F(RoomsTest, APrivateRoomAsksInItsOwnersFriendsWhileItWaitsForThem) {
  Member& owner = NewMember();
  Member& mate = NewMember();
  Member& other = NewMember();
  Member& stranger = NewMember();
  Member& asker = NewMember();
  const auto friendsOf = [](const Member& member) { return member.Phone->Open<IFriendService>(); };
  for (const Member* member : {&mate, &other}) {
    ResultOf(friendsOf(owner).SendFriendRequestAsync(member->Id, false));
    ResultOf(friendsOf(*member).SendFriendRequestAsync(owner.Id, true));
  }
  ResultOf(friendsOf(asker).SendFriendRequestAsync(owner.Id, false));
  const auto keysFor = [](const Member& member) {
    return ResultOf(member.Matching().GetPrivateRoomInvitationsAsync()).Select([&](const auto& invitation) {
      return std::string(invitation->Info->Key);
    });
  };
  const auto open = [&](bool isInviteFriend) {
    const auto request = New<PrivateRoomRequest>();
    request->RoomId = 1;
    request->Comment = "おいでよ";
    request->IsInviteFriend = isInviteFriend;
    const auto created = ResultOf(owner.Matching().CreatePrivateRoomAsync(request));
    owner.Connect(created->Matching->RoomServerUrl);
    ResultOf(owner.Hub.CreatePrivateRoomAsync(created->Info->Key, created->Matching->Token));
    return std::string(created->Info->Key);
  };

  open(false);
  EXPECT_EQ(keysFor(mate), Array<std::string>{});
  const std::string key = open(true);
  const auto invitations = ResultOf(mate.Matching().GetPrivateRoomInvitationsAsync());
  ASSERT_EQ(invitations.Count(), 1);
  EXPECT_EQ(invitations[0]->Info->Key, key);
  EXPECT_EQ(invitations[0]->OwnerId, owner.Id);
  EXPECT_EQ(invitations[0]->OwnerName, owner.Phone->User()->Profile->Nickname);
  EXPECT_EQ(keysFor(other), Array<std::string>{key});
  // Not the owner, nor a player who is no friend or whose request waits.
  for (const Member* member : {&owner, &stranger, &asker}) EXPECT_EQ(keysFor(*member), Array<std::string>{});

  // A friendship ended, or a seat taken, asks that player in no more.
  ResultOf(friendsOf(other).DeleteFriendAsync(owner.Id));
  EXPECT_EQ(keysFor(other), Array<std::string>{});
  const auto found = ResultOf(mate.Matching().JoinPrivateRoomAsync(key));
  mate.Connect(found->Matching->RoomServerUrl);
  ResultOf(mate.Hub.JoinPrivateRoomAsync(key, found->Matching->Token));
  EXPECT_EQ(keysFor(mate), Array<std::string>{});

  // Once the room has gone on to its song pick, it waits for nobody.
  ResultOf(friendsOf(owner).SendFriendRequestAsync(other.Id, false));
  ResultOf(friendsOf(other).SendFriendRequestAsync(owner.Id, true));
  EXPECT_EQ(keysFor(other), Array<std::string>{key});
  ResultOf(owner.Hub.SendStartMultiPlayAsync());
  WaitFor("music select", {&owner, &mate});
  EXPECT_EQ(keysFor(other), Array<std::string>{});
}

TEST_F(RoomsTest, APrivateRoomWaitsAfterItsLiveForItsMembersToComeBackAndPlayAgain) {
  const auto [ownerInRoom, guestInRoom] = PlayChart21InPrivateRoom();
  Member& owner = *ownerInRoom;
  Member& guest = *guestInRoom;
  const std::int64_t playIdx = owner.Heard->Start->PlayIdx;
  for (Member* member : {&owner, &guest}) ResultOf(member->Hub.SendResultAsync(ResultWith(playIdx, 500)));
  WaitFor("all ended");
  // Until its members are back, the room is not playing again.
  EXPECT_EQ(StatusOf(owner.Hub.SelectMusicAsync(2, false)), ToInt(ApiStatusCode::BadRequest));

  // The computers go; both members come back on their own streams, and the owner starts again with new picks.
  const auto users = ResultOf(guest.Hub.ReJoinPrivateRoomAsync());
  EXPECT_EQ(users.Count(), 2);
  ResultOf(owner.Hub.ReJoinPrivateRoomAsync());
  for (Member* member : {&owner, &guest}) member->Heard->Log.Clear();
  ResultOf(owner.Hub.SendStartMultiPlayAsync());
  WaitFor("music select");
  EXPECT_EQ(owner.Heard->Count("pick " + std::to_string(guest.Id) + " 2"), 0);
  ResultOf(guest.Hub.SelectMusicAsync(2, true));
  WaitFor("pick " + std::to_string(guest.Id) + " 2");
}

// A result that the room refuses leaves its player in the room, which waits for it no more: the live ends with the
// others, every member hears the same finishes (the refused player's as the room heard it last, not cleared), and in a
// private room the player comes back on its own stream as the owner it was. Where the room waited for that result, the
// refused player never heard the end, its game left the room to show its results alone, its seat went with its
// stream, and its way back was refused while the guest was left the room's owner.
TEST_F(RoomsTest, ARefusedResultLeavesItsPlayerInTheRoomAndEveryMemberHearsTheSameEnd) {
  const auto [ownerInRoom, guestInRoom] = PlayChart21InPrivateRoom();
  Member& owner = *ownerInRoom;
  Member& guest = *guestInRoom;
  const std::int64_t playIdx = owner.Heard->Start->PlayIdx;
  ResultOf(owner.Hub.SendLiveInfoAsync({.Hp = 50, .Score = 3000, .MaxCombo = 10, .PerfectCount = 10}));
  WaitFor("score " + std::to_string(owner.Id) + " 3000");

  // The owner's result claims more than the chart has; the guest's fits.
  const auto forged = ResultWith(playIdx, 9000);
  forged->LiveFinishRequest->ScoreData.PerfectCount = 500;
  forged->ClearRank = ClearRank::FullCombo;
  EXPECT_EQ(StatusOf(owner.Hub.SendResultAsync(forged)), ToInt(ApiStatusCode::BadRequest));
  EXPECT_TRUE(owner.Hub.IsConnected());
  ResultOf(guest.Hub.SendResultAsync(ResultWith(playIdx, 7000)));
  WaitFor("all ended");

  for (const std::int64_t id : owner.Heard->Start->AssistStatuses.Keys()) {
    ASSERT_TRUE(owner.Heard->Clears.ContainsKey(id)) << id;
    EXPECT_EQ(owner.Heard->Clears[id], guest.Heard->Clears[id]) << id;
    const ScoreData mine = owner.Heard->Scores[id].Last();
    const ScoreData theirs = guest.Heard->Scores[id].Last();
    EXPECT_EQ(mine.Score, theirs.Score) << id;
    EXPECT_EQ(mine.GetEvaluationCounts(), theirs.GetEvaluationCounts()) << id;
    EXPECT_EQ(mine.MaxCombo, theirs.MaxCombo) << id;
  }
  EXPECT_EQ(guest.Heard->Clears[owner.Id], ClearRank::NotClear);
  EXPECT_EQ(guest.Heard->Scores[owner.Id].Last().Score, 3000);

  // Both come back, the guest first, and the owner starts the next live.
  EXPECT_EQ(ResultOf(guest.Hub.ReJoinPrivateRoomAsync()).Count(), 2);
  EXPECT_EQ(ResultOf(owner.Hub.ReJoinPrivateRoomAsync()).Count(), 2);
  for (Member* member : {&owner, &guest}) member->Heard->Log.Clear();
  ResultOf(owner.Hub.SendStartMultiPlayAsync());
  WaitFor("music select");
}

// The same when the refusal is planned, as a script's "fail" plans it: the room does not wait for the result that it
// refused, and tells the refused player the end of the live.
TEST_F(RoomsTest, APlannedRefusalOfAResultEndsTheLiveAsTheRoomsOwnDoes) {
  const auto [first, second] = PlayChart21();
  const std::int64_t playIdx = first->Heard->Start->PlayIdx;
  Command("fail DataError SendResultAsync");
  EXPECT_EQ(StatusOf(first->Hub.SendResultAsync(ResultWith(playIdx, 500))), ToInt(ApiStatusCode::DataError));
  ResultOf(second->Hub.SendResultAsync(ResultWith(playIdx, 700)));
  WaitFor("all ended");
  EXPECT_EQ(second->Heard->Clears[first->Id], ClearRank::NotClear);
  EXPECT_EQ(first->Heard->Clears[first->Id], ClearRank::NotClear);
}

// A hurry that names a step ends the waits of the rooms at that step only: a room that has gone on keeps its own
// deadline, as a game in a window, whose clock has fallen behind the server's, needs.
TEST_F(RoomsTest, AHurryOfAStepLeavesARoomPastItToItsOwnDeadline) {
  Command("rooms timing DifficultySelect 60");
  Member& first = JoinPublic();
  Member& second = JoinPublic();
  WaitFor("music select");
  for (Member* member : {&first, &second}) ResultOf(member->Hub.SelectMusicAsync(2, false));
  WaitFor("difficulty select");
  EXPECT_EQ(Command("rooms hurry MusicSelect"), "ok");
  EXPECT_EQ(Command("rooms hurry PickPause"), "ok");
  // Some ticks later the charts' step still runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(Contains(Command("rooms"), "phase 3:"));
  EXPECT_EQ(Command("rooms hurry DifficultySelect"), "ok");
  WaitFor("all selected");
}

TEST_F(RoomsTest, ALostStreamLeavesThePlayToTheUnaryFinish) {
  Member& first = JoinPublic();
  Member& second = JoinPublic();
  WaitFor("music select");
  WaitFor("difficulty select");
  WaitFor("all selected");
  ResultOf(first.Hub.SendLiveStartDataAsync(StartOf(first, 0)));
  ResultOf(second.Hub.SendLiveStartDataAsync(StartOf(second, 0)));
  WaitFor("live");
  const std::int64_t playIdx = first.Heard->Start->PlayIdx;

  // The server drops the first player's stream; the room ends with the second alone.
  EXPECT_EQ(Command(Format("as {0} rooms drop", first.Id)), "dropped");
  (void)Ended(first.Hub.WaitForDisconnect());
  WaitFor("leave " + std::to_string(first.Id), {&second});
  ResultOf(second.Hub.SendResultAsync(ResultWith(playIdx, 100)));
  WaitFor("all ended", {&second});

  const auto report = ResultWith(playIdx, 100)->LiveFinishRequest;
  EXPECT_NE(StatusOf(first.Phone->Open<ILiveService>().FinishAsync(report)), ToInt(ApiStatusCode::LiveAlreadyEnded));
}

}  // namespace
}  // namespace DevServer
