/*
 * Adds practice controls to a live: seeking, jumping, a cue point, a stop button and a strip
 * showing note density. InitializeAsync sets up the presenter with a pause manager made here, then
 * wires the buttons and draws the strip. MainLoopAsync advances the notes and the seek bar frame
 * by frame until the pause manager reports an exit. Every seek goes through Reset, which hands the
 * new time to the presenter.
 */
#include "game/live/training/training_live_manager.h"

#include "engine/render/texture.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_main_presenter.h"
#include "game/live/notes/note_manager.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/sound/sound_manager.h"
#include "game/live/training/note_density.h"
#include "game/ui/widgets/sliders.h"

namespace Game {
namespace {

constexpr float JumpSeconds = 5;

}  // namespace

REGISTER(TrainingLiveManager, _presenter, _hiddenInTraining, _densityImage, _trainingSeekBar, _cueMarker, _backButton,
         _forwardButton, _setCueButton, _playCueButton, _stopButton, _stopIcon, _playIcon, _stopCover);

Task<> TrainingLiveManager::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _pauseManager = New<NormalPauseManager>(startInfo, false);
  // Must finish before the steps below, since DrawDensity reads the song length and the notes from
  // the presenter's managers.
  co_await _presenter->InitializeAsync(startInfo, _pauseManager);
  for (const auto& object : _hiddenInTraining) object->SetActive(false);
  SetActive(true);
  WireControls();
  DrawDensity();
}

void TrainingLiveManager::WireControls() {
  _trainingSeekBar->OnRelease().Subscribe(this, [this](float time) { Reset(time); });
  // Jumps may point outside the song, as Reset clamps them: going back from 3 s asks for -2 and
  // lands on 0.
  _backButton->OnClick().Subscribe(this, [this] { Reset(Now() - JumpSeconds); });
  _forwardButton->OnClick().Subscribe(this, [this] { Reset(Now() + JumpSeconds); });
  _setCueButton->OnClick().Subscribe(this, [this] { SetCue(); });
  _playCueButton->OnClick().Subscribe(this, [this] { Reset(_cueTime); });
  AddSE(_stopButton->OnClick()).Subscribe(this, [this] { ToggleStop(); });
}

void TrainingLiveManager::DrawDensity() {
  NoteDensity density(_presenter->GetSoundManager()->Length());
  for (const auto& note : _presenter->GetNoteManager()->GetAllNotes())
    density.Add(note->Time(), note->Data->GetGroup());
  const Array<Color> colors = density.ToColors();
  // One pixel per bucket in a single row; the image stretches it over its own width.
  Bitmap pixels(colors.Count(), 1);
  for (int x = 0; x < colors.Count(); ++x) pixels.SetPixel(x, 0, ToColor32(colors[x]));
  _densityImage->SetTexture(New<Texture>(std::move(pixels)));
}

Task<> TrainingLiveManager::MainLoopAsync() {
  const auto notes = _presenter->GetNoteManager();
  co_await NextFrame();
  notes->Begin();
  _trainingSeekBar->SetMaxValue(_presenter->GetSoundManager()->Length());
  while (!_pauseManager->IsExit()) {
    notes->MainLoopCore();
    _trainingSeekBar->SetValue(Now());
    co_await NextFrame();
  }
}

void TrainingLiveManager::Reset(float time) {
  // The reset is started and not awaited, so a button's handler returns at once.
  _presenter->ResetAsync(Clamp(time, 0.0f, _presenter->GetSoundManager()->Length()), true).Forget();
}

void TrainingLiveManager::SetCue() {
  _cueTime = Now();
  // The cue as a share of the song, 30 s of 120 s being 0.25. Setting both anchors to it pins the
  // marker there at whatever width the bar has.
  const float share = InverseLerp(0, _presenter->GetSoundManager()->Length(), _cueTime);
  _cueMarker->SetAnchorMin({share, _cueMarker->AnchorMin().y});
  _cueMarker->SetAnchorMax({share, _cueMarker->AnchorMax().y});
}

void TrainingLiveManager::ToggleStop() {
  // Stays false when TryPause refuses, so the cover and icons go on showing a running song. The
  // time scale tells whether it is paused now.
  bool isStopped = false;
  if (Time::TimeScale() > 0) {
    isStopped = _pauseManager->TryPause();
  } else {
    _pauseManager->Resume();
  }
  _stopCover->SetActive(isStopped);
  _playIcon->SetActive(isStopped);
  _stopIcon->SetActive(!isStopped);
}

float TrainingLiveManager::Now() const { return _presenter->GetSoundManager()->Time(); }

}  // namespace Game
