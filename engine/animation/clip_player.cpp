/*
 * Poses scene objects from animation clips and calls the methods that clip events name. Once a
 * frame AdvanceAll runs Advance on the active players among those that enlisted in OnEnable.
 * Within Advance a player moves its time with Move, adds weighted clip poses with Blend, shows the
 * result with ApplyPose and then calls FireEvents. Between Blend and ApplyPose the values gather
 * in the slots of the player's Rig, which its clips share.
 */
#include "engine/animation/clip_player.h"

#include <deque>
#include <map>
#include <set>

#include "engine/animation/channel.h"
#include "engine/async/frame_loop.h"
#include "engine/core/failures.h"
#include "engine/core/strings.h"
#include "engine/scene/xml.h"

namespace Engine {
namespace {

std::vector<Weak<ClipPlayer>>& Enlisted() {
  static std::vector<Weak<ClipPlayer>> players;
  return players;
}

const FrameLoop::System clipSystem(Phase::Animation, &ClipPlayer::AdvanceAll);

bool Repeats(WrapMode wrap) { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }

// Maps an unwrapped time into the clip. With length 2, PingPong has period 4, so time 3 gives
// phase 3 and lands on 4 - 3 = 1. The floor keeps negative times in range too: Loop takes -0.5 to
// 1.5.
double Wrapped(double time, double length, WrapMode wrap) {
  if (!Repeats(wrap) || length <= 0) return std::clamp(time, 0.0, length);
  const double period = wrap == WrapMode::Loop ? length : 2 * length;
  const double phase = time - std::floor(time / period) * period;
  return phase <= length ? phase : period - phase;
}

[[noreturn]] void Fail(const AnimationClip::Entry& entry, const std::string& message) {
  throw TemplateError(entry.Location + ": " + message);
}

Ref<GameObject> TargetOf(const AnimationClip::Entry& entry, GameObject& root) {
  Ref<GameObject> target(&root);
  // Each name is looked up from the object that the previous one found; with no names the root
  // itself is the target.
  for (const std::string& name : Split(entry.Target, '/', true)) {
    target = target->FindDescendant(name);
    if (!target) Fail(entry, "nothing below " + root.Name() + " is named " + entry.Target);
  }
  return target;
}

/// The method of an event, on its target or else on the nearest ancestor that has it.
std::pair<Ref<Component>, const Method*> ReceiverOf(const AnimationClip::Event& event, GameObject& root) {
  // The climb does not stop at the root, so an object above the player can receive the event. On
  // one object, the first component with the method wins.
  for (GameObject* object = TargetOf(event, root).Get(); object; object = object->ParentOrNull()) {
    for (const auto& component : object->Components()) {
      if (const Method* method = component->GetType().FindMethod(event.Method)) return {component, method};
    }
  }
  Fail(event, "no component lists a method " + event.Method);
}

}  // namespace

/// The values that the player's clips act on. Clips that name the same value share its slot, where they blend.
class ClipPlayer::Rig {
 public:
  struct Slot {
    Channel Value;
    Vector4 Sum;
    float Weight = 0;
  };
  struct Binding {
    /// Keeps the key of the binding from being reused.
    Ref<AnimationClip> Clip;
    std::vector<Slot*> Slots;
    std::vector<Weak<GameObject>> CustomTargets;
  };

  const Binding& Bind(const Ref<AnimationClip>& clip, GameObject& root) {
    if (const auto found = _bindings.find(clip.Get()); found != _bindings.end()) return found->second;
    Binding binding{clip};
    for (const auto& curve : clip->Curves) binding.Slots.push_back(&SlotOf(curve, root));
    for (const auto& custom : clip->Customs) binding.CustomTargets.emplace_back(TargetOf(custom, root));
    // Stored only once every lookup has succeeded, so a clip that throws leaves no partial binding
    // behind.
    return _bindings[clip.Get()] = std::move(binding);
  }

  // A deque, because bindings hold pointers to slots and these must survive the adding of more at
  // the back.
  std::deque<Slot> Slots;
  std::set<std::string, std::less<>> Muted;

 private:
  Slot& SlotOf(const AnimationClip::Curve& curve, GameObject& root) {
    const Ref<GameObject> target = TargetOf(curve, root);
    Slot*& slot = _slotsByValue[{target.Get(), curve.Field}];
    try {
      if (!slot) slot = &Slots.emplace_back(Slot{Channel::Named(target, curve.Field)});
    } catch (const Error& error) {
      Fail(curve, error.what());
    }
    return *slot;
  }

  std::map<const AnimationClip*, Binding> _bindings;
  std::map<std::pair<const GameObject*, std::string>, Slot*> _slotsByValue;
};

REGISTER(ClipPlayer, _playAutomatically, _unscaled);

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

ClipPlayer::Rig& ClipPlayer::GetRig() {
  if (!_rig) _rig = std::make_unique<Rig>();
  return *_rig;
}

void ClipPlayer::SetTrackMuted(std::string_view name, bool isMuted) {
  if (isMuted) {
    GetRig().Muted.emplace(name);
  } else {
    GetRig().Muted.erase(std::string(name));
  }
}

void ClipPlayer::OnEnable() {
  if (!std::exchange(_isEnlisted, true)) Enlisted().emplace_back(this);
}

void ClipPlayer::AdvanceAll() {
  auto& players = Enlisted();
  // The count is taken beforehand, so a player that enlists during the loop waits for the next
  // frame. Indexing stays valid if the vector grows.
  for (size_t index = 0, count = players.size(); index < count; ++index) {
    const Ref<ClipPlayer> player = players[index].Lock();
    if (!player || !player->IsActiveAndEnabled()) continue;
    try {
      player->Advance(Time::DeltaTime(player->_unscaled ? Clock::Unscaled : Clock::Scaled));
    } catch (...) {
      Failures::Report(std::current_exception());
    }
  }
  std::erase_if(players, [](const Weak<ClipPlayer>& player) {
    // The assignment is intended: clearing the flag of a dropped player lets OnEnable enlist it
    // again. Until then the set flag stops a player switched off and on from being listed twice.
    return !player || !(player->_isEnlisted = player->IsActiveAndEnabled());
  });
}

bool ClipPlayer::Move(double& time, double step, float length, WrapMode wrap) {
  // Forgives the rounding of summed frame times, so that a clip does not take a frame more than its length.
  constexpr double Tolerance = 1e-5;
  const double from = std::exchange(time, time + step);
  const bool reachesEnd = step > 0 ? time + Tolerance >= length : step < 0 && time - Tolerance <= 0;
  if (Repeats(wrap) || !reachesEnd) return false;
  time = step > 0 ? length : 0;
  return wrap == WrapMode::Once || time != from;
}

void ClipPlayer::Check(AnimationClip& clip) {
  // The flag is on the clip, so other players sharing it skip the work. It is set before the
  // lookups, so a failing clip throws only the first time. The bindings go into a temporary Rig
  // and are discarded.
  if (std::exchange(clip.IsChecked, true)) return;
  Rig().Bind(&clip, *GetGameObject());
  for (const auto& event : clip.Events) ReceiverOf(event, *GetGameObject());
}

void ClipPlayer::Blend(const Ref<AnimationClip>& clip, WrapMode wrap, double time, float weight) {
  if (IsDestroyed()) return;
  Rig& rig = GetRig();
  const Rig::Binding& binding = rig.Bind(clip, *GetGameObject());
  const double moment = Wrapped(time, clip->Length, wrap);
  for (size_t index = 0; index < clip->Curves.size(); ++index) {
    const auto& curve = clip->Curves[index];
    if (rig.Muted.contains(curve.TrackName)) continue;
    binding.Slots[index]->Sum += curve.Keys.EvaluateAll(static_cast<float>(moment)) * weight;
    binding.Slots[index]->Weight += weight;
  }
  for (size_t index = 0; index < clip->Customs.size(); ++index) {
    const auto& custom = clip->Customs[index];
    const auto target = binding.CustomTargets[index].Lock();
    // Customs act at once and receive no weight, unlike curves, which wait for ApplyPose.
    if (IsAlive(target) && !rig.Muted.contains(custom.TrackName)) custom.Mixer(*target, custom.Spans, moment);
  }
}

void ClipPlayer::ApplyPose() {
  // By index: switching an object on runs its hooks, which may play a clip that adds slots.
  auto& slots = GetRig().Slots;
  for (size_t index = 0; index < slots.size(); ++index) {
    const float weight = std::exchange(slots[index].Weight, 0.0f);
    const Vector4 sum = std::exchange(slots[index].Sum, {});
    // Dividing by the total weight makes weights relative: 4 at weight 0.5 and 1 at 0.25 sum to
    // 2.25, shown as 2.25 / 0.75 = 3. A slot that nothing blended into keeps its present value.
    if (weight > 0) slots[index].Value.Set(sum / weight);
  }
}

void ClipPlayer::FireEvents(const Ref<AnimationClip>& clip, WrapMode wrap, double from, double to, bool isEnd) {
  if (clip->Events.empty()) return;
  const double length = clip->Length;
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  const bool repeats = Repeats(wrap) && length > 0;

  std::vector<const AnimationClip::Event*> passed;
  const auto lastCycle = repeats ? static_cast<int64_t>(std::floor(high / length)) : 0;
  // Starts one cycle early because an event at the clip's very end falls on the next cycle's
  // start. With length 2 and low 2, the event at 2 belongs to cycle 0, not to cycle 1.
  for (auto cycle = repeats ? static_cast<int64_t>(std::floor(low / length)) - 1 : 0; cycle <= lastCycle; ++cycle) {
    // Otherwise a loop starting at 0 would at once fire its end event, which cycle -1 places at
    // time 0.
    if (cycle < 0 && low >= 0) continue;
    const bool isMirrored = wrap == WrapMode::PingPong && cycle % 2 != 0;
    for (size_t index = 0; index < clip->Events.size(); ++index) {
      const auto& event = clip->Events[isMirrored ? clip->Events.size() - 1 - index : index];
      // An event on a turning point belongs to the outward run alone.
      if (isMirrored && (event.Time == 0 || event.Time == length)) continue;
      // Inverse of the folding in Wrapped: with length 2, an event at 0.5 recurs in mirrored cycle
      // 1 at 2 + 1.5 = 3.5.
      const double time = static_cast<double>(cycle) * length + (isMirrored ? length - event.Time : event.Time);
      // An event exactly at `to` is left to the next step, which starts there, so it does not fire
      // twice. At the end no such step follows.
      if (time >= low && time <= high && (time != to || isEnd)) passed.push_back(&event);
    }
  }
  if (to < from) std::ranges::reverse(passed);

  for (const AnimationClip::Event* event : passed) {
    // Tested for each event, since the one before may have destroyed the player or muted a track.
    if (IsDestroyed() || GetRig().Muted.contains(event->TrackName)) continue;
    const auto [receiver, method] = ReceiverOf(*event, *GetGameObject());
    method->Invoke(*receiver, event->Argument);
  }
}

Array<std::string> UnsentSignals(const GameObject& root) {
  Array<std::string> unsent;
  for (const auto& awaiting : root.GetComponentsInChildren<Component>(true)) {
    const auto* signals = awaiting->GetType().FindMark<AwaitsSignals>();
    if (!signals) continue;
    const auto players = awaiting->GetGameObject()->GetComponentsInChildren<ClipPlayer>(true);
    for (const std::string& method : signals->Methods) {
      // Only the method's name is compared; the target that the event names plays no part.
      const bool isSent = players.Any([&](const Ref<ClipPlayer>& player) {
        return player->Clips().Any([&](const Ref<AnimationClip>& clip) {
          return std::ranges::any_of(clip->Events, [&](const auto& event) { return event.Method == method; });
        });
      });
      if (!isSent) {
        unsent.Add(awaiting->GetGameObject()->Path() + ": " + awaiting->GetType().Name() + " waits for " + method +
                   ", which no clip, timeline or state below it calls");
      }
    }
  }
  return unsent;
}

}  // namespace Engine
