#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

static_assert(std::endian::native == std::endian::little, "The engine's file formats are little-endian.");

/// Builds a file in one of the engine's own formats: a four-letter signature, a checksum, then the fields.
class BinaryWriter {
 public:
  explicit BinaryWriter(std::string_view signature);

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void Write(T value) {
    Append({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  void WriteCount(size_t count);
  void WriteBlock(std::span<const uint8_t> bytes);
  void WriteText(std::string_view text);

  std::vector<uint8_t> Finish() &&;

 private:
  void Append(std::span<const uint8_t> bytes);

  std::vector<uint8_t> _file;
};

/// Reads what a `BinaryWriter` wrote. A wrong signature, a wrong checksum and a read past the end throw `FormatError`.
class BinaryReader {
 public:
  BinaryReader(std::span<const uint8_t> file, std::string_view signature);

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  /// A number of elements that follow, which is never more than the bytes that are left.
  size_t ReadCount();
  /// A view into the file.
  std::span<const uint8_t> ReadBlock() { return Take(ReadCount()); }
  std::string ReadText();

 private:
  std::span<const uint8_t> Take(size_t size);

  std::span<const uint8_t> _rest;
};

}  // namespace Engine
