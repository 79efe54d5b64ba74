/*
 * Holds the counting behind Ref and Weak. An object is deleted when its last owning reference
 * goes, while its WeakLink stays until the object and all weak references have let go of it.
 */
#include "engine/core/ref.h"

#include <string>
#include <string_view>

#include "engine/core/type_name.h"

namespace Engine {
namespace {

// A count that references taken during destruction cannot bring back to zero.
constexpr int DyingCount = 1 << 30;

void Release(Detail::WeakLink* link) noexcept {
  if (link && --link->Count == 0) delete link;
}

}  // namespace

void Detail::ThrowNullReference(const char* where) {
  const std::string_view signature = where;
  const auto start = signature.find("[T = ");
  // For a signature ending in "[T = Door]", skips the five characters before the name and drops
  // the closing bracket, leaving "Door".
  const auto type = start == signature.npos ? signature : signature.substr(start + 5, signature.size() - start - 6);
  throw NullReferenceError("Followed an empty reference to " + std::string(type));
}

void Detail::ThrowInvalidCast(const RefCounted& object, const std::type_info& wanted) {
  throw InvalidCastError(Demangle(typeid(object)) + " is not a " + Demangle(wanted));
}

RefCounted::~RefCounted() {
  // Also needed for objects that end without RemoveReference, such as those on the stack.
  if (_weakLink) _weakLink->Target = nullptr;
  Release(_weakLink);
}

void RefCounted::RemoveReference() noexcept {
  if (__atomic_sub_fetch(&_references, 1, __ATOMIC_ACQ_REL) != 0) return;
  _references = DyingCount;
  // Cleared before the delete, so weak references already read as empty while derived destructors
  // run.
  if (_weakLink) _weakLink->Target = nullptr;
  delete this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
  // Emptying `other` first lets a self-move keep its object: `previous` is then null.
  RefCounted* previous = std::exchange(_object, std::exchange(other._object, nullptr));
  if (previous) previous->RemoveReference();
  return *this;
}

void RefBase::Assign(RefCounted* object) noexcept {
  // Adding before removing keeps the object alive when it is assigned to a reference that already
  // holds it.
  if (object) object->AddReference();
  if (RefCounted* previous = std::exchange(_object, object)) previous->RemoveReference();
}

void WeakBase::Assign(RefCounted* object) {
  // The initial 1 is the object's own share, given up in its destructor; the first weak reference
  // makes it 2.
  if (object && !object->_weakLink) object->_weakLink = new Detail::WeakLink{object, 1};
  Detail::WeakLink* link = object ? object->_weakLink : nullptr;
  if (link) ++link->Count;
  Release(std::exchange(_link, link));
}

void WeakBase::Reset() noexcept { Release(std::exchange(_link, nullptr)); }

}  // namespace Engine
