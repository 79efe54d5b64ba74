#pragma once

#include <string>
#include <typeindex>

#include "engine/core/map.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVScenePlayer;

/// The registry on the root of one story instance through which commands reach its managers by type: the plain
/// managers are registered, and the view managers are the first active component of their type below it.
class ADVFunctionProvider : public Component {
  COMPONENT(ADVFunctionProvider, Component);

 public:
  template <class T>
  Ref<T> Get();
  /// Replaces what was registered or found for `T`.
  template <class T>
  void Set(Ref<T> manager) {
    _cache.Set(typeid(T), Ref<RefCounted>(manager));
  }

  /// Registers the scene player and the in-game parameter manager.
  void InitializeCommon(Ref<ADVScenePlayer> scenePlayer);
  /// Makes the view object, scenario parameter, message parameter and sound managers, each reachable once it is ready.
  virtual Task<> InitializeAsync(std::string voiceCueSheetName);
  /// Ends the sound.
  virtual Task<> DestroyAsync();

  /// Cancelled when the story is destroyed: command lists stop there, and waits end.
  CancellationToken PlayToken() const { return _play.Token(); }
  void CancelPlay() const { _play.Cancel(); }

 private:
  Map<std::type_index, Ref<RefCounted>> _cache;
  CancellationTokenSource _play;
};

template <class T>
Ref<T> ADVFunctionProvider::Get() {
  if (const auto* cached = _cache.Find(typeid(T))) return cached->template As<T>();
  if constexpr (std::is_base_of_v<Component, T>) {
    const auto found = GetComponentInChildren<T>();
    _cache.Set(typeid(T), Ref<RefCounted>(found));
    return found;
  } else {
    return nullptr;
  }
}

template <class T>
Ref<T> ADVCommandBase::Get() const {
  auto* provider = FunctionProvider();
  return provider ? provider->Get<T>() : nullptr;
}

}  // namespace Pumice::ADV
