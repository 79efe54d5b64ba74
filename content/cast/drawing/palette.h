#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Content {

/// Named colours, each with the tones that cel shading needs: "hair" brings "hairLight", "hairShade", "hairDeep" and
/// "hairLine". It doubles as the values of a drawing's placeholders.
class Palette {
 public:
  Palette();

  /// `color` is "#RRGGBB" or the name of a colour that is already here.
  void Set(const std::string& name, const std::string& color);
  void SetValue(const std::string& name, nlohmann::json value) { _values[name] = std::move(value); }

  /// Turns every colour, and every colour set from now on, into one.
  void Flatten(const std::string& color);
  bool IsFlat() const { return !_flat.empty(); }

  std::string Get(const std::string& color) const;
  const nlohmann::json& Values() const { return _values; }

 private:
  nlohmann::json _values;
  std::string _flat;
};

}  // namespace Content
