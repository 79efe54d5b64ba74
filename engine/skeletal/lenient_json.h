#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Skeletal {

/// A JSON value as a tree. Objects keep their members in the order of the text.
class JsonValue {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  using Member = std::pair<std::string, JsonValue>;

  JsonValue() = default;

  /// Reads JSON that may hold commas which separate nothing (`[1,,2,]`, `{,"a": 1,}`), as texts joined by hand leave.
  /// Throws FormatError, naming the offset.
  static JsonValue Parse(std::string_view text);

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsObject() const { return _kind == Kind::Object; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsNumber() const { return _kind == Kind::Number; }

  /// Throws FormatError unless the value is of that kind.
  double AsNumber() const;
  bool AsBool() const;
  const std::string& AsString() const;
  const std::vector<JsonValue>& Items() const;
  const std::vector<Member>& Members() const;

  /// The first member of that name, or null when there is none or this is no object.
  const JsonValue* Find(std::string_view name) const;
  float Number(std::string_view name, float fallback) const;
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  bool Bool(std::string_view name, bool fallback) const;

 private:
  friend class JsonParser;

  Kind _kind = Kind::Null;
  bool _boolean = false;
  double _number = 0;
  std::string _string;
  std::vector<JsonValue> _items;
  std::vector<Member> _members;
};

}  // namespace Engine::Skeletal
