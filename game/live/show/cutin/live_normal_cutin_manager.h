#pragma once

#include "game/live/notes/note.h"
#include "game/live/show/cutin/live_normal_cutin_manager_base.h"

namespace Game {

/// How one member appears in a cut-in. Any of the pictures may be missing.
struct CutinPortrait {
  Ref<Sprite> Figure;
  Ref<Sprite> NamePlate;
  Ref<Sprite> Emblem;
  Color UnitColor;
};

/// One panel of a cut-in.
class CutinObject : public Component {
  COMPONENT(CutinObject, Component);

 public:
  void Show(const CutinPortrait& portrait);
  /// Does nothing unless it is showing.
  void Hide();

 private:
  void OnHidden() { SetActive(false); }

  Ref<Animation> _animation;
  Ref<Image> _figure;
  Ref<Image> _name;
  Ref<Image> _emblem;
  /// These take the unit's colour.
  Array<Ref<Image>> _shadows;
  bool _isShowing = false;
};

/// The cut-ins of a live, for skills and for long combos. They keep clear of each other, the fever and the song's end.
class LiveNormalCutinManager : public LiveNormalCutinManagerBase, public IEvaluated {
  COMPONENT(LiveNormalCutinManager, LiveNormalCutinManagerBase);

 public:
  /// The time that a cut-in needs.
  static constexpr float ReservedSeconds = 6;

  Task<> InitializeAsync(Array<Ref<Card>> cards) override;
  void Play(int cardId) override;
  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;

  /// The members' figures in deck order; empty where a card has none.
  Array<Ref<Sprite>> Sprites() const;

 private:
  void PlayAnimation(int panel) override;
  void PlayHideAnimation() override;
  Task<CutinPortrait> LoadPortraitAsync(Ref<Card> card);

  Array<Ref<CutinObject>> _objects;
  /// By a unit's image index.
  Array<Color> _unitShadowColors;
  Array<CutinPortrait> _portraits;
};

}  // namespace Game
