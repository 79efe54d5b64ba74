/*
 * Keeps a stream's listeners in order of subscription and hands them values and the end. Values go
 * out from Emit under a depth count, and DropStopped, which changes positions in the list, does
 * nothing until that count is back at zero.
 */
#include "engine/reactive/subject.h"

#include <algorithm>

#include "engine/async/main_thread.h"

namespace Engine::Detail {

void Broadcaster::Listen(const Ref<Listener>& listener) {
  if (_isCompleted) return listener->Complete();
  // Sweeping only a full list spares most calls the walk, and stopped listeners do not make it
  // grow.
  if (_listeners.size() == _listeners.capacity()) DropStopped();
  _listeners.push_back(listener);
}

void Broadcaster::Emit(const void* value) {
  if (_listeners.empty()) return;
  const RefBase self(this);
  ++_depth;
  // The count is fixed beforehand, so a listener added during the loop misses this value. Complete
  // empties the list, hence the flag is checked before each index.
  for (size_t index = 0, count = _listeners.size(); index < count && !_isCompleted; ++index) {
    Listener& listener = *_listeners[index];
    if (!listener.IsStopped()) listener.Next(value);
  }
  --_depth;
  DropStopped();
}

void Broadcaster::Complete() {
  if (std::exchange(_isCompleted, true)) return;
  for (const auto& listener : std::exchange(_listeners, {})) listener->Complete();
}

bool Broadcaster::HasListeners() const {
  return std::ranges::any_of(_listeners, [](const auto& listener) { return !listener->IsStopped(); });
}

void Broadcaster::EndWithOwnerOf(const void* member) {
  if (Object* owner = Object::Containing(member)) {
    owner->Keep(Disposable([self = Ref<Broadcaster>(this)] { self->Complete(); }));
  }
}

void Broadcaster::Abandon() {
  if (HasListeners()) {
    MainThread::Post([self = Ref<Broadcaster>(this)] { self->Complete(); });
  } else {
    Complete();
  }
}

void Broadcaster::DropStopped() {
  if (_depth > 0) return;
  // Freeing a listener can run arbitrary destructors, so the list is put in order first.
  std::vector<Ref<Listener>> stopped;
  for (auto& listener : _listeners) {
    if (listener->IsStopped()) stopped.push_back(std::move(listener));
  }
  // Refs moved out above are null now.
  if (!stopped.empty()) std::erase(_listeners, nullptr);
}

}  // namespace Engine::Detail
