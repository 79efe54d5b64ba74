/*
 * Keeps the loaded scenes and the active one in a single shared record, with the persistent scene
 * held apart from that list. Loading copies a template's original into a fresh scene, and
 * unloading takes the scene off the list before it destroys the roots.
 */
#include "engine/scene/scene.h"

#include "engine/async/waits.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

struct World {
  Array<Ref<Scene>> Loaded;
  Ref<Scene> Active;
};

World& TheWorld() {
  // Allocated and not deleted, so the record can still be used while other static objects are
  // destroyed at exit.
  static auto& world = *new World;
  return world;
}

}  // namespace

Ref<Scene> Scene::Load(std::string name) {
  const auto original = Resources::Load("Scene/" + name);
  const auto root = original->CloneDetached();
  root->SetName(original->Name());
  const auto scene = CreateEmpty(std::move(name));
  scene->Add(root);
  return scene;
}

Task<Ref<Scene>> Scene::LoadAsync(std::string name) {
  co_await NextFrame();
  co_return Load(std::move(name));
}

Ref<Scene> Scene::CreateEmpty(std::string name) {
  const Ref<Scene> scene = new Scene(std::move(name));
  // Gives back one reference by hand, which leaves the scene's lifetime to the `Ref`s that hold
  // it.
  scene->RemoveReference();
  return TheWorld().Loaded.Add(scene);
}

const Array<Ref<Scene>>& Scene::Loaded() { return TheWorld().Loaded; }

Ref<Scene> Scene::Persistent() {
  static Scene* const persistent = new Scene("Persistent");
  return persistent;
}

Ref<Scene> Scene::Active() {
  if (TheWorld().Active) return TheWorld().Active;
  return Loaded().Any() ? Loaded().First() : Persistent();
}

// A scene that is not in the list, the persistent one included, clears the choice, and `Active`
// falls back to the oldest.
void Scene::SetActive(const Ref<Scene>& scene) { TheWorld().Active = Loaded().Contains(scene) ? scene : nullptr; }

void Scene::UnloadAll() {
  while (Loaded().Any()) Ref(Loaded().Last())->Unload();
  Persistent()->Unload();
}

Array<Ref<GameObject>> Scene::AllRoots() {
  Array<Ref<GameObject>> roots;
  for (const auto& scene : Loaded()) roots.AddRange(scene->_roots);
  roots.AddRange(Persistent()->_roots);
  return roots;
}

void Scene::Add(const ObjectRef& object) {
  if (!object->_isDismantling) object->MoveTo(nullptr, this);
}

Task<> Scene::UnloadAsync() {
  co_await Yield(Phase::Cleanup);
  Unload();
}

void Scene::Unload() {
  TheWorld().Loaded.Remove(this);
  if (TheWorld().Active == this) TheWorld().Active = nullptr;
  // Walks a copy, because destroying a root may change `_roots` during the loop.
  for (const auto& root : Array(_roots)) root->DestroyImmediately();
}

}  // namespace Engine
