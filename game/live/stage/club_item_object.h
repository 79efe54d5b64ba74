#pragma once

#include "engine/render/particle_system.h"
#include "game/prelude.h"
#include "shared/objects/club.h"

namespace Game {

class RamdomlyChosenAnimation;

/// An item on the club stage. Its first child is the item itself, and each further child is one variant of its effect.
/// The animations that a `RamdomlyChosenAnimation` takes turns with keep their own time.
class ClubItemObject : public Component {
  COMPONENT(ClubItemObject, Component);

 public:
  /// A part of the item that belongs elsewhere on the stage. Its children are ordered as the item's own are.
  struct TransferObject {
    std::string ParentPath;
    Ref<GameObject> Object;
    GROUP_FIELDS(TransferObject, ParentPath, Object);
  };
  /// The particles of one variant.
  struct SyncChartTriggerParticles {
    Array<Ref<ParticleSystem>> List;
    GROUP_FIELDS(SyncChartTriggerParticles, List);
  };

  /// Where a clip is, from 0 to 1, at a position in measures. It plays a power of two times to the measure, at close
  /// to its own speed.
  static float BeatPhase(float position, float measureLength, float clipLength);

  void Initialize(const Ref<ClubItem>& item);
  const Ref<ClubItem>& Item() const { return _item; }
  bool HasTransferObjects() const { return _transferObjects.Any(); }

  void ToggleEffect(bool isOn);
  /// Holds the item's animations to the song; `measureLength` is in seconds.
  void SetTime(float position, float measureLength);

  /// Its effect also runs on screens that show a quiet stage.
  bool IsAlwaysAnimate = false;
  bool IsSyncBeat = false;
  /// Its effect comes and goes with the chart's triggers.
  bool IsSyncChartTrigger = false;

 private:
  void OnDestroy() override;
  void CollectEffects(const GameObject& owner);

  /// The chosen variant stays in view, at rest, while effects are off.
  bool _isAlwaysShowEffects = false;
  /// None means all.
  Array<Ref<Animation>> _syncBeatAnimations;
  Array<SyncChartTriggerParticles> _syncChartTriggerParticles;
  Array<TransferObject> _transferObjects;

  Ref<ClubItem> _item;
  Array<Ref<Animation>> _animations;
  Array<Ref<AnimationState>> _animationStates;
  Array<Ref<RamdomlyChosenAnimation>> _choosers;
  /// By effect index.
  Array<Array<Ref<GameObject>>> _effects;
};

/// Moves an item at the side of the stage outwards on a screen wider than 16:9.
class ClubItemAdjuster : public Component {
  COMPONENT(ClubItemAdjuster, Component);

  void Awake() override;
};

/// A turntable of the stage's lane view. It spins while it is enabled.
class ClubCustomizeDisc : public Component {
  COMPONENT(ClubCustomizeDisc, Component);

 public:
  void StartRotate() { SetEnabled(true); }
  void StopRotate() { SetEnabled(false); }

 private:
  void Update() override;

  Ref<Transform> _platter;
  Ref<Transform> _center;
  float _time = 0;
};

}  // namespace Game
