/*
 * Steers the audience groups by the song's clock. SetData stores the chart's cues, and Update
 * takes each one when its time has passed and lets Follow change the colours and perhaps the
 * motion. Update then pulls the groups onto the beat and pulses their lights. Until SetData has
 * been called, Update does nothing.
 */
#include "game/live/show/stage/audience_manager.h"

#include "engine/core/random.h"
#include "game/live/live_main_presenter.h"
#include "game/live/show/stage/audience.h"
#include "game/live/sound/sound_manager.h"

namespace Game {

REGISTER(AudienceManager, _weakColors, _strongColors, _subColors, _objects, _isSynchro);

void AudienceManager::Start() {
  if (const auto live = GetComponentInParent<LiveMainPresenter>()) _soundManager = live->GetSoundManager();
  SetRandomColorAll();
}

// Reversed so that the next cue can be taken off the end without shifting the rest.
void AudienceManager::SetData(const Array<std::pair<float, int>>& cues) { _dataQueue = cues.Reversed(); }

void AudienceManager::Paint(Audience& group, int colorIndex) const {
  // A colour chosen while this object is inactive is dropped, not kept for later.
  if (IsActiveInHierarchy())
    group.SetColor((_isStrong ? _strongColors : _weakColors)[colorIndex], _subColors[colorIndex]);
}

void AudienceManager::SetColorAll(int unitImageIndex) {
  for (const auto& group : _objects) Paint(*group, unitImageIndex);
}

void AudienceManager::SetRandomColorAll() {
  // Each group draws its own colour, starting from index 1.
  for (const auto& group : _objects) Paint(*group, Random::Range(1, _weakColors.Count()));
}

// Cue 21 gives motion 2 with the strong colours, and cue 20 the same motion with the weak ones. A
// motion that _isSynchro doesn't list changes the colours alone.
void AudienceManager::Follow(int cue) {
  _isStrong = cue % 10 != 0;
  SetRandomColorAll();
  if (!_isSynchro.HasIndex(cue / 10)) return;
  _currentAnimationType = cue / 10;
  for (const auto& group : _objects) group->SetAnimation(_currentAnimationType);
}

void AudienceManager::Update() {
  if (!_dataQueue) return;
  // One cue at most is taken in an update, so cues that are overdue follow one another over the
  // next frames.
  if (_dataQueue->Any() && _dataQueue->Last().first < _soundManager->Time()) Follow(_dataQueue->RemoveLast().second);

  const float position = _soundManager->MeasurePosition();
  const bool keepsTime = _soundManager->MeasureIndexAndPosition() > 0 && _isSynchro[_currentAnimationType];
  // Two full waves to a measure: 1 at position 0, -1 at 0.25 and 1 again at 0.5. The white light
  // is then at alpha 1, 0 and 1, and the black one at 0, 0.5 and 0.
  const float pulse = std::cos(position * 4 * Pi);
  for (const auto& group : _objects) {
    if (keepsTime) group->SetAnimationTime(position);
    group->SetLightColors(Color::White.WithAlpha((1 + pulse) * 0.5f), Color::Black.WithAlpha((1 - pulse) * 0.25f));
  }
}

}  // namespace Game
