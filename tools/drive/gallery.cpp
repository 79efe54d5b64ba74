#include "tools/drive/gallery.h"

#include "engine/async/frame_loop.h"
#include "engine/render/canvas_group.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr int FramesBetweenLooks = 6;
// A screen is taken as soon as it has opened, and again, once it has filled in, if the journey stays that long.
constexpr int FirstLook = 2;
constexpr int LastLook = 8;

bool IsScreen(const Type& type) {
  if (type.Name() == "ModuleBase" || type.Name() == "PopupContentBase") return true;
  return type.BaseType() && IsScreen(*type.BaseType());
}

bool IsFading(const GameObject& object) {
  return object.GetComponentsInParent<CanvasGroup>().Any([](const auto& group) { return group->Alpha() < 1; });
}

}  // namespace

Gallery::Gallery(std::filesystem::path folder) : _folder(std::move(folder)) {
  for (const std::string& name : ScreenClasses()) _wanted[name] = 0;
  _frames = FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { Watch(); });
}

std::set<std::string> Gallery::ScreenClasses() {
  std::set<std::string> classes;
  for (const std::string& path : Resources::TemplatePaths()) {
    if (!path.starts_with("Scene/") && !path.starts_with("Popup/")) continue;
    for (const auto& component : Resources::Load(path)->Components()) {
      if (IsScreen(component->GetType())) classes.insert(component->GetType().Name());
    }
  }
  return classes;
}

void Gallery::Watch() {
  if (Time::FrameCount() % FramesBetweenLooks != 0) return;
  std::set<std::string> active;
  for (const auto& component : Scene::FindComponents<Component>()) {
    const std::string& name = component->GetType().Name();
    if (_wanted.contains(name) && !IsFading(*component->GetGameObject())) active.insert(name);
  }
  for (auto& [name, looks] : _wanted) {
    looks = active.contains(name) ? looks + 1 : 0;
    const auto file = _folder / (name + ".png");
    if (looks == LastLook || (looks == FirstLook && !exists(file))) Rendering::CaptureToFile(file);
  }
  std::erase_if(_wanted, [](const auto& entry) { return entry.second >= LastLook; });
}

}  // namespace Tools
