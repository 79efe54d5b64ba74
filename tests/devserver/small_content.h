#pragma once

#include <string>

namespace DevServer {

/// Writes the few tables that an account needs, a chart and a movie, as the content generator would, at revision 5.
void WriteSmallContent(const std::string& folder);

}  // namespace DevServer
