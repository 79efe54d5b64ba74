#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Content {

class Catalog;

/// Adds a downloadable file for every master table, with relative dates counted from `now`. Returns one message for
/// each row that its table cannot take and each reference that does not resolve.
std::vector<std::string> AddMasterFiles(Catalog& catalog, std::chrono::system_clock::time_point now);

}  // namespace Content
