#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/message_pack.h"

namespace Engine {

/// The first bytes of MessagePack values.
namespace PackCode {
enum : unsigned char {
  FixMap = 0x80,
  FixArray = 0x90,
  FixStr = 0xA0,
  Nil = 0xC0,
  NeverUsed,
  False,
  True,
  Bin8,
  Bin16,
  Bin32,
  Ext8,
  Ext16,
  Ext32,
  Float32,
  Float64,
  UInt8,
  UInt16,
  UInt32,
  UInt64,
  Int8,
  Int16,
  Int32,
  Int64,
  FixExt1,
  FixExt2,
  FixExt4,
  FixExt8,
  FixExt16,
  Str8,
  Str16,
  Str32,
  Array16,
  Array32,
  Map16,
  Map32,
  NegativeFixInt,
};
}  // namespace PackCode

/// Appends MessagePack values, each in its shortest form.
class MessagePackWriter {
 public:
  void WriteNil() { WriteCode(PackCode::Nil); }
  void WriteBool(bool value) { WriteCode(value ? PackCode::True : PackCode::False); }
  void WriteInteger(std::int64_t value);
  void WriteUnsigned(std::uint64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteText(std::string_view text);
  void WriteOptionalText(const NullableString& text) { text.IsAbsent() ? WriteNil() : WriteText(text); }
  void WriteBinary(ByteSpan bytes);
  void WriteTime(DateTime time);
  void WriteArrayHeader(int count);
  void WriteMapHeader(int count);
  void WriteExtensionHeader(int type, std::size_t length);
  /// A code followed by `width` bytes of a big-endian number.
  void WriteCode(unsigned code, std::uint64_t number = 0, int width = 0);
  void WriteRaw(ByteSpan bytes) { _bytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }

  ByteSpan Written() const { return {reinterpret_cast<const unsigned char*>(_bytes.data()), _bytes.size()}; }
  Bytes ToBytes() const { return Engine::ToBytes(_bytes); }

 private:
  void WriteNumber(std::uint64_t number, int width);
  /// For the families whose codes for 1, 2 and 4 bytes of length follow one another.
  void WriteLength(unsigned code8, std::size_t length);

  std::string _bytes;
};

/// Reads MessagePack values from bytes that it does not own. Anything unexpected throws.
class MessagePackReader {
 public:
  /// `Bits` is two's complement when `Negative`.
  struct Integer {
    std::uint64_t Bits;
    bool Negative;
  };
  struct Extension {
    int Type;
    ByteSpan Payload;
  };

  explicit MessagePackReader(ByteSpan bytes)
      : _next(bytes.data()), _end(bytes.data() + bytes.size()), _unclaimed(bytes.size()) {}

  ByteSpan Rest() const { return {_next, _end}; }
  bool NextIsArray() const;
  bool NextIsExtension() const;

  bool TryReadNil() {
    if (Peek() != PackCode::Nil) return false;
    ++_next;
    return true;
  }
  bool ReadBool();
  Integer ReadInteger();
  int ReadInt32();
  float ReadFloat();
  double ReadDouble();
  std::string_view ReadText();
  NullableString ReadOptionalText() { return TryReadNil() ? NullableString() : NullableString(ReadText()); }
  ByteSpan ReadBinary();
  DateTime ReadTime();
  Extension ReadExtension();
  /// The counts of all headers together never exceed the input's size, so they are safe to allocate for.
  int ReadArrayHeader();
  int ReadMapHeader();
  /// Skips one whole value, however deeply nested.
  void Skip();

 private:
  [[noreturn]] static void ThrowEndOfData();
  [[noreturn]] static void ThrowUnexpected(unsigned code);

  unsigned Peek() const {
    if (_next == _end) ThrowEndOfData();
    return *_next;
  }
  unsigned ReadCode() {
    const unsigned code = Peek();
    ++_next;
    return code;
  }
  ByteSpan Take(std::uint64_t length);
  std::uint64_t ReadNumber(int width);
  void Claim(std::uint64_t values);

  const unsigned char* _next;
  const unsigned char* _end;
  std::size_t _unclaimed;
};

}  // namespace Engine
