#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/errors.h"

namespace Engine {

class RefCounted;

namespace Detail {

/// What weak references share: it outlives its target and is told when the target goes.
struct WeakLink {
  RefCounted* Target;
  int Count;
};

[[noreturn]] void ThrowNullReference(const char* where);
[[noreturn]] void ThrowInvalidCast(const RefCounted& object, const std::type_info& wanted);

/// Views an object as `T`, which is either one of its bases or an interface that it implements.
template <class T>
[[gnu::always_inline]] inline T* ViewAs(RefCounted* object) {
  if constexpr (std::is_base_of_v<RefCounted, T>) {
    return static_cast<T*>(object);
  } else {
    return dynamic_cast<T*>(object);
  }
}

template <class T>
[[gnu::always_inline]] inline RefCounted* CountedPart(T* object) {
  if constexpr (std::is_base_of_v<RefCounted, T>) {
    return const_cast<std::remove_const_t<T>*>(object);
  } else {
    return dynamic_cast<RefCounted*>(const_cast<std::remove_const_t<T>*>(object));
  }
}

}  // namespace Detail

/// Base of everything that is held by `Ref`. Create with `New`. The count may be changed from any thread; weak
/// references belong to one thread.
class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) noexcept {}
  RefCounted& operator=(const RefCounted&) noexcept { return *this; }
  virtual ~RefCounted();

  [[gnu::always_inline]] void AddReference() noexcept { __atomic_add_fetch(&_references, 1, __ATOMIC_RELAXED); }
  void RemoveReference() noexcept;
  int ReferenceCount() const noexcept { return __atomic_load_n(&_references, __ATOMIC_RELAXED); }

 private:
  friend class WeakBase;

  // The creator's reference, which `New` adopts. It also makes a `Ref` to an object on the stack, or to one that is
  // still being constructed, harmless.
  int _references = 1;
  Detail::WeakLink* _weakLink = nullptr;
};

/// The untyped part of `Ref`, for code that walks fields by descriptor.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(RefCounted* object) noexcept : _object(object) {
    if (_object) _object->AddReference();
  }
  RefBase(const RefBase& other) noexcept : RefBase(other._object) {}
  RefBase(RefBase&& other) noexcept : _object(other._object) { other._object = nullptr; }
  RefBase& operator=(const RefBase& other) noexcept {
    Assign(other._object);
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase() {
    if (_object) _object->RemoveReference();
  }

  explicit operator bool() const noexcept { return _object != nullptr; }
  RefCounted* Untyped() const noexcept { return _object; }

  /// The caller vouches that `object` is of the reference's type.
  void Assign(RefCounted* object) noexcept;
  void Reset() noexcept { Assign(nullptr); }

 protected:
  RefCounted* _object = nullptr;
};

/// An owning reference, compared by identity. Following an empty one throws. `T` may be incomplete wherever the
/// reference is only stored, copied or tested, and may be an interface of a reference-counted class.
template <class T>
class Ref : public RefBase {
 public:
  using Element = T;

  Ref() = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* object) noexcept : RefBase(Detail::CountedPart(object)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) noexcept : RefBase(other) {}

  T* Get() const noexcept { return Detail::ViewAs<T>(_object); }
  T* operator->() const {
    if (!_object) Detail::ThrowNullReference(__PRETTY_FUNCTION__);
    return Detail::ViewAs<T>(_object);
  }
  T& operator*() const { return *operator->(); }

  /// The object as a `U`, or empty when it is none.
  template <class U>
  Ref<U> As() const noexcept {
    return dynamic_cast<U*>(_object);
  }
  /// The object as a `U`; throws when it is something else. Empty stays empty.
  template <class U>
  Ref<U> Cast() const {
    auto result = As<U>();
    if (_object && !result) Detail::ThrowInvalidCast(*_object, typeid(U));
    return result;
  }
  template <class U>
  bool Is() const noexcept {
    return dynamic_cast<U*>(_object) != nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return _object == other.Untyped();
  }
  bool operator==(std::nullptr_t) const noexcept { return _object == nullptr; }
  template <class U>
  bool operator==(U* other) const noexcept {
    return _object == Detail::CountedPart(other);
  }
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  Ref<T> result(object);
  object->RemoveReference();
  return result;
}

/// The untyped part of `Weak`.
class WeakBase {
 public:
  WeakBase() = default;
  explicit WeakBase(RefCounted* object) { Assign(object); }
  WeakBase(const WeakBase& other) noexcept : _link(other._link) {
    if (_link) ++_link->Count;
  }
  WeakBase& operator=(const WeakBase& other) {
    Assign(other.Untyped());
    return *this;
  }
  ~WeakBase() { Reset(); }

  explicit operator bool() const noexcept { return _link && _link->Target; }
  RefCounted* Untyped() const noexcept { return _link ? _link->Target : nullptr; }

  /// The caller vouches that `object` is of the reference's type.
  void Assign(RefCounted* object);
  void Reset() noexcept;

 private:
  Detail::WeakLink* _link = nullptr;
};

/// A reference that points up or sideways: it does not keep its object and becomes empty when the object goes.
template <class T>
class Weak : public WeakBase {
 public:
  using Element = T;

  Weak() = default;
  Weak(std::nullptr_t) noexcept {}
  Weak(T* object) : WeakBase(Detail::CountedPart(object)) {}
  template <class U>
    requires(std::is_same_v<U, T> || std::is_convertible_v<U*, T*>)
  Weak(const Ref<U>& other) : WeakBase(other.Untyped()) {}

  T* Get() const noexcept { return Detail::ViewAs<T>(Untyped()); }
  Ref<T> Lock() const noexcept {
    Ref<T> result;
    result.Assign(Untyped());
    return result;
  }
  /// Holds the object for the length of the expression; throws when it is gone.
  Ref<T> operator->() const noexcept { return Lock(); }
  T& operator*() const { return *Lock(); }

  bool operator==(const Weak& other) const noexcept { return Untyped() == other.Untyped(); }
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.Untyped()); }
};
