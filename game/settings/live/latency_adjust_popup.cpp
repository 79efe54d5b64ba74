/*
 * Plays a click track in place of the background music and moves a note in time with it, using the
 * latency on the spinner. Each frame recomputes the note's height from the playback time, so a
 * changed latency shows at once. The popup answers with the spinner's value and stores nothing
 * itself.
 */
#include "game/settings/live/latency_adjust_popup.h"

#include "engine/audio/audio.h"
#include "engine/ui/event_trigger.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/sound/sound_player.h"
#include "game/settings/controls/option_items.h"
#include "pumice/popup/elements.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

namespace {

constexpr char TrackSheet[] = "bgm/bgm_taptiming";

}  // namespace

REGISTER(LatencyAdjustPopup, _latency, _note, _tapPosition, _tapEventTrigger);
const Route route(Routes::AdjustLatency, [](float latency) -> Task<std::optional<float>> {
  return ShowPopupAsync<LatencyAdjustPopup>(latency);
});

float LatencyAdjustPopup::NoteHeight(int64_t playbackMilliseconds, float latency) {
  // One step of the shown latency is 10 milliseconds. If 1500 ms remain after the stretch latency
  // is taken off, a latency of 5 leaves 1450 ms, which is 0.725 of a fall and a height of 0.275.
  const float milliseconds =
      static_cast<float>(playbackMilliseconds - SoundPlayer::TimeStretchLatencyMs) - 10 * latency;
  return 1 - std::fmod(milliseconds / 1000 / MeasureTime, 1.0f);
}

Task<std::optional<float>> LatencyAdjustPopup::ShowAsync(float latency) {
  SetTitle("音ズレ調整");
  _latency->Initialize(0);
  _latency->SetValue(latency);
  _player.SetCue(CriUtility::GetOrAddAcb(TrackSheet), 0);
  _playback = SoundPlayer::PlayWithTimeStretch(_player);
  SoundPlayer::BGM()->TogglePause(true);

  const auto cancel = co_await AddCancelButtonAsync();
  const auto ok = co_await AddOKButtonAsync(true);
  const auto answer = WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync());
  EveryUpdate().Subscribe(this, [this] { PlaceNote(); });
  _tapEventTrigger->OnDown().Subscribe(this, [this] { MarkTap(); });
  co_await Base::ShowAsync();

  // Cancel is the first task given to WhenAny, so index 0 means cancelled.
  if (co_await answer == 0) co_return std::nullopt;
  co_return _latency->Value();
}

// The music resumes here and not after the answer, so it comes back however the popup ends. The
// player stops before the sheet it plays from is removed.
void LatencyAdjustPopup::OnDestroy() {
  Base::OnDestroy();
  SoundPlayer::BGM()->TogglePause(false);
  _player.Stop();
  Audio::RemoveCueSheet(TrackSheet);
}

void LatencyAdjustPopup::PlaceNote() {
  const float height = NoteHeight(_playback.TimeSyncedWithAudio(), _latency->Value());
  _note->SetAnchors({0, height}, {1, height});
}

void LatencyAdjustPopup::MarkTap() {
  // Touches are handled before the frame's updates, when the note is still where the last frame left it.
  PlaceNote();
  _tapPosition->SetActive(true);
  // The anchors are copied, so the mark stays put while the note falls on, until the next tap
  // moves it.
  _tapPosition->SetAnchors(_note->AnchorMin(), _note->AnchorMax());
}

}  // namespace Game
