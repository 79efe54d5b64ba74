#pragma once

#include "engine/serialization/message_pack.h"

namespace Engine {

/// JSON by member name, for save data, settings and content sources.
///
/// A member that the text lacks keeps its initial value. Enumerations are written as numbers and also read by
/// identifier; dates and spans are texts, bytes are Base64, tuples are arrays. A map is an object, or an array of
/// `[key, value]` pairs when its keys are tuples. A union is `[kind, record]`.
class JsonSerializer {
 public:
  enum class UnknownMembers { Skip, Reject };

  template <class T>
  static std::string Serialize(const T& value, bool indented = false) {
    return Write(SchemaOf<T>(), &value, indented);
  }
  /// Throws a `SerializationError` that names the path to the offending value.
  template <class T>
  static T Deserialize(std::string_view text, UnknownMembers unknown = UnknownMembers::Skip) {
    T value{};
    Read(SchemaOf<T>(), &value, text, unknown);
    return value;
  }
  /// Reads into a record that exists: the members that the text lacks keep their values.
  template <class T>
  static void Overwrite(const Ref<T>& record, std::string_view text) {
    Schema members = SchemaOf<Ref<T>>();
    members.Kind = Schema::Shape::ValueRecord;
    Read(members, record.Get(), text);
  }

  static std::string Write(const Schema& type, const void* value, bool indented = false);
  static void Read(const Schema& type, void* value, std::string_view text,
                   UnknownMembers unknown = UnknownMembers::Skip);
};

}  // namespace Engine
