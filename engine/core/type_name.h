#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as the source writes it, such as "Pumice::PopupCreator".
std::string Demangle(const std::type_info& type);

}  // namespace Engine
