#pragma once

#include <string>

namespace Game {

/// Whether the server publishes the file. A picture that an answer names is shown only then: a name that it does not
/// publish, as only a damaged answer gives, is no picture.
bool IsPublished(const std::string& path);

}  // namespace Game
