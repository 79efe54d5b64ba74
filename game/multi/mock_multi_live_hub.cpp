#include "game/multi/mock_multi_live_hub.h"

namespace Game {

Task<Bytes> MockMultiLiveHub::InvokeAsync(const char* operation, OperationMark, Bytes request) {
  const std::string_view name = operation;
  if (name == "SendStampAsync") _receiver->OnReceiveStamp(_myUserId, MessagePack::Deserialize<int>(request));
  if (name == "SendLiveInfoAsync")
    _receiver->OnReceiveLiveInfo(_myUserId, MessagePack::Deserialize<ScoreData>(request));
  if (name == "SendResultAsync") _receiver->OnAllUserLiveEnded();

  // Nil also reads as a list of no members.
  return Task<Bytes>::FromResult(NilBody());
}

}  // namespace Game
