#pragma once

#include <chrono>

#include "game/app/display/ring_buffer.h"
#include "game/app/modules/fade_module_base.h"
#include "shared/streaming_hub/multi_live_hub.h"

namespace Game {

class MultiConnectionHolderModule;
class StampSelectModule;

/// The stamps of a room: the picker, which sends to the room, and each stamp that the room reports, popping up over its
/// sender's seat with its voice.
class StampModule : public FadeModuleBase {
  COMPONENT(StampModule, FadeModuleBase);

 public:
  /// `areas` are the seats, in the room's order. Once initialised, a second call changes only those.
  Task<> InitializeAsync(Ref<MultiConnectionHolderModule> holder, Array<Ref<Component>> areas);
  Task<> CloseAsync() override;

 private:
  /// Stamps of nobody in the room, or without a row, are not shown.
  void Show(std::int64_t userId, int stampId);
  /// Whether the room would take one more stamp now. A stamp past a burst is not sent, as the room would not show it.
  bool TakeAllowance();
  Task<> SendAsync(IMultiLiveHub client, int stampId);

  Ref<RawImage> _stampViewBase;
  Ref<StampSelectModule> _stampSelect;
  Array<Ref<RectTransform>> _displayAreas;
  RingBuffer<RawImage> _pool;
  Weak<MultiConnectionHolderModule> _holder;
  double _allowance = 5;
  std::chrono::steady_clock::time_point _allowanceCountedAt = std::chrono::steady_clock::now();
  bool _isClose = false;
  bool _isStarted = false;
};

}  // namespace Game
