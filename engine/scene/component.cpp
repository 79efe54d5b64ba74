#include "engine/scene/component.h"

#include "engine/core/failures.h"
#include "engine/scene/component_scheduler.h"
#include "engine/scene/transform.h"

namespace Engine {

const Type& Component::StaticType() {
  static const Type& type = *[] {
    auto* made = new Type(typeid(Component));
    ENGINE_ADD_MEMBER(_enabled)
    return made;
  }();
  return type;
}

void Component::SetEnabled(bool isEnabled) {
  _enabled = isEnabled;
  RefreshState();
}

void Component::DestroyComponent() {
  if (this == GetTransform()) throw InvalidOperationError("An object cannot lose its transform");
  ComponentScheduler::DestroyLater(this);
}

void Component::NotifyFieldsChanged() {
  OnFieldsChanged();
  RefreshState();
}

void Component::RefreshState() {
  const auto isActive = [this] { return !_isRetiring && _object->IsActiveInHierarchy(); };
  if (isActive() && !std::exchange(_isAwake, true)) RunHook(&Component::Awake);

  const bool shouldRun = _enabled && isActive();
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  ++GameObject::_structureVersion;
  if (shouldRun) ComponentScheduler::Add(*this);
  RunHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) noexcept {
  if (!_isAwake) return;
  const RefBase self(this);
  Failures::Contain([&] { (this->*hook)(); });
}

void Component::RunDestroyHooks() {
  if (std::exchange(_isRetiring, true)) return;
  RefreshState();
  RunHook(&Component::OnDestroy);
  _isAwake = false;
}

void Component::Retire() {
  const RefBase self(this);
  if (this != GetTransform()) {
    _formerObject = _object;
    _object->_components.Remove(this);
    ++GameObject::_structureVersion;
  }
  EndLife();
}

}  // namespace Engine
