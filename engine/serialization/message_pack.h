#pragma once

#include <span>
#include <tuple>

#include "engine/serialization/schema.h"

namespace Engine {

using ByteSpan = std::span<const unsigned char>;

/// A value could not be written or read. The message names the type, and then the cause.
class SerializationError : public FormatError {
 public:
  using FormatError::FormatError;
};

/// MessagePack for any type that a record may hold. Safe on any thread, and on hostile input.
class MessagePack {
 public:
  /// The form for the wire and for files: compressed into LZ4 blocks, unless the value is a bare number or bool.
  template <class T>
  static Bytes Serialize(const T& value) {
    return Write(SchemaOf<T>(), &value);
  }
  template <class T>
  static Bytes SerializePlain(const T& value) {
    return WritePlain(SchemaOf<T>(), &value);
  }
  /// Takes either form: `MessagePack::Deserialize<Ref<ChartData>>(bytes)`.
  template <class T>
  static T Deserialize(ByteSpan bytes) {
    T value{};
    Read(SchemaOf<T>(), &value, bytes);
    return value;
  }

  /// A call's arguments, as a peer one version apart may send them: a missing one is zero, one too many is skipped.
  /// Anything but an array fails.
  template <class... Parts>
  static std::tuple<Parts...> DeserializePack(ByteSpan bytes) {
    std::tuple<Parts...> pack{};
    ReadPack(SchemaOf<std::tuple<Parts...>>(), &pack, bytes);
    return pack;
  }

  static Bytes Write(const Schema& type, const void* value);
  static Bytes WritePlain(const Schema& type, const void* value);
  static void Read(const Schema& type, void* value, ByteSpan bytes);
  static void ReadPack(const Schema& tupleType, void* value, ByteSpan bytes);
};

/// A deep copy of the listed members of a record, or of a collection of records. After-read hooks run on the copy.
template <class T>
requires(Record<T> || Record<typename T::Element> || requires { typename T::value_type; }) T Clone(const T& value) {
  return MessagePack::Deserialize<T>(MessagePack::SerializePlain(value));
}

}  // namespace Engine
