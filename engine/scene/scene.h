#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace Engine {

/// A set of root objects that come and go together. Any number are loaded side by side, even copies of one.
class Scene final : public RefCounted {
 public:
  /// Instantiates the template "Scene/" + `name` as a new scene.
  static Ref<Scene> Load(std::string name);
  /// Loads in the next frame, so that the frame which asked can be shown first.
  static Task<Ref<Scene>> LoadAsync(std::string name);
  static Ref<Scene> CreateEmpty(std::string name);

  /// Oldest first, without the persistent scene.
  static const Array<Ref<Scene>>& Loaded();
  /// Holds the objects that outlive every scene.
  static Ref<Scene> Persistent();
  /// Where an object without a parent goes: the scene set here, else the oldest, else the persistent one.
  static Ref<Scene> Active();
  static void SetActive(const Ref<Scene>& scene);
  /// Destroys every object at once, the persistent ones too.
  static void UnloadAll();

  /// The roots of every scene, the persistent ones last.
  static Array<Ref<GameObject>> AllRoots();
  /// Among the active objects of every scene.
  template <class T>
  static Array<Ref<T>> FindComponents() {
    Array<Ref<T>> found;
    for (const auto& root : AllRoots()) {
      if (root->IsActiveSelf()) found.AddRange(root->GetComponentsInChildren<T>());
    }
    return found;
  }
  template <class T>
  static Ref<T> FindComponent() {
    return FindComponents<T>().FirstOrDefault();
  }

  const std::string& Name() const { return _name; }
  const Array<Ref<GameObject>>& Roots() const { return _roots; }
  /// Makes the object a root of this scene.
  void Add(const ObjectRef& object);
  /// Ends when the scene's objects have been destroyed, at the end of the frame's updates.
  Task<> UnloadAsync();

 private:
  friend class GameObject;

  explicit Scene(std::string name) : _name(std::move(name)) {}

  void Unload();

  std::string _name;
  Array<Ref<GameObject>> _roots;
};

inline void DontDestroyOnLoad(const ObjectRef& object) { Scene::Persistent()->Add(object); }

}  // namespace Engine
