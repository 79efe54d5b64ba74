#pragma once

#include "game/live/notes/note.h"

namespace Game {

/// Simple mode has no slides to hold, so this plays their sound effects by the clock.
class AutoEffectManager : public RefCounted, public IEffectData {
 public:
  /// Slide notes with times on the live clock, in ascending order.
  void AddNoteData(const Array<Ref<NoteData>>& notes) { _dataList.AddRange(notes); }
  void Update(float time);

  /// Whether the last update passed a note.
  bool IsChanged() const { return _isChanged; }
  int EffectType() const override { return _effectType; }
  float EffectParameter() const override { return _effectParameter; }

 private:
  Array<Ref<NoteData>> _dataList;
  int _nextIndex = 0;
  bool _isChanged = false;
  int _effectType = 0;
  float _effectParameter = 0;
};

}  // namespace Game
