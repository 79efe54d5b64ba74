/*
 * Draws SVG text into straight RGBA pixels and encodes them as PNG, JPEG or the engine's packed
 * form. Custom elements have to be replaced by ExpandSvgElement first, after which Rasterize lets
 * librsvg draw through Cairo and Encode picks the encoder. Raster is the common form between the
 * two steps: four bytes a pixel, rows without padding.
 */
#include "content/generator/picture.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <pugixml.hpp>
// jpeglib.h relies on <cstdio> coming first.
#include <jpeglib.h>

#include "engine/render/bitmap.h"

namespace Content {
namespace {

constexpr int JpegQuality = 90;
constexpr int Channels = 4;
constexpr std::string_view DefaultStyle = "svg { font-family: 'M PLUS 1' }";

// Takes over the error: its message is copied before the error is freed, as the exception needs
// the text afterwards.
[[noreturn]] void Fail(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw ContentError("SVG: " + message);
}

/// Cairo's pixels are premultiplied words.
Raster Unpremultiply(cairo_surface_t* surface) {
  // Drawing that Cairo still holds back must reach memory before the pixels are read.
  cairo_surface_flush(surface);
  Raster raster{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const std::size_t count = static_cast<std::size_t>(raster.Width) * static_cast<std::size_t>(raster.Height);
  raster.Pixels.resize(count * Channels);
  // Rows of four-byte pixels need no padding in Cairo, so one index runs through the whole image.
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  std::uint8_t* pixel = raster.Pixels.data();
  for (std::size_t index = 0; index < count; ++index, pixel += Channels) {
    const std::uint32_t alpha = words[index] >> 24;
    // Besides having no colour to recover, a clear pixel would divide by zero below.
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Shifts of 16, 8 and 0 take red, green and blue out of the word, whatever the machine's
      // byte order.
      const std::uint32_t value = (words[index] >> (16 - 8 * channel)) & 255;
      // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128
      // = 128, where plain division would give 127.
      pixel[channel] = static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    }
    pixel[3] = static_cast<std::uint8_t>(alpha);
  }
  return raster;
}

Bytes EncodePng(const Raster& raster) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(raster.Width);
  image.height = static_cast<png_uint_32>(raster.Height);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // This is an upper bound that needs no trial run. The write sets size to the length really used,
  // and the buffer is cut to it afterwards.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes bytes(size);
  // The first 0 means that the samples are already 8 bits wide, the second that rows follow each
  // other without padding.
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, raster.Pixels.data(), 0, nullptr) == 0) {
    throw ContentError(std::string("PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

Bytes EncodeJpeg(const Raster& raster) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &data, &size);
  encoder.image_width = static_cast<JDIMENSION>(raster.Width);
  encoder.image_height = static_cast<JDIMENSION>(raster.Height);
  encoder.input_components = Channels;
  // JPEG has no transparency, so the fourth byte is skipped and a fully clear pixel comes out
  // black.
  encoder.in_color_space = JCS_EXT_RGBA;
  // Chooses its settings from in_color_space, which must be set by now, and overwrites quality and
  // sampling, which must therefore be set after it.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, JpegQuality, TRUE);
  // Halved chroma smears the thin coloured lines that these pictures are made of.
  encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    // The library wants a mutable pointer but only reads the row. Each write moves next_scanline
    // on, which ends the loop.
    auto* row =
        const_cast<JSAMPROW>(&raster.Pixels[std::size_t{encoder.next_scanline} * encoder.image_width * Channels]);
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  Bytes bytes(data, data + size);
  // The library allocated this buffer, since it was given a null pointer, and leaves freeing it to
  // the caller.
  std::free(data);
  return bytes;
}

}  // namespace

// The ending is matched by case, so ".PNG" and ".jpeg" are refused. Packed is never chosen by
// name; a caller has to ask for it.
PictureFormat PictureFormatOf(const std::string& path) {
  if (path.ends_with(".png")) return PictureFormat::Png;
  if (path.ends_with(".jpg")) return PictureFormat::Jpeg;
  throw ContentError(path + ": a picture's name ends in .png or .jpg");
}

// The shapes go in as markup, without escaping, so any text in them must be escaped already.
std::string SvgDocument(int width, int height, std::string_view shapes) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height,
                     shapes);
}

std::string ExpandSvgElement(const std::string& svg, const std::string& tag,
                             const std::function<std::string(const SvgAttributes&)>& expand) {
  // The trailing space keeps the tag "Fig" from matching "<Figure ".
  const std::string opening = "<" + tag + " ";
  std::string result;
  std::size_t done = 0;
  // The search goes on behind the replaced element in the input, so an expansion that contains the
  // same tag is not expanded again and cannot loop.
  for (std::size_t start = svg.find(opening); start != std::string::npos; start = svg.find(opening, done)) {
    // The element ends at the first '>', so a raw one inside an attribute value cuts it short and
    // the parse fails. An element that is not closed by "/>" fails too, as its end tag lies
    // outside the parsed piece.
    const std::size_t end = svg.find('>', start);
    pugi::xml_document element;
    if (end == std::string::npos || !element.load_buffer(&svg[start], end + 1 - start)) {
      throw ContentError(fmt::format("<{}> is malformed; it takes attributes and no children", tag));
    }
    SvgAttributes attributes;
    for (const pugi::xml_attribute attribute : element.first_child().attributes()) {
      attributes[attribute.name()] = attribute.value();
    }
    // Copies the text since the last element unchanged, then puts the expansion in place of this
    // one.
    result.append(svg, done, start - done).append(expand(attributes));
    done = end + 1;
  }
  return result.append(svg, done);
}

Raster Rasterize(const std::string& svg) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), &g_object_unref);
  if (!document) Fail(error);
  if (!rsvg_handle_set_stylesheet(document.get(), reinterpret_cast<const guint8*>(DefaultStyle.data()),
                                  DefaultStyle.size(), &error)) {
    Fail(error);
  }

  RsvgRectangle viewport{};
  // A size in percent, or none, cannot be turned into pixels without a surrounding page, so a
  // viewBox alone is not enough.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height) ||
      viewport.width < 1 || viewport.height < 1) {
    throw ContentError("SVG: the document needs a width and a height");
  }
  // The surface needs whole pixels while the viewport keeps its fraction: a width of 99.6 is drawn
  // at that size on 100 pixels.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(viewport.width)),
                                 static_cast<int>(std::lround(viewport.height))),
      &cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
  if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(error);
  return Unpremultiply(surface.get());
}

Bytes Encode(const Raster& raster, PictureFormat format) {
  switch (format) {
    case PictureFormat::Png: return EncodePng(raster);
    case PictureFormat::Jpeg: return EncodeJpeg(raster);
    case PictureFormat::Packed: {
      Engine::Bitmap bitmap(raster.Width, raster.Height);
      // The last argument is the length of a row in bytes.
      bitmap.Write({0, 0, raster.Width, raster.Height}, raster.Pixels.data(), raster.Width * 4);
      return bitmap.EncodePacked();
    }
  }
  throw ContentError("an unknown picture format");
}

}  // namespace Content
