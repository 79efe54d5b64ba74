#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute address, cut into its parts.
struct Uri {
  static std::optional<Uri> TryParse(std::string_view text);
  /// Throws `FormatError`.
  static Uri Parse(std::string_view text);

  /// The unescaped value of the first query parameter of that name.
  std::optional<std::string> QueryValue(std::string_view name) const;

  std::string Text;
  /// In lower case.
  std::string Scheme;
  /// With the port, if any.
  std::string Host;
  std::string Path;
  /// Without the "?".
  std::string Query;
  std::string Fragment;
};

}  // namespace Engine
