#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice::Plugins {

/// The one persistent object, named "PluginReceiver", on which the components sit that platform code calls by name.
class PluginReceiver {
 public:
  template <class T>
  static Ref<T> AddReceiver() {
    return SharedObject()->GetOrAddComponent<T>();
  }

 private:
  static Ref<GameObject> SharedObject();
};

}  // namespace Pumice::Plugins
