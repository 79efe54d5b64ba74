#pragma once

#include <functional>

#include "game/live/notes/note.h"

namespace Game {

/// Makes the note objects of a live from chart records, as the player's settings want them.
class NoteFactory {
 public:
  /// The notes become children of `parent`, and bars between simultaneous ones are copies of `doubleLine`.
  NoteFactory(Ref<NotesContainer> skin, Ref<DoubleLine> doubleLine, Ref<GameObject> parent,
              Ref<SoflanTimeContainer> clock, const NoteTimeManager& soflanManager, bool isSimpleMode);

  /// Returns the heads of the chains, all hidden. The records become the notes' own.
  Array<Ref<Note>> CreateNotes(const Array<Ref<NoteData>>& records, const std::function<float(float)>& toLiveTime);
  /// The order in which the notes of `records` are to be made one by one: from the end backwards, so that a note's
  /// successor is there to be linked.
  static Array<Ref<NoteData>> InCreationOrder(const Array<Ref<NoteData>>& records);
  /// Makes the note of the next record in that order, links it to its successor among the heads of `heads`, and puts
  /// it there in its successor's place.
  void CreateNext(const Ref<NoteData>& record, float time, Array<Ref<Note>>& heads);

 private:
  Ref<Note> Create(const Ref<NoteData>& record, float time) const;
  void JoinSimultaneous(const Ref<Note>& first, const Ref<Note>& second);

  Ref<NotesContainer> _skin;
  Ref<DoubleLine> _doubleLine;
  Weak<GameObject> _parent;
  Weak<SoflanTimeContainer> _clock;
  const NoteTimeManager& _soflanManager;
  bool _isSimpleMode;
  int _doubleLineCount = 0;
};

}  // namespace Game
