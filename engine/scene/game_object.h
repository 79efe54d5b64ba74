#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/array.h"
#include "engine/core/object.h"
#include "engine/scene/type.h"

namespace Engine {

class Component;
class GameObject;
class RectTransform;
class Scene;
class Transform;

/// An object, given as itself or as any of its components.
class ObjectRef : public Ref<GameObject> {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const GameObject* object);
  ObjectRef(const Component* component);
  template <class T>
  ObjectRef(const Ref<T>& reference) : ObjectRef(reference.Get()) {}
};

/// A node of the scene tree: a name, a transform, components and children.
///
/// Lookups by type include subtypes and interfaces. Those that go up or down the tree begin with the object itself.
class GameObject final : public Object {
 public:
  /// An object with a plain transform. Without a parent it is a root of the active scene.
  static Ref<GameObject> Create(std::string name, ObjectRef parent = {});
  /// An object with a rectangle that fills its parent's.
  static Ref<GameObject> CreateRect(std::string name, ObjectRef parent = {});
  /// An object outside every scene. It stays asleep until it is given a parent or a scene.
  static Ref<GameObject> CreateDetached(std::string name, const Type& transform);
  /// The first active object of that name in any scene.
  static Ref<GameObject> Find(std::string_view name);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, apart by "/".
  std::string Path() const;
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  /// Takes effect at the end of the frame's updates, for the whole subtree.
  void Destroy();
  void DestroyImmediately();
  void DestroyChildren();
  bool IsDoomed() const { return _isDoomed; }

  Transform* GetTransform() const { return _transform; }
  /// Throws when the object has a plain transform.
  RectTransform* GetRectTransform() const;
  RectTransform* RectTransformOrNull() const { return _rectTransform; }

  Ref<GameObject> Parent() const { return _parent; }
  GameObject* ParentOrNull() const { return _parent; }
  const Array<Ref<GameObject>>& Children() const { return _children; }
  /// Becomes the last child. Without a parent, becomes a root of its scene. A destroyed parent destroys it.
  void SetParent(ObjectRef parent, bool keepWorldPlacement = false);
  /// True for the object itself too.
  bool IsChildOf(const GameObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Follows names apart by "/" from child to child.
  Ref<GameObject> FindChild(std::string_view path) const;
  /// The nearest object of that name below this one.
  Ref<GameObject> FindDescendant(std::string_view name) const;
  /// Null for a detached object.
  Scene* GetScene() const;

  /// The transform comes first.
  const Array<Ref<Component>>& Components() const { return _components; }
  Ref<Component> AddComponent(const Type& type);
  template <class T>
  Ref<T> AddComponent() {
    static_assert(std::is_same_v<typename T::Self, T>, "A component class begins with COMPONENT");
    return Typed<T>(AddComponent(T::StaticType()).Untyped());
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const auto existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  /// Puts `successor`, of a subclass, in the place of `replaced`, with its fields and the references to it from within
  /// the subtree. For objects that are still asleep.
  void ReplaceComponent(const Ref<Component>& replaced, const Ref<Component>& successor);

  Ref<Component> GetComponent(const Type& type) const;
  template <class T>
  Ref<T> GetComponent() const {
    return Typed<T>(FindFirst(&Matches<T>, Reach::Self, true));
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return Typed<T>(FindFirst(&Matches<T>, Reach::Children, includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Typed<T>(FindFirst(&Matches<T>, Reach::Parents, true));
  }
  template <class T>
  Array<Ref<T>> GetComponents() const {
    return AllTyped<T>(Reach::Self, true);
  }
  template <class T>
  Array<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return AllTyped<T>(Reach::Children, includeInactive);
  }
  template <class T>
  Array<Ref<T>> GetComponentsInParent() const {
    return AllTyped<T>(Reach::Parents, true);
  }

  /// A deep copy named "...(Clone)", outside every scene. References between objects of the subtree lead to the copies.
  /// Copying a destroyed object cancels the flow that tried.
  Ref<GameObject> CloneDetached() const;

  /// Rises whenever any object or component is added, removed, moved in the tree, switched on or off, or changes layer.
  static unsigned StructureVersion() { return _structureVersion; }

 private:
  friend class Component;
  friend class Scene;

  enum class Reach { Self, Children, Parents };
  using Match = bool (*)(RefCounted*);

  explicit GameObject(std::string name) : _name(std::move(name)) {}

  template <class T>
  static bool Matches(RefCounted* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  static Ref<T> Typed(RefCounted* component) {
    Ref<T> typed;
    typed.Assign(component);
    return typed;
  }
  template <class T>
  Array<Ref<T>> AllTyped(Reach reach, bool includeInactive) const {
    std::vector<RefCounted*> found;
    FindFirst(&Matches<T>, reach, includeInactive, &found);
    Array<Ref<T>> typed;
    for (RefCounted* component : found) typed.Add(Typed<T>(component));
    return typed;
  }
  /// With `all`, gathers every match there instead.
  RefCounted* FindFirst(Match match, Reach reach, bool includeInactive, std::vector<RefCounted*>* all = nullptr) const;

  Array<Ref<GameObject>>* Siblings() const;
  void MoveTo(GameObject* parent, Scene* scene);
  void RefreshActivity();
  void SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& affected);
  void NotifyParentChanged();
  void NotifyChildrenChanged();
  void Dismantle();

  static inline unsigned _structureVersion = 0;

  std::string _name;
  std::string _tag;
  Array<Ref<Component>> _components;
  Array<Ref<GameObject>> _children;
  Transform* _transform = nullptr;
  RectTransform* _rectTransform = nullptr;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  int _layer = 0;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isDoomed = false;
  bool _isDismantling = false;
};

/// A deep copy, as the last child of `parent` or else as a root of the active scene.
Ref<GameObject> InstantiateObject(const GameObject& original, ObjectRef parent = {});

namespace Detail {
Ref<Component> InstantiateComponent(const Component& original, ObjectRef parent);
}

/// Copies the original's whole object and returns what corresponds to the original in the copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, ObjectRef parent = {}) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return InstantiateObject(*original, std::move(parent));
  } else {
    Ref<T> copy;
    copy.Assign(Detail::InstantiateComponent(*original, std::move(parent)).Untyped());
    return copy;
  }
}

/// A copy beside the original, as its parent's last child: how a row or an icon is made from the hidden one that a
/// layout holds as its template.
template <class T>
Ref<T> InstantiateBeside(const Ref<T>& original) {
  return Instantiate(original, ObjectRef(original)->Parent());
}

}  // namespace Engine
