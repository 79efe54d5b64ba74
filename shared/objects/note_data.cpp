/*
 * Links the notes of a chain in both directions and sorts note types by control.
 */
#include "shared/objects/note_data.h"

namespace Shared {

void NoteData::SetNext(Ref<NoteData> next) {
  // The former successor must not keep pointing back here.
  if (_next) _next->_prev = nullptr;
  _next = next;
  if (next) next->_prev = this;
}

NoteGroup NoteData::GetGroup() const {
  if (IsScratch() || Type == NoteType::StopStart || Type == NoteType::StopEnd) return NoteGroup::Disc;
  return Type == NoteType::Slide ? NoteGroup::Slider : NoteGroup::Tap;
}

}  // namespace Shared
