#pragma once

#include <map>
#include <string>

#include "content/generator/recipe.h"

namespace Content {

/// Packed is a lossless format of the engine's own that unpacks many times faster than PNG; it suits large drawings.
enum class PictureFormat { Png, Jpeg, Packed };

/// Pixels, top row first, as red, green, blue and straight alpha.
struct Raster {
  int Width = 0;
  int Height = 0;
  Bytes Pixels;
};

using SvgAttributes = std::map<std::string, std::string>;

PictureFormat PictureFormatOf(const std::string& path);

/// Wraps shapes into an SVG document of a size in pixels.
std::string SvgDocument(int width, int height, std::string_view shapes);

/// Replaces every `<tag .../>` with what `expand` makes of its attributes.
std::string ExpandSvgElement(const std::string& svg, const std::string& tag,
                             const std::function<std::string(const SvgAttributes&)>& expand);

/// Draws an SVG document at the size given by its `width` and `height`.
Raster Rasterize(const std::string& svg);

Bytes Encode(const Raster& raster, PictureFormat format);

}  // namespace Content
