#include "engine/core/object.h"

#include <map>

#include "engine/core/type_name.h"

namespace Engine {
namespace {

struct Allocation {
  size_t Size = 0;
  Object* Occupant = nullptr;
};

// Knowing the extent of every object lets a member find its owner without being told.
using Allocations = std::map<uintptr_t, Allocation>;
thread_local Allocations* allocations = nullptr;
// The allocation made last, which holds the object being built and its members, but for rare exceptions.
thread_local Allocations::value_type* newest = nullptr;

Allocation* AllocationAround(const void* address) {
  if (!allocations) return nullptr;
  const auto position = reinterpret_cast<uintptr_t>(address);
  if (newest && position - newest->first < newest->second.Size) return &newest->second;
  auto entry = allocations->upper_bound(position);
  if (entry == allocations->begin()) return nullptr;
  --entry;
  return position < entry->first + entry->second.Size ? &entry->second : nullptr;
}

}  // namespace

void* Object::operator new(size_t size) {
  if (!allocations) allocations = new Allocations;
  void* memory = ::operator new(size);
  newest = &*allocations->emplace(reinterpret_cast<uintptr_t>(memory), Allocation{size}).first;
  return memory;
}

void Object::operator delete(void* memory) {
  if (newest && newest->first == reinterpret_cast<uintptr_t>(memory)) newest = nullptr;
  if (allocations) allocations->erase(reinterpret_cast<uintptr_t>(memory));
  ::operator delete(memory);
}

Object::Object() {
  if (auto* allocation = AllocationAround(this); allocation && !allocation->Occupant) allocation->Occupant = this;
}

Object::~Object() { EndLife(); }

CancellationToken Object::DestroyToken() {
  if (!_destroyToken.CanBeCanceled()) {
    const CancellationTokenSource source;
    _destroyToken = source.Token();
    // A shell's token is cancelled from the start, so that what waits on it does not wait for ever.
    if (_isDestroyed) source.Cancel();
    Keep(Disposable([source] { source.Cancel(); }));
  }
  return _destroyToken;
}

void Object::Keep(Disposable guard) {
  if (!_isDestroyed) _kept.push_back(std::move(guard));
}

void Object::EndLife() {
  _isDestroyed = true;
  for (auto& guard : std::exchange(_kept, {})) guard.Dispose();
}

Object* Object::Containing(const void* member) {
  const auto* allocation = AllocationAround(member);
  return allocation ? allocation->Occupant : nullptr;
}

int Object::LiveCount() { return allocations ? static_cast<int>(allocations->size()) : 0; }

std::vector<std::string> Object::LiveNames() {
  std::vector<std::string> names;
  if (!allocations) return names;
  for (const auto& [address, allocation] : *allocations) {
    if (const Object* object = allocation.Occupant) names.push_back(Demangle(typeid(*object)));
  }
  return names;
}

}  // namespace Engine
