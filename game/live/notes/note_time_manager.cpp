/*
 * Keeps scroll time as stretches of constant speed, each storing its total at the start, so a
 * lookup reads one entry.
 */
#include "game/live/notes/note_time_manager.h"

namespace Game {

void NoteTimeManager::Add(float tick, float multiplier) {
  // After speed 1 from 0 and speed 2 from 10, an entry at 15 starts at 20.
  _list.Add({tick, multiplier, _list.Any() ? _list.Last().GetTime(tick) : 0});
}

float NoteTimeManager::GetTime(float tick) const {
  const int index = _list.FindLastIndex([tick](const Data& data) { return tick >= data.Tick; });
  return index < 0 ? 0 : _list[index].GetTime(tick);
}

float NoteTimeManager::GetLastMinus(float tick) const {
  return _list.LastOrDefault([tick](const Data& data) { return data.Tick < tick && data.Multiplier <= 0; }).Tick;
}

void NoteTimeManager::Trim() {
  while (_list.Count() > 1 && _list.Last().Multiplier != 1) _list.RemoveLast();
}

}  // namespace Game
