#include "engine/scene/field.h"

#include "engine/scene/component.h"

namespace Engine {

void FieldKind::Parse(void*, std::string_view) const { throw FormatError("this field cannot be set from text"); }

namespace Detail {

RefCounted* ReferenceKind::Target(const void* value) const {
  return _hold == Hold::Weak ? static_cast<const WeakBase*>(value)->Untyped()
                             : static_cast<const RefBase*>(value)->Untyped();
}

void ReferenceKind::Assign(void* value, RefCounted* target) const {
  if (_hold == Hold::Weak) {
    static_cast<WeakBase*>(value)->Assign(target);
  } else {
    static_cast<RefBase*>(value)->Assign(target);
  }
}

void ReferenceKind::Copy(void* value, const void* original, const CloneMap& map) const {
  Assign(value, map.CopyOf(Target(original)));
}

bool ReferenceKind::Bind(void* value, GameObject& object, const Component* owner) const {
  RefCounted* target = _accepts(&object) ? &object : nullptr;
  for (const auto& component : object.Components()) {
    if (!target && component != owner && _accepts(component.Untyped())) target = component.Untyped();
  }
  if (target) Assign(value, target);
  return target;
}

void GroupKind::Copy(void* value, const void* original, const CloneMap& map) const {
  CopyFields(_type(), value, original, map);
}

void CopyFields(const Type& type, void* owner, const void* original, const CloneMap& map) {
  for (const auto& field : type.Fields()) {
    field.Kind->Copy(field.Address(owner), field.Address(const_cast<void*>(original)), map);
  }
}

}  // namespace Detail
}  // namespace Engine
