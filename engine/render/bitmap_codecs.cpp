/*
 * Turns picture files into four-channel bitmaps with straight alpha, and bitmaps into PNG or
 * packed files. DecodeEither picks the reader by a file's first bytes, never by a name. Each
 * reader learns the size first, has AllocateDecoded make the bitmap, and then unpacks straight
 * into its rows in the order asked for. What the PNG, JPEG and LZ4 libraries report as failure is
 * turned into an exception.
 */
#include <lz4.h>
#include <lz4hc.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/core/errors.h"
#include "engine/render/bitmap.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowUnreadable(const std::string& reason) { throw FormatError("Unreadable picture: " + reason); }

// Takes unsigned sizes as the files give them and compares them before the cast, since a width of
// 2^31 or more would turn negative as an int.
Bitmap AllocateDecoded(uint32_t width, uint32_t height) {
  if (width > Bitmap::MaxSide || height > Bitmap::MaxSide) ThrowUnreadable("it is too large");
  return Bitmap(static_cast<int>(width), static_cast<int>(height));
}

/// Row by row in the file's order, top first, unless it is `upsideDown`.
Bitmap DecodePng(std::span<const uint8_t> file, bool upsideDown) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // Frees what the library holds on every way out, including an exception from the allocation
  // between the two reading calls.
  const std::unique_ptr<png_image, decltype(&png_image_free)> guard(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) ThrowUnreadable(image.message);

  // Asking for this format has the library convert palettes, greys and 16-bit channels to four
  // bytes a pixel, which is what the bitmap's rows have room for.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = AllocateDecoded(image.width, image.height);
  // A negative stride has the library start from the end of the buffer.
  const int stride = static_cast<int>(PNG_IMAGE_ROW_STRIDE(image)) * (upsideDown ? -1 : 1);
  if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), stride, nullptr)) ThrowUnreadable(image.message);
  return bitmap;
}

/// The JPEG library reports errors by jumping, so everything that needs a destructor lives outside the jump's frame.
class JpegReader {
 public:
  // The error handlers must be in place before the decoder is created, because creating it can
  // already fail and report through them. Creation keeps both `err` and `client_data`.
  JpegReader() {
    _decoder.err = jpeg_std_error(&_errors);
    _decoder.client_data = this;
    _errors.error_exit = Fail;
    // A truncated file is only a warning to the library, which would fill the rest with grey.
    _errors.emit_message = [](j_common_ptr decoder, int level) {
      // Levels below zero are warnings, and the rest are trace messages, which are dropped.
      if (level < 0) Fail(decoder);
    };
  }
  ~JpegReader() { jpeg_destroy_decompress(&_decoder); }

  Bitmap Read(std::span<const uint8_t> file, bool upsideDown) {
    // Returns zero at first; when Fail jumps back here it returns one, with the message already
    // filled in. It has to come before the first library call, as Fail would otherwise jump to a
    // place that was never set.
    if (setjmp(_escape)) ThrowUnreadable(_message);
    jpeg_create_decompress(&_decoder);
    jpeg_mem_src(&_decoder, file.data(), file.size());
    jpeg_read_header(&_decoder, TRUE);
    _bitmap = AllocateDecoded(_decoder.image_width, _decoder.image_height);
    // Has to stand between reading the header, which sets a default colour space, and starting to
    // decompress, which fixes it. The library fills the alpha that a JPEG lacks with 255.
    _decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&_decoder);
    while (_decoder.output_scanline < _decoder.output_height) {
      const auto line = static_cast<int>(_decoder.output_scanline);
      JSAMPROW row = _bitmap.Row(upsideDown ? _bitmap.Height() - 1 - line : line);
      jpeg_read_scanlines(&_decoder, &row, 1);
    }
    // A member is not moved by a plain return. The reader gives its pixels away here, so each one
    // serves a single file.
    return std::move(_bitmap);
  }

 private:
  [[noreturn]] static void Fail(j_common_ptr decoder) {
    auto* reader = static_cast<JpegReader*>(decoder->client_data);
    decoder->err->format_message(decoder, reader->_message);
    std::longjmp(reader->_escape, 1);
  }

  jpeg_decompress_struct _decoder{};
  jpeg_error_mgr _errors{};
  std::jmp_buf _escape;
  char _message[JMSG_LENGTH_MAX] = {};
  Bitmap _bitmap;
};

/// A packed file: its signature, width and height, then its rows packed by LZ4, bottom row first, so that the common
/// way of reading it, upside down for the graphics card, unpacks straight into place.
constexpr size_t PackedHeaderSize = 12;
/// Packing harder gains little on a drawing, and a model's atlas is packed in a tenth of a second.
constexpr int PackingLevel = 5;

// Puts four bytes together, lowest first: 44, 1, 0, 0 gives 44 + 256 = 300. The last byte is
// widened to unsigned because shifting one of 128 or more by 24 would not fit an int. The caller
// sees to it that four bytes exist at `at`.
uint32_t ReadNumber(std::span<const uint8_t> file, size_t at) {
  return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
}

bool IsPacked(std::span<const uint8_t> file) {
  return file.size() >= PackedHeaderSize &&
         std::equal(Bitmap::PackedSignature.begin(), Bitmap::PackedSignature.end(), file.begin());
}

Bitmap DecodePacked(std::span<const uint8_t> file, bool upsideDown) {
  Bitmap bitmap = AllocateDecoded(ReadNumber(file, 4), ReadNumber(file, 8));
  const std::span packed = file.subspan(PackedHeaderSize);
  // Fits an int, as LZ4 wants it: with both sides at most 8192 it is no more than 8192 * 4 * 8192
  // = 268,435,456.
  const auto size = static_cast<int>(static_cast<size_t>(bitmap.Stride()) * bitmap.Height());
  const int unpacked =
      LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()), reinterpret_cast<char*>(bitmap.Row(0)),
                          static_cast<int>(packed.size()), size);
  // Damaged data gives a negative number and data that ends early a smaller one, so this one
  // comparison catches both.
  if (unpacked != size) ThrowUnreadable("its packed pixels are damaged");
  if (!upsideDown) bitmap.Flip();
  return bitmap;
}

Bitmap DecodeEither(std::span<const uint8_t> file, bool upsideDown) {
  // IsPacked also makes sure of the whole header, which DecodePacked reads without checking again.
  // The other two tests look at the length before they touch the bytes.
  if (IsPacked(file)) return DecodePacked(file, upsideDown);
  if (file.size() >= 8 && png_sig_cmp(file.data(), 0, 8) == 0) return DecodePng(file, upsideDown);
  if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8) return JpegReader().Read(file, upsideDown);
  ThrowUnreadable("it is neither PNG, JPEG nor packed pixels");
}

}  // namespace

Bitmap Bitmap::Decode(std::span<const uint8_t> file) { return DecodeEither(file, false); }

Bitmap Bitmap::DecodeUpsideDown(std::span<const uint8_t> file) { return DecodeEither(file, true); }

std::vector<uint8_t> Bitmap::EncodePng() const {
  // PNG stores straight alpha, so the pixels go through Pixel, which undoes premultiplying. A
  // picture of one channel comes out white with its coverage as alpha.
  std::vector<Color32> straight;
  straight.reserve(static_cast<size_t>(_width) * _height);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) straight.push_back(Pixel(x, y));
  }

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_width),
                  .height = static_cast<png_uint_32>(_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // Room for the worst case, so one call is enough. That call replaces `size` with the bytes
  // really written, to which the file is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> file(size);
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw InvalidOperationError(std::string("The picture cannot be encoded: ") + image.message);
  }
  file.resize(size);
  return file;
}

std::vector<uint8_t> Bitmap::EncodePacked() const {
  // The header has no field for the format, and DecodePacked takes all pixels for straight alpha.
  if (_format != PixelFormat::Rgba) throw InvalidOperationError("Only pictures with straight alpha are packed.");
  std::vector<uint8_t> rows(_bytes.size());
  for (int y = 0; y < _height; ++y) {
    std::copy_n(Row(_height - 1 - y), Stride(), rows.begin() + static_cast<std::ptrdiff_t>(y) * Stride());
  }

  const auto size = static_cast<int>(rows.size());
  // With the bound's worst case as room, packing cannot run out of space even when the pixels do
  // not shrink.
  std::vector<uint8_t> file(PackedHeaderSize + LZ4_compressBound(size));
  std::copy(PackedSignature.begin(), PackedSignature.end(), file.begin());
  for (int byte = 0; byte < 4; ++byte) {
    // The shift is by 8 * byte, so a width of 300 is stored as 44, 1, 0, 0, the order that
    // ReadNumber expects.
    file[4 + byte] = static_cast<uint8_t>(_width >> 8 * byte);
    file[8 + byte] = static_cast<uint8_t>(_height >> 8 * byte);
  }
  const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(rows.data()),
                                     reinterpret_cast<char*>(file.data() + PackedHeaderSize), size,
                                     static_cast<int>(file.size() - PackedHeaderSize), PackingLevel);
  if (packed <= 0) throw InvalidOperationError("The picture cannot be packed.");
  file.resize(PackedHeaderSize + packed);
  return file;
}

}  // namespace Engine
