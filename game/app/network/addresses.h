#pragma once

#include <string_view>

namespace Game {

/// Where calls can go: "host:port", the host a name or an address, an IPv6 one in brackets. An address that an answer
/// names, such as a room server's, is used only when it is one.
bool IsServerAddress(std::string_view text);
/// Where the files come from: a web address, with no step up in its path.
bool IsFilesAddress(std::string_view text);

}  // namespace Game
