/*
 * Builds channels, pairs of functions that read and write some part of an object as up to four
 * numbers. Named tries a table of short names first and then the fields of the components;
 * properties and fields both end in Over, which holds the owner weakly so that a channel may
 * outlive it. Axis and OffsetOf wrap another channel and go through its functions instead of
 * touching the object.
 */
#include "engine/animation/channel.h"

#include <memory>

#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

GameObject& ObjectOf(const Ref<Object>& target) {
  const auto component = target.As<Component>();
  return component ? *component->GetGameObject() : *target.Cast<GameObject>();
}

// The axis must be 0 to 3, for x, y, z and w.
float& ComponentOf(Vector4& value, int axis) {
  float* components[] = {&value.x, &value.y, &value.z, &value.w};
  return *components[axis];
}

/// A channel over a getter and a setter that does nothing once `owner` is gone.
template <class Owner, class Getter, class Setter>
Channel Over(Owner* owner, Getter get, Setter set) {
  const Weak<Owner> weak(owner);
  return {[weak, get] { return weak ? get(*weak) : Vector4{}; },
          [weak, set](Vector4 value) {
            // The lock keeps the owner alive while the setter runs. An object can be destroyed
            // while references to it remain, so that is tested as well. Reading from an owner that
            // is gone gives zeros.
            if (const auto alive = weak.Lock(); alive && !alive->IsDestroyed()) set(*alive, value);
          }};
}

template <class Owner, class Value>
Channel Property(Owner* owner, Value (Owner::*get)() const, void (Owner::*set)(Value)) {
  return Over(
      owner, [get](Owner& self) { return TweenValue((self.*get)()).Components; },
      [set](Owner& self, Vector4 value) {
        if constexpr (std::is_same_v<Value, Vector2>) {
          (self.*set)({value.x, value.y});
        } else {
          (self.*set)(value.XYZ());
        }
      });
}

// The field is captured by reference and must outlive the channel.
Channel OfField(Component& component, const Field& field) {
  return Over(
      &component, [&field](Component& self) { return field.Kind->GetChannels(field.Address(&self)); },
      [&field](Component& self, Vector4 value) {
        void* address = field.Address(&self);
        const Vector4 before = field.Kind->GetChannels(address);
        field.Kind->SetChannels(address, value);
        // Comparing what is stored before and after means that writing the same value every frame
        // does not notify the component again and again.
        if (field.Kind->GetChannels(address) != before) self.NotifyFieldsChanged();
      });
}

/// Looks at the target itself, then at the components beside it from the last added. "Image.color" names one of them.
std::optional<Channel> FindField(const Ref<Object>& target, std::string_view name) {
  Array<Ref<Component>> candidates = ObjectOf(target).Components();
  // Added last and visited first, since the loop runs backwards. The target thus takes precedence
  // over its neighbours.
  if (const auto own = target.As<Component>()) candidates.Add(own);
  const size_t dot = name.rfind('.');
  // Without a dot every component qualifies, and npos + 1 wraps to 0 below, so the whole name is
  // taken as the field. With an unknown type before the dot, required is null and nothing matches.
  const Type* required = dot == name.npos ? &Component::StaticType() : Type::Find(name.substr(0, dot));
  for (const auto& component : candidates.Reversed()) {
    if (!required || !component->GetType().Is(*required)) continue;
    const Field* field = component->GetType().FindField(name.substr(dot + 1));
    if (field && field->Kind->ChannelCount() > 0) return OfField(*component, *field);
  }
  return std::nullopt;
}

Channel Activity(const Ref<Object>& target) {
  return Over(
      &ObjectOf(target), [](GameObject& object) { return Vector4{object.IsActiveSelf() ? 1.0f : 0.0f}; },
      [](GameObject& object, Vector4 value) { object.SetActive(value.x >= 0.5f); });
}

/// The anchored position of a rectangle, the local position of anything else.
Channel Placement(const Ref<Object>& target) {
  return ObjectOf(target).RectTransformOrNull() ? Channel::AnchoredPosition(target) : Channel::LocalPosition(target);
}

/// The distance from where the object rests, which is wherever something else (a layout, say) last put it.
Channel OffsetOf(const Channel& axis) {
  struct Memory {
    float Rest = 0;
    std::optional<float> Written;
  };
  // Shared by the getter, the setter and all copies of the channel, so they agree on one resting
  // place. Each call of OffsetOf starts a new memory.
  const auto memory = std::make_shared<Memory>();
  const auto rest = [axis, memory] {
    // A value other than the one last written here means something else moved the object, and that
    // becomes the new rest. From a rest of 100 an offset of 20 writes 120; if a layout then puts
    // it at 200, the next offset of 20 writes 220. Before the first write the empty optional
    // equals no number, so the current place is the rest.
    if (const float now = axis.Get().x; now != memory->Written) memory->Rest = now;
    return memory->Rest;
  };
  return {[axis, rest] { return Vector4{axis.Get().x - rest()}; },
          [axis, rest, memory](Vector4 offset) {
            axis.Set({rest() + offset.x});
            // Read back instead of computed, so that rounding in the property is not mistaken for
            // a move from outside.
            memory->Written = axis.Get().x;
          }};
}

Channel Extent(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetRectTransform(), &RectTransform::Size, &RectTransform::SetSize);
}

/// Names that stand for a whole channel or for one axis of it.
struct Shorthand {
  std::string_view Name;
  Channel (*Whole)(const Ref<Object>&);
  int Axis = -1;
  bool IsOffset = false;
};

// These names win over component fields of the same name. The z entry is always the local
// position, even on a rectangle, whose x and y are anchored.
constexpr Shorthand Shorthands[] = {
    {"active", Activity},
    {"alpha", Channel::Alpha},
    {"x", Placement, 0},
    {"y", Placement, 1},
    {"z", Channel::LocalPosition, 2},
    {"dx", Placement, 0, true},
    {"dy", Placement, 1, true},
    {"scaleX", Channel::Scale, 0},
    {"scaleY", Channel::Scale, 1},
    {"rotationX", Channel::Angles, 0},
    {"rotationY", Channel::Angles, 1},
    {"rotation", Channel::Angles, 2},
    {"width", Extent, 0},
    {"height", Extent, 1},
    {"size", Extent},
};

}  // namespace

Channel Channel::AnchoredPosition(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetRectTransform(), &RectTransform::AnchoredPosition,
                  &RectTransform::SetAnchoredPosition);
}

Channel Channel::LocalPosition(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetTransform(), &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Channel Channel::WorldPosition(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetTransform(), &Transform::Position, &Transform::SetPosition);
}

Channel Channel::Scale(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetTransform(), &Transform::LocalScale, &Transform::SetLocalScale);
}

Channel Channel::SizeDelta(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetRectTransform(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Channel Channel::Angles(const Ref<Object>& target) {
  return Property(ObjectOf(target).GetTransform(), &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
}

Channel Channel::Alpha(const Ref<Object>& target) {
  // A component that was named and has a colour fades by itself; an object fades as a whole.
  constexpr int AlphaAxis = 3;
  const auto component = target.As<Component>();
  // The order of the cases matters: a named component's own colour, then a colour found on an
  // object without a rectangle, then a CanvasGroup. The last case adds the group if there is none,
  // so merely making the channel can change the object.
  if (const Field* color = component ? component->GetType().FindField("color") : nullptr) {
    return OfField(*component, *color).Axis(AlphaAxis);
  }
  GameObject& object = ObjectOf(target);
  if (const auto color = FindField(target, "color"); color && !object.RectTransformOrNull()) {
    return color->Axis(AlphaAxis);
  }
  return Over(
      object.GetOrAddComponent<CanvasGroup>().Get(), [](CanvasGroup& group) { return Vector4{group.Alpha()}; },
      [](CanvasGroup& group, Vector4 value) { group.SetAlpha(value.x); });
}

// For "dx" this takes Placement, narrows it to axis 0 and measures it from the resting place;
// "size" has no axis and comes back whole.
Channel Channel::Named(const Ref<Object>& target, std::string_view name) {
  for (const Shorthand& shorthand : Shorthands) {
    if (shorthand.Name != name) continue;
    const Channel whole = shorthand.Whole(target);
    if (shorthand.Axis < 0) return whole;
    return shorthand.IsOffset ? OffsetOf(whole.Axis(shorthand.Axis)) : whole.Axis(shorthand.Axis);
  }
  if (const auto field = FindField(target, name)) return *field;
  throw ArgumentError(ObjectOf(target).Name() + " has no field '" + std::string(name) + "' that can be animated");
}

Channel Channel::Axis(int axis) const {
  return {[get = Get, axis] {
            Vector4 whole = get();
            return Vector4{ComponentOf(whole, axis)};
          },
          [whole = *this, axis](Vector4 value) {
            // The other components are read afresh at each write and put back unchanged, so
            // separate channels for x and y can drive one position together. The single value
            // travels in x, whichever axis it stands for.
            Vector4 changed = whole.Get();
            ComponentOf(changed, axis) = value.x;
            whole.Set(changed);
          }};
}

}  // namespace Engine
