#pragma once

#include "engine/scene/scene.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Base of a component that exists once, makes itself on first use and outlives every scene.
template <class T>
class SingletonMonoBehaviour : public Component {
 public:
  static Ref<T> Instance() {
    if (!IsAlive(_instance)) {
      _instance = GameObject::Create(TypeOf<T>().FullName())->template AddComponent<T>();
      DontDestroyOnLoad(_instance.Lock());
    }
    return _instance.Lock();
  }

 private:
  static inline Weak<T> _instance;
};

}  // namespace Pumice
