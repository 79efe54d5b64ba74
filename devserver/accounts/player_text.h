#pragma once

#include "devserver/prelude.h"
#include "shared/enums/common_enums.h"

namespace DevServer {

/// Refuses a text that is not well-formed UTF-8, which the client never sends and other players could not read.
void RequireUtf8(const std::string& text);
/// Refuses a name that is malformed, empty or longer than the limit, counted in UTF-16 units as the client counts them.
void RequireLength(const std::string& text, CommonValueType maxLength);
/// Refuses a text that other players would see if it is empty, too long, or has a forbidden word in it.
void RequireAcceptable(const std::string& text, CommonValueType maxLength);

}  // namespace DevServer
