#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/note_data.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Game {

/// Particles that switch themselves off when they are spent.
class TapEffect : public Component {
  COMPONENT(TapEffect, Component);

 public:
  /// Colours the parts that follow the note's colour.
  void SetColor(Color color);
  /// Has its pictures loaded now, without showing anything.
  void WarmUp();

 private:
  void Awake() override;
  void Update() override;

  Array<Ref<Renderer>> _tinted;
  Ref<ParticleSystem> _particle;
};

/// A tap effect that is drawn flying left.
class SlideFlickEffect : public TapEffect {
  COMPONENT(SlideFlickEffect, TapEffect);

 public:
  /// A positive direction is to the right.
  void Setup(int direction);
};

/// One set of tap effects: the root of a bundle's template, whose children are the originals.
class TapEffectConfig : public Component {
  COMPONENT(TapEffectConfig, Component);

 public:
  /// The effects of some types of note.
  struct Data {
    Array<NoteType> TargetTypes;
    Engine::Color Color = Color::White;
    /// By `Evaluation`; those beyond its end show nothing.
    Array<Ref<TapEffect>> TapEffects;
    OptionalRef<TapEffect> HoldEffect;
    GROUP_FIELDS(Data, TargetTypes, Color, TapEffects, HoldEffect);
  };

  /// Where two entries name a type, the later holds.
  Array<Data> DataList;
  /// By a lane's sound index.
  Array<Ref<TapEffect>> EmptyEffects;
  /// By the number of lanes that a flick crosses.
  Array<Ref<SlideFlickEffect>> SlideFlickEffects;
};

}  // namespace Game
