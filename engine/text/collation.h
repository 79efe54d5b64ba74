#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Bytes that compare as a Japanese dictionary orders the text, in which kana of both scripts, and capitals and small
/// letters, stand together.
std::string CollationKey(std::string_view text);

}  // namespace Engine
