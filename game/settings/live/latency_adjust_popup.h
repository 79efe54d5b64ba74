#pragma once

#include "engine/audio/audio_player.h"
#include "game/app/settings/option.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Engine {
class EventTrigger;
}

namespace Game {

class OptionSpinnerItem;

/// Lets the player find the sound's latency: a note falls in step with a click track, and each tap marks where it was.
class LatencyAdjustPopup : public ZVNPopupContentBase {
  COMPONENT(LatencyAdjustPopup, ZVNPopupContentBase);

 public:
  /// Seconds for one fall.
  static constexpr float MeasureTime = 2;

  /// From 1 at the top to 0 at the bottom, timed as a live with that latency would time it.
  static float NoteHeight(int64_t playbackMilliseconds, float latency);

  using Base::ShowAsync;
  /// Latencies are as they are shown. Nothing when the player cancels.
  Task<std::optional<float>> ShowAsync(float latency);

 private:
  void OnDestroy() override;
  void PlaceNote();
  void MarkTap();

  Ref<OptionSpinnerItem> _latency;
  Ref<RectTransform> _note;
  Ref<RectTransform> _tapPosition;
  Ref<EventTrigger> _tapEventTrigger;

  AudioPlayer _player;
  Playback _playback;
};

}  // namespace Game
