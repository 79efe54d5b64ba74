/*
 * Walks the note list with a cursor that only moves forward, and between two notes blends the
 * effect parameter by the clock.
 */
#include "game/live/sound/auto_effect_manager.h"

#include "engine/math/scalar.h"
#include "shared/objects/note_data.h"

namespace Game {

void AutoEffectManager::Update(float time) {
  _isChanged = false;
  for (; _nextIndex < _dataList.Count() && time >= _dataList[_nextIndex]->Time; ++_nextIndex) {
    const NoteData& passed = *_dataList[_nextIndex];
    _isChanged = true;
    if (passed.NextId == 0) {
      _effectType = 0;
    } else if (passed.EffectType != 0) {
      _effectType = passed.EffectType;
    }
  }
  // A nonzero type means that at least one note has been passed, so `_nextIndex - 1` is in range.
  if (_effectType == 0 || _nextIndex == _dataList.Count()) return;

  const NoteData& from = *_dataList[_nextIndex - 1];
  const NoteData& to = *_dataList[_nextIndex];
  _effectParameter = Lerp(from.EffectParameter, to.EffectParameter, InverseLerp(from.Time, to.Time, time));
}

}  // namespace Game
