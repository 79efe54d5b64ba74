/*
 * Turns chart records into note objects and links them into chains. Records are worked through
 * from the latest to the earliest, so a chain grows from its tail: a new note looks up its
 * successor among the heads, takes it out and becomes the head in its stead. Notes with the same
 * record time also share an id and, if the option is on, a bar.
 */
#include "game/live/notes/note_factory.h"

#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/note_lines.h"
#include "game/live/notes/notes_container.h"

namespace Game {
namespace {

// Changes the record itself, so a second pass would undo the first. With 7 lanes, lane 1 becomes 5
// and direction 2 becomes -2.
void Mirror(NoteData& record) {
  if (record.IsScratch()) {
    record.Type = record.Type == NoteType::ScratchLeft ? NoteType::ScratchRight : NoteType::ScratchLeft;
  }
  record.LaneId = LiveConfig::Instance().Lanes().Count() - 1 - record.LaneId;
  record.Direction = -record.Direction;
}

/// Simple mode has only taps and holds.
NoteType Simplified(NoteType type) {
  if (type == NoteType::StopStart) return NoteType::LongStart;
  if (type == NoteType::StopEnd) return NoteType::LongEnd;
  // Relies on the order of the enum: whatever stands before `StopStart` turns into `Tap2`.
  return type < NoteType::StopStart ? NoteType::Tap2 : type;
}

}  // namespace

NoteFactory::NoteFactory(Ref<NotesContainer> skin, Ref<DoubleLine> doubleLine, Ref<GameObject> parent,
                         Ref<SoflanTimeContainer> clock, const NoteTimeManager& soflanManager, bool isSimpleMode)
    : _skin(std::move(skin)),
      _doubleLine(std::move(doubleLine)),
      _parent(parent),
      _clock(clock),
      _soflanManager(soflanManager),
      _isSimpleMode(isSimpleMode) {}

Array<Ref<Note>> NoteFactory::CreateNotes(const Array<Ref<NoteData>>& records,
                                          const std::function<float(float)>& toLiveTime) {
  Array<Ref<Note>> heads;
  for (const auto& record : InCreationOrder(records)) CreateNext(record, toLiveTime(record->Time), heads);
  return heads;
}

Array<Ref<NoteData>> NoteFactory::InCreationOrder(const Array<Ref<NoteData>>& records) {
  return records.OrderBy([](const auto& record) { return std::tuple(Descending(record->Time), record->LaneId); });
}

void NoteFactory::CreateNext(const Ref<NoteData>& record, float time, Array<Ref<Note>>& heads) {
  const auto note = Create(record, time);
  // New notes are appended, so the last head is the note made just before this one.
  if (heads.Any() && heads.Last()->Data->Time == record->Time) JoinSimultaneous(note, heads.Last());
  if (const auto next = record->Next()) {
    const int index = heads.FindLastIndex([&](const auto& head) { return head->Data == next; });
    if (index >= 0) note->LinkTo(heads.RemoveAt(index));
  }
  heads.Add(note);
}

Ref<Note> NoteFactory::Create(const Ref<NoteData>& record, float time) const {
  if (Option::Current()->Mirror) Mirror(*record);
  const NoteType visualType = _isSimpleMode ? Simplified(record->Type) : record->Type;
  const auto note = Instantiate(_skin->Get(visualType), _parent.Lock());
  note->VisualType = visualType;
  note->Data = record;
  note->Lane = &LiveConfig::Instance().Lanes()[record->LaneId];
  note->SetTime(time, _soflanManager);
  note->SetClock(_clock.Lock());
  // Needs the record, lane and time set above: without `Data` it returns early, leaving the note
  // neither hidden nor given a material.
  note->Initialize(_skin, &_soflanManager);
  return note;
}

void NoteFactory::JoinSimultaneous(const Ref<Note>& first, const Ref<Note>& second) {
  if (Option::Current()->ShowDoubleLine) {
    const auto line = Instantiate(_doubleLine, _parent.Lock());
    line->Target1 = first;
    line->Target2 = second;
    first->DoubleLine = line;
    // Of three notes the middle one has two lines, and the other is its neighbour's to show.
    if (!second->DoubleLine) second->DoubleLine = line;
  }
  // Three notes at once share one id: the first pair draws a new number, and the third finds it on
  // its neighbour.
  if (second->DoubleLineId == 0) ++_doubleLineCount;
  first->DoubleLineId = second->DoubleLineId = _doubleLineCount;
}

}  // namespace Game
