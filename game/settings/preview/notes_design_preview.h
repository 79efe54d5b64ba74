#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/note_data.h"

namespace Game {

class NotesContainer;
class TapEffectManagerBase;

/// `<NotePreview>`: a still row of the live's own notes. They stand on a stage of their own, far from everything else,
/// whose camera draws into this object's picture.
class NotesDesignPreview : public Component {
  COMPONENT(NotesDesignPreview, Component);

 public:
  /// Builds the row anew. With a cancelled token it places nothing.
  virtual Task<> UpdateNotesAsync(int notesDesign, int sliderLine, int sliderArrow, CancellationToken token);

 protected:
  virtual Ref<NoteData> CreateNoteData(int index, NoteType type) const;
  virtual Vector3 CalcNotesPosition(int index) const;
  virtual bool IsUnusedNote(int index) const { return false; }
  virtual bool ShowsSlideLine() const;

  void OnEnable() override { Stage()->SetActive(true); }
  void OnDisable() override;
  /// Made on first use.
  const Ref<GameObject>& Stage();

  /// From the left.
  Array<NoteType> _previewNoteTypes;

 private:
  void PlaceNote(int index, const Ref<GameObject>& objectArea);
  float PixelsPerUnit() const;

  /// The units of the stage that the picture spans.
  float _viewWidth = 37;
  /// Holds the marks of assisted notes, which are copies of `_autoTextBase`.
  OptionalRef<GameObject> _autoArea;
  OptionalRef<RectTransform> _autoTextBase;

  Ref<GameObject> _stage;
  Ref<NotesContainer> _notesContainer;
};

/// The notes of the present mode, with those marked that an assist plays.
class OptionLiveAssistPreview : public NotesDesignPreview {
  COMPONENT(OptionLiveAssistPreview, NotesDesignPreview);

 public:
  Task<> UpdateNotesAsync(int notesDesign, int sliderLine, int sliderArrow, CancellationToken token) override;
};

/// The same, with a set of tap effects that plays on them.
class OptionLiveSkinPreview : public OptionLiveAssistPreview {
  COMPONENT(OptionLiveSkinPreview, OptionLiveAssistPreview);

 public:
  Task<> UpdateEffectAsync(int tapEffect, bool play);
  void PlayEffect();

 private:
  void Start() override;
  void OnDisable() override;
  Ref<TapEffectManagerBase> EffectManager();

  Ref<Button> _playEffectButton;
};

/// A note for each slot of a tap sound preset, in the default designs.
class LiveSESettingNotesDesignPreview : public NotesDesignPreview {
  COMPONENT(LiveSESettingNotesDesignPreview, NotesDesignPreview);

 public:
  Task<> UpdateNotesAsync(int notesDesign, int sliderLine, int sliderArrow, CancellationToken token) override;
  Task<> UpdateNotesAsync(CancellationToken token = {}) { return UpdateNotesAsync(0, 0, 0, token); }

 private:
  Ref<NoteData> CreateNoteData(int index, NoteType type) const override;
  Vector3 CalcNotesPosition(int index) const override;
  bool IsUnusedNote(int index) const override;
  bool ShowsSlideLine() const override { return false; }
};

}  // namespace Game
