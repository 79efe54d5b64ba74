/*
 * Finds or makes the shared receiver object; the weak reference lets a destroyed one be replaced
 * on the next call.
 */
#include "pumice/plugins/plugin_receiver.h"

#include "engine/scene/scene.h"

namespace Pumice::Plugins {

Ref<GameObject> PluginReceiver::SharedObject() {
  static Weak<GameObject> object;
  if (!IsAlive(object)) {
    object = GameObject::Create("PluginReceiver");
    DontDestroyOnLoad(object.Lock());
  }
  return object.Lock();
}

}  // namespace Pumice::Plugins
