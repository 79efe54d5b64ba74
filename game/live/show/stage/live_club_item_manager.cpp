/*
 * Drives two groups of stage items from the song's clock: beat items follow the position within
 * the measures, and trigger items flip between on and off as the given times pass. The ascending
 * times are reversed, so that the next one is at the end and can be taken off there.
 */
#include "game/live/show/stage/live_club_item_manager.h"

#include "game/live/sound/sound_manager_base.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"

namespace Game {

LiveClubItemManager::LiveClubItemManager(const ClubBackgroundModule& stage, const Ref<SoundManagerBase>& song,
                                         const Array<float>& triggers)
    : _beatObjects(stage.Objects().Where([](const auto& item) { return item->IsSyncBeat; })),
      _triggerObjects(stage.Objects().Where([](const auto& item) { return item->IsSyncChartTrigger; })),
      _soundManager(song),
      _triggers(triggers.Reversed()) {
  SetTriggered(false);
}

void LiveClubItemManager::SetTriggered(bool isActive) {
  _isActive = isActive;
  for (const auto& item : _triggerObjects) item->ToggleEffect(isActive);
}

void LiveClubItemManager::Update() {
  const float position = _soundManager->MeasureIndexAndPosition();
  // With 10 measure times, the items move for positions above 0 and below 9.
  if (position > 0 && position + 1 < static_cast<float>(_soundManager->MeasureTimeList.Count())) {
    for (const auto& item : _beatObjects) item->SetTime(position, _soundManager->MeasureLength());
  }
  // One long frame can pass several triggers; two passed at once flip twice and leave the state as
  // it was.
  while (_triggers.Any() && _triggers.Last() < _soundManager->Time()) {
    _triggers.RemoveLast();
    SetTriggered(!_isActive);
  }
}

}  // namespace Game
