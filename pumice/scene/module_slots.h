#pragma once

#include "engine/core/array.h"
#include "pumice/scene/module_base.h"

namespace Pumice {

/// The resident modules in a presenter's `Module<T>` fields, in listed order. Slots that are empty are left out.
Array<Ref<ModuleBase>> ModulesOf(const ModuleBase& presenter);

/// Each `Module<T>` field of a presenter with its kind, for whoever fills them.
struct ModuleSlot {
  const ModuleSlotKind* Kind;
  RefBase* Module;
};
Array<ModuleSlot> ModuleSlotsOf(ModuleBase& presenter);

}  // namespace Pumice
