/*
 * Plays named clips on a game object, with layers, weights and timed fades between them. Each clip
 * has an AnimationState that holds its time, weight and fade rate; CrossFade enables one state and
 * fades or halts the others on its layer. Each Advance then moves the fades and times, blends the
 * pose through Sample, halts finished clips and fires their events, in that order. States are
 * built on demand by States, so code that looks a clip up by name goes through FindState or State.
 */
#include "engine/animation/animation.h"

#include "engine/async/waits.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

// Each Clip element adds to the same component; if several are marked auto, the last one read
// becomes the default.
const TemplateTag clipTag("Clip", [](GameObject& object, const XmlElement& element) {
  const auto animation = object.GetOrAddComponent<Animation>();
  const auto clip = AnimationClip::Read(element);
  animation->AddClip(clip);
  if (element.Get("auto", false)) {
    animation->SetDefaultClip(clip->Name);
    animation->SetPlayAutomatically(true);
  }
});

const ImpliedComponent unscaledClips(&TypeOf<Animation>, {"unscaled"});

/// One state's move in one frame.
struct Stride {
  Ref<AnimationState> State;
  double From;
  double To;
  bool IsEnd;
};

}  // namespace

REGISTER(Animation, _clips, _defaultClip, Play, Restart, Stop);

void Animation::AddClip(const Ref<AnimationClip>& clip) {
  const auto namesake = std::ranges::find_if(_clips, [&](const auto& other) { return other->Name == clip->Name; });
  if (namesake == _clips.end()) {
    _clips.Add(clip);
  } else {
    *namesake = clip;
    // The old states still point at the replaced clip, so all of them are dropped and rebuilt on
    // the next lookup, with their times and weights starting afresh.
    _states.Clear();
  }
}

// State i belongs to clip i. Clips are only appended or replaced in place, so adding the missing
// tail is enough to keep the two lists in step.
const Array<Ref<AnimationState>>& Animation::States() {
  while (_states.Count() < _clips.Count()) _states.Add(New<AnimationState>(_clips[_states.Count()]));
  return _states;
}

Ref<AnimationState> Animation::FindState(std::string_view name) {
  // An empty name means the default clip, and the first clip if no default is set. In Stop, Rewind
  // and IsPlaying an empty name means every state instead.
  if (name.empty()) name = _defaultClip;
  return States().FirstOrDefault([&](const auto& state) { return name.empty() || state->Name() == name; });
}

Ref<AnimationState> Animation::State(std::string_view name) {
  const auto state = FindState(name);
  if (!state) throw ArgumentError(GetGameObject()->Path() + " has no clip '" + std::string(name) + "'");
  return state;
}

void Animation::Play(std::string name) {
  CrossFade(name, 0);
  Sample();
}

void Animation::Restart(std::string name) {
  const auto state = State(name);
  // Play alone leaves the time where it is, so a running clip would just carry on. A clip with
  // negative speed has to start from its end.
  state->SetNormalizedTime(state->Speed < 0 ? 1 : 0);
  Play(std::move(name));
}

Task<> Animation::PlayAsync(std::string name, CancellationToken token) {
  Restart(name);
  // A Once clip ends the wait when Advance halts it; a looping one is waited on until it is
  // stopped, the component goes inactive or the token cancels.
  const auto state = State(name);
  while (state->IsEnabled && IsActiveAndEnabled()) co_await Yield(Phase::AfterAnimation, token);
  if (IsDestroyed()) throw OperationCanceled();
}

void Animation::CrossFade(std::string_view name, float seconds) {
  const auto chosen = State(name);
  // The rate is weight per second: a fade of 0.5 seconds gives 2, so a step of 0.1 seconds moves
  // the weight by 0.2. Zero seconds gives rate 0, which stands for an immediate switch.
  const float rate = seconds > 0 ? 1 / seconds : 0;
  for (const auto& other : _states) {
    if (other == chosen || other->Layer != chosen->Layer || !other->IsEnabled) continue;
    other->_fadeRate = -rate;
    if (rate == 0) Halt(*other);
  }
  chosen->IsEnabled = true;
  chosen->_fadeRate = rate;
  if (rate == 0) chosen->Weight = 1;
}

void Animation::Halt(AnimationState& state) {
  state.IsEnabled = false;
  state.Time = 0;
  state.Weight = 0;
  state._fadeRate = 0;
}

void Animation::Stop(std::string name) {
  for (const auto& state : _states) {
    if (name.empty() || state->Name() == name) Halt(*state);
  }
}

void Animation::Rewind(std::string_view name) {
  for (const auto& state : _states) {
    if (name.empty() || state->Name() == name) state->Time = 0;
  }
}

void Animation::JumpToEnd(std::string_view name) {
  const auto state = State(name);
  // Halting resets the state, so the end time is passed to Blend directly. The pose stays at the
  // end while the clip itself no longer runs.
  Halt(*state);
  Blend(state->Clip, WrapMode::Hold, state->Speed < 0 ? 0 : state->Length(), 1);
  ApplyPose();
}

void Animation::Sample() {
  const auto shown = _states.Where([](const auto& state) { return state->IsEnabled && state->Weight > 0; })
                         .OrderBy([](const auto& state) { return state->Layer; });
  for (int index = 0; index < shown.Count(); ++index) {
    const AnimationState& state = *shown[index];
    Blend(state.Clip, state.Wrap, state.Time, state.Weight);
    // The pose is applied once per layer, after its last state is blended: layers 0, 0, 1 apply
    // after the second and third state.
    if (index + 1 == shown.Count() || shown[index + 1]->Layer != state.Layer) ApplyPose();
  }
}

bool Animation::IsPlaying(std::string_view name) {
  return IsActiveAndEnabled() &&
         _states.Any([&](const auto& state) { return state->IsEnabled && (name.empty() || state->Name() == name); });
}

void Animation::OnFieldsChanged() {
  for (const auto& clip : _clips) Check(*clip);
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  // A state that is still enabled carries on from its time instead of being started again.
  if (PlaysAutomatically() && _clips.Any() && !IsPlaying()) Play();
}

void Animation::AdvanceFade(AnimationState& state, float seconds) {
  if (state._fadeRate == 0) return;
  state.Weight = Clamp01(state.Weight + state._fadeRate * seconds);
  // A state faded out fully is halted, so its next start begins at time 0.
  if (state._fadeRate < 0 && state.Weight == 0) Halt(state);
}

void Animation::Advance(float seconds) {
  if (!IsPlaying()) return;
  // Each stride keeps its own times because Halt sets the state's time to 0 before the events
  // fire. It also holds a reference to the state, so an event that replaces a clip and clears the
  // states does not cut this loop short.
  std::vector<Stride> strides;
  for (const auto& state : _states) {
    if (state->IsEnabled) AdvanceFade(*state, seconds);
    if (!state->IsEnabled) continue;
    const double from = state->Time;
    const bool isEnd = Move(state->Time, static_cast<double>(seconds) * state->Speed, state->Length(), state->Wrap);
    strides.push_back({state, from, state->Time, isEnd});
  }
  Sample();

  // Clips stop before their last events fire, so that such an event can start the clip again.
  for (const Stride& stride : strides) {
    if (stride.IsEnd && stride.State->Wrap == WrapMode::Once) Halt(*stride.State);
  }
  for (const Stride& stride : strides) {
    FireEvents(stride.State->Clip, stride.State->Wrap, stride.From, stride.To, stride.IsEnd);
  }
}

}  // namespace Engine
