#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/reactive/subject.h"

namespace Engine::Skeletal {

class Skeleton;
class SkeletonData;

/// How a key eases into the next.
enum class Curve : uint8_t { Linear, Stepped, Smooth };

/// Keys for one property of one bone or slot. Timelines address bones and slots by index, and keep the name to
/// tell whether a figure has the same layout.
class Timeline {
 public:
  enum class Property : uint8_t { Rotate, Translate, Scale, Attachment, Color };
  struct Key {
    float Time = 0;
    float Values[4]{};
    std::string Name;
    Skeletal::Curve Curve = Curve::Linear;
  };

  Timeline(Property property, int target, std::string targetName)
      : _property(property), _target(target), _targetName(std::move(targetName)) {}

  Property GetProperty() const { return _property; }
  bool OnSlot() const { return _property == Property::Attachment || _property == Property::Color; }
  /// The bone's or the slot's index.
  int Target() const { return _target; }
  const std::string& TargetName() const { return _targetName; }
  std::vector<Key>& Keys() { return _keys; }
  const std::vector<Key>& Keys() const { return _keys; }
  float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }

  /// Poses the skeleton as the keys give it at `time`, over its setup pose.
  void Apply(Skeleton& skeleton, float time) const;

 private:
  Property _property;
  int _target;
  std::string _targetName;
  std::vector<Key> _keys;
};

/// Named motion of a figure.
class Animation : public RefCounted {
 public:
  Animation(std::string name, std::vector<Timeline> timelines, float duration)
      : Name(std::move(name)), _timelines(std::move(timelines)), _duration(duration) {}

  const std::string Name;
  float Duration() const { return _duration; }
  const std::vector<Timeline>& Timelines() const { return _timelines; }

  /// Whether every bone and slot that it moves has the same index and name in that figure.
  bool FitsLayoutOf(const SkeletonData& data) const;
  void Apply(Skeleton& skeleton, float time, bool loop) const;

 private:
  std::vector<Timeline> _timelines;
  float _duration;
};

/// Plays animations on numbered tracks; a later track poses over an earlier one.
class AnimationState : public RefCounted {
 public:
  struct Completion {
    int Track = 0;
    std::string Animation;
  };

  explicit AnimationState(Ref<SkeletonData> data) : _data(std::move(data)) {}

  /// Plays it at once from its start, in place of whatever the track plays and has queued. Throws ArgumentError for
  /// an animation the figure does not have.
  void SetAnimation(int track, std::string_view name, bool loop);
  /// Plays it `delay` seconds after the track's last animation has next completed, or at once on an idle track.
  void AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  /// The animation that a track plays, or none.
  Ref<Animation> Current(int track) const;

  /// Moves time on; completions are reported meanwhile, one for every cycle of a looping animation.
  void Update(float seconds);
  /// Poses the skeleton from its setup pose, track after track.
  void Apply(Skeleton& skeleton) const;

  Observable<Completion> OnComplete() const { return _completed; }

 private:
  struct Entry {
    Ref<Skeletal::Animation> Animation;
    bool Loop = false;
    float Delay = 0;
    float Time = 0;
  };
  struct Track {
    std::unique_ptr<Entry> Current;
    std::deque<Entry> Queue;
    /// Seconds since the current animation completed, while the next waits for its delay.
    float Waited = 0;
    bool WaitsForNext = false;
  };

  Ref<Skeletal::Animation> Find(std::string_view name) const;
  Track& TrackAt(int track);

  Ref<SkeletonData> _data;
  std::vector<Track> _tracks;
  Subject<Completion> _completed;
};

}  // namespace Engine::Skeletal
