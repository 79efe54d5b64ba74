#include "tests/devserver/live_costs.h"

#include <deque>
#include <fstream>

#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stamina_master.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/live_service.h"
#include "shared/services/login_service.h"
#include "shared/services/matching_service.h"
#include "shared/streaming_hub/multi_live_hub.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"
#include "tests/devserver/hub_fixtures.h"

namespace DevServer {

namespace {

Map<std::string, LiveKindMaker>& Kinds() {
  static Map<std::string, LiveKindMaker> kinds;
  return kinds;
}

struct Row {
  int Line;
  std::string Kind, Ending, Voltage, Items;
  int Counted;
};

Array<std::string> Cells(const std::string& line) {
  Array<std::string> cells;
  for (const std::string& cell : Split(line, '|')) cells.Add(Trim(cell));
  // The text before the first bar and after the last.
  return cells.Skip(1).Take(cells.Count() - 2);
}

/// The rows of the table under its header, in order.
Array<Row> ReadTable() {
  std::ifstream file(VELK_SOURCE_DIR "/docs/live_costs.md");
  Array<Row> rows;
  bool isInTable = false;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (!line.starts_with("|")) {
      isInTable = false;
      continue;
    }
    const Array<std::string> cells = Cells(line);
    if (cells.Count() == 5 && cells[0] == "Kind" && cells[1] == "Ending") {
      isInTable = true;
      continue;
    }
    if (!isInTable || cells[0].starts_with("---")) continue;
    EXPECT_EQ(cells.Count(), 5) << "line " << number;
    if (cells.Count() != 5) continue;
    rows.Add({number, cells[0], cells[1], cells[2], cells[3], ParseInt(cells[4])});
  }
  return rows;
}

/// What one start's price of that column comes to once the live has ended, and what of it the start itself took.
struct Price {
  int Total, AtStart;
};
Price PriceOf(const std::string& column, int perStart) {
  if (column == "none" || column == "kept") return {0, 0};
  if (column == "taken by the start") return {perStart, perStart};
  if (column == "taken by the finish") return {perStart, 0};
  ADD_FAILURE() << "no such price: " << column;
  return {0, 0};
}

void Play(LiveCostsTest& test, LiveKind& kind, const Row& row) {
  const Price voltage = PriceOf(row.Voltage, kind.VoltagePerStart);
  const Price items = PriceOf(row.Items, kind.ItemsPerStart);
  // A kind whose table says it has no such price must really ask none.
  if (row.Voltage == "none") EXPECT_EQ(kind.VoltagePerStart, 0);
  if (row.Items == "none") EXPECT_EQ(kind.ItemsPerStart, 0);
  const int voltageBefore = test.CurrentVoltage(), itemsBefore = kind.Items(), countedBefore = kind.Counted();

  const StartedPlay play = kind.Start("start-one");
  // What the start takes is gone at once, and its answer shows the voltage as the server holds it.
  EXPECT_EQ(test.CurrentVoltage(), voltageBefore - voltage.AtStart) << "after the start";
  if (play.AnsweredVoltage) EXPECT_EQ(*play.AnsweredVoltage, test.CurrentVoltage()) << "the start's answer";
  EXPECT_EQ(kind.Items(), itemsBefore - items.AtStart) << "after the start";

  const int ok = RpcStatus::Ok;
  if (row.Ending == "finished") {
    EXPECT_EQ(kind.Finish(play.PlayIdx, "finish-one"), ok);
  } else if (row.Ending == "retired") {
    kind.Retire(play.PlayIdx);
  } else if (row.Ending == "killed mid-live") {
    test.SignInAgain();
  } else if (row.Ending == "killed after its end") {
    test.SignInAgain();
    EXPECT_EQ(kind.Finish(play.PlayIdx, "finish-one"), ok) << "the finish kept on the device";
    EXPECT_EQ(kind.Finish(play.PlayIdx, "finish-one"), ok) << "the same finish once more";
  } else if (row.Ending == "start asked again") {
    EXPECT_EQ(kind.Start("start-one").PlayIdx, play.PlayIdx);
    // And as a kept finish asks it after a relaunch, marked as answered before: from the record alone, spending
    // nothing more.
    test.AsksAsAnsweredBefore = true;
    EXPECT_EQ(kind.Start("start-one").PlayIdx, play.PlayIdx) << "asked as answered before";
    test.AsksAsAnsweredBefore = false;
    EXPECT_EQ(kind.Finish(play.PlayIdx, "finish-one"), ok);
  } else if (row.Ending == "finish failed and given up") {
    LiveCostsTest::Control("fail Internal " + kind.FinishOperation);
    EXPECT_NE(kind.Finish(play.PlayIdx, "finish-one"), ok);
    test.SignInAgain();
  } else {
    ADD_FAILURE() << "no such ending: " << row.Ending;
  }
  EXPECT_EQ(test.CurrentVoltage(), voltageBefore - voltage.Total) << "voltage";
  EXPECT_EQ(kind.Items(), itemsBefore - items.Total) << "items";
  EXPECT_EQ(kind.Counted() - countedBefore, row.Counted) << "counted";

  if (row.Counted > 0) {
    // A finish with a new token for a play that is over counts nothing.
    EXPECT_EQ(kind.Finish(play.PlayIdx, "finish-two"), ToInt(ApiStatusCode::LiveAlreadyEnded));
  } else {
    // The next start closes the play that never finished: what it took stays taken, and its finish is refused.
    kind.Start("start-two");
    EXPECT_EQ(kind.Finish(play.PlayIdx, "finish-two"), ToInt(ApiStatusCode::LiveAlreadyEnded));
    EXPECT_EQ(test.CurrentVoltage(), voltageBefore - voltage.Total - voltage.AtStart) << "after the next start";
    EXPECT_EQ(kind.Items(), itemsBefore - items.Total - items.AtStart) << "after the next start";
  }
  EXPECT_EQ(kind.Counted() - countedBefore, row.Counted) << "counted at last";
}

/// A free live of chart 21 on two voltage.
class NormalLive : public LiveKind {
 public:
  explicit NormalLive(LiveCostsTest& test) : _test(test) { VoltagePerStart = 2; }

  StartedPlay Start(const std::string& token) override {
    const auto request = New<LiveStartRequest>();
    request->SetChartIds({21});
    request->DeckId = _test.Player().User()->MainDeckId;
    Fill(*request);
    const auto answer = ResultOf(_test.WithToken<ILiveService>(token).StartSoloLiveAsync(request));
    return {answer->PlayIdx, answer->Staminas[StaminaCategory::Voltage]->LastModifiedValue};
  }
  int Finish(std::int64_t playIdx, const std::string& token) override {
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = playIdx;
    report->ScoreData = LiveCostsTest::FairScore();
    const auto finish = Ended(_test.WithToken<ILiveService>(token).FinishAsync(report));
    if (finish.IsSucceeded()) NoteEarnings(*finish.Result());
    return StatusOf(finish);
  }
  int Counted() override { return _test.ClearCount(21); }

 protected:
  virtual void Fill(LiveStartRequest& request) { request.VoltageUseCount = VoltagePerStart; }

  /// Keeps the coins that one counted finish earns.
  void NoteEarnings(const LiveResult& result) {
    for (const auto& reward : result.Rewards)
      if (reward->Id == StockMaster::CoinId) _coinsOfAFinish = reward->Num;
  }
  /// How many finishes the coins that the player holds come to.
  int CountedByCoins() {
    const int coins = _test.Player().User()->Stocks().GetValueOrDefault(StockMaster::CoinId);
    if (!_coinsBefore) _coinsBefore = coins;
    return _coinsOfAFinish > 0 ? (coins - *_coinsBefore) / _coinsOfAFinish : 0;
  }

  LiveCostsTest& _test;

 private:
  int _coinsOfAFinish = 0;
  std::optional<int> _coinsBefore;
};
LIVE_COST_KIND("normal live", NormalLive);

/// A live for the tally of a medley event that lives pay for with two of stock 4, or with voltage.
class EventLive : public NormalLive {
 public:
  static constexpr int Aggregation = 7, Stock = 4;

  EventLive(LiveCostsTest& test, bool isOnItems) : NormalLive(test), _isOnItems(isOnItems) {
    VoltagePerStart = isOnItems ? 0 : 1;
    ItemsPerStart = isOnItems ? 2 : 0;
  }

  void Prepare() override {
    EventMaster::Table().LoadJson(R"([{"Id": 22, "Type": "Medley", "StartDate": "2001-01-01",
      "ReceptionCloseDate": "9000-01-01", "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 2}])");
    EventAggregationBaseMaster::Table().LoadJson(
        R"([{"Id": 7, "EventPrimaryKey": 22, "AggregationType": "MainAddPoint"}])");
    LiveCostsTest::Control(Format("stock {0} 10", Stock));
  }
  int Items() override { return _test.Player().User()->Stocks().GetValueOrDefault(Stock); }

 protected:
  void Fill(LiveStartRequest& request) override {
    request.SetEventAggregationId(Aggregation);
    request.VoltageUseCount = VoltagePerStart;
    request.BoostUseCount = ItemsPerStart;
  }

 private:
  bool _isOnItems;
};
class EventLiveOnVoltage : public EventLive {
 public:
  explicit EventLiveOnVoltage(LiveCostsTest& test) : EventLive(test, false) {}
};
class EventLiveOnItems : public EventLive {
 public:
  explicit EventLiveOnItems(LiveCostsTest& test) : EventLive(test, true) {}
};
LIVE_COST_KIND("event live on voltage", EventLiveOnVoltage);
LIVE_COST_KIND("event live on items", EventLiveOnItems);

/// The battle of a growth run that waits for it, on one voltage.
class GrowthBattle : public NormalLive {
 public:
  static constexpr int Event = 10, Aggregation = 1001;

  explicit GrowthBattle(LiveCostsTest& test) : NormalLive(test) { VoltagePerStart = 1; }

  void Prepare() override {
    LiveCostsTest::Control("clock 3001-02-05T12:00");
    // The run is paid with its ticket; its members are the player's four starters.
    LiveCostsTest::Control("stock 9902 1");
    const auto growth = _test.Player().Open<IEventGrowthService>();
    LiveCostsTest::Control("stock 701 2");
    ResultOf(growth.UnlockMemberAsync(Event, 141));
    ResultOf(growth.ModifyMemberDeckAsync(Event, {111, 121, 131, 141}));
    ResultOf(growth.ModifyActionCardDeckAsync(Event, {111, 121, 131, 141}));
    ResultOf(growth.StartAsync(Event));
    const auto board = ResultOf(growth.GetMapStatusAsync(Event));
    const int battle = board->Blocks.FindIndex([](const auto& block) { return block->Category == GrowthBlockCategory::VS; });
    EXPECT_TRUE(Contains(LiveCostsTest::Control(Format("growth-place {0} {1}", Event, battle)), "LiveBeforeCheck"));
    LiveCostsTest::Control(Format("voltage {0}", LiveCostsTest::Voltage));
  }
  // A battle leaves the song's records as they were: what it earns tells a counted finish.
  int Counted() override { return CountedByCoins(); }

 protected:
  void Fill(LiveStartRequest& request) override {
    request.SetEventAggregationId(Aggregation);
    request.VoltageUseCount = VoltagePerStart;
  }
};
LIVE_COST_KIND("growth battle", GrowthBattle);

/// A free mix of the DJ simulator on two voltage, finished once it has run for its rewards, and retired before.
class DJSimulatorRun : public NormalLive {
 public:
  explicit DJSimulatorRun(LiveCostsTest& test) : NormalLive(test) {
    VoltagePerStart = 2;
    FinishOperation = "ILiveService/FinishDJSimulatorAsync";
  }

  StartedPlay Start(const std::string& token) override {
    const auto answer = ResultOf(_test.WithToken<ILiveService>(token).StartDJSimulatorAsync(
        VoltagePerStart, _test.Player().User()->MainDeckId, 0));
    return {answer->PlayIdx, answer->Staminas[StaminaCategory::Voltage]->LastModifiedValue};
  }
  void Retire(std::int64_t playIdx) override {
    ResultOf(_test.WithToken<ILiveService>("retire").SaveDJSimulatorMusicAsync(playIdx, {2}));
  }
  int Finish(std::int64_t playIdx, const std::string& token) override {
    // Past the time that earns the rewards, and short of a point of voltage regained.
    LiveCostsTest::Control("clock +125s still");
    const auto report = New<DJSimulatorFinishRequest>();
    report->PlayIdx = playIdx;
    report->MusicIds = {2, 3};
    const auto finish = Ended(_test.WithToken<ILiveService>(token).FinishDJSimulatorAsync(report));
    if (finish.IsSucceeded()) NoteEarnings(*finish.Result());
    return StatusOf(finish);
  }
  int Counted() override { return CountedByCoins(); }
};
LIVE_COST_KIND("DJ simulator run", DJSimulatorRun);

/// What a room's member needs to hear to play along: the steps as they come, and the live's start.
class RoomSteps : public MultiLiveHubReceiver {
 public:
  void OnBeginMusicSelect(DateTime, Map<std::int64_t, Ref<Stamina>>) override { Heard.Add("music select"); }
  void OnBeginDifficultySelect(Array<MultiLiveSelectMusicInfo>, DateTime, Array<MultiLiveSelectMusicInfo>) override {
    Heard.Add("difficulty select");
  }
  void OnAllUserDifficultySelected(Array<int>) override { Heard.Add("all selected"); }
  void OnBeginLive(Ref<MultiLiveStartResponse> start) override { Start = start; }

  Set<std::string> Heard;
  Ref<MultiLiveStartResponse> Start;
};

/// A public room's live of chart 21 with three computers, on two voltage; each start is a room of its own, and the
/// play is finished by the unary finish of the room's play index.
class RoomLive : public NormalLive {
 public:
  explicit RoomLive(LiveCostsTest& test) : NormalLive(test) { VoltagePerStart = 2; }
  ~RoomLive() override {
    for (const auto& room : _rooms) room.first.Dispose();
  }

  void Prepare() override {
    // A room's steps end by the server's clock, which must run; no row lasts the ten minutes of a point of voltage.
    LiveCostsTest::Control("clock running");
    for (const std::string timing : {"FillAfter 0.1", "ComputerJoinGap 0.02", "MatchedPause 0.02", "MusicSelect 1",
                                     "Grace 0.2", "PickPause 0.05", "DifficultySelect 1", "StartWait 2"}) {
      LiveCostsTest::Control("rooms timing " + timing);
    }
  }
  StartedPlay Start(const std::string&) override {
    const auto steps = New<RoomSteps>();
    const auto matching = ResultOf(_test.Player().Open<IMatchingService>().PublicMatchingAsync(1, 0));
    const auto hub = ConnectHub<IMultiLiveHub>(matching->RoomServerUrl, steps);
    _rooms.emplace_back(hub, steps);
    ResultOf(hub.JoinPublicRoomAsync(matching->Token));
    const auto hear = [&](const std::string& what) {
      RunBroadcastsUntil([&] { return steps->Heard.Contains(what); }, what);
    };
    hear("music select");
    ResultOf(hub.SelectMusicAsync(2, false));
    hear("difficulty select");
    ResultOf(hub.SelectDifficultyAsync({21}));
    hear("all selected");
    const auto request = New<LiveStartRequest>();
    request->SetChartIds({21});
    request->DeckId = _test.Player().User()->MainDeckId;
    request->VoltageUseCount = VoltagePerStart;
    ResultOf(hub.SendLiveStartDataAsync(request));
    RunBroadcastsUntil([&] { return steps->Start != nullptr; }, "the live's start");
    const std::int64_t me = _test.Player().User()->Profile->Id;
    return {steps->Start->PlayIdx, steps->Start->Voltages[me]->LastModifiedValue};
  }

 private:
  std::deque<std::pair<IMultiLiveHub, Ref<RoomSteps>>> _rooms;
};
LIVE_COST_KIND("room live", RoomLive);

// Each row of the table, played by its kind's driver for a player of its own, leaves the voltage, the items and the
// counted finishes that the row says.
TEST_F(LiveCostsTest, EachRowOfTheTableHoldsForItsKind) {
  const Array<Row> rows = ReadTable();
  ASSERT_FALSE(rows.IsEmpty());
  Set<std::string> tabled;
  for (const Row& row : rows) {
    tabled.Add(row.Kind);
    const LiveKindMaker* make = Kinds().Find(row.Kind);
    if (!make) {
      ADD_FAILURE() << "line " << row.Line << ": no driver for " << row.Kind;
      continue;
    }
    SCOPED_TRACE(testing::Message() << "docs/live_costs.md:" << row.Line << ": " << row.Kind << ", " << row.Ending);
    try {
      NewPlayer();
      const std::unique_ptr<LiveKind> kind = (*make)(*this);
      kind->Prepare();
      Play(*this, *kind, row);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
  for (const auto& [name, make] : Kinds()) EXPECT_TRUE(tabled.Contains(name)) << name << " has no rows";
}

// The voltage that a start checks must be there, and so must the voltage that a finish takes: spent on something else
// in between, the finish is refused. A live's play stays open until there is enough again; a DJ simulator run, whose
// finish the game sends as the run's end and whose refusal it tells as such, is closed unpaid by the refusal, and its
// finish afterwards is refused as of no run open, the voltage never taken.
TEST_F(LiveCostsTest, AStartAndAFinishRefuseVoltageThatIsNotThere) {
  NewPlayer();
  NormalLive live(*this);
  DJSimulatorRun run(*this);
  for (const auto& [kind, staysOpen] :
       {std::pair<LiveKind*, bool>{&live, true}, std::pair<LiveKind*, bool>{&run, false}}) {
    SCOPED_TRACE(staysOpen ? "live" : "DJ simulator run");
    Control("voltage 1");
    EXPECT_THROW(kind->Start("short"), RpcException);
    Control("voltage 2");
    const std::int64_t playIdx = kind->Start("enough").PlayIdx;
    Control("voltage 1");
    EXPECT_EQ(kind->Finish(playIdx, "short"), ToInt(ApiStatusCode::ValueNotEnough));
    Control("voltage 3");
    EXPECT_EQ(kind->Finish(playIdx, "enough"), staysOpen ? RpcStatus::Ok : ToInt(ApiStatusCode::LiveAlreadyEnded));
    EXPECT_EQ(CurrentVoltage(), staysOpen ? 1 : 3);
  }
}

}  // namespace

bool AddLiveKind(const std::string& name, LiveKindMaker make) {
  // A second driver of one name would leave the first unplayed.
  if (!Kinds().TryAdd(name, std::move(make))) throw InvalidOperationError("two drivers of " + name);
  return true;
}

void LiveCostsTest::SetUp() {
  HandlerTest::SetUp();
  _startedAt = Control("clock");
}

void LiveCostsTest::LoadLiveMasters() {
  LoadFinishMasters();
  // Time raises the voltage by a point in ten minutes, which no row waits for.
  StaminaMaster::Table().LoadJson(R"([{"Category": "Voltage", "MaxCount": 10, "MaxAllowCount": 100,
                                       "RecoverySeconds": 600},
                                      {"Category": "RavePoint", "MaxCount": 5, "MaxAllowCount": 10,
                                       "RecoverySeconds": 3600}])");
}

void LiveCostsTest::NewPlayer() {
  // Each row begins on the same masters and at the same moment, whatever the row before changed.
  Pumice::MasterLoader::ClearCacheAll();
  LoadLiveMasters();
  Control("clock still " + _startedAt);
  _phone = New<Phone>();
  _token = _phone->SignUp()->UserToken;
  Control(Format("voltage {0}", Voltage));
  // Room for the coins that a finish earns, which some kinds count it by.
  Control(Format("stock {0} 0", StockMaster::CoinId));
}

void LiveCostsTest::SignInAgain() { ResultOf(_phone->Open<ILoginService>().LoginAsync(nullptr, _token, "")); }

int LiveCostsTest::CurrentVoltage() { return ParseInt(Control("voltage")); }

int LiveCostsTest::ClearCount(int chartId) {
  const auto info = _phone->User()->ChartClearInfos.GetValueOrDefault(chartId);
  return info ? info->ClearCount : 0;
}

ScoreData LiveCostsTest::FairScore() { return {.Hp = 500, .Score = 150, .MaxCombo = 100, .PerfectCount = 100}; }

}  // namespace DevServer
