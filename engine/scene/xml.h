#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/values.h"

namespace Engine {

/// A fault in a template. The message begins with the file and line.
class TemplateError : public Error {
 public:
  using Error::Error;
};

struct XmlAttribute {
  std::string Name;
  std::string Value;
};

/// One element of a template file.
struct XmlElement {
  std::string Name;
  std::vector<XmlAttribute> Attributes;
  std::vector<XmlElement> Children;
  /// The characters directly inside the element.
  std::string Content;
  std::shared_ptr<const std::string> File;
  int Line = 0;

  static XmlElement Parse(std::string_view source, std::string file);

  const std::string* Find(std::string_view attribute) const;
  const std::string& Require(std::string_view attribute) const;
  /// The attribute read as a field of that type would be.
  template <class T>
  T Get(std::string_view attribute, T fallback = {}) const {
    try {
      if (const auto* text = Find(attribute)) ParseField(*text, fallback);
    } catch (const Error& error) {
      Fail(std::string(attribute) + ": " + error.what());
    }
    return fallback;
  }
  /// Fails on an attribute that is not one of `known`.
  void Allow(std::initializer_list<std::string_view> known) const;

  std::string Location() const;
  [[noreturn]] void Fail(const std::string& message) const;
};

}  // namespace Engine
