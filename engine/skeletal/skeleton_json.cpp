/*
 * Turns a figure's JSON into bones, slots, skins and animations, in that order, because each
 * section resolves names to indices among those already read. A missing section is skipped and a
 * missing number takes its default, but a name that does not resolve throws FormatError and the
 * half-built figure is dropped. ReadAnimation works on any SkeletonData whose bones and slots are
 * filled, so it can also add animations to a finished figure.
 */
#include "engine/skeletal/skeleton_json.h"

#include <algorithm>
#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/skeletal/animation_state.h"

namespace Engine::Skeletal {
namespace {

/// "rrggbb" or "rrggbbaa".
Color ReadColor(const JsonValue& owner, std::string_view member, Color fallback = Color::White) {
  const JsonValue* value = owner.Find(member);
  if (!value) return fallback;
  const std::string& text = value->AsString();
  uint32_t packed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed, 16);
  // from_chars stops at the first character that is no hex digit, so the end is compared as well:
  // "12345g" would otherwise pass as 0x12345. The length check turns away short forms such as
  // "fff".
  if (error != std::errc() || end != text.data() + text.size() || (text.size() != 6 && text.size() != 8)) {
    throw FormatError(Format("figure: '{0}' is no colour", text));
  }
  // Six digits get an opaque alpha appended, so both forms unpack alike: "ff8000" becomes
  // 0xFF8000FF, about (1, 0.5, 0, 1).
  if (text.size() == 6) packed = packed << 8 | 0xFF;
  return {static_cast<float>(packed >> 24) / 255, static_cast<float>(packed >> 16 & 255) / 255,
          static_cast<float>(packed >> 8 & 255) / 255, static_cast<float>(packed & 255) / 255};
}

// A key without a curve is linear, while an unknown curve name throws instead of falling back.
Curve ReadCurve(const JsonValue& key) {
  const std::string curve = key.Text("curve", "linear");
  if (curve == "stepped") return Curve::Stepped;
  if (curve == "smooth") return Curve::Smooth;
  if (curve == "linear") return Curve::Linear;
  throw FormatError(Format("figure: no curve '{0}'", curve));
}

// Gives a shared empty list for a missing member, so callers can loop without a check. Otherwise
// the result refers into `value`, which must outlive the loop.
const std::vector<JsonValue::Member>& MembersOf(const JsonValue& value, std::string_view member) {
  static const std::vector<JsonValue::Member> none;
  const JsonValue* found = value.Find(member);
  return found ? found->Members() : none;
}

}  // namespace

// Atlases are searched in the order given, and the first that has the path wins.
Ref<AtlasRegion> SkeletonJson::FindRegion(std::string_view path) const {
  for (const auto& atlas : _atlases) {
    if (Ref<AtlasRegion> region = atlas->FindRegion(path)) return region;
  }
  throw FormatError(Format("figure: no region '{0}' in its atlas", path));
}

Ref<SkeletonData> SkeletonJson::ReadSkeletonData(std::string_view text) const {
  const JsonValue root = JsonValue::Parse(text);
  auto data = New<SkeletonData>();
  if (const JsonValue* skeleton = root.Find("skeleton")) {
    data->Width = skeleton->Number("width", 0) * _scale;
    data->Height = skeleton->Number("height", 0) * _scale;
  }

  if (const JsonValue* bones = root.Find("bones")) {
    for (const JsonValue& item : bones->Items()) {
      BoneData bone{.Index = static_cast<int>(data->Bones.size()), .Name = item.Text("name")};
      if (const std::string parent = item.Text("parent"); !parent.empty()) {
        // FindBone sees only the bones read so far, so a bone listed before its parent, or naming
        // itself, throws. A parent's index is therefore smaller than its child's.
        bone.Parent = data->FindBone(parent);
        if (bone.Parent < 0) throw FormatError(Format("figure: bone '{0}' before its parent", bone.Name));
      }
      // Only lengths take the scale: at 0.5 a `y` of 80 becomes 40, while rotation and scale
      // factors stay as written.
      bone.Length = item.Number("length", 0) * _scale;
      bone.X = item.Number("x", 0) * _scale;
      bone.Y = item.Number("y", 0) * _scale;
      bone.Rotation = item.Number("rotation", 0);
      bone.ScaleX = item.Number("scaleX", 1);
      bone.ScaleY = item.Number("scaleY", 1);
      data->Bones.push_back(std::move(bone));
    }
  }

  if (const JsonValue* slots = root.Find("slots")) {
    for (const JsonValue& item : slots->Items()) {
      SlotData slot{.Index = static_cast<int>(data->Slots.size()), .Name = item.Text("name")};
      slot.Bone = data->FindBone(item.Text("bone"));
      if (slot.Bone < 0) throw FormatError(Format("figure: slot '{0}' on no bone", slot.Name));
      slot.Color = ReadColor(item, "color");
      // Kept as a name and not checked here, since the skins that give it a picture are read later
      // and each may give a different one.
      slot.Attachment = item.Text("attachment");
      data->Slots.push_back(std::move(slot));
    }
  }

  if (const JsonValue* skins = root.Find("skins")) {
    for (const JsonValue& item : skins->Items()) {
      auto skin = New<Skin>(item.Text("name"));
      for (const auto& [slotName, entries] : MembersOf(item, "attachments")) {
        const int slot = data->FindSlot(slotName);
        if (slot < 0) throw FormatError(Format("figure: skin '{0}' names no slot '{1}'", skin->Name, slotName));
        for (const auto& [entryName, value] : entries.Members()) {
          auto attachment = New<Attachment>();
          // The entry's key is the last resort for both: entry "face" with the name "smile" and no
          // path looks for the region "smile". The skin still files it under "face", the name that
          // slots and animation keys ask for.
          attachment->Name = value.Text("name", entryName);
          attachment->Path = value.Text("path", attachment->Name);
          // With no atlases at all the region stays null, and drawing skips the attachment. With
          // atlases, an unknown path throws.
          attachment->Region = _atlases.empty() ? nullptr : FindRegion(attachment->Path);
          attachment->X = value.Number("x", 0) * _scale;
          attachment->Y = value.Number("y", 0) * _scale;
          attachment->Rotation = value.Number("rotation", 0);
          attachment->ScaleX = value.Number("scaleX", 1);
          attachment->ScaleY = value.Number("scaleY", 1);
          // The fallback is the region's original size before scaling, because the scale is
          // applied to it below just as to a given size: a region 40 wide at scale 0.5 gives a
          // width of 20.
          const float fallbackWidth = attachment->Region ? static_cast<float>(attachment->Region->OriginalWidth) : 0;
          const float fallbackHeight = attachment->Region ? static_cast<float>(attachment->Region->OriginalHeight) : 0;
          attachment->Width = value.Number("width", fallbackWidth) * _scale;
          attachment->Height = value.Number("height", fallbackHeight) * _scale;
          attachment->Color = ReadColor(value, "color");
          skin->SetAttachment(slot, entryName, std::move(attachment));
        }
      }
      // Must come before the move below, which empties `skin`. If several skins are named
      // "default", the last one is kept here.
      if (skin->Name == "default") data->DefaultSkin = skin;
      data->Skins.push_back(std::move(skin));
    }
  }

  for (const auto& [name, value] : MembersOf(root, "animations")) ReadAnimation(value, name, *data);
  return data;
}

// Gathers the timelines locally and appends the animation only at the end, so a throw on the way
// leaves the figure's list as it was.
Ref<Animation> SkeletonJson::ReadAnimation(const JsonValue& value, std::string_view name, SkeletonData& data) const {
  std::vector<Timeline> timelines;
  float duration = 0;
  // Reads what all keys share, then lets `read` fill in the values or override the curve.
  // `timeline` refers into `timelines`, so it may not be used after the next emplace_back, which
  // can move the elements.
  const auto readKeys = [&](Timeline& timeline, const JsonValue& keys, auto&& read) {
    for (const JsonValue& item : keys.Items()) {
      Timeline::Key key{.Time = item.Number("time", 0), .Curve = ReadCurve(item)};
      read(item, key);
      timeline.Keys().push_back(std::move(key));
    }
    // Keys of equal time pass; only a key earlier than the one before it throws.
    if (!std::ranges::is_sorted(timeline.Keys(), {}, &Timeline::Key::Time)) {
      throw FormatError(Format("animation '{0}': keys out of time order", name));
    }
    duration = std::max(duration, timeline.Duration());
  };

  for (const auto& [boneName, properties] : MembersOf(value, "bones")) {
    const int bone = data.FindBone(boneName);
    if (bone < 0) throw FormatError(Format("animation '{0}' moves no bone '{1}'", name, boneName));
    for (const auto& [property, keys] : properties.Members()) {
      if (property == "rotate") {
        readKeys(timelines.emplace_back(Timeline::Property::Rotate, bone, boneName), keys,
                 [](const JsonValue& item, Timeline::Key& key) { key.Values[0] = item.Number("angle", 0); });
      } else if (property == "translate" || property == "scale") {
        const bool scales = property == "scale";
        // A missing `x` or `y` must leave the bone unchanged, which means 0 for a move and 1 for a
        // scale. Only moves are lengths: at scale 0.5 a translate of 10 becomes 5, but a scale of
        // 2 stays 2.
        const float fallback = scales ? 1.f : 0.f;
        const float factor = scales ? 1.f : _scale;
        readKeys(
            timelines.emplace_back(scales ? Timeline::Property::Scale : Timeline::Property::Translate, bone, boneName),
            keys, [&](const JsonValue& item, Timeline::Key& key) {
              key.Values[0] = item.Number("x", fallback) * factor;
              key.Values[1] = item.Number("y", fallback) * factor;
            });
      } else {
        throw FormatError(Format("animation '{0}': a bone has no '{1}'", name, property));
      }
    }
  }
  for (const auto& [slotName, properties] : MembersOf(value, "slots")) {
    const int slot = data.FindSlot(slotName);
    if (slot < 0) throw FormatError(Format("animation '{0}' changes no slot '{1}'", name, slotName));
    for (const auto& [property, keys] : properties.Members()) {
      if (property == "attachment") {
        readKeys(timelines.emplace_back(Timeline::Property::Attachment, slot, slotName), keys,
                 [](const JsonValue& item, Timeline::Key& key) {
                   key.Name = item.Text("name");
                   // Names cannot be blended, so this replaces whatever curve the key gave.
                   key.Curve = Curve::Stepped;
                 });
      } else if (property == "color") {
        readKeys(timelines.emplace_back(Timeline::Property::Color, slot, slotName), keys,
                 [](const JsonValue& item, Timeline::Key& key) {
                   const Color color = ReadColor(item, "color");
                   key.Values[0] = color.r, key.Values[1] = color.g, key.Values[2] = color.b, key.Values[3] = color.a;
                 });
      } else {
        throw FormatError(Format("animation '{0}': a slot has no '{1}'", name, property));
      }
    }
  }
  // A given duration replaces the longest timeline's, even when it is shorter than the last key's
  // time.
  if (const JsonValue* given = value.Find("duration")) duration = static_cast<float>(given->AsNumber());
  auto animation = New<Animation>(std::string(name), std::move(timelines), duration);
  data.Animations.push_back(animation);
  return animation;
}

}  // namespace Engine::Skeletal
