#pragma once

#include <cstring>
#include <optional>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/scene/type.h"
#include "engine/scene/values.h"

namespace Engine {

class GameObject;

/// A reference field that a template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// Tells a clone which copy stands for which original.
class CloneMap {
 public:
  /// The original itself when it lies outside what is being cloned.
  virtual RefCounted* CopyOf(RefCounted* original) const = 0;

 protected:
  ~CloneMap() = default;
};

/// What templates, clones and clips can do with the fields of one C++ type. `value` is the field's address.
class FieldKind {
 public:
  virtual void Copy(void* value, const void* original, const CloneMap& map) const {}
  virtual void Parse(void* value, std::string_view text) const;

  /// A reference to a scene object or component.
  virtual bool IsReference() const { return false; }
  virtual bool IsRequired() const { return false; }
  virtual bool IsBound(const void* value) const { return true; }
  /// Points the reference at `object`, or at its component of the right type other than `owner`. False without one.
  virtual bool Bind(void* value, GameObject& object, const Component* owner) const { return false; }

  /// Not null for an `Array`.
  virtual const FieldKind* ItemKind() const { return nullptr; }
  virtual int ItemCount(const void* value) const { return 0; }
  /// Sets the length and returns the last item.
  virtual void* Resize(void* value, int count) const { return nullptr; }

  /// Not null for a struct with `GROUP_FIELDS`.
  virtual const Type* GroupType() const { return nullptr; }

  /// How many numbers, up to four, a clip sees in the value; 0 when it cannot be animated.
  virtual int ChannelCount() const { return 0; }
  virtual Vector4 GetChannels(const void* value) const { return {}; }
  virtual void SetChannels(void* value, Vector4 channels) const {}

 protected:
  ~FieldKind() = default;
};

/// The kind of the fields of type `T`. A type of field with rules of its own offers a static `OwnFieldKind()`.
template <class T>
const FieldKind& KindOf();

namespace Detail {

template <class T>
inline constexpr bool IsFloats = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                                 std::is_same_v<T, Vector4> || std::is_same_v<T, Rect> || std::is_same_v<T, Insets>;

template <class T>
class ValueKind final : public FieldKind {
  void Copy(void* value, const void* original, const CloneMap&) const override {
    *static_cast<T*>(value) = *static_cast<const T*>(original);
  }
  void Parse(void* value, std::string_view text) const override {
    if constexpr (ParsableField<T>) {
      ParseField(text, *static_cast<T*>(value));
    } else {
      FieldKind::Parse(value, text);
    }
  }
  int ChannelCount() const override { return IsFloats<T> ? sizeof(T) / sizeof(float) : std::is_arithmetic_v<T>; }
  Vector4 GetChannels(const void* value) const override {
    Vector4 channels;
    if constexpr (IsFloats<T>) std::memcpy(static_cast<void*>(&channels), value, sizeof(T));
    if constexpr (std::is_arithmetic_v<T>) channels.x = static_cast<float>(*static_cast<const T*>(value));
    return channels;
  }
  void SetChannels(void* value, Vector4 channels) const override {
    if constexpr (IsFloats<T>) std::memcpy(value, &channels, sizeof(T));
    if constexpr (std::is_floating_point_v<T>) *static_cast<T*>(value) = channels.x;
    if constexpr (std::is_integral_v<T>) *static_cast<T*>(value) = static_cast<T>(std::llround(channels.x));
  }
};

class ReferenceKind final : public FieldKind {
 public:
  enum class Hold { Required, Optional, Weak };

  constexpr ReferenceKind(bool (*accepts)(RefCounted*), Hold hold) : _accepts(accepts), _hold(hold) {}

 private:
  void Copy(void* value, const void* original, const CloneMap& map) const override;
  bool IsReference() const override { return true; }
  bool IsRequired() const override { return _hold != Hold::Optional; }
  bool IsBound(const void* value) const override { return Target(value); }
  bool Bind(void* value, GameObject& object, const Component* owner) const override;

  RefCounted* Target(const void* value) const;
  void Assign(void* value, RefCounted* target) const;

  bool (*_accepts)(RefCounted*);
  Hold _hold;
};

template <class T>
bool IsInstance(RefCounted* object) {
  return dynamic_cast<T*>(object);
}

template <class T>
class ListKind final : public FieldKind {
  void Copy(void* value, const void* original, const CloneMap& map) const override {
    const auto& items = *static_cast<const Array<T>*>(original);
    Resize(value, items.Count());
    for (int index = 0; index < items.Count(); ++index) {
      ItemKind()->Copy(static_cast<Array<T>*>(value)->Data() + index, items.Data() + index, map);
    }
  }
  const FieldKind* ItemKind() const override { return &KindOf<T>(); }
  int ItemCount(const void* value) const override { return static_cast<const Array<T>*>(value)->Count(); }
  void* Resize(void* value, int count) const override {
    auto& items = *static_cast<Array<T>*>(value);
    items.Resize(count);
    return count > 0 ? items.Data() + count - 1 : nullptr;
  }
};

class GroupKind final : public FieldKind {
 public:
  explicit constexpr GroupKind(const Type& (*type)()) : _type(type) {}

 private:
  void Copy(void* value, const void* original, const CloneMap& map) const override;
  const Type* GroupType() const override { return &_type(); }

  const Type& (*_type)();
};

void CopyFields(const Type& type, void* owner, const void* original, const CloneMap& map);

/// Objects, components and the interfaces of components are found in the tree; any other `Ref` is shared data.
template <class T>
concept InScene = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T> || !std::is_base_of_v<RefCounted, T>;

template <class T>
struct KindFor {
  static constexpr ValueKind<T> Kind{};
};
template <InScene T>
struct KindFor<Ref<T>> {
  static constexpr ReferenceKind Kind{&IsInstance<T>, ReferenceKind::Hold::Required};
};
template <InScene T>
struct KindFor<OptionalRef<T>> {
  static constexpr ReferenceKind Kind{&IsInstance<T>, ReferenceKind::Hold::Optional};
};
template <InScene T>
struct KindFor<Weak<T>> {
  static constexpr ReferenceKind Kind{&IsInstance<T>, ReferenceKind::Hold::Weak};
};
template <class T>
  requires(!ParsableField<Array<T>>)
struct KindFor<Array<T>> {
  static constexpr ListKind<T> Kind{};
};
template <class T>
  requires requires { T::GroupType(); }
struct KindFor<T> {
  static constexpr GroupKind Kind{&T::GroupType};
};

template <class Owner, auto Member>
void* AddressOf(void* owner) {
  if constexpr (std::is_base_of_v<Component, Owner>) {
    return &(static_cast<Owner*>(static_cast<Component*>(owner))->*Member);
  } else {
    return &(static_cast<Owner*>(owner)->*Member);
  }
}

template <class Owner, class Declarer, class Result, class... Argument>
void CallWithText(Owner& target, Result (Declarer::*method)(Argument...), std::string_view text) {
  const auto call = [&](std::decay_t<Argument>... argument) {
    (ParseField(text, argument), ...);
    if constexpr (std::is_base_of_v<Task<>, Result>) {
      (target.*method)(argument...).Forget();
    } else {
      (target.*method)(argument...);
    }
  };
  call(std::decay_t<Argument>{}...);
}

template <class Owner, auto Member>
void AddMember(Type& type, const char* name) {
  if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
    type.Add(Method{name, [](Component& target, std::string_view argument) {
                      CallWithText(static_cast<Owner&>(target), Member, argument);
                    }});
  } else {
    using Value = std::remove_reference_t<decltype(std::declval<Owner&>().*Member)>;
    type.Add(Field{name, &KindOf<Value>(), &AddressOf<Owner, Member>});
  }
}

}  // namespace Detail

template <class T>
const FieldKind& KindOf() {
  if constexpr (requires { T::OwnFieldKind(); }) {
    return T::OwnFieldKind();
  } else {
    return Detail::KindFor<T>::Kind;
  }
}

}  // namespace Engine
