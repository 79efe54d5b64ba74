#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Content {

/// Whether filled-in texts are written as they are or escaped for XML.
enum class Escape { None, Xml };

/// Replaces `{{Name}}` with that member of `values`, `{{Id:D5}}` with a number padded to five digits and
/// `{{Names/0}}` with an element. A member that `values` lacks is an error.
std::string FillPlaceholders(std::string_view text, const nlohmann::json& values, Escape escape = Escape::None);

}  // namespace Content
