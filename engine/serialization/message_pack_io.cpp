/*
 * Writes and reads the single elements of MessagePack: numbers, texts, bytes, timestamps,
 * extensions and the headers of arrays and maps. The writer appends to one buffer and picks a
 * compact code for the value or length at hand. The reader moves one position forward through a
 * borrowed span, and its texts, bytes and extension payloads are views into that span. Lengths are
 * checked in Take and element counts in Claim, so the header methods must go through them before a
 * caller acts on a count.
 */
#include "engine/serialization/message_pack_io.h"

#include <algorithm>
#include <bit>

#include "engine/core/format.h"

namespace Engine {
namespace {

using namespace PackCode;

constexpr int TimestampType = -1;
constexpr int TimestampSecondsBits = 34;
constexpr int NanosecondsPerTick = 100;

bool InRange(unsigned code, unsigned first, unsigned last) { return code >= first && code <= last; }

const char* FormatName(unsigned code) {
  // Indexed by distance from Nil, so the entries must stay in code order with none left out,
  // including the unused code.
  static constexpr const char* Names[] = {
      "nil",       "(never used)", "false",    "true",     "bin 8",    "bin 16",   "bin 32",   "ext 8",
      "ext 16",    "ext 32",       "float 32", "float 64", "uint 8",   "uint 16",  "uint 32",  "uint 64",
      "int 8",     "int 16",       "int 32",   "int 64",   "fixext 1", "fixext 2", "fixext 4", "fixext 8",
      "fixext 16", "str 8",        "str 16",   "str 32",   "array 16", "array 32", "map 16",   "map 32"};
  if (code < FixMap) return "positive fixint";
  if (code < FixArray) return "fixmap";
  if (code < FixStr) return "fixarray";
  if (code < Nil) return "fixstr";
  return code < NegativeFixInt ? Names[code - Nil] : "negative fixint";
}

}  // namespace

// Writes the most significant byte first and drops bits above the width: 0x1234 with width 2 gives
// 0x12, 0x34. WriteInteger relies on this to shorten negative numbers.
void MessagePackWriter::WriteNumber(std::uint64_t number, int width) {
  while (width-- > 0) _bytes.push_back(static_cast<char>(number >> (8 * width)));
}

void MessagePackWriter::WriteCode(unsigned code, std::uint64_t number, int width) {
  _bytes.push_back(static_cast<char>(code));
  WriteNumber(number, width);
}

void MessagePackWriter::WriteLength(unsigned code8, std::size_t length) {
  // The codes for one, two and four length bytes are consecutive. A length of 300 gives step 1,
  // hence the second code and two bytes.
  const int step = length <= 0xFF ? 0 : length <= 0xFFFF ? 1 : 2;
  WriteCode(code8 + step, length, 1 << step);
}

void MessagePackWriter::WriteInteger(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  if (value >= 0) return WriteUnsigned(bits);
  // Small negative numbers are their own code: -5 becomes the byte 0xFB. Below -32, a value such
  // as -200 takes step 1 and is stored as 0xFF38.
  if (value >= -32) return WriteCode(bits & 0xFF);
  const int step = value >= INT8_MIN ? 0 : value >= INT16_MIN ? 1 : value >= INT32_MIN ? 2 : 3;
  WriteCode(Int8 + step, bits, 1 << step);
}

void MessagePackWriter::WriteUnsigned(std::uint64_t value) {
  if (value < FixMap) return WriteCode(static_cast<unsigned>(value));
  // The unsigned codes follow the same one, two, four pattern as lengths, so WriteLength serves
  // them; only the eight-byte form needs its own branch.
  value > UINT32_MAX ? WriteCode(UInt64, value, 8) : WriteLength(UInt8, value);
}

void MessagePackWriter::WriteFloat(float value) { WriteCode(Float32, std::bit_cast<std::uint32_t>(value), 4); }

void MessagePackWriter::WriteDouble(double value) { WriteCode(Float64, std::bit_cast<std::uint64_t>(value), 8); }

// The size counts bytes, not characters, so a short text with multi-byte characters may need the
// longer header.
void MessagePackWriter::WriteText(std::string_view text) {
  text.size() < 32 ? WriteCode(FixStr + static_cast<unsigned>(text.size())) : WriteLength(Str8, text.size());
  _bytes += text;
}

void MessagePackWriter::WriteBinary(ByteSpan bytes) {
  WriteLength(Bin8, bytes.size());
  WriteRaw(bytes);
}

void MessagePackWriter::WriteTime(DateTime time) {
  const auto seconds = static_cast<std::uint64_t>(time.ToUnixSeconds());
  const auto nanoseconds = static_cast<std::uint64_t>(time.Ticks() % TimeSpan::TicksPerSecond * NanosecondsPerTick);
  // Seconds that need more than 34 bits take the 12-byte form. So do times before 1970, whose
  // negative seconds have their top bits set after the cast.
  if (seconds >> TimestampSecondsBits != 0) {
    WriteExtensionHeader(TimestampType, 12);
    WriteNumber(nanoseconds, 4);
    return WriteNumber(seconds, 8);
  }
  const std::uint64_t packed = nanoseconds << TimestampSecondsBits | seconds;
  // Four bytes suffice only for whole seconds below 2^32, because a nonzero fraction sets bits
  // from 34 upwards.
  const int width = packed > UINT32_MAX ? 8 : 4;
  WriteExtensionHeader(TimestampType, width);
  WriteNumber(packed, width);
}

void MessagePackWriter::WriteArrayHeader(int count) {
  if (count < 16) return WriteCode(FixArray + count);
  count <= 0xFFFF ? WriteCode(Array16, count, 2) : WriteCode(Array32, count, 4);
}

void MessagePackWriter::WriteMapHeader(int count) {
  if (count < 16) return WriteCode(FixMap + count);
  count <= 0xFFFF ? WriteCode(Map16, count, 2) : WriteCode(Map32, count, 4);
}

void MessagePackWriter::WriteExtensionHeader(int type, std::size_t length) {
  // Lengths 1, 2, 4, 8 and 16 have codes of their own: 8 has three trailing zero bits and so takes
  // the fourth. Others, such as 12 or 0, store the length explicitly.
  std::has_single_bit(length) && length <= 16 ? WriteCode(FixExt1 + std::countr_zero(length))
                                              : WriteLength(Ext8, length);
  WriteNumber(static_cast<std::uint64_t>(type), 1);
}

void MessagePackReader::ThrowEndOfData() { throw FormatError("Attempted to read past the end of the data."); }

void MessagePackReader::ThrowUnexpected(unsigned code) {
  throw FormatError(Format("Unexpected msgpack code {0} ({1}) encountered.", code, FormatName(code)));
}

ByteSpan MessagePackReader::Take(std::uint64_t length) {
  // Comparing with what is left, rather than adding to the position first, keeps a huge declared
  // length from overflowing the pointer.
  if (length > Rest().size()) ThrowEndOfData();
  return {std::exchange(_next, _next + length), length};
}

std::uint64_t MessagePackReader::ReadNumber(int width) {
  std::uint64_t number = 0;
  for (const unsigned char byte : Take(width)) number = number << 8 | byte;
  return number;
}

// Every value takes at least one byte, so nested headers that each claim the whole rest cannot all be telling the
// truth.
void MessagePackReader::Claim(std::uint64_t values) {
  // The budget is shared by the headers of one reader and is not refunded when a container ends.
  // The INT32_MAX limit also keeps the callers' casts to int valid.
  if (values > Rest().size() || values > _unclaimed || values > INT32_MAX) ThrowEndOfData();
  _unclaimed -= values;
}

bool MessagePackReader::NextIsArray() const {
  return InRange(Peek(), FixArray, FixStr - 1) || InRange(Peek(), Array16, Array32);
}

bool MessagePackReader::NextIsExtension() const {
  return InRange(Peek(), Ext8, Ext32) || InRange(Peek(), FixExt1, FixExt16);
}

bool MessagePackReader::ReadBool() {
  const unsigned code = ReadCode();
  if (code != True && code != False) ThrowUnexpected(code);
  return code == True;
}

MessagePackReader::Integer MessagePackReader::ReadInteger() {
  const unsigned code = ReadCode();
  if (code < FixMap) return {code, false};
  if (InRange(code, UInt8, UInt64)) return {ReadNumber(1 << (code - UInt8)), false};
  // Fills the upper 56 bits to extend the sign, so the byte 0xFB becomes -5.
  if (code >= NegativeFixInt) return {code | ~std::uint64_t{0xFF}, true};
  if (!InRange(code, Int8, Int64)) ThrowUnexpected(code);
  const int width = 1 << (code - Int8);
  const int unusedBits = 64 - 8 * width;
  // Shifting up and arithmetically back extends the sign: for two bytes, 0xFF38 moves by 48 bits
  // each way and becomes -200. At full width the shift is zero.
  const std::int64_t value = static_cast<std::int64_t>(ReadNumber(width) << unusedBits) >> unusedBits;
  return {static_cast<std::uint64_t>(value), value < 0};
}

int MessagePackReader::ReadInt32() {
  const auto [bits, negative] = ReadInteger();
  int value = 0;
  SchemaOf<int>().StoreInteger(&value, bits, negative);
  return value;
}

float MessagePackReader::ReadFloat() {
  // ReadFloat and ReadDouble call each other, but each hands over only the code that the other
  // consumes itself, so the recursion ends. Integers are accepted for both.
  if (Peek() != Float32) return static_cast<float>(ReadDouble());
  ReadCode();
  return std::bit_cast<float>(static_cast<std::uint32_t>(ReadNumber(4)));
}

double MessagePackReader::ReadDouble() {
  if (Peek() == Float32) return ReadFloat();
  if (Peek() == Float64) {
    ReadCode();
    return std::bit_cast<double>(ReadNumber(8));
  }
  const auto [bits, negative] = ReadInteger();
  // Negative bits must pass through the signed type; converted directly, -1 would become about
  // 1.8e19.
  return negative ? static_cast<double>(static_cast<std::int64_t>(bits)) : static_cast<double>(bits);
}

std::string_view MessagePackReader::ReadText() {
  const unsigned code = ReadCode();
  const bool isShort = InRange(code, FixStr, Nil - 1);
  if (!isShort && !InRange(code, Str8, Str32)) ThrowUnexpected(code);
  const ByteSpan bytes = Take(isShort ? code - FixStr : ReadNumber(1 << (code - Str8)));
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The first MessagePack had one family for texts and bytes, to which `Str8` never belonged.
ByteSpan MessagePackReader::ReadBinary() {
  const unsigned code = ReadCode();
  if (InRange(code, Bin8, Bin32)) return Take(ReadNumber(1 << (code - Bin8)));
  // The width is still counted from Str8, although that code is refused: Str16 lies one above it
  // and gives two bytes.
  if (InRange(code, Str16, Str32)) return Take(ReadNumber(1 << (code - Str8)));
  if (!InRange(code, FixStr, Nil - 1)) ThrowUnexpected(code);
  return Take(code - FixStr);
}

MessagePackReader::Extension MessagePackReader::ReadExtension() {
  if (!NextIsExtension()) ThrowUnexpected(Peek());
  const unsigned code = ReadCode();
  const std::uint64_t length = code >= FixExt1 ? 1 << (code - FixExt1) : ReadNumber(1 << (code - Ext8));
  // The type byte sits between the length and the payload, so it must be read before Take. It is
  // signed, which turns 0xFF into -1.
  const int type = static_cast<std::int8_t>(ReadNumber(1));
  return {type, Take(length)};
}

DateTime MessagePackReader::ReadTime() {
  const auto [type, payload] = ReadExtension();
  if (type != TimestampType) throw FormatError(Format("Extension TypeCode is invalid. typeCode: {0}", type));
  MessagePackReader fields(payload);
  std::uint64_t seconds = 0;
  std::uint64_t nanoseconds = 0;
  if (payload.size() == 4 || payload.size() == 8) {
    const std::uint64_t packed = fields.ReadNumber(static_cast<int>(payload.size()));
    nanoseconds = packed >> TimestampSecondsBits;
    // Removing the shifted fraction leaves the low 34 bits. A packed 500 << 34 | 7 gives 500
    // nanoseconds, or 5 ticks, and 7 seconds; a four-byte payload gives a fraction of zero.
    seconds = packed - (nanoseconds << TimestampSecondsBits);
  } else if (payload.size() == 12) {
    nanoseconds = fields.ReadNumber(4);
    seconds = fields.ReadNumber(8);
  } else {
    throw FormatError(Format("Length of extension was {0}. Either 4, 8 or 12 were expected.", payload.size()));
  }
  // The division drops fractions finer than one tick of 100 nanoseconds.
  return DateTime::FromUnixSeconds(static_cast<std::int64_t>(seconds))
      .AddTicks(static_cast<std::int64_t>(nanoseconds / NanosecondsPerTick));
}

int MessagePackReader::ReadArrayHeader() {
  if (!NextIsArray()) ThrowUnexpected(Peek());
  const unsigned code = ReadCode();
  const std::uint64_t count = code < FixStr ? code - FixArray : ReadNumber(2 << (code - Array16));
  Claim(count);
  return static_cast<int>(count);
}

int MessagePackReader::ReadMapHeader() {
  const unsigned code = ReadCode();
  if (!InRange(code, FixMap, FixArray - 1) && !InRange(code, Map16, Map32)) ThrowUnexpected(code);
  const std::uint64_t count = code < FixArray ? code - FixMap : ReadNumber(2 << (code - Map16));
  // An entry holds a key and a value, so it claims two. The count has at most 32 bits, so doubling
  // it cannot overflow here.
  Claim(2 * count);
  return static_cast<int>(count);
}

// Counts the values still owed instead of recursing, so deep nesting uses no stack. For [1, [2,
// 3]] the count goes from 1 to 2 after the outer header, 1 after the number, 2 after the inner
// header, and then down to 0.
void MessagePackReader::Skip() {
  for (std::int64_t pending = 1; pending > 0; --pending) {
    const unsigned code = Peek();
    if (NextIsArray()) {
      pending += ReadArrayHeader();
    } else if (InRange(code, FixMap, FixArray - 1) || InRange(code, Map16, Map32)) {
      pending += 2 * ReadMapHeader();
    } else if (NextIsExtension()) {
      ReadExtension();
    } else if (InRange(code, FixStr, Nil - 1) || InRange(code, Str8, Str32)) {
      ReadText();
    } else if (InRange(code, Bin8, Bin32)) {
      ReadBinary();
    } else if (code == Nil || code == True || code == False) {
      ReadCode();
    } else {
      // What remains are numbers, each of which ReadDouble accepts, and the unused code, for which
      // ReadInteger throws.
      ReadDouble();
    }
  }
}

}  // namespace Engine
