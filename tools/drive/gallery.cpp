#include "tools/drive/gallery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/async/frame_loop.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "pumice/scene/module_base.h"
#include "tools/drive/driver.h"
#include "tools/drive/layout_check.h"
#include "tools/drive/running_live.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr int FramesBetweenLooks = 6;
/// By this many looks in a row a screen has opened and filled in. It gets a picture then, in case nobody touches it.
constexpr int SettledLook = 14;
/// One that waits for the rest of the screen to settle gets its picture by this look all the same.
constexpr int LongestWait = 4 * SettledLook;

bool DerivesFrom(const Type& type, std::string_view base) {
  return type.Name() == base || (type.BaseType() && DerivesFrom(*type.BaseType(), base));
}

bool IsFading(const GameObject& object) {
  return object.GetComponentsInParent<CanvasGroup>().Any([](const auto& group) { return group->Alpha() < 1; });
}

/// The highest order of the canvases that the object is drawn in.
int DrawingOrderOf(const GameObject& object) {
  int order = 0;
  for (const auto& canvas : object.GetComponentsInParent<Canvas>()) order = std::max(order, canvas->SortingOrder());
  return order;
}

/// Whether what the step `show` put on the screen lies over this scene.
bool IsUnder(const Ref<GameObject>& shown, const GameObject& scene) {
  return shown && DrawingOrderOf(scene) <= DrawingOrderOf(*shown);
}

/// Drives that share the folder may picture the same screen at the same moment. Each writes a file of its own, whole,
/// and renames it into place, so the folder holds one drive's whole picture; where all wrote one half-written file, one
/// drive's rename took it from under another's. The own file is named as the gallery's are, with the process between
/// the screen and the kind, so that a gallery made anew clears one left by a killed drive.
void WriteShared(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  const std::string name = path.filename().string();
  const size_t dot = name.find('.');
  const auto own = path.parent_path() / (name.substr(0, dot) + "." + std::to_string(getpid()) + name.substr(dot));
  WriteFileAtomically(own.string(), bytes);
  std::error_code error;
  std::filesystem::rename(own, path, error);
  if (error) throw IoError("Cannot replace " + path.string() + ": " + error.message());
}

void WriteShared(const std::filesystem::path& path, std::string_view text) {
  WriteShared(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// Holds the folder to itself among the drives that share it, for as long as it lives. A drive that is killed lets go.
class SharedFolderLock {
 public:
  explicit SharedFolderLock(const std::filesystem::path& folder)
      : _folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_folder >= 0 && TEMP_FAILURE_RETRY(flock(_folder, LOCK_EX)) == 0) return;
    const std::string reason = std::strerror(errno);
    if (_folder >= 0) close(_folder);
    throw IoError("Cannot hold " + folder.string() + " to write a picture: " + reason);
  }
  SharedFolderLock(const SharedFolderLock&) = delete;
  ~SharedFolderLock() { close(_folder); }

 private:
  int _folder;
};

}  // namespace

Gallery::Gallery(std::filesystem::path folder) : _folder(std::move(folder)) {
  for (const std::string& name : ScreenClasses()) {
    if (!exists(PictureOf(_folder, name))) _wanted[name] = 0;
  }
  _frames = FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { Watch(); });
}

bool Gallery::IsScreen(const Type& type) {
  return DerivesFrom(type, "ModuleBase") || IsPopup(type) || type.FindMark<Pumice::ShownAsScreen>();
}

bool Gallery::IsPopup(const Type& type) {
  return DerivesFrom(type, "PopupContentBase") || DerivesFrom(type, "FullScreenPopupContentBase");
}

std::filesystem::path Gallery::PictureOf(const std::filesystem::path& folder, const std::string& screenClass) {
  return folder / (screenClass + ".png");
}

std::filesystem::path Gallery::FaultsOf(const std::filesystem::path& folder, const std::string& screenClass) {
  return folder / (screenClass + ".untidy.txt");
}

std::set<std::string> Gallery::ScreenClasses() {
  // Loading every screen makes its effects, which must not take seeds from those that the game then shows.
  const ParticleSeedsKept seeds;
  std::set<std::string> classes;
  for (const std::string& path : Resources::TemplatePaths()) {
    if (!path.starts_with("Scene/") && !path.starts_with("Popup/")) continue;
    for (const auto& component : Resources::Load(path)->GetComponentsInChildren<Component>(true)) {
      if (IsScreen(component->GetType())) classes.insert(component->GetType().Name());
    }
  }
  return classes;
}

bool Gallery::IsSettling() const {
  return std::ranges::any_of(Showing(), [this](const std::string& name) { return !_taken.contains(name); });
}

void Gallery::Retake() {
  for (const std::string& name : Showing()) {
    Take(name);
    _touched.insert(name);
  }
}

void Gallery::Take(const std::string& name) const {
  auto faults = CheckLayout().Faults;
  std::vector<uint8_t> png;
  if (Rendering::DrawsEveryFrame()) {
    const Bitmap shown = Rendering::Shown();
    png = shown.EncodePng();
    if (const std::string amiss = DescribeAmiss(shown, Rendering::CaptureAnew()); !amiss.empty()) faults.Add(amiss);
  } else {
    png = Rendering::Capture().EncodePng();
  }
  // A picture and its faults are written as one: another drive of the folder's that took the screen meanwhile writes
  // both before or after, where a picture could be left beside the faults of another drive's.
  const SharedFolderLock lock(_folder);
  WriteShared(PictureOf(_folder, name), png);
  const auto notes = FaultsOf(_folder, name);
  if (faults.IsEmpty()) {
    std::error_code gone;
    std::filesystem::remove(notes, gone);
  } else {
    WriteShared(notes, Join("\n", faults) + "\n");
  }
}

std::set<std::string> Gallery::Showing(bool wantedOnly) const {
  std::set<std::string> scenes;
  Array<Ref<Component>> others;
  Ref<Component> topPopup;
  const Ref<GameObject> shown = GameObject::Find(ShownTemplateName);
  for (const auto& component : Scene::FindComponents<Component>()) {
    const Type& type = component->GetType();
    if (IsPopup(type)) {
      topPopup = component;
    } else if ((!wantedOnly || _wanted.contains(type.Name())) && Gallery::IsScreen(type) &&
               !IsFading(*component->GetGameObject()) && !IsUnder(shown, *component->GetGameObject())) {
      scenes.insert(type.Name());
      others.Add(component);
    }
  }
  if (!topPopup) return scenes;
  const std::string& name = topPopup->GetType().Name();
  if ((wantedOnly && !_wanted.contains(name)) || IsFading(*topPopup->GetGameObject())) return {};
  // A module that is drawn over the popup, such as a picker for it, shows with it.
  std::set<std::string> showing = {name};
  const int popupOrder = DrawingOrderOf(*topPopup->GetGameObject());
  for (const auto& other : others) {
    if (DrawingOrderOf(*other->GetGameObject()) > popupOrder) showing.insert(other->GetType().Name());
  }
  return showing;
}

void Gallery::Watch() {
  // Its pictures are what a window shows, which takes from the frames before it; but a live's frames, by far the most
  // and the dearest, are left to its own checks, and its screens are drawn anew.
  Rendering::DrawEveryFrame(!CurrentLive());
  if (Time::FrameCount() % FramesBetweenLooks != 0) return;
  // A screen that has just come, pictured before or not, is still moving, and would spoil the picture of another.
  const auto onShow = Showing(false);
  std::erase_if(_onShow, [&](const auto& entry) { return !onShow.contains(entry.first); });
  for (const std::string& name : onShow) ++_onShow[name];
  const bool settled = std::ranges::all_of(_onShow, [](const auto& entry) { return entry.second >= SettledLook; });
  const auto showing = Showing();
  for (auto& [name, looks] : _wanted) {
    looks = showing.contains(name) ? looks + 1 : 0;
    if (looks == 0) _taken.erase(name);
    if (looks >= SettledLook && (settled || looks >= LongestWait) && !_taken.contains(name)) {
      Take(name);
      _taken.insert(name);
    }
  }
  std::erase_if(_wanted, [this](const auto& entry) { return entry.second == 0 && _touched.contains(entry.first); });
}

ReachLog::ReachLog(std::filesystem::path file) : _file(std::move(file)) {
  _frames = FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { Look(); });
}

bool ReachLog::IsShortcut(std::string_view step) {
  return step == "open" || step == "open-every-scene" || step == "alone" || step == "alone-every" || step == "show" ||
         step == "boot";
}

void ReachLog::Look() {
  if (Time::FrameCount() % FramesBetweenLooks != 0) return;
  std::string added;
  for (const auto& component : Scene::FindComponents<Component>()) {
    const Type& type = component->GetType();
    if (!Gallery::IsScreen(type)) continue;
    const std::string line = type.Name() + (_tookShortcut ? " shortcut" : "");
    if (_written.insert(line).second) added += line + "\n";
  }
  // One write for each look, appended, so that the launches of many journeys at once share the file.
  if (!added.empty()) std::ofstream(_file, std::ios::app) << added << std::flush;
}

namespace {

/// Beside the device folder, so that it outlasts a launch.
std::filesystem::path SeenMarkOf(const std::string& name) {
  return std::filesystem::path(Folders::Root()).parent_path() / ("seen-" + name);
}

}  // namespace

SeenMarks::SeenMarks(std::set<std::string> names) : _names(std::move(names)) {
  // At every frame: a screen may count itself as seen a few frames after it came.
  _frames = FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { Look(); });
  instance = this;
}

SeenMarks::~SeenMarks() {
  if (instance == this) instance = nullptr;
}

void SeenMarks::Look() {
  for (const auto& component : Scene::FindComponents<Component>()) {
    const std::string& name = component->GetType().Name();
    if (!_names.contains(name) || !_marked.insert(name).second) continue;
    // Made whole or not at all, since the launch may be killed at any moment.
    WriteFileAtomically(SeenMarkOf(name).string(), std::span<const uint8_t>());
  }
}

bool SeenMarks::TakeMark(const std::string& name) {
  if (instance) instance->Look();
  const auto mark = SeenMarkOf(name);
  std::error_code ignored;
  const bool seen = std::filesystem::remove(mark, ignored);
  // Once forgotten, another of it counts again.
  if (instance) instance->_marked.erase(name);
  return seen;
}

const StepDefinition seen("seen CLASS",
                          "one of that scene, module or popup was loaded since the last `seen` of it, in this launch or "
                          "in one killed before it",
                          [](Driver&, const Step& step) {
                            if (!SeenMarks::TakeMark(step.Text(0)))
                              throw StepFailure(step.Text(0) + " has not been loaded since it was last seen");
                          });

}  // namespace Tools
