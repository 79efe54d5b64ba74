/*
 * Cuts MessagePack data into LZ4-compressed blocks and joins such blocks back into one buffer. The
 * writing side collects the plain lengths first, because they precede the blocks in the output.
 * The reading side recognises the framing by its leading extension, pairs each length with a view
 * into the input, and expands only once the lengths have passed their limits.
 */
#include "engine/serialization/lz4_framing.h"

#include <lz4.h>

#include <algorithm>

#include "engine/serialization/message_pack_io.h"

namespace Engine {
namespace {

constexpr int BlockArrayType = 98;
constexpr int SingleBlockType = 99;
constexpr std::size_t FirstBlockSize = 4096;
constexpr std::size_t LaterBlockSize = 32768;
/// One byte of LZ4 yields at most this many, so a larger declared length is a lie and gets no memory.
constexpr std::size_t MaxExpansion = 255;
constexpr std::size_t MaxPlainSize = 256 << 20;

struct Block {
  int PlainLength;
  ByteSpan Compressed;
};

[[noreturn]] void ThrowCorrupt() { throw FormatError("LZ4 block is corrupted, or invalid length has been given."); }

// Checks the lengths before allocating, so a refused header costs no buffer. A negative length
// turns into a huge unsigned one and fails the first test; 10 compressed bytes may declare at most
// 2550.
Bytes Expand(const Array<Block>& blocks) {
  std::size_t total = 0;
  for (const Block& block : blocks) {
    const auto length = static_cast<std::size_t>(block.PlainLength);
    if (length > block.Compressed.size() * MaxExpansion || (total += length) > MaxPlainSize) ThrowCorrupt();
  }
  Bytes plain = Bytes::OfSize(static_cast<int>(total));
  char* next = reinterpret_cast<char*>(plain.Data());
  for (const Block& block : blocks) {
    if (block.PlainLength == 0) continue;
    // Malformed input gives a negative result and a short block a smaller count, so one comparison
    // catches both.
    const int expanded = LZ4_decompress_safe(reinterpret_cast<const char*>(block.Compressed.data()), next,
                                             static_cast<int>(block.Compressed.size()), block.PlainLength);
    if (expanded != block.PlainLength) ThrowCorrupt();
    next += expanded;
  }
  return plain;
}

}  // namespace

Bytes CompressBlocks(ByteSpan plain) {
  Array<ByteSpan> blocks;
  MessagePackWriter lengths;
  while (!plain.empty()) {
    // A plain size of 40000 is cut into 4096, 32768 and 3136 bytes.
    const std::size_t length = std::min(plain.size(), blocks.IsEmpty() ? FirstBlockSize : LaterBlockSize);
    blocks.Add(plain.first(length));
    lengths.WriteUnsigned(length);
    plain = plain.subspan(length);
  }

  MessagePackWriter writer;
  writer.WriteArrayHeader(blocks.Count() + 1);
  writer.WriteExtensionHeader(BlockArrayType, lengths.Written().size());
  writer.WriteRaw(lengths.Written());
  for (const ByteSpan block : blocks) {
    unsigned char compressed[LZ4_COMPRESSBOUND(LaterBlockSize)];
    const auto length = static_cast<std::size_t>(
        LZ4_compress_default(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(compressed),
                             static_cast<int>(block.size()), sizeof compressed));
    writer.WriteCode(PackCode::Bin32, length, 4);
    writer.WriteRaw({compressed, length});
  }
  return writer.ToBytes();
}

std::optional<Bytes> TryExpandBlocks(ByteSpan data) {
  MessagePackReader reader(data);
  const bool isArray = reader.NextIsArray();
  // The header also counts the extension; an empty array gives -1 and passes for plain data.
  const int blockCount = isArray ? reader.ReadArrayHeader() - 1 : 1;
  if (blockCount < 0 || !reader.NextIsExtension()) return std::nullopt;
  const auto [type, payload] = reader.ReadExtension();
  if (type != (isArray ? BlockArrayType : SingleBlockType)) return std::nullopt;

  MessagePackReader lengths(payload);
  return Expand(Array<Block>::Generate(blockCount, [&](int) {
    const int plainLength = lengths.ReadInt32();
    // The single-block payload holds the length and then the compressed bytes, so the length must
    // be read before the rest is taken.
    return Block{plainLength, isArray ? reader.ReadBinary() : lengths.Rest()};
  }));
}

}  // namespace Engine
