/*
 * Builds and tears down the tree of game objects: creation, cloning, parenting, activity, lookup
 * and destruction. Each parent, or the scene for a root, holds counted references to its children,
 * while links upward are raw pointers that must be cleared or redirected when their target dies.
 * Changes to the tree go through MoveTo, which updates both sibling lists before any hook runs.
 * Activity is worked out for a whole subtree first and reported to components afterwards. Hooks
 * may change the tree again, so methods hold a reference to themselves and walk copies or indexes.
 */
#include "engine/scene/game_object.h"

#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/scene/component_scheduler.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Stands in for the object of a component that has outlived it.
GameObject* Shell() {
  // The reference is allocated once and never freed, so the shell still exists for components
  // released during static destruction. A rect transform lets both transform getters return
  // something on it.
  static const auto& shell = *new Ref<GameObject>([] {
    const auto object = GameObject::CreateDetached("(destroyed)", TypeOf<RectTransform>());
    object->DestroyImmediately();
    return object;
  }());
  return shell.Get();
}

// If the parent is already being dismantled, SetParent queues the object for destruction instead
// of attaching it.
Ref<GameObject> Place(Ref<GameObject> object, const ObjectRef& parent) {
  if (parent) {
    object->SetParent(parent);
  } else {
    Scene::Active()->Add(object);
  }
  return object;
}

// Works in two passes: first the whole tree of copies is built and recorded, then fields are
// copied. A field may refer to an object that comes later in the tree, so no field can be
// translated until every copy exists.
class Cloner final : public CloneMap {
 public:
  Ref<GameObject> Clone(const GameObject& original) {
    const auto root = CloneTree(original);
    root->SetName(original.Name() + "(Clone)");
    for (const auto& [source, copy] : _components) Detail::CopyFields(source->GetType(), copy, source, *this);
    // Runs after all fields are filled, so a component that reads another copy in its notification
    // finds finished values.
    for (const auto& [source, copy] : _components) copy->NotifyFieldsChanged();
    return root;
  }

  // References that lead out of the cloned subtree have no entry and keep pointing at the original
  // target.
  RefCounted* CopyOf(RefCounted* original) const override {
    const auto found = _copies.find(original);
    return found == _copies.end() ? original : found->second;
  }

 private:
  Ref<GameObject> CloneTree(const GameObject& original) {
    const auto copy = GameObject::CreateDetached(original.Name(), original.GetTransform()->GetType());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.IsActiveSelf());
    _copies.emplace(&original, copy.Untyped());
    for (const auto& component : original.Components()) {
      // CreateDetached has already made the transform and AddComponent refuses a second one, so
      // that pair is matched up instead. Adding the rest in order gives each twin the same index
      // as its source, which InstantiateComponent relies on.
      Component* twin =
          component == original.GetTransform() ? copy->GetTransform() : copy->AddComponent(component->GetType()).Get();
      _copies.emplace(component.Untyped(), twin);
      _components.emplace_back(component.Get(), twin);
    }
    for (const auto& child : original.Children()) {
      // Doomed children are left out, so references to them from the copy still lead to the
      // originals.
      if (!child->IsDoomed()) CloneTree(*child)->SetParent(copy);
    }
    return copy;
  }

  std::unordered_map<const RefCounted*, RefCounted*> _copies;
  std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace

ObjectRef::ObjectRef(const GameObject* object) : Ref(const_cast<GameObject*>(object)) {}

ObjectRef::ObjectRef(const Component* component) : Ref(component ? component->GetGameObject() : nullptr) {}

Ref<GameObject> GameObject::CreateDetached(std::string name, const Type& transform) {
  const Ref<GameObject> object = new GameObject(std::move(name));
  // Drops the count the object was born with, leaving the Ref as its only owner.
  object->RemoveReference();
  const auto component = transform.Create().Cast<Transform>();
  // The transform is wired by hand because AddComponent rejects transforms. Adding it here, before
  // anything else, is what keeps it first in the list.
  component->_object = object.Get();
  object->_components.Add(component);
  object->_transform = component.Get();
  object->_rectTransform = component.As<RectTransform>().Get();
  return object;
}

Ref<GameObject> GameObject::Create(std::string name, ObjectRef parent) {
  return Place(CreateDetached(std::move(name), TypeOf<Transform>()), parent);
}

Ref<GameObject> GameObject::CreateRect(std::string name, ObjectRef parent) {
  return Place(CreateDetached(std::move(name), TypeOf<RectTransform>()), parent);
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  for (const auto& transform : Scene::FindComponents<Transform>()) {
    if (transform->GetGameObject()->_name == name) return transform->GetGameObject();
  }
  return nullptr;
}

GameObject::~GameObject() {
  // A child held elsewhere can outlive its parent, so its raw pointer back is cleared.
  for (const auto& child : _children) child->_parent = nullptr;
  for (const auto& component : _components) {
    // The list itself accounts for one reference; a higher count means someone else still holds
    // the component, whose pointer to this object would otherwise dangle.
    if (component->ReferenceCount() > 1) component->_object = Shell();
  }
}

std::string GameObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void GameObject::SetLayer(int layer) {
  _layer = layer;
  ++_structureVersion;
}

void GameObject::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) == isActive) return;
  const RefBase self(this);
  RefreshActivity();
  if (_parent) _parent->NotifyChildrenChanged();
}

void GameObject::RefreshActivity() {
  // Gathering the components first means that hooks run only once the flags of the whole subtree
  // agree. The references also keep components alive if a hook removes them.
  std::vector<Ref<Component>> affected;
  // A root counts as active when it belongs to a scene, so a detached object stays inactive
  // whatever its own switch says.
  SpreadActivity(_parent ? _parent->_isActiveInHierarchy : _scene != nullptr, affected);
  for (const auto& component : affected) component->RefreshState();
}

void GameObject::SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& affected) {
  const bool isActive = isParentActive && _isActiveSelf && !_isDismantling;
  // Descendants depend on this object only through this flag, so an unchanged flag ends the walk.
  // A child switched off by itself stays false when its parent wakes, and its subtree is skipped.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& child : _children) child->SpreadActivity(isActive, affected);
  affected.insert(affected.end(), _components.begin(), _components.end());
}

void GameObject::Destroy() {
  // The flag lets repeated calls queue the object only once.
  if (!std::exchange(_isDoomed, true)) ComponentScheduler::DestroyLater(this);
}

void GameObject::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void GameObject::DestroyImmediately() {
  // Guards against a destroy hook that destroys the same object again. Setting the flag first also
  // makes RefreshActivity switch off the whole subtree before any destroy hook runs.
  if (std::exchange(_isDismantling, true)) return;
  const RefBase self(this);
  RefreshActivity();
  Dismantle();
}

void GameObject::Dismantle() {
  _isDoomed = true;
  // Hooks may add components while this runs. AddComponent retires those at once, so the copy need
  // not include them.
  const auto components = _components;
  for (const auto& component : components) component->RunDestroyHooks();
  for (const auto& child : Array(_children)) {
    // A hook may have moved the child elsewhere in the meantime; it then survives.
    if (child->_parent == this) child->DestroyImmediately();
  }
  MoveTo(nullptr, nullptr);
  for (const auto& component : components) component->Retire();
  EndLife();
}

RectTransform* GameObject::GetRectTransform() const {
  if (!_rectTransform) throw InvalidCastError(Path() + " has no rectangle");
  return _rectTransform;
}

Array<Ref<GameObject>>* GameObject::Siblings() const {
  // Null for a detached object, which is in no list.
  return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void GameObject::MoveTo(GameObject* parent, Scene* scene) {
  // Removal from the old list may drop the last reference to this object.
  const RefBase self(this);
  const Ref<GameObject> formerParent = _parent;
  if (auto* siblings = Siblings()) siblings->Remove(this);
  _parent = parent;
  _scene = scene;
  // Siblings now resolves to the new list, since it reads the fields just set. The object is
  // appended, so even a move to the same parent makes it the last child.
  if (auto* siblings = Siblings()) siblings->Add(this);
  ++_structureVersion;

  if (formerParent) formerParent->NotifyChildrenChanged();
  if (_isDismantling) return;
  // The transform is settled before the hooks, so they see the placement under the new parent.
  _transform->Reattach();
  NotifyParentChanged();
  RefreshActivity();
  if (_parent) _parent->NotifyChildrenChanged();
}

void GameObject::SetParent(ObjectRef parent, bool keepWorldPlacement) {
  if (_isDismantling) return;
  // IsChildOf is true for the object itself, so this also rejects making it its own parent.
  if (parent && parent->IsChildOf(*this)) throw ArgumentError(Path() + " cannot become its own descendant");
  if (parent && parent->_isDismantling) return Destroy();
  if (keepWorldPlacement) {
    // Must be read before the move, while the old parent still determines it.
    const auto placement = _transform->WorldPlacement();
    // Only roots store a scene. The current one is looked up through the old parent before the
    // move, so an unparented object stays in its scene and a detached one stays detached.
    MoveTo(parent.Get(), parent ? nullptr : GetScene());
    _transform->SetWorldPlacement(placement);
  } else {
    MoveTo(parent.Get(), parent ? nullptr : GetScene());
  }
}

void GameObject::NotifyParentChanged() {
  for (const auto& component : Array(_components)) component->RunHook(&Component::OnParentChanged);
  for (const auto& child : Array(_children)) child->NotifyParentChanged();
}

void GameObject::NotifyChildrenChanged() {
  for (int index = 0; index < _components.Count(); ++index) _components[index]->RunHook(&Component::OnChildrenChanged);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int GameObject::SiblingIndex() const {
  const auto* siblings = Siblings();
  return siblings ? siblings->IndexOf(const_cast<GameObject*>(this)) : 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  index = std::clamp(index, 0, siblings->Count() - 1);
  const int current = SiblingIndex();
  if (index == current) return;
  // The index applies to the list after removal. Moving A to 2 in A, B, C, D leaves B, C, D and
  // then gives B, C, A, D.
  siblings->Insert(index, siblings->RemoveAt(current));
  ++_structureVersion;
  if (_parent) _parent->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // For "panel/icon" this looks for "icon" in the first child named "panel". Later siblings of
    // the same name are not tried.
    return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<GameObject> GameObject::FindDescendant(std::string_view name) const {
  // A breadth-first queue, so nearer levels are searched first. It is walked by index because
  // push_back may reallocate it.
  std::vector<const GameObject*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->_children) {
      if (child->_name == name) return child;
      queue.push_back(child.Get());
    }
  }
  return nullptr;
}

Scene* GameObject::GetScene() const { return _parent ? _parent->GetScene() : _scene; }

Ref<Component> GameObject::AddComponent(const Type& type) {
  if (type.Is<Transform>()) throw InvalidOperationError("An object has exactly one transform");
  const auto component = type.Create();
  component->_object = this;
  _components.Add(component);
  ++_structureVersion;
  if (_isDismantling) {
    component->Retire();
  } else {
    component->RefreshState();
  }
  return component;
}

void GameObject::ReplaceComponent(const Ref<Component>& replaced, const Ref<Component>& successor) {
  struct Succession final : CloneMap {
    RefCounted* CopyOf(RefCounted* original) const override { return original == From ? To : original; }
    RefCounted* From;
    RefCounted* To;
  } succession;
  succession.From = replaced.Untyped();
  succession.To = successor.Untyped();

  Detail::CopyFields(replaced->GetType(), successor.Get(), replaced.Get(), succession);
  _components.Remove(successor);
  // The successor was taken out first, so this index is right for the final list: with T, R, X, S
  // it goes from T, R, X to T, S, R, X.
  _components.Insert(_components.IndexOf(replaced), successor);
  replaced->Retire();
  for (const auto& component : GetComponentsInChildren<Component>(true)) {
    // Copying a component onto itself changes only its references to the replaced component, which
    // become references to the successor.
    Detail::CopyFields(component->GetType(), component.Get(), component.Get(), succession);
  }
}

Ref<Component> GameObject::GetComponent(const Type& type) const {
  return _components.FirstOrDefault([&](const Ref<Component>& component) { return component->GetType().Is(type); });
}

// With a list to fill, the result stays null, so the recursion never stops early and visits
// everything in reach, each object before its children.
RefCounted* GameObject::FindFirst(Match match, Reach reach, bool includeInactive, std::vector<RefCounted*>* all) const {
  for (const auto& component : _components) {
    if (!match(component.Untyped())) continue;
    if (!all) return component.Untyped();
    all->push_back(component.Untyped());
  }
  if (reach == Reach::Parents && _parent) return _parent->FindFirst(match, reach, includeInactive, all);
  if (reach != Reach::Children) return nullptr;
  for (const auto& child : _children) {
    // Tests the child's own switch, and the starting object is not tested at all, so a search can
    // begin inside an inactive branch.
    if (!includeInactive && !child->_isActiveSelf) continue;
    if (RefCounted* found = child->FindFirst(match, reach, includeInactive, all)) return found;
  }
  return nullptr;
}

Ref<GameObject> GameObject::CloneDetached() const {
  if (IsDestroyed()) throw OperationCanceled();
  return Cloner().Clone(*this);
}

Ref<GameObject> InstantiateObject(const GameObject& original, ObjectRef parent) {
  return Place(original.CloneDetached(), parent);
}

Ref<Component> Detail::InstantiateComponent(const Component& original, ObjectRef parent) {
  const GameObject& object = *original.GetGameObject();
  const auto copy = object.CloneDetached();
  // The twin is found before placing, because placing can wake components whose hooks change the
  // list and shift the index.
  const auto twin = copy->Components()[object.Components().IndexOf(const_cast<Component*>(&original))];
  Place(copy, parent);
  return twin;
}

}  // namespace Engine
