#pragma once

#include "game/prelude.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Game {

/// Stands in for a room that has been lost, so that the live and its results can finish. It answers every call at once,
/// and echoes the player's own stamps, scores and result to the receiver.
class MockMultiLiveHub final : public HubConnection {
 public:
  static IMultiLiveHub Create(std::int64_t myUserId, const Ref<MultiLiveHubReceiver>& receiver) {
    return IMultiLiveHub{{New<MockMultiLiveHub>(myUserId, receiver)}};
  }

  MockMultiLiveHub(std::int64_t myUserId, Ref<MultiLiveHubReceiver> receiver)
      : _myUserId(myUserId), _receiver(std::move(receiver)) {}

  Task<Bytes> InvokeAsync(const char* operation, OperationMark mark, Bytes request) override;
  void Dispose() override {}
  Task<> WaitForDisconnect() override { return {}; }
  bool IsConnected() const override { return false; }

 private:
  std::int64_t _myUserId;
  Ref<MultiLiveHubReceiver> _receiver;
};

}  // namespace Game
