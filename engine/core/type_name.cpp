/*
 * Readable type names come from the C++ runtime's demangler.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string Demangle(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `std::free`, and returns null on failure.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace Engine
