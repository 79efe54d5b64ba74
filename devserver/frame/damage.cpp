/*
 * Turns a sound answer or file into one broken in a chosen way. `Spoil` deals at once with the
 * damages that cut or replace the bytes as a whole; for the others it sends the value through
 * `Rewriter`, which walks the MessagePack tree, reading from one buffer and writing to another,
 * and alters numbers, texts, arrays or maps on the way. Compressed input is expanded before and
 * compressed again after.
 */
#include "devserver/frame/damage.h"

#include <limits>

#include "engine/core/strings.h"
#include "engine/serialization/lz4_framing.h"
#include "engine/serialization/message_pack_io.h"

namespace DevServer {
namespace {

// The character repeated takes three bytes in UTF-8, so one such text is 18,000 bytes and 64 of
// them are about 1.2 MB.
constexpr int HugeStringLength = 6000;
/// So that an answer with thousands of texts stays a few megabytes.
constexpr int MostHugeStrings = 64;
constexpr int NestingDepth = 100'000;
constexpr int BombSize = 64 << 20;
// MessagePack does not tell an enumerator from another integer, so small ones are taken for
// enumerators: 3 becomes 117, while 41 stays.
constexpr std::int64_t UnknownEnumerator = 117;
constexpr std::int64_t LargestEnumerator = 40;
constexpr std::string_view EscapingPath = "../../../../../../../../tmp/escaped";

bool InRange(unsigned code, unsigned first, unsigned last) { return code >= first && code <= last; }
// The short forms carry their length in the code itself, so each kind is a range that ends just
// below the next kind's first code.
bool IsMap(unsigned code) {
  return InRange(code, PackCode::FixMap, PackCode::FixArray - 1) || code == PackCode::Map16 || code == PackCode::Map32;
}
bool IsText(unsigned code) {
  return InRange(code, PackCode::FixStr, PackCode::Nil - 1) || InRange(code, PackCode::Str8, PackCode::Str32);
}
bool IsInteger(unsigned code) {
  return code < PackCode::FixMap || code >= PackCode::NegativeFixInt || InRange(code, PackCode::UInt8, PackCode::Int64);
}

/// Copies one value, rewriting its scalars as `damage` says.
class Rewriter {
 public:
  explicit Rewriter(Damage damage) : _damage(damage) {}

  // Takes exactly one value from the reader and writes exactly one, which keeps the counts in the
  // headers around it true.
  void Copy(MessagePackReader& reader) {
    const unsigned code = reader.Rest().front();
    if (reader.NextIsArray()) {
      const int count = reader.ReadArrayHeader();
      // [5, 6, 7] becomes the number 3. The elements still have to be skipped, so that the reader
      // stands at the next value.
      if (_damage == Damage::WrongTypes) {
        for (int i = 0; i < count; ++i) reader.Skip();
        return _out.WriteInteger(count);
      }
      _out.WriteArrayHeader(count);
      for (int i = 0; i < count; ++i) Copy(reader);
    } else if (IsMap(code)) {
      const int count = reader.ReadMapHeader();
      // A map of a:1 and b:2 gets a header of 3, then a:1 twice as raw bytes, then b:2. An empty
      // map has no key to repeat and stays as it is.
      const bool repeats = _damage == Damage::RepeatedKeys && count > 0;
      _out.WriteMapHeader(count + (repeats ? 1 : 0));
      if (repeats) {
        const ByteSpan before = reader.Rest();
        reader.Skip();
        reader.Skip();
        const ByteSpan first = before.first(before.size() - reader.Rest().size());
        _out.WriteRaw(first);
        _out.WriteRaw(first);
      }
      // Keys go through `Copy` like values, hence two per entry; a repeated first entry has
      // already used up two.
      for (int i = repeats ? 2 : 0; i < 2 * count; ++i) Copy(reader);
    } else if (IsInteger(code)) {
      const auto [bits, negative] = reader.ReadInteger();
      WriteInteger(static_cast<std::int64_t>(bits), negative);
    } else if (IsText(code)) {
      WriteText(reader.ReadText());
    } else {
      // Nil, booleans, floats, binary and extension values pass unchanged.
      const ByteSpan before = reader.Rest();
      reader.Skip();
      _out.WriteRaw(before.first(before.size() - reader.Rest().size()));
    }
  }

  Bytes Result() const { return _out.ToBytes(); }

 private:
  void WriteInteger(std::int64_t value, bool negative) {
    switch (_damage) {
      case Damage::HugeCounts: return _out.WriteInteger(std::numeric_limits<std::int32_t>::max());
      case Damage::Negative: return _out.WriteInteger(std::numeric_limits<std::int32_t>::min());
      case Damage::HugeNumbers: return _out.WriteInteger(std::numeric_limits<std::int64_t>::max());
      case Damage::WrongTypes: return _out.WriteText(std::to_string(value));
      case Damage::UnknownEnums:
        return _out.WriteInteger(!negative && value <= LargestEnumerator ? UnknownEnumerator : value);
      case Damage::OffByOne:
        if (!negative) return _out.WriteUnsigned(static_cast<std::uint64_t>(value) + 1);
        return _out.WriteInteger(value);
      // The sign travels apart from the bits, so that unsigned values above the signed 64-bit
      // maximum come out whole.
      default: return negative ? _out.WriteInteger(value) : _out.WriteUnsigned(static_cast<std::uint64_t>(value));
    }
  }

  void WriteText(std::string_view text) {
    // Once the limit is reached, further texts are copied as they are.
    if (_damage == Damage::HugeStrings && _hugeStrings < MostHugeStrings) {
      ++_hugeStrings;
      std::string huge;
      for (int i = 0; i < HugeStringLength; ++i) huge += "響";
      return _out.WriteText(huge);
    }
    // The old text stays at the end, so that a file's extension is kept.
    if (_damage == Damage::EscapingPaths) return _out.WriteText(std::string(EscapingPath) + std::string(text));
    if (_damage == Damage::WrongTypes) return _out.WriteInteger(static_cast<std::int64_t>(text.size()));
    _out.WriteText(text);
  }

  Damage _damage;
  MessagePackWriter _out;
  int _hugeStrings = 0;
};

Bytes Nested() {
  MessagePackWriter writer;
  // Each level is a one-byte header, so the whole is 100,001 bytes with the nil.
  for (int depth = 0; depth < NestingDepth; ++depth) writer.WriteArrayHeader(1);
  writer.WriteNil();
  return writer.ToBytes();
}

}  // namespace

// The order has to be that of `Damage`, since `ParseDamage` casts the index of a name to it. The
// array is never destroyed, so it can still be used while the program shuts down.
const Array<std::string>& DamageNames() {
  static const auto& names = *new Array<std::string>{"truncated",    "garbage",       "empty",         "nil",
                                                     "huge-counts",  "negative",      "huge-numbers",  "huge-strings",
                                                     "deep-nesting", "wrong-types",   "unknown-enums", "escaping-paths",
                                                     "lz4-bomb",     "repeated-keys", "off-by-one",    "no-members"};
  return names;
}

Damage ParseDamage(const std::string& name) {
  const int index = DamageNames().IndexOf(name);
  if (index < 0) throw ArgumentError(name + " is no damage; there are " + Join(", ", DamageNames()) + ".");
  return static_cast<Damage>(index);
}

Bytes Spoil(const Bytes& bytes, Damage damage, RandomSource& chance) {
  switch (damage) {
    // Rounded down: seven bytes leave three.
    case Damage::Truncated: return bytes.Take(bytes.Count() / 2);
    case Damage::Garbage:
      return Bytes::Generate(bytes.Count(), [&](int) { return static_cast<unsigned char>(chance.Range(0, 256)); });
    case Damage::Empty: return {};
    case Damage::Nil: return {PackCode::Nil};
    // The code of an array with a length of zero.
    case Damage::NoMembers: return {PackCode::FixArray};
    case Damage::DeepNesting: return Nested();
    case Damage::Lz4Bomb: return CompressBlocks(Bytes::Repeat(0, BombSize));
    default: break;
  }
  try {
    // Answers travel compressed; their values are rewritten inside, and sent compressed again.
    const std::optional<Bytes> plain = TryExpandBlocks(bytes);
    MessagePackReader reader(plain ? *plain : bytes);
    Rewriter rewriter(damage);
    rewriter.Copy(reader);
    return plain ? CompressBlocks(rewriter.Result()) : rewriter.Result();
  } catch (const FormatError&) {
    // The rewriter writes to a buffer of its own, so a failure halfway leaves the input whole to
    // return.
    return bytes;
  }
}

}  // namespace DevServer
