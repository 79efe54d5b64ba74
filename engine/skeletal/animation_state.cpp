/*
 * Plays keyed motion on numbered tracks and writes it into a skeleton. Update moves time on: it
 * advances what each track plays, starts queued entries once their delay has passed, and reports
 * completions at the end. AnimationState::Apply then resets the bones and slot colours and lets
 * the tracks write over them in index order, through Animation::Apply, which fits the time to the
 * duration, and Timeline::Apply, which blends two keys.
 */
#include "engine/skeletal/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/math/scalar.h"
#include "engine/skeletal/skeleton.h"

namespace Engine::Skeletal {
namespace {

/// The fraction of the way from one key to the next.
float Progress(const Timeline::Key& from, const Timeline::Key& to, float time) {
  // Keys at equal times give 0, which keeps a zero span out of the division below. Smooth eases at
  // both ends: a quarter of the way gives 0.0625 * 2.5, about 0.156.
  if (from.Curve == Curve::Stepped || to.Time <= from.Time) return 0;
  const float linear = std::clamp((time - from.Time) / (to.Time - from.Time), 0.f, 1.f);
  return from.Curve == Curve::Smooth ? linear * linear * (3 - 2 * linear) : linear;
}

}  // namespace

void Timeline::Apply(Skeleton& skeleton, float time) const {
  if (_keys.empty()) return;
  // The last key at or before the time; the first one before it.
  const auto after =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float at, const Key& key) { return at < key.Time; });
  // The keys must be sorted by time. With keys at 0, 1 and 2, time 1 finds the one at 2, so from
  // is the one at 1. Before the first key and after the last, from and to are the same, which
  // holds that key's values.
  const Key& from = after == _keys.begin() ? *after : *(after - 1);
  const Key& to = after == _keys.end() || after == _keys.begin() ? from : *after;
  const float t = Progress(from, to, time);
  const auto value = [&](int index) { return from.Values[index] + (to.Values[index] - from.Values[index]) * t; };

  if (_property == Property::Attachment) {
    skeleton.SetAttachment(_target, from.Name);
    return;
  }
  if (_property == Property::Color) {
    skeleton.Slots()[static_cast<size_t>(_target)].Color = {value(0), value(1), value(2), value(3)};
    return;
  }
  Skeleton::Bone& bone = skeleton.Bones()[static_cast<size_t>(_target)];
  switch (_property) {
    // Values are offsets from the setup pose, and factors of it for scale, so a later track
    // replaces what an earlier one wrote: 30 over a setup rotation of 10 gives 40, however often
    // it is applied.
    case Property::Rotate: bone.Rotation = bone.Data->Rotation + value(0); break;
    case Property::Translate:
      bone.X = bone.Data->X + value(0);
      bone.Y = bone.Data->Y + value(1);
      break;
    case Property::Scale:
      bone.ScaleX = bone.Data->ScaleX * value(0);
      bone.ScaleY = bone.Data->ScaleY * value(1);
      break;
    default: break;
  }
}

bool Animation::FitsLayoutOf(const SkeletonData& data) const {
  return std::ranges::all_of(_timelines, [&](const Timeline& timeline) {
    const auto index = static_cast<size_t>(timeline.Target());
    if (timeline.OnSlot()) return index < data.Slots.size() && data.Slots[index].Name == timeline.TargetName();
    return index < data.Bones.size() && data.Bones[index].Name == timeline.TargetName();
  });
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop) const {
  // With a duration of 2, time 5 becomes 1 when looping and 2 otherwise, so a finished animation
  // holds its last pose. fmod by 0 would give NaN.
  if (_duration > 0) time = loop ? std::fmod(time, _duration) : std::min(time, _duration);
  for (const Timeline& timeline : _timelines) timeline.Apply(skeleton, time);
}

Ref<Animation> AnimationState::Find(std::string_view name) const {
  Ref<Animation> animation = _data->FindAnimation(name);
  if (!animation) throw ArgumentError(Format("The figure has no animation '{0}'.", name));
  return animation;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) throw ArgumentError(Format("No track {0}.", track));
  if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<size_t>(track) + 1);
  return _tracks[static_cast<size_t>(track)];
}

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  // Looked up first, so an unknown name throws before the track is changed.
  Ref<Skeletal::Animation> animation = Find(name);
  Track& target = TrackAt(track);
  target.Current = std::make_unique<Entry>(Entry{std::move(animation), loop, 0, 0});
  target.Queue.clear();
  target.WaitsForNext = false;
}

void AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  Ref<Skeletal::Animation> animation = Find(name);
  Track& target = TrackAt(track);
  target.Queue.push_back({std::move(animation), loop, std::max(delay, 0.f), 0});
  // With nothing playing there is no completion to wait for, so the delay counts from here and
  // Update starts the entry. A wait already running goes on.
  if (!target.Current && !target.WaitsForNext) {
    target.WaitsForNext = true;
    target.Waited = 0;
  }
}

void AnimationState::ClearTrack(int track) {
  if (static_cast<size_t>(track) < _tracks.size()) _tracks[static_cast<size_t>(track)] = {};
}

Ref<Animation> AnimationState::Current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
  const auto& current = _tracks[static_cast<size_t>(track)].Current;
  return current ? current->Animation : nullptr;
}

void AnimationState::Update(float seconds) {
  // Reported after the loop, since a subscriber may call SetAnimation, which can resize the tracks
  // and leave the references below dangling.
  std::vector<Completion> completions;
  for (size_t index = 0; index < _tracks.size(); ++index) {
    Track& track = _tracks[index];
    if (Entry* entry = track.Current.get()) {
      const float before = entry->Time;
      entry->Time += seconds;
      const float duration = entry->Animation->Duration();
      int completed = 0;
      float overshoot = 0;
      if (duration <= 0) {
        completed = before == 0 && (entry->Loop || seconds > 0) ? 1 : 0;
      } else if (entry->Loop) {
        // Time is not wrapped here, so cycles are counted by difference: with duration 2, going
        // from 1.5 to 4.5 gives 2 - 0 completions and an overshoot of 0.5.
        completed = static_cast<int>(std::floor(entry->Time / duration) - std::floor(before / duration));
        overshoot = std::fmod(entry->Time, duration);
      } else if (before < duration && entry->Time >= duration) {
        completed = 1;
        overshoot = entry->Time - duration;
      }
      for (int cycle = 0; cycle < completed; ++cycle) {
        completions.push_back({static_cast<int>(index), entry->Animation->Name});
      }
      if (completed > 0 && !track.Queue.empty() && !track.WaitsForNext) {
        track.WaitsForNext = true;
        // Time past the end already counts towards the delay; the else keeps this update's seconds
        // from being added on top.
        track.Waited = overshoot;
      } else if (track.WaitsForNext) {
        track.Waited += seconds;
      }
    } else if (track.WaitsForNext) {
      track.Waited += seconds;
    }
    if (track.WaitsForNext && !track.Queue.empty() && track.Waited >= track.Queue.front().Delay) {
      Entry next = std::move(track.Queue.front());
      track.Queue.pop_front();
      // The surplus goes into the new animation: 0.7 waited with a delay of 0.5 starts it at 0.2.
      next.Time = track.Waited - next.Delay;
      track.Current = std::make_unique<Entry>(std::move(next));
      track.WaitsForNext = false;
    }
  }
  for (const Completion& completion : completions) _completed.OnNext(completion);
}

// Attachments keep what was last set, as only bones and colours are reset.
void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  for (auto& slot : skeleton.Slots()) slot.Color = slot.Data->Color;
  for (const Track& track : _tracks) {
    if (track.Current) track.Current->Animation->Apply(skeleton, track.Current->Time, track.Current->Loop);
  }
}

}  // namespace Engine::Skeletal
