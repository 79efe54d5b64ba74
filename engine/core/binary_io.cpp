#include "engine/core/binary_io.h"

#include "engine/core/errors.h"

extern "C" {
#include <libavutil/crc.h>
}

namespace Engine {
namespace {

constexpr size_t SignatureSize = 4;
constexpr size_t HeaderSize = SignatureSize + sizeof(uint32_t);

uint32_t Checksum(std::span<const uint8_t> bytes) {
  return av_crc(av_crc_get_table(AV_CRC_32_IEEE_LE), UINT32_MAX, bytes.data(), bytes.size());
}

}  // namespace

BinaryWriter::BinaryWriter(std::string_view signature) : _file(signature.begin(), signature.end()) {
  if (signature.size() != SignatureSize) throw ArgumentError("A file signature has four letters.");
  _file.resize(HeaderSize);
}

void BinaryWriter::WriteCount(size_t count) {
  if (count > UINT32_MAX) throw OutOfRangeError("Too much data for one file.");
  Write(static_cast<uint32_t>(count));
}

void BinaryWriter::WriteBlock(std::span<const uint8_t> bytes) {
  WriteCount(bytes.size());
  Append(bytes);
}

void BinaryWriter::WriteText(std::string_view text) {
  WriteBlock({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::vector<uint8_t> BinaryWriter::Finish() && {
  const uint32_t checksum = Checksum(std::span(_file).subspan(HeaderSize));
  std::memcpy(&_file[SignatureSize], &checksum, sizeof checksum);
  return std::move(_file);
}

void BinaryWriter::Append(std::span<const uint8_t> bytes) { _file.insert(_file.end(), bytes.begin(), bytes.end()); }

BinaryReader::BinaryReader(std::span<const uint8_t> file, std::string_view signature) : _rest(file) {
  if (!std::ranges::equal(Take(SignatureSize), signature)) {
    throw FormatError("The file lacks the signature " + std::string(signature) + ".");
  }
  const auto checksum = Read<uint32_t>();
  if (checksum != Checksum(_rest)) throw FormatError("The file is damaged.");
}

size_t BinaryReader::ReadCount() {
  const auto count = Read<uint32_t>();
  if (count > _rest.size()) throw FormatError("The file is cut short.");
  return count;
}

std::string BinaryReader::ReadText() {
  const auto block = ReadBlock();
  return {block.begin(), block.end()};
}

std::span<const uint8_t> BinaryReader::Take(size_t size) {
  if (size > _rest.size()) throw FormatError("The file is cut short.");
  const auto taken = _rest.first(size);
  _rest = _rest.subspan(size);
  return taken;
}

}  // namespace Engine
