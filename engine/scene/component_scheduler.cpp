#include "engine/scene/component_scheduler.h"

#include "engine/async/frame_loop.h"

namespace Engine {
namespace {

struct Schedule {
  std::vector<Weak<Component>> Newcomers;
  std::vector<Weak<Component>> Updating;
  std::vector<Ref<Object>> Doomed;
};

Schedule& TheSchedule() {
  static auto& schedule = *new Schedule;
  return schedule;
}

const FrameLoop::System updateSystem(Phase::Update, &ComponentScheduler::Update);
const FrameLoop::System lateUpdateSystem(Phase::LateUpdate, &ComponentScheduler::LateUpdate);
const FrameLoop::System cleanupSystem(Phase::Cleanup, &ComponentScheduler::Cleanup);

}  // namespace

void ComponentScheduler::Add(Component& component) {
  if (!std::exchange(component._isScheduled, true)) TheSchedule().Newcomers.emplace_back(&component);
}

void ComponentScheduler::DestroyLater(const Ref<Object>& objectOrComponent) {
  TheSchedule().Doomed.push_back(objectOrComponent);
}

void ComponentScheduler::StartNewcomers() {
  auto& schedule = TheSchedule();
  while (!schedule.Newcomers.empty()) {
    for (const auto& newcomer : std::exchange(schedule.Newcomers, {})) {
      const auto component = newcomer.Lock();
      if (!component) continue;
      if (component->_isRunning && !std::exchange(component->_hasStarted, true)) component->RunHook(&Component::Start);
      const Type& type = component->GetType();
      component->_isScheduled = component->_isRunning && (type.HasUpdate() || type.HasLateUpdate());
      if (component->_isScheduled) schedule.Updating.push_back(newcomer);
    }
  }
}

void ComponentScheduler::Update() {
  StartNewcomers();
  for (const auto& entry : TheSchedule().Updating) {
    if (const auto component = entry.Lock(); component && component->_isRunning) component->RunHook(&Component::Update);
  }
}

void ComponentScheduler::LateUpdate() {
  StartNewcomers();
  auto& updating = TheSchedule().Updating;
  for (const auto& entry : updating) {
    const auto component = entry.Lock();
    if (component && component->_isRunning) component->RunHook(&Component::LateUpdate);
  }
  std::erase_if(updating, [](const Weak<Component>& entry) {
    Component* component = entry.Get();
    if (component && !component->_isRunning) component->_isScheduled = false;
    return !component || !component->_isRunning;
  });
}

void ComponentScheduler::Cleanup() {
  auto& doomed = TheSchedule().Doomed;
  while (!doomed.empty()) {
    for (const auto& victim : std::exchange(doomed, {})) {
      if (const auto object = victim.As<GameObject>()) {
        object->DestroyImmediately();
      } else if (const auto component = victim.As<Component>(); !component->IsDestroyed()) {
        component->RunDestroyHooks();
        component->Retire();
      }
    }
  }
}

}  // namespace Engine
