#include "game/app/network/kept_finish.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/common_filter.h"
#include "game/app/save_data/login_save_data.h"
#include "game/masters/text/live_result_texts.h"
#include "game/masters/text/title_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "pumice/input/input_block_controller.h"
#include "shared/services/api_status_code.h"
#include "shared/services/call_bases.h"
#include "shared/services/championship_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/grade_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {

DEFINE_RECORD(KeptFinishRecord);
DEFINE_RECORD(KeptFinishSaveData);
DEFINE_RECORD(KeptLiveRecord);
DEFINE_RECORD(KeptLivesSaveData);
DEFINE_RECORD(CountedLiveRecord);
DEFINE_RECORD(CountedLivesSaveData);

void KeptFinishSaveData::OnAfterDeserialize() {
  if (MethodPath.empty()) return;
  const auto single = New<KeptFinishRecord>();
  // Emptied as it is read, so that it is written empty and a finish forgotten is not read back from it.
  static_cast<KeptFinishFields&>(*single) = std::exchange(static_cast<KeptFinishFields&>(*this), {});
  Waiting.TryAdd(single->PlayerId, single);
}

namespace KeptFinish {
namespace {

struct Description {
  std::string Title;
  std::string Spent;
  std::string RetireQuestion;
  DateTime PreparedAt;
};

std::optional<Description>& Described() {
  static auto& described = *new std::optional<Description>;
  return described;
}

std::string SignedIn() { return LoginSaveData::Instance()->PlayerId(); }

/// The kept finish of the player signed in; nil when there is none.
Ref<KeptFinishRecord> KeptOfSignedIn() {
  if (!KeptFinishSaveData::IsExist()) return nullptr;
  return KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(SignedIn());
}

/// The kept finish of the player signed in, if it is the one of that call.
Ref<KeptFinishRecord> KeptFor(const std::string& methodPath) {
  if (!IsFinish(methodPath)) return nullptr;
  const auto kept = KeptOfSignedIn();
  return kept && kept->MethodPath == methodPath ? kept : nullptr;
}

Ref<KeptLiveRecord> LiveOf(const KeptFinishRecord& kept) {
  const auto live = New<KeptLiveRecord>();
  live->Token = kept.Token;
  live->Title = kept.Title;
  live->Spent = kept.Spent;
  return live;
}

/// Saves a record of the players' own entries, and deletes it with its last one.
template <typename Record, typename Entries>
void SaveOrDelete(const Ref<Record>& record, const Entries& byPlayer) {
  if (!byPlayer.IsEmpty()) {
    record->Save();
  } else if (Record::IsExist()) {
    Record::Delete();
  }
}

void SaveLives(const Ref<KeptLivesSaveData>& lives) { SaveOrDelete(lives, lives->ByPlayer); }

/// On the disk beside the finishes of the other players, in place of its own player's, with its live noted, in one
/// write: no kill finds the one record without the other. `isBehind` as a live's song ends, where the frame must not
/// wait for the disk: the call of the finish waits for it instead.
void Keep(const Ref<KeptFinishRecord>& kept, bool isBehind = false) {
  const auto lives = KeptLivesSaveData::Load();
  lives->ByPlayer.Set(kept->PlayerId, LiveOf(*kept));
  const auto store = KeptFinishSaveData::Load();
  store->Waiting.Set(kept->PlayerId, kept);
  SaveDataWrite write;
  write.Save(*lives).Save(*store);
  if (isBehind) {
    write.CommitBehind();
  } else {
    write.Commit();
  }
}

/// Adds a record of the players' own entries to the write, or its deletion with its last one.
template <typename Record, typename Entries>
void SaveOrDelete(SaveDataWrite& write, const Ref<Record>& record, const Entries& byPlayer) {
  if (!byPlayer.IsEmpty()) {
    write.Save(*record);
  } else if (Record::IsExist()) {
    write.Delete<Record>();
  }
}

/// Forgets the kept finish of that player and its live, each record with its last one, in one write.
void Forget(const std::string& playerId) {
  SaveDataWrite write;
  if (KeptLivesSaveData::IsExist()) {
    const auto lives = KeptLivesSaveData::Load();
    lives->ByPlayer.Remove(playerId);
    SaveOrDelete(write, lives, lives->ByPlayer);
  }
  if (KeptFinishSaveData::IsExist()) {
    const auto store = KeptFinishSaveData::Load();
    store->Waiting.Remove(playerId);
    SaveOrDelete(write, store, store->Waiting);
  }
  write.Commit();
}

void Forget(const KeptFinishRecord& kept) { Forget(kept.PlayerId); }

/// Whether the server refused that finish for want of the voltage that it takes: spent elsewhere since the live began.
bool IsShortOfVoltage(const std::string& methodPath, const RpcException* error) {
  static const auto& takingVoltage =
      *new Set<std::string>{"ILiveService/FinishAsync", "ILiveService/FinishDJSimulatorAsync"};
  return error && error->Is(ApiStatusCode::ValueNotEnough) && takingVoltage.Contains(methodPath);
}

/// What the player is told of the refused live: its title, why when the reason is the player's own, and what it cost.
std::string Note(const KeptFinishRecord& kept, const RpcException* error = nullptr) {
  if (IsShortOfVoltage(kept.MethodPath, error)) {
    return kept.Spent.empty() ? GameText::LiveFinishRefusedVoltage.Format(kept.Title)
                              : GameText::LiveFinishRefusedVoltageSpent.Format(kept.Title, kept.Spent);
  }
  return kept.Spent.empty() ? GameText::LiveFinishRefused.Format(kept.Title)
                            : GameText::LiveFinishRefusedSpent.Format(kept.Title, kept.Spent);
}

std::string LostNote(const KeptLiveRecord& live) {
  if (live.Title.empty()) return GameText::KeptFinishLostUntitled;
  return live.Spent.empty() ? GameText::KeptFinishLost.Format(live.Title)
                            : GameText::KeptFinishLostSpent.Format(live.Title, live.Spent);
}

/// The lives of the player signed in whose kept finishes the device no longer holds, as its note of them names each: a
/// record of finishes that cannot be read begins again empty, and one found empty held a finish all the same, since
/// the last one to go takes the record with it; a live is nameless where the note is lost too. Another player's lost
/// live waits for that player: this one never played it.
std::vector<Ref<KeptLiveRecord>> FindLost() {
  static bool isSetAsideTold = false;
  const bool wasStored = KeptFinishSaveData::IsExist();
  if (!wasStored && !KeptLivesSaveData::IsExist()) return {};
  const auto finishes = KeptFinishSaveData::Load();
  // Set aside as it was read, here or by an earlier reading in this run.
  const bool isSetAside = KeptFinishSaveData::WasSetAside() && !std::exchange(isSetAsideTold, true);
  const bool isLost = (wasStored || isSetAside) && finishes->Waiting.IsEmpty();
  const auto lives = KeptLivesSaveData::Load();
  std::vector<Ref<KeptLiveRecord>> lost;
  bool isNamed = false;
  for (const auto& [playerId, live] : lives->ByPlayer) {
    if (finishes->Waiting.ContainsKey(playerId)) continue;
    isNamed = true;
    if (playerId == SignedIn()) lost.push_back(live);
  }
  if (isLost && !isNamed) lost.push_back(New<KeptLiveRecord>());
  return lost;
}

/// Once the lost lives of the player signed in are told: the note names the finishes that the device holds and the
/// other players' lost lives, and a record of none goes, so that each is told once, to its own player. A game killed
/// before names them again at its next start.
void SettleLost() {
  const auto finishes = KeptFinishSaveData::Load();
  const auto lives = KeptLivesSaveData::Load();
  const auto held = New<KeptLivesSaveData>();
  for (const auto& [playerId, live] : lives->ByPlayer) {
    if (playerId != SignedIn()) held->ByPlayer.Set(playerId, live);
  }
  for (const auto& [playerId, kept] : finishes->Waiting) held->ByPlayer.Set(playerId, LiveOf(*kept));
  SaveLives(held);
  if (finishes->Waiting.IsEmpty() && KeptFinishSaveData::IsExist()) KeptFinishSaveData::Delete();
}

Task<> TellAsync(std::string message) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_await ShowMessageAsync(message);
}

/// True for `ok`; `onPressed` is told the button at its press, before the question closes.
Task<bool> AskAsync(std::string message, std::string cancel, std::string ok, Popup::PressHandler onPressed) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_return co_await Popup().OnPressed(std::move(onPressed)).ShowOkCancelPopupAsync(message, cancel, ok);
}

/// What the player is told of a finish given up: by the player's own choice, or by the game after the sign-ins at
/// which it failed alike, with what it cost.
std::string GivenUpNote(const KeptFinishRecord& kept, bool isChosen) {
  if (isChosen) {
    return kept.Spent.empty() ? GameText::KeptFinishGivenUp.Format(kept.Title)
                              : GameText::KeptFinishGivenUpSpent.Format(kept.Title, kept.Spent);
  }
  return kept.Spent.empty() ? GameText::KeptFinishFailingAlike.Format(kept.Title)
                            : GameText::KeptFinishFailingAlikeSpent.Format(kept.Title, kept.Spent);
}

/// Goes no more, on the disk with the words that tell it: from then on the next sign-in tells them, and never sends it.
void MarkGivenUp(const Ref<KeptFinishRecord>& kept, std::string note) {
  kept->IsRefused = true;
  kept->Told = std::move(note);
  Keep(kept);
}

/// Tells `note` of a kept finish that goes no more, forgotten at the press of the notice's OK, before it closes: a game
/// ended while it shows tells it again after the next sign-in, and one ended as it closes has told it.
Task<> TellAndForgetAsync(Ref<KeptFinishRecord> kept, std::string note) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_await Popup().OnPressed([kept](int) { Forget(*kept); }).ShowOkPopupAsync(std::move(note));
}

/// Goes no more, on the disk before the player is told `note`, and forgotten once told: a game ended while it shows
/// tells it again after the next sign-in, and never sends it.
Task<> GiveUpAsync(Ref<KeptFinishRecord> kept, std::string note) {
  MarkGivenUp(kept, note);
  co_await TellAndForgetAsync(kept, std::move(note));
}

/// Whether the pipeline answers that status with the way to the title, as a server under maintenance or a session
/// that has expired: whatever was under way ends there.
bool LeadsToTitle(int status) {
  using enum ApiStatusCode;
  static const auto& leading =
      *new Set<int>{ToInt(NeedToGoTitle),       ToInt(Maintenance),        ToInt(NeedClientUpdate),
                    ToInt(UserSessionNotValid), ToInt(UserSessionExpired), ToInt(AnotherDeviceLogined)};
  return leading.Contains(status);
}

/// The statuses that a finish sent again leaves to its sender: all but those that lead to the title.
std::vector<int> SendersStatuses() {
  std::vector<int> handled;
  // The transport's own, all sixteen of them.
  constexpr int LastTransportStatus = 16;
  for (int status = RpcStatus::Cancelled; status <= LastTransportStatus; ++status) handled.push_back(status);
  for (const ApiStatusCode code : EnumValues<ApiStatusCode>()) {
    if (!LeadsToTitle(ToInt(code))) handled.push_back(ToInt(code));
  }
  return handled;
}

/// Goes again with its token; answered, it is forgotten as it arrives.
Task<Bytes> SendOnceAsync(const KeptFinishRecord& kept) {
  return ApiClient::SendAgainAsync(kept.MethodPath, kept.Arguments, kept.Token, SendersStatuses());
}

/// The kept finish's arguments with the play index that its start asked again answered, read as that kind of live's
/// start answers it; none when that index cannot be right or is the finish's own.
std::optional<Bytes> WithServersIndex(const KeptFinishRecord& kept, const Bytes& answer);

/// The finish made again with the play index of the server's record, which its start asked again with its token
/// gives, and a new token, since the server has answered the first with its refusal: on the disk before it goes.
/// The start goes as one answered before, which the server answers from its record alone and refuses when it holds
/// none, so that it never spends again. False when the start cannot be asked, is refused, or gives no other index
/// that can be right; a failure that may go otherwise later fails as the start failed, and the finish stays kept
/// with its start, to be asked again at its next try.
Task<bool> TakeServersIndexAsync(Ref<KeptFinishRecord> kept) {
  if (kept->StartToken.empty() || !AsksStartAgain(kept->MethodPath, kept->StartMethodPath)) co_return false;
  const auto asked = co_await ApiClient::SendAgainAsync(kept->StartMethodPath, kept->StartArguments, kept->StartToken,
                                                        SendersStatuses(), true)
                         .Settled();
  if (!asked.IsSucceeded()) {
    const auto* error = asked.FailureAs<RpcException>();
    // Cut short, as by the way to the title that maintenance shows, it never had its answer either: the finish's
    // refusal, marked as it came, is not for good, and the finish goes again as one unanswered.
    if (!error || !IsRefusedForGood(*error)) {
      AwaitsItsStart(kept->MethodPath);
      asked.Result();
    }
    co_return false;
  }
  std::optional<Bytes> arguments;
  try {
    arguments = WithServersIndex(*kept, asked.Result());
  } catch (const RpcException&) {
    // An answer that cannot be read came spoilt on its way, as the next may not.
    AwaitsItsStart(kept->MethodPath);
    throw;
  } catch (const std::exception&) {
    co_return false;
  }
  if (!arguments) co_return false;
  kept->Arguments = std::move(*arguments);
  kept->Token = CommonFilter::NewRequestToken();
  // Asked once: a finish refused with the server's own index is refused for good.
  kept->StartMethodPath.clear();
  kept->StartArguments.Clear();
  kept->StartToken.clear();
  Keep(kept);
  co_return true;
}

/// Goes again with its token; refused as of no live open, with the index that its start asked again gives.
Task<Bytes> SendKeptAsync(Ref<KeptFinishRecord> kept) {
  const auto sent = co_await SendOnceAsync(*kept).Settled();
  const auto* error = sent.FailureAs<RpcException>();
  if (error && error->Is(ApiStatusCode::LiveAlreadyEnded) && co_await TakeServersIndexAsync(kept)) {
    co_return co_await SendOnceAsync(*kept);
  }
  co_return sent.Result();
}

/// What the live counted later brought, as its results would tell it: nil for a kind whose finish answers none, and for
/// an answer that cannot be read, which counted all the same. An all-star live's results keep its event points and
/// holdings, not the rewards that its answer lists.
Ref<LiveResult> ResultOf(const CountedLiveRecord& live) {
  static const auto& withResults = *new Set<std::string>{
      "ILiveService/FinishAsync", "ILiveService/FinishDJSimulatorAsync", "IQuestService/FinishAsync"};
  try {
    if (withResults.Contains(live.MethodPath)) return MessagePack::Deserialize<Ref<LiveResult>>(live.Answer);
    if (live.MethodPath != "IEventRaidService/FinishRaidAllStarLiveAsync") return nullptr;
    const auto answer = MessagePack::Deserialize<Ref<RaidAllStarLiveResult>>(live.Answer);
    if (!answer) return nullptr;
    const auto result = New<LiveResult>();
    result->EventData = answer->EventData;
    result->Inventory = answer->Inventory;
    return result;
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool HasNone(const CountedLivesSaveData& counted) { return counted.Notes.IsEmpty() && counted.Lives.IsEmpty(); }

void SaveOrDeleteCounted(const Ref<CountedLivesSaveData>& counted) {
  if (!HasNone(*counted)) {
    counted->Save();
  } else if (CountedLivesSaveData::IsExist()) {
    CountedLivesSaveData::Delete();
  }
}

void ForgetCounted(const std::string& playerId) {
  if (!CountedLivesSaveData::IsExist()) return;
  const auto counted = CountedLivesSaveData::Load();
  counted->Notes.Remove(playerId);
  counted->Lives.Remove(playerId);
  SaveOrDeleteCounted(counted);
}

/// Kept with its answer until the player has been told of it.
void KeepCounted(const KeptFinishRecord& kept, const Bytes& answer) {
  const auto live = New<CountedLiveRecord>();
  live->Title = kept.Title;
  live->MethodPath = kept.MethodPath;
  live->Answer = answer;
  live->PreparedAt = kept.PreparedAt;
  const auto counted = CountedLivesSaveData::Load();
  counted->Notes.Remove(SignedIn());
  counted->Lives.Set(SignedIn(), live);
  counted->Save();
}

/// The missions that the answer of a finish counted later cleared, and those of the calls after it, held until the
/// player has been told what its live brought.
Disposable& HeldUntilTold() {
  static auto& held = *new Disposable;
  return held;
}

}  // namespace

namespace {

/// The play index in a start's answer, read with the start's own arguments; none that can be right when it is 0.
using IndexOfStart = std::int64_t (*)(const Bytes& start, const Bytes& answer);
/// The finish's arguments with that play index in place of its own; none where they carry it already.
using WithIndex = std::optional<Bytes> (*)(const Bytes& finish, std::int64_t playIdx);

std::int64_t IndexOfLiveStart(const Bytes&, const Bytes& answer) {
  const auto started = MessagePack::Deserialize<Ref<LiveStartResponse>>(answer);
  return started ? started->PlayIdx : 0;
}

/// A start that answers the play index alone.
std::int64_t IndexItself(const Bytes&, const Bytes& answer) { return MessagePack::Deserialize<std::int64_t>(answer); }

std::int64_t IndexOfChampionshipStart(const Bytes&, const Bytes& answer) {
  return MessagePack::Deserialize<std::pair<std::int64_t, Ref<SyncServerInfo>>>(answer).first;
}

/// A graded run's chart moves the run on from the id before, which its start names: that id again is no answer.
std::int64_t IndexOfGradeStart(const Bytes& start, const Bytes& answer) {
  const auto playIdx = IndexItself(start, answer);
  // The start as the device kept it, which the server answered from its record whatever it reads as.
  Ref<GradeStartRequest> request;
  try {
    request = MessagePack::Deserialize<Ref<GradeStartRequest>>(start);
  } catch (const std::exception&) {
  }
  return request && request->PlayId == playIdx ? 0 : playIdx;
}

/// A finish whose first argument is the live's `Finish` request, beside the rest of `Arguments`.
template <typename Finish, typename... Arguments>
std::optional<Bytes> WithPlayIdx(const Bytes& arguments, std::int64_t playIdx) {
  auto unpacked = UnpackArguments<Ref<Finish>, Arguments...>(arguments);
  const auto& finish = std::get<0>(unpacked);
  if (!finish || finish->PlayIdx == playIdx) return std::nullopt;
  finish->PlayIdx = playIdx;
  return std::apply([](const auto&... each) { return PackArguments(each...); }, unpacked);
}

/// The calls of each kind of live: its start, the finish that reports it (none for a live that sends none), and, for
/// a finish that, refused as of no live open, asks the start again for the play index of the server's record, how the
/// index is read from the start's answer and put in the finish.
struct LiveCalls {
  std::string_view Start;
  std::string_view Finish;
  IndexOfStart IndexOf = nullptr;
  WithIndex Reindexed = nullptr;
};

constexpr LiveCalls LiveKinds[] = {
    {"ILiveService/StartSoloLiveAsync", "ILiveService/FinishAsync", IndexOfLiveStart, WithPlayIdx<LiveFinishRequest>},
    {"IEventGrowthService/StartAsync", "ILiveService/FinishAsync"},
    {"ILiveService/StartDJSimulatorAsync", "ILiveService/FinishDJSimulatorAsync", IndexOfLiveStart,
     WithPlayIdx<DJSimulatorFinishRequest>},
    {"ILiveService/StartTrainingLiveAsync", ""},
    {"IEventRaidService/StartRaidAllStarSoloLiveAsync", "IEventRaidService/FinishRaidAllStarLiveAsync",
     IndexOfLiveStart, WithPlayIdx<LiveFinishRequest>},
    {"ITowerService/StartAsync", "ITowerService/FinishAsync", IndexItself, WithPlayIdx<LiveFinishRequest>},
    {"IChampionshipService/StartAsync", "IChampionshipService/FinishAsync", IndexOfChampionshipStart,
     WithPlayIdx<LiveFinishRequest>},
    {"IGradeService/StartAsync", "IGradeService/FinishAsync", IndexOfGradeStart, WithPlayIdx<LiveFinishRequest>},
    {"IQuestService/StartAsync", "IQuestService/FinishAsync", IndexItself, WithPlayIdx<LiveFinishRequest, int, int>},
};

/// The kind whose finish asks that start again; nil for none.
const LiveCalls* KindAskingAgain(const std::string& finishPath, const std::string& startPath) {
  const auto found = std::ranges::find_if(LiveKinds, [&](const LiveCalls& kind) {
    return kind.IndexOf && kind.Finish == finishPath && kind.Start == startPath;
  });
  return found != std::end(LiveKinds) ? found : nullptr;
}

std::optional<Bytes> WithServersIndex(const KeptFinishRecord& kept, const Bytes& answer) {
  const LiveCalls* kind = KindAskingAgain(kept.MethodPath, kept.StartMethodPath);
  if (!kind) return std::nullopt;
  // An answer that cannot be read fails as data lost, as it does for every call read inside the pipeline.
  std::int64_t playIdx = 0;
  try {
    playIdx = kind->IndexOf(kept.StartArguments, answer);
  } catch (const std::exception&) {
    throw RpcException(RpcStatus::DataLoss, "The answer of a start asked again cannot be read.");
  }
  if (playIdx <= 0 || playIdx == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return kind->Reindexed(kept.Arguments, playIdx);
}

}  // namespace

void Describe(std::string title, std::string spent, std::string retireQuestion, DateTime preparedAt) {
  Described() = Description{std::move(title), std::move(spent), std::move(retireQuestion), preparedAt};
}

void ForgetDescription() { Described().reset(); }

bool IsFinish(const std::string& methodPath) {
  return !methodPath.empty() &&
         std::ranges::any_of(LiveKinds, [&](const LiveCalls& kind) { return kind.Finish == methodPath; });
}

Failure Classify(const RpcException& error) {
  using enum ApiStatusCode;
  static const auto& passingRefusals = *new Set<int>{
      ToInt(ApiAlreadyProcessing), ToInt(ReplayUnavailable),    ToInt(NeedToGoTitle),        ToInt(Maintenance),
      ToInt(NeedClientUpdate),     ToInt(TemporaryUnavailable), ToInt(ApiNeedsClientUpdate), ToInt(LoginTokenNotFound),
      ToInt(UserSessionNotValid),  ToInt(UserSessionExpired),   ToInt(AnotherDeviceLogined), ToInt(UserAccessDisabled),
      ToInt(DateHasChanged)};
  // The call may not have reached the server, or its answer not the device: the next try may fare otherwise.
  static const auto& passingFailures =
      *new Set<int>{RpcStatus::Cancelled,         RpcStatus::Unknown,     RpcStatus::DeadlineExceeded,
                    RpcStatus::ResourceExhausted, RpcStatus::Unavailable, RpcStatus::DataLoss};
  if (error.IsRefusal()) return passingRefusals.Contains(error.StatusCode()) ? Failure::MayChange : Failure::Refused;
  return passingFailures.Contains(error.StatusCode()) ? Failure::MayChange : Failure::Repeats;
}

bool MayChange(const RpcException& error) { return Classify(error) == Failure::MayChange; }

bool IsRefusedForGood(const RpcException& error) { return Classify(error) == Failure::Refused; }

bool IsStart(const std::string& methodPath) {
  // A room's live starts through the room's own connection, which no filter sees: the way into the room goes first.
  static constexpr std::string_view RoomEntries[] = {"IMatchingService/PublicMatchingAsync",
                                                     "IMatchingService/CreatePrivateRoomAsync",
                                                     "IMatchingService/JoinPrivateRoomAsync"};
  return std::ranges::any_of(LiveKinds, [&](const LiveCalls& kind) { return kind.Start == methodPath; }) ||
         std::ranges::find(RoomEntries, methodPath) != std::end(RoomEntries);
}

bool AsksStartAgain(const std::string& finishPath, const std::string& startPath) {
  return KindAskingAgain(finishPath, startPath) != nullptr;
}

namespace {

/// Keeps a finish of the signed-in player's, on the disk before its call goes, and gives its token.
std::string KeepNew(const std::string& methodPath, const Bytes& body, std::string token, const Description& live,
                    const std::optional<StartAgain>& start = std::nullopt, bool isBehind = false) {
  const auto keeping = New<KeptFinishRecord>();
  keeping->PlayerId = SignedIn();
  keeping->MethodPath = methodPath;
  keeping->Arguments = body;
  keeping->Token = token.empty() ? CommonFilter::NewRequestToken() : std::move(token);
  keeping->Title = live.Title;
  keeping->Spent = live.Spent;
  keeping->RetireQuestion = live.RetireQuestion;
  keeping->PreparedAt = live.PreparedAt;
  if (start && !start->Token.empty() && AsksStartAgain(methodPath, start->Call.MethodPath)) {
    keeping->StartMethodPath = start->Call.MethodPath;
    keeping->StartArguments = start->Call.Body;
    keeping->StartToken = start->Token;
  }
  Keep(keeping, isBehind);
  return keeping->Token;
}

}  // namespace

void KeepFromEnd(const PackedCall& call, std::string title, std::string spent, std::string retireQuestion,
                 const std::optional<StartAgain>& start, DateTime preparedAt) {
  if (!IsFinish(call.MethodPath)) throw ArgumentError(Format("{0} finishes no live", call.MethodPath));
  KeepNew(call.MethodPath, call.Body, "",
          Description{std::move(title), std::move(spent), std::move(retireQuestion), preparedAt}, start, true);
}

std::string KeepBeforeSending(const RequestContext& context, const std::string& token) {
  if (!IsFinish(context.MethodPath)) return token;
  // The finish kept at its song's end is on the disk before it goes: a finish that fails on its way is sent again.
  SaveDataBase::Flush();
  const auto kept = KeptFor(context.MethodPath);
  // The same finish again, as a retry of its own or one sent after a sign-in: the server knows it by its token.
  if (kept && kept->Arguments == context.Body && !kept->Token.empty()) {
    if (kept->IsRefused) {
      // Refused once, and sent again all the same: what matters is how this one is answered.
      kept->IsRefused = false;
      kept->Told.clear();
      Keep(kept);
    }
    return kept->Token;
  }
  // No live to tell of, as no finish but a live's own has.
  if (!Described()) return token;
  // On the disk before the call goes: a game killed while it is on its way sends it again.
  return KeepNew(context.MethodPath, context.Body, token, *Described());
}

void Answered(const RequestContext& context) {
  const auto kept = KeptFor(context.MethodPath);
  if (kept && kept->Arguments == context.Body) Forget(*kept);
}

void Refused(const std::string& methodPath, const RpcException& error, bool isTold) {
  const auto kept = KeptFor(methodPath);
  if (!kept || !IsRefusedForGood(error)) return;
  if (isTold) {
    Forget(*kept);
    return;
  }
  kept->IsRefused = true;
  Keep(kept);
}

void Refusing(const std::string& methodPath, const RpcException& error) {
  const auto kept = KeptFor(methodPath);
  if (kept && IsRefusedForGood(error)) MarkGivenUp(kept, Note(*kept, &error));
}

void AwaitsItsStart(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  if (!kept || !kept->IsRefused || !kept->Told.empty()) return;
  kept->IsRefused = false;
  Keep(kept);
}

void GiveUp(const std::string& methodPath) {
  if (const auto kept = KeptFor(methodPath)) Forget(*kept);
}

std::string RefusalNote(const std::string& methodPath, const RpcException& error) {
  const auto kept = KeptFor(methodPath);
  return kept ? Note(*kept, &error) : "";
}

std::string KeptNote(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  return kept ? GameText::KeptFinishFailedGoesAgain.Format(kept->Title) : "";
}

std::string KeptNote(const RequestContext& context) {
  if (!context.Options.Headers.ContainsKey(HeaderKeys::AnsweredBefore)) return KeptNote(context.MethodPath);
  const auto kept = KeptOfSignedIn();
  const bool isItsStart = kept && IsFinish(kept->MethodPath) && kept->StartMethodPath == context.MethodPath;
  return isItsStart ? GameText::KeptFinishFailedGoesAgain.Format(kept->Title) : "";
}

bool SaysWhy(const std::string& methodPath, const RpcException& error) { return IsShortOfVoltage(methodPath, &error); }

std::string RetireQuestion(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  return kept ? kept->RetireQuestion : "";
}

Task<> TellRefusedAsync() {
  const auto kept = KeptOfSignedIn();
  if (!kept || !kept->IsRefused) co_return;
  co_await TellAndForgetAsync(kept, kept->Told.empty() ? Note(*kept) : kept->Told);
}

std::vector<std::string> RecordKeys() {
  return {KeptFinishSaveData::SaveDataKey(), KeptLivesSaveData::SaveDataKey(), CountedLivesSaveData::SaveDataKey()};
}

void ForgetAccount(const std::string& playerId) {
  Forget(playerId);
  ForgetCounted(playerId);
}

Task<> TellLostAsync() {
  if (!KeptFinishSaveData::IsExist() && !KeptLivesSaveData::IsExist()) co_return;
  for (const auto& live : FindLost()) {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    co_await ShowMessageAsync(LostNote(*live));
  }
  SettleLost();
}

bool IsUnanswered(const std::string& playerId) {
  if (!KeptFinishSaveData::IsExist()) return false;
  const auto kept = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(playerId);
  return kept && IsFinish(kept->MethodPath) && !kept->IsRefused;
}

Task<> SendAgainAsync() {
  // One that could not be read, or that was found empty, is told of before anything is sent.
  co_await TellLostAsync();
  const auto kept = KeptOfSignedIn();
  if (!kept) co_return;
  if (!IsFinish(kept->MethodPath) || kept->Token.empty()) {
    // Read, but no call that can go again: its live is lost, told as one that cannot be read, before it is forgotten.
    co_await TellAsync(LostNote(*LiveOf(*kept)));
    Forget(*kept);
    co_return;
  }
  if (kept->IsRefused) co_return co_await TellRefusedAsync();

  // Those of a sign-in before that never reached home are due now.
  HeldUntilTold().Dispose();
  auto holding = CommonFilter::HoldMissionsCleared();
  const auto sent = co_await SendKeptAsync(kept).Settled();
  if (sent.IsSucceeded()) {
    KeepCounted(*kept, sent.Result());
    HeldUntilTold() = std::move(holding);
    co_return;
  }
  holding.Dispose();
  const auto* error = sent.FailureAs<RpcException>();
  // The way to the title that the pipeline has shown, as a server under maintenance: the sign-in ends there.
  if (!error || LeadsToTitle(error->StatusCode())) sent.Result();
  const Failure failure = Classify(*error);
  if (failure == Failure::Repeats) {
    kept->FailedSignIns = kept->LastFailure == error->StatusCode() ? kept->FailedSignIns + 1 : 1;
    kept->LastFailure = error->StatusCode();
  }
  if (failure == Failure::Refused) co_return co_await GiveUpAsync(kept, Note(*kept, error));
  if (kept->FailedSignIns >= SignInsBeforeGivingUp) co_return co_await GiveUpAsync(kept, GivenUpNote(*kept, false));
  // Counted on the disk before anything is told: a game killed meanwhile has had this sign-in.
  Keep(kept);
  if (kept->IsToldItGoesAgain) co_return;
  co_await TellAsync(GameText::KeptFinishGoesAgain.Format(kept->Title));
  kept->IsToldItGoesAgain = true;
  Keep(kept);
}

Task<> TellCountedAsync() {
  // Handed on as this ends, however it ends.
  const Disposable held = std::exchange(HeldUntilTold(), Disposable());
  static bool isSpoiltTold = false;
  const bool isStored = CountedLivesSaveData::IsExist();
  const auto counted = CountedLivesSaveData::Load();
  // Spoilt, here or as a later live was noted in this run, or found emptied, since the last note to go takes the
  // record with it: a live counted later is told without what it brought.
  const bool isSpoilt = CountedLivesSaveData::WasSetAside() && !std::exchange(isSpoiltTold, true);
  if (isSpoilt || (isStored && HasNone(*counted))) {
    co_await TellAsync(GameText::KeptLiveCountedNoteLost);
    SaveOrDeleteCounted(counted);
  }
  if (const auto live = counted->Lives.GetValueOrDefault(SignedIn())) {
    {
      const auto reachable = InputBlockController::GiveWayWhileHeld();
      co_await Routes::CountedLive.OpenAsync(live->Title, ResultOf(*live), live->PreparedAt);
    }
    ForgetCounted(SignedIn());
    co_return;
  }
  const std::string note = counted->Notes.GetValueOrDefault(SignedIn());
  if (note.empty()) co_return;
  co_await TellAsync(note);
  ForgetCounted(SignedIn());
}

Task<> SendBeforeStartAsync() {
  for (;;) {
    const auto kept = KeptOfSignedIn();
    if (!kept || !IsFinish(kept->MethodPath) || kept->Token.empty() || kept->IsRefused) co_return;
    auto holding = CommonFilter::HoldMissionsCleared();
    const auto sent = co_await SendKeptAsync(kept).Settled();
    if (sent.IsSucceeded()) {
      KeepCounted(*kept, sent.Result());
      HeldUntilTold() = std::move(holding);
      co_return co_await TellCountedAsync();
    }
    holding.Dispose();
    const auto* error = sent.FailureAs<RpcException>();
    if (!error || LeadsToTitle(error->StatusCode())) sent.Result();
    if (IsRefusedForGood(*error)) co_return co_await GiveUpAsync(kept, Note(*kept, error));
    // Given up at the press of あきらめる, before the question closes: a game that ends as it closes has given it up.
    const std::string givenUp = GivenUpNote(*kept, true);
    const bool retries = co_await AskAsync(GameText::KeptFinishUnsentBeforeStart.Format(kept->Title),
                                           GameText::GiveUpKeptFinish, GameText::Retry, [kept, givenUp](int pressed) {
                                             if (pressed == 0) MarkGivenUp(kept, givenUp);
                                           });
    if (!retries) co_return co_await GiveUpAsync(kept, givenUp);
  }
}

}  // namespace KeptFinish

Task<ResponseContext> KeptFinishFilter::SendAsync(Ref<RequestContext> context, Next next) {
  if (!context->Options.IsQuiet && KeptFinish::IsStart(context->MethodPath) &&
      KeptFinish::IsUnanswered(LoginSaveData::Instance()->PlayerId())) {
    co_await KeptFinish::SendBeforeStartAsync();
  }
  co_return co_await next(context);
}

}  // namespace Game
