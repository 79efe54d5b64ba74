#pragma once

#include <string>

namespace Tools {

/// The page at a web address of the dev server, as a browser would load it, following redirects. Throws a
/// `StepFailure` unless it loads.
std::string LoadPage(const std::string& address);

/// Throws a `StepFailure` unless the page at the address loads and holds the text.
void CheckPage(const std::string& address, const std::string& text);

}  // namespace Tools
