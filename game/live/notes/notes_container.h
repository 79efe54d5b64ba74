#pragma once

#include "game/live/notes/note.h"

namespace Game {

/// A note skin: a template for each type of note, and the greys that all notes made from them share.
class NotesContainer : public Component {
  COMPONENT(NotesContainer, Component);

 public:
  /// Puts a skin together from its three designs, each counted from 0. It is kept, hidden, under `owner`.
  static Task<Ref<NotesContainer>> LoadAsync(ObjectRef owner, int notesDesignType, int sliderLineType,
                                             int sliderArrowType);

  const Ref<Note>& Get(NoteType type) const { return _notes[ToInt(type)]; }

  Color GetColor(NoteMaterialType type) const;
  /// Follows the player's brightness settings.
  void UpdateColors();
  void UpdateAutoMaterial(float grey) { _autoGrey = grey; }
  void UpdateEmptyMaterial(float grey) { _emptyGrey = grey; }

  /// Draws the whole skin unnoticeably for a frame, so that no first use stalls the play.
  Task<> PreloadMaterialAsync(Ref<Transform> parent);

 private:
  /// By `NoteType`.
  Array<Ref<Note>> _notes;
  float _preBackGrey = 1;
  float _autoGrey = 1;
  float _emptyGrey = 1;
};

}  // namespace Game
