#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/core/disposable.h"
#include "engine/core/ref.h"

namespace Engine {

/// Something with a life span on the main thread: a scene object, a component, a model that subscribes to streams.
///
/// When it is destroyed (or freed, whichever comes first) what it keeps is disposed, and the subjects, properties and
/// completion sources that are its members end, so that a flow waiting on one of them is cancelled.
class Object : public RefCounted {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  static void* operator new(size_t size);
  static void operator delete(void* memory);

  /// True once the object is a shell: its fields can be read, but it takes no part in anything.
  bool IsDestroyed() const { return _isDestroyed; }
  /// Cancelled when the object is destroyed. Give it to loops and waits that must not outlive the object.
  CancellationToken DestroyToken();
  /// Disposes `guard` when the object is destroyed.
  void Keep(Disposable guard);

  /// The object of which `member` is a field, if there is one.
  static Object* Containing(const void* member);
  /// How many objects exist, shells included.
  static int LiveCount();
  /// The class name of every object that exists; for finding a leak.
  static std::vector<std::string> LiveNames();

 protected:
  void EndLife();

 private:
  std::vector<Disposable> _kept;
  CancellationToken _destroyToken;
  bool _isDestroyed = false;
};

/// Whether a reference, owning or weak, leads to an object that has not been destroyed.
template <class Reference>
bool IsAlive(const Reference& reference) {
  const auto* object = dynamic_cast<const Object*>(reference.Untyped());
  return object && !object->IsDestroyed();
}

}  // namespace Engine
