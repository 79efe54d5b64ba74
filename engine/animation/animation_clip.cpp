/*
 * Turns a clip element into an AnimationClip, each child becoming curves, an event or a custom
 * track. Read takes the children in order and hands them to ReadEntry, which parses the texts and
 * lengthens the clip to reach the last moment it finds. Malformed text surfaces as a FormatError,
 * which Read reports against the child it came from. Custom tracks are looked up by element name
 * in a registry that CustomTrack's constructor fills, so they must be registered before a clip
 * uses them.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <map>

#include "engine/animation/key_text.h"
#include "engine/core/strings.h"
#include "engine/scene/xml.h"

namespace Engine {
namespace {

// The map is built on first use, so a CustomTrack defined at namespace scope in another source
// file can register during start-up, whatever the order of initialisation.
std::map<std::string, CustomTrack::Mixer, std::less<>>& Mixers() {
  static std::map<std::string, CustomTrack::Mixer, std::less<>> mixers;
  return mixers;
}

// A flag becomes a step key of 1 or 0, and an ease written with it is dropped. Flags must be
// tested before colours, since they too begin with a small letter.
Keyframe ReadKey(const KeyText& text, std::string_view field) {
  Keyframe key{text.Time, {}, text.Easing, text.IsStep};
  if (text.Value == "true" || text.Value == "false") return {text.Time, {text.Value == "true" ? 1.0f : 0.0f}, {}, true};

  if (const char first = text.Value.front(); first == '#' || (first >= 'a' && first <= 'z')) {
    Color color;
    ParseField(text.Value, color);
    key.Value = {color.r, color.g, color.b, color.a};
    return key;
  }
  const Array<float> numbers = SplitWords(text.Value).Select(ParseKeyNumber);
  if (numbers.IsEmpty() || numbers.Count() > 4) throw FormatError("a key has one to four numbers");
  // One number stands for every component, and a flat scale leaves depth alone.
  const float rest = numbers.Count() == 1 ? numbers[0] : (field == "scale" ? 1.0f : 0.0f);
  // For scale, "2" gives 2 2 2 2 and "2 3" gives 2 3 1 1; for other fields "2 3" gives 2 3 0 0.
  const auto at = [&](int index) { return index < numbers.Count() ? numbers[index] : rest; };
  key.Value = {at(0), at(1), at(2), at(3)};
  return key;
}

std::vector<TrackSpan> ReadSpans(std::string_view text) {
  std::vector<TrackSpan> spans;
  for (const std::string& item : Split(text, ';', true)) {
    const auto words = SplitWords(item);
    if (words.IsEmpty()) continue;
    if (words.Count() < 2 || words.Count() > 3) throw FormatError("a span is a start, an end and at most one word");
    spans.push_back({ParseKeyNumber(words[0]), ParseKeyNumber(words[1]), words.Count() == 3 ? words[2] : ""});
    // Start and end must differ, because ProgressAt divides by their distance.
    if (spans.back().End <= spans.back().Start) throw FormatError("a span ends after it starts");
  }
  return spans;
}

/// Reads one child of a clip, and lengthens the clip to hold it.
void ReadEntry(const XmlElement& element, AnimationClip& clip) {
  const AnimationClip::Entry entry{element.Get<std::string>("name"), element.Get<std::string>("target"),
                                   element.Location()};
  const auto reach = [&](float time) { clip.Length = std::max(clip.Length, time); };

  if (element.Name == "Track") {
    for (const auto& [field, keys] : element.Attributes) {
      if (field == "name" || field == "target") continue;
      auto& curve = clip.Curves.emplace_back(AnimationClip::Curve{entry, field, {}});
      for (const KeyText& key : SplitKeys(keys)) curve.Keys.AddKey(ReadKey(key, field));
      if (curve.Keys.IsEmpty()) throw FormatError(field + " has no keys");
      reach(curve.Keys.Duration());
    }
  } else if (element.Name == "Event") {
    element.Allow({"name", "target", "time", "call", "argument"});
    const float time = ParseKeyNumber(element.Require("time"));
    // Inserting after equal times keeps the list sorted and leaves events of one moment in the
    // order they were written.
    clip.Events.insert(std::ranges::upper_bound(clip.Events, time, {}, &AnimationClip::Event::Time),
                       {entry, time, element.Require("call"), element.Get<std::string>("argument")});
    reach(time);
  } else if (const auto mixer = CustomTrack::Find(element.Name)) {
    element.Allow({"name", "target", "spans"});
    clip.Customs.push_back({entry, mixer, ReadSpans(element.Get<std::string>("spans"))});
    for (const TrackSpan& span : clip.Customs.back().Spans) reach(span.End);
  } else {
    throw FormatError("unknown kind of track <" + element.Name + ">");
  }
}

}  // namespace

Ref<AnimationClip> AnimationClip::Read(const XmlElement& element) {
  element.Allow({"name", "length", "wrap", "auto"});
  const auto clip = New<AnimationClip>();
  clip->Name = element.Get<std::string>("name");
  clip->Wrap = element.Get("wrap", WrapMode::Once);
  for (const XmlElement& child : element.Children) {
    try {
      ReadEntry(child, *clip);
    } catch (const FormatError& error) {
      child.Fail(error.what());
    }
  }
  // Comes after the children because their reach is the default. A written length wins even when
  // it is shorter, and a negative one becomes 0.
  clip->Length = std::max(element.Get("length", clip->Length), 0.0f);
  return clip;
}

// The first mixer registered under a name stays; emplace ignores a later one.
CustomTrack::CustomTrack(std::string_view name, Mixer mixer) { Mixers().emplace(name, mixer); }

CustomTrack::Mixer CustomTrack::Find(std::string_view name) {
  const auto found = Mixers().find(name);
  return found == Mixers().end() ? nullptr : found->second;
}

bool AnimationClip::HasTrack(std::string_view name) const {
  const auto isNamed = [name](const Entry& entry) { return entry.TrackName == name; };
  return std::ranges::any_of(Curves, isNamed) || std::ranges::any_of(Customs, isNamed) ||
         std::ranges::any_of(Events, isNamed);
}

}  // namespace Engine
