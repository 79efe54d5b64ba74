#pragma once

#include "devserver/prelude.h"
#include "shared/enums/common_enums.h"

namespace DevServer {

/// Refuses a name that is empty or longer than the limit, counted in UTF-16 units as the client counts them.
void RequireLength(const std::string& text, CommonValueType maxLength);
/// Refuses a text that other players would see if it is empty, too long, or has a forbidden word in it.
void RequireAcceptable(const std::string& text, CommonValueType maxLength);

}  // namespace DevServer
