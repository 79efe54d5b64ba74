#pragma once

#include "engine/async/task.h"
#include "engine/reactive/observable.h"
#include "engine/scene/field.h"
#include "engine/scene/game_object.h"
#include "engine/scene/type.h"

namespace Engine {

struct XmlElement;

/// Behaviour attached to an object. A subclass begins with `COMPONENT` and lists its fields with `REGISTER`.
///
/// A listed `Ref<Text> _title` is bound to the element with id="_title", an `Array<Ref<Text>>` to every element with
/// that id, and a value to the attribute of its name. Fields are set before any hook runs. A hook that throws is
/// reported and the frame goes on.
class Component : public Object {
 public:
  using Self = Component;
  static const Type& StaticType();
  virtual const Type& GetType() const { return StaticType(); }

  /// Never null once the component has been added, even after it has been destroyed.
  GameObject* GetGameObject() const { return _object; }
  Transform* GetTransform() const { return _object->GetTransform(); }
  RectTransform* GetRectTransform() const { return _object->GetRectTransform(); }

  // The object's own operations, for short.
  void SetActive(bool isActive) { _object->SetActive(isActive); }
  bool IsActiveSelf() const { return _object->IsActiveSelf(); }
  bool IsActiveInHierarchy() const { return _object->IsActiveInHierarchy(); }
  void DestroyObject() { _object->Destroy(); }
  template <class T>
  Ref<T> GetComponent() const {
    return _object->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return _object->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  Array<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool isEnabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _isRunning; }
  /// Destroys this component alone, at the end of the frame's updates.
  void DestroyComponent();

  /// A template offers each attribute here before it looks for a field. What is read must end up in listed fields,
  /// because instances are clones.
  virtual bool ReadAttribute(std::string_view name, std::string_view value) { return false; }
  /// A template offers each child element here before it makes an object of it.
  virtual bool ReadElement(const XmlElement& element) { return false; }
  /// Whoever has written a listed field from outside (a template, a clone, a clip) calls this afterwards.
  void NotifyFieldsChanged();

 protected:
  /// Once, when the object is first active in a scene. Children wake before their parents.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update after being enabled.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if `Awake` has run. Subscriptions and children are still there.
  virtual void OnDestroy() {}

  /// May run before `Awake`.
  virtual void OnFieldsChanged() {}
  // These three run only between `Awake` and `OnDestroy`.
  /// The object or one of its ancestors has a new parent.
  virtual void OnParentChanged() {}
  /// A child has come, gone, changed places or been switched on or off.
  virtual void OnChildrenChanged() {}
  /// The object's rectangle has a new size or pivot.
  virtual void OnRectChanged() {}

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class ComponentScheduler;
  friend struct Detail::TypeMaker;

  /// Runs the hooks that a change of activity calls for.
  void RefreshState();
  void RunHook(void (Component::*hook)()) noexcept;
  void RunDestroyHooks();
  void Retire();

  GameObject* _object = nullptr;
  // Set on destruction, when the object no longer holds the component.
  Ref<GameObject> _formerObject;
  bool _enabled = true;
  bool _isAwake = false;
  bool _isRunning = false;
  bool _isScheduled = false;
  bool _hasStarted = false;
  bool _isRetiring = false;
};

}  // namespace Engine
