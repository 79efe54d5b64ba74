#include "devserver/characters/character_missions.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_earnings.h"
#include "devserver/live/live_plays.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/music/music_master.h"
#include "shared/consts/consts.h"
#include "shared/services/live_service.h"

namespace DevServer {
namespace {

/// A DJ simulator run that has been opened and not yet reported.
struct OpenDJRun : RefCounted {
  std::int64_t PlayIdx = 0;
  int VoltageUseCount = 0;
  int DeckId = 0;
  int SetlistId = 0;
  DateTime StartedAt;
  /// The voltage that the finish paying the run takes. A run kept from when a start took its voltage owes none.
  int VoltageOwed = 0;
  RECORD(OpenDJRun, PlayIdx, VoltageUseCount, DeckId, SetlistId, StartedAt, VoltageOwed);
};
DEFINE_RECORD(OpenDJRun);

/// An account has one run open at a time; opening another drops the one before, as a device that lost its record
/// would. As the notice of a run ended early promises, its voltage is only checked when it opens and is taken by the
/// finish that pays its rewards: a run that closes without them, or is dropped, costs nothing.
struct DJRuns : RefCounted {
  std::int64_t LastPlayIdx = 0;
  Ref<OpenDJRun> Current;
  /// The songs that the last closed run reported, in play order.
  Array<int> LastMusicIds;
  RECORD(DJRuns, LastPlayIdx, Current, LastMusicIds);
};
DEFINE_RECORD(DJRuns);

/// The most songs that one run can report: a night's mix of short songs.
constexpr int MostSongs = 2000;
constexpr int MostVoltage = LiveConsts::MaxMultiplierVoltageCount;

/// Refuses songs that the game does not have, and more than a run can play.
void RequirePlayedSongs(const Array<int>& musicIds) {
  Require(musicIds.Count() <= MostSongs);
  for (const int musicId : musicIds) Require(MusicMaster::GetOrDefault(musicId) != nullptr);
}

/// Refuses songs that a set list's run cannot have played: it plays the list's songs in their order, each once, and
/// passes over one whose chart could not load.
void RequireSetlistOrder(int setlistId, const Array<int>& musicIds) {
  const auto setlist = DJSimulatorSetlistMaster::Get(setlistId)->GetMusics();
  int next = 0;
  for (const int musicId : musicIds) {
    while (next < setlist.Count() && setlist[next]->MusicPrimaryKey != musicId) ++next;
    Require(next < setlist.Count());
    ++next;
  }
}

/// Refuses a report of any run but the open one, and songs that the game does not have.
Ref<OpenDJRun> CloseRun(const Account& account, std::int64_t playIdx, const Array<int>& musicIds) {
  const auto runs = account.Get<DJRuns>();
  Require(runs->Current && runs->Current->PlayIdx == playIdx, ApiStatusCode::LiveAlreadyEnded);
  RequirePlayedSongs(musicIds);
  runs->LastMusicIds = musicIds;
  return std::exchange(runs->Current, nullptr);
}

/// A longer night earns better drops; a rehearsal, which cost nothing, the least.
ScoreRank RankOf(const OpenDJRun& run, double seconds) {
  if (run.VoltageUseCount == 0) return ScoreRank::D;
  if (seconds >= 20 * 60) return ScoreRank::S;
  if (seconds >= 10 * 60) return ScoreRank::A;
  return ScoreRank::B;
}

}  // namespace

HANDLE(ILiveService, StartDJSimulatorAsync, int voltageUseCount, int deckId, int setlistId) {
  const Account& account = call.Me();
  Require(0 <= voltageUseCount && voltageUseCount <= MostVoltage);
  const auto deck = account.User()->UserDecks.GetValueOrDefault(deckId);
  Require(deck && deck->IsFilledMainCards(), ApiStatusCode::MainDeckSettingNotCorrect);
  if (setlistId != 0) {
    const auto setlist = DJSimulatorSetlistMaster::GetOrDefault(setlistId);
    Require(setlist != nullptr);
    const DateTime now = call.Now();
    Require(setlist->StartDate <= now && now < setlist->EndDate, ApiStatusCode::TermsNotValid);
  }

  const auto runs = account.Get<DJRuns>();
  const auto answer = New<LiveStartResponse>();
  answer->Staminas.Add(StaminaCategory::Voltage, RequireVoltage(account, voltageUseCount));
  answer->AffectedStocks = account.Changes()->Stocks;

  const auto run = New<OpenDJRun>();
  answer->PlayIdx = run->PlayIdx = ++runs->LastPlayIdx;
  run->VoltageUseCount = run->VoltageOwed = voltageUseCount;
  run->DeckId = deckId;
  run->SetlistId = setlistId;
  run->StartedAt = call.Now();
  runs->Current = run;
  return answer;
}

HANDLE(ILiveService, SaveDJSimulatorMusicAsync, std::int64_t playIdx, Array<int> musicIds) {
  const Account& account = call.Me();
  CloseRun(account, playIdx, musicIds);
}

/// Pays a run that lasted the time that earns rewards, by the server's own clock, once. A finish of the open run that
/// is refused ends the run unpaid, as the game tells the player that its result was not taken: the same finish sent
/// again, or another of the same run, is refused as of a run that is no longer open, and nothing counts it later.
HANDLE(ILiveService, FinishDJSimulatorAsync, Ref<DJSimulatorFinishRequest> request) {
  const Account& account = call.Me();
  Require(request != nullptr);
  const auto runs = account.Get<DJRuns>();
  const auto open = runs->Current;
  Require(open && open->PlayIdx == request->PlayIdx, ApiStatusCode::LiveAlreadyEnded);
  const double seconds = (call.Now() - open->StartedAt).TotalSeconds();
  try {
    Require(seconds >= LiveConsts::DJSimulatorMinimumSeconds && request->MusicIds.Any(),
            ApiStatusCode::ConditionNotSatisfied);
    if (open->SetlistId != 0) RequireSetlistOrder(open->SetlistId, request->MusicIds);
    RequirePlayedSongs(request->MusicIds);
    // The voltage that the run owes may have been spent elsewhere since it opened.
    RequireVoltage(account, open->VoltageOwed);
  } catch (const RpcException&) {
    runs->Current = nullptr;
    call.Commit();
    throw;
  }
  const auto run = CloseRun(account, request->PlayIdx, request->MusicIds);
  SpendVoltage(account, run->VoltageOwed);

  const auto result = New<LiveResult>();
  GrantLiveEarnings(account, run->DeckId, RankOf(*run, seconds), std::max(run->VoltageUseCount, 1), *result);
  CountCharacterMissions(account, run->DeckId);
  // The voltage that the run took, and any that a level gained on the way brought back.
  result->Staminas.Set(StaminaCategory::Voltage, account.User()->Staminas[StaminaCategory::Voltage]);
  result->Inventory = account.Changes();
  return result;
}

CONTROL_COMMAND(DJRun, "dj-run (the last signed-in player's open DJ simulator run: \"open PLAY_IDX VOLTAGE SETLIST\", "
                       "or \"none\"; \"dj-run songs\": the songs that the last closed run reported)") {
  const auto runs = call.LastSignedIn().Get<DJRuns>();
  if (arguments.ElementAtOrDefault(0) == "songs") return Join(" ", runs->LastMusicIds.Select([](int id) { return std::to_string(id); }));
  const auto run = runs->Current;
  if (!run) return "none";
  return Format("open {0} {1} {2}", run->PlayIdx, run->VoltageUseCount, run->SetlistId);
}

}  // namespace DevServer
