/*
 * Runs an item's looping animations, effect variants and trigger particles, and holds the small
 * movers of the stage. Initialize must come first: it gathers the animations, moves transferred
 * parts to their places and sorts the variants by index, and ToggleEffect and SetTime then work on
 * those lists. ToggleEffect shows the variant that the item's EffectIndex names, while SetTime
 * places the clips by song position through BeatPhase.
 */
#include "game/live/stage/club_item_object.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "game/live/stage/ramdomly_chosen_animation.h"

namespace Game {
namespace {

constexpr float FewestCyclesPerMeasure = 0.125f;
/// How much longer than it was made a clip may get.
constexpr float MaxClipStretch = 1.5f;
constexpr float StageHalfWidth = 9.6f;
constexpr float DiscDegreesPerSecond = -100;
constexpr float CenterStep = 8;

}  // namespace

REGISTER(ClubItemObject, IsAlwaysAnimate, IsSyncBeat, IsSyncChartTrigger, _isAlwaysShowEffects, _syncBeatAnimations,
         _syncChartTriggerParticles, _transferObjects);
REGISTER(ClubItemAdjuster);
REGISTER(ClubCustomizeDisc, _platter, _center);

void ClubItemObject::Initialize(const Ref<ClubItem>& item) {
  _item = item;
  _animations = GetComponentsInChildren<Animation>(true);
  _choosers = GetComponentsInChildren<RamdomlyChosenAnimation>(true);
  // Animations that a chooser takes turns with are left out of _animationStates, so SetTime does
  // not move them.
  const auto takesTurns = [&](const Ref<Animation>& animation) {
    return _choosers.Any([&](const auto& chooser) { return chooser->Animations().Contains(animation); });
  };
  for (const auto& animation : _syncBeatAnimations.Any() ? _syncBeatAnimations : _animations) {
    if (takesTurns(animation)) continue;
    if (const auto state = animation->FindState()) _animationStates.Add(state);
  }
  for (const TransferObject& transfer : _transferObjects) {
    // The path is looked up from this object's parent, so the item must already hang in the stage
    // when it is initialized.
    transfer.Object->SetParent(GetGameObject()->Parent()->FindChild(transfer.ParentPath));
    CollectEffects(*transfer.Object);
  }
  if (!HasTransferObjects()) CollectEffects(*GetGameObject());
  ToggleEffect(true);
}

void ClubItemObject::CollectEffects(const GameObject& owner) {
  const auto variants = owner.Children().Skip(1);
  // Grows but does not shrink, so parts with different numbers of variants share one list, and
  // variant 1 of each part is switched together.
  _effects.Resize(std::max(_effects.Count(), variants.Count()));
  for (int index = 0; index < variants.Count(); ++index) _effects[index].Add(variants[index]);
}

void ClubItemObject::ToggleEffect(bool isOn) {
  for (int index = 0; index < _effects.Count(); ++index) {
    for (const auto& object : _effects[index]) {
      // Objects are switched before the loops below, which ask what is active in the hierarchy and
      // so must see the new variant.
      object->SetActive((isOn || _isAlwaysShowEffects) && index == _item->EffectIndex);
    }
  }
  for (const auto& chooser : _choosers) chooser->SetEnabled(isOn);
  for (const auto& animation : _animations) {
    if (animation->IsActiveInHierarchy()) isOn ? animation->Play() : animation->Stop();
  }
  for (int index = 0; index < _syncChartTriggerParticles.Count(); ++index) {
    for (const auto& particles : _syncChartTriggerParticles[index].List) {
      if (particles->IsActiveInHierarchy()) isOn&& index == _item->EffectIndex ? particles->Play() : particles->Stop();
    }
  }
}

float ClubItemObject::BeatPhase(float position, float measureLength, float clipLength) {
  if (clipLength <= 0) return 0;
  // Doubles the passes until one lasts at most MaxClipStretch times the clip. For a 2 s measure
  // and a 0.8 s clip the bound is 1.67, so cycles goes from 0.125 up to 2 and a pass takes 1 s. At
  // position 0.75 that gives 1.5, so phase 0.5.
  float cycles = FewestCyclesPerMeasure;
  while (measureLength / clipLength / MaxClipStretch > cycles) cycles *= 2;
  return std::fmod(cycles * position, 1.f);
}

void ClubItemObject::SetTime(float position, float measureLength) {
  for (const auto& state : _animationStates)
    state->SetNormalizedTime(BeatPhase(position, measureLength, state->Length()));
}

void ClubItemObject::OnDestroy() {
  // These parts were moved under other parents, so they would outlive the item if not destroyed
  // here.
  for (const TransferObject& transfer : _transferObjects) transfer.Object->Destroy();
}

void ClubItemAdjuster::Awake() {
  // How much wider than 16:9 the screen is: 2400 by 1080 gives 0.25, which moves the item 0.25 *
  // 9.6 = 2.4 units outwards.
  const float extraWidth = Screen::Size().x * 9 / 16 / Screen::Size().y - 1;
  if (extraWidth <= 0) return;
  Vector3 position = GetTransform()->LocalPosition();
  position.x += Sign(position.x) * extraWidth * StageHalfWidth;
  GetTransform()->SetLocalPosition(position);
}

void ClubCustomizeDisc::Update() {
  _time += Time::DeltaTime();
  const float angle = DiscDegreesPerSecond * _time;
  _platter->SetLocalEulerAngles({0, 0, angle});
  // The centre turns in jumps of CenterStep degrees: after 0.1 s the platter is at -10 and the
  // centre at -8.
  _center->SetLocalEulerAngles({0, 0, std::trunc(angle / CenterStep) * CenterStep});
}

}  // namespace Game
