#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/ref.h"

namespace Engine {

class GameObject;
struct XmlElement;

/// What happens at the end: it stops, starts over, turns round, or stays on its last pose and counts as playing.
ENUM(WrapMode, int, Once, Loop, PingPong, Hold);

/// A stretch of time on a custom track, with a word that the track interprets.
struct TrackSpan {
  float Start = 0;
  float End = 0;
  std::string Label;

  /// 0 at the start and 1 at the end; it runs on outside the span.
  float ProgressAt(double time) const {
    return static_cast<float>((time - Start) / (static_cast<double>(End) - Start));
  }
};

/// Adds a kind of track. A template names it as an element: `<BlinkTrack target="Lamp" spans="0 1 Fast; 3 4"/>`.
///
///   const CustomTrack blinkTrack("BlinkTrack", &Blink);
struct CustomTrack {
  /// Poses the target for a moment. Called for every frame, also outside the spans.
  using Mixer = void (*)(GameObject& target, const std::vector<TrackSpan>& spans, double time);

  CustomTrack(std::string_view name, Mixer mixer);

  /// Null when no track has that name.
  static Mixer Find(std::string_view name);
};

/// What a `<Clip>` or a `<Timeline>` says. It refers to objects by name, so every copy of a template shares it.
class AnimationClip : public RefCounted {
 public:
  /// What every line of a clip has.
  struct Entry {
    /// Entries of one name are muted together.
    std::string TrackName;
    /// A descendant's name, a path of names, or empty for the animated object itself.
    std::string Target;
    /// File and line, for errors.
    std::string Location;
  };
  struct Curve : Entry {
    std::string Field;
    AnimationCurve Keys;
  };
  struct Custom : Entry {
    CustomTrack::Mixer Mixer = nullptr;
    std::vector<TrackSpan> Spans;
  };
  struct Event : Entry {
    float Time = 0;
    std::string Method;
    std::string Argument;
  };

  /// Throws TemplateError.
  static Ref<AnimationClip> Read(const XmlElement& element);

  std::string Name;
  float Length = 0;
  WrapMode Wrap = WrapMode::Once;
  std::vector<Curve> Curves;
  std::vector<Custom> Customs;
  /// In order of time.
  std::vector<Event> Events;
  /// Its targets, fields and methods have been found in the template that holds it.
  bool IsChecked = false;

  bool HasTrack(std::string_view name) const;
};

}  // namespace Engine
