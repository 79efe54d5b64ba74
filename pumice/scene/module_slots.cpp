/*
 * Finds a presenter's module fields by walking the reflected fields of its runtime type.
 * `ModulesOf` reads those same slots and keeps the ones that are filled.
 */
#include "pumice/scene/module_slots.h"

#include "engine/scene/type.h"

namespace Pumice {

Array<ModuleSlot> ModuleSlotsOf(ModuleBase& presenter) {
  Array<ModuleSlot> slots;
  for (const Field& field : presenter.GetType().Fields()) {
    if (const auto* kind = dynamic_cast<const ModuleSlotKind*>(field.Kind)) {
      // The slot points into the presenter itself, so it is usable only while the presenter lives.
      slots.Add({kind, static_cast<RefBase*>(field.Address(static_cast<Component*>(&presenter)))});
    }
  }
  return slots;
}

Array<Ref<ModuleBase>> ModulesOf(const ModuleBase& presenter) {
  Array<Ref<ModuleBase>> modules;
  for (const ModuleSlot& slot : ModuleSlotsOf(const_cast<ModuleBase&>(presenter))) {
    if (const auto module = dynamic_cast<ModuleBase*>(slot.Module->Untyped())) modules.Add(module);
  }
  return modules;
}

}  // namespace Pumice
