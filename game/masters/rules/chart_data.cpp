/*
 * Cuts a chart down to the notes that can be played within one section of a mix. Linked notes are
 * followed through Prev and Next, so that a hold or slide broken by the section's edge leaves no
 * fragments behind.
 */
#include "shared/objects/chart_data.h"

#include "game/masters/music/music_mix_master.h"

namespace Shared {

using namespace Game;

Array<Ref<NoteData>> ChartData::GetSectionNotes(Ref<MusicMixMaster> mixMaster) const {
  // A full section from time 0 needs no filtering.
  if (mixMaster->Section == ChartSectionType::Full && mixMaster->StartTime == 0) return NoteDataList;

  const auto inRange = [&](const Ref<NoteData>& note) { return note && mixMaster->InRange(note->Time); };
  const auto isWholeHold = [&](Ref<NoteData> note, NoteType startType, NoteType endType) {
    // Walks to the outermost notes in range; inRange also rejects null, which ends the walk. A
    // hold whose start or end is cut off fails the type check, so its remaining notes go too.
    Ref<NoteData> first = note;
    while (inRange(first->Prev())) first = first->Prev();
    while (inRange(note->Next())) note = note->Next();
    return first->Type == startType && note->Type == endType;
  };
  return NoteDataList.Where([&](const Ref<NoteData>& note) {
    if (!inRange(note)) return false;
    switch (note->Type) {
      case NoteType::LongStart:
      case NoteType::LongMiddle:
      case NoteType::LongEnd: return isWholeHold(note, NoteType::LongStart, NoteType::LongEnd);
      case NoteType::StopStart:
      case NoteType::StopEnd: return isWholeHold(note, NoteType::StopStart, NoteType::StopEnd);
      // A normal slide needs a neighbour in range; a lone one is dropped.
      default: return !note->IsNormalSlide() || inRange(note->Prev()) || inRange(note->Next());
    }
  });
}

}  // namespace Shared
