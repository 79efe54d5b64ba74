// The kinds' table: each kind of live's start and finish, and, for a finish that asks its start again when refused as
// of no live open, how the play index of the server's record is read from the start's answer and put in the finish.
#include "game/app/network/kept_finish_kinds.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/serialization/message_pack.h"
#include "shared/services/call_bases.h"
#include "shared/services/championship_service.h"
#include "shared/services/grade_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_service.h"

namespace Game::KeptFinish {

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

}  // namespace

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

bool IsFinish(const std::string& methodPath) {
  return !methodPath.empty() &&
         std::ranges::any_of(LiveKinds, [&](const LiveCalls& kind) { return kind.Finish == methodPath; });
}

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

}  // namespace Game::KeptFinish
