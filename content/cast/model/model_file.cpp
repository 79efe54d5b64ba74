/*
 * Draws a figure's layers into one atlas picture and writes it together with the rig. All possible
 * layers are first drawn as SVG text in figure coordinates. Each layer the rig names is then
 * measured on a coarse raster, blank ones are dropped, and the rest are packed on shelves. The
 * atlas is one SVG in which every layer is moved and scaled to its place. Measuring has to come
 * before packing, and packing before the atlas text, since each step reads what the last one
 * stored in the layers.
 */
#include "content/cast/model/model_file.h"

#include <fmt/format.h>

#include "content/cast/drawing/figure.h"
#include "content/generator/picture.h"
#include "engine/model/model_asset.h"

namespace Content {
namespace {

using namespace Skeleton;
using Engine::ModelLayer;

constexpr int AtlasWidth = 2048;
/// A layer is measured by drawing it coarsely, at this many units to a pixel, over an area that holds any figure.
constexpr int Coarseness = 6;
// Spans x from -360 to 360 and y from -300 to 1200. At six units to a pixel the measuring raster
// is 120 by 250, and whatever lies outside it is not measured.
constexpr Engine::RectInt FigureArea{-360, -300, 720, 1500};

/// Every drawing that a rig may name, at rest: the head upright and the arms hanging straight down.
std::map<std::string, std::string> DrawLayers(const Figure& figure) {
  const auto onHead = [](const std::string& shapes) { return Shifted(0, HeadDrop, shapes); };
  std::map<std::string, std::string> layers = {{"BackHair", onHead(figure.Layers({"backHair"}))},
                                               {"Crown", onHead(figure.Layers({"crown"}))},
                                               {"CoatBack", figure.Layers({"coatBack"})},
                                               {"Legs", figure.Legs("stand", "tall")},
                                               {"Torso", figure.Torso()},
                                               {"Face", onHead(figure.Face())},
                                               {"Cheeks", onHead(figure.Layers({"cheeks"}))},
                                               {"Flush", onHead(figure.Extra("flush", "cheeks"))},
                                               {"Tears", onHead(figure.Extra("tears", "cheeks"))},
                                               {"Glasses", onHead(figure.Layers({"glasses"}))},
                                               {"Fringe", onHead(figure.Layers({"scalp", "fringe", "shine"}))},
                                               {"Headwear", onHead(figure.Layers({"cowlick", "headwear"}))}};
  for (const std::string shape : {"smile", "frown", "open", "round"}) {
    layers["Mouth." + shape] = onHead(Shifted(0, MouthY, figure.Extra("mouth-" + shape, "mouth")));
  }
  for (const Side side : {Side::Left, Side::Right}) {
    const auto add = [&](const std::string& name, float x, float y, const std::string& shapes) {
      // The side ends the name, after any shape: "Eye.open" becomes "Eye.openLeft" and
      // "Eye.openRight". The rig has to use these exact names.
      layers[name + (side == Side::Left ? "Left" : "Right")] = OnSide(side, Shifted(x, y, shapes));
    };
    add("Tail", 0, HeadDrop, figure.Layers({"tail"}, side));
    add("SideLock", 0, HeadDrop, figure.Layers({"sideLock"}, side));
    add("Brow", EyeX, BrowY + HeadDrop, figure.Layers({"brow"}, side));
    add("UpperArm", ShoulderX, ShoulderY, figure.Layers({"upperArm"}, side));
    // The arm is a chain hanging from the shoulder: the forearm starts one upper arm's length
    // below it, and the hands start a forearm's length below that.
    add("Forearm", ShoulderX, ShoulderY + UpperArmLength, figure.Layers({"forearm"}, side));
    for (const std::string shape : {"open", "closed", "happy"}) {
      add("Eye." + shape, EyeX, EyeY + HeadDrop, figure.Eye(shape, side));
    }
    for (const std::string shape : {"loose", "open", "peace", "fist"}) {
      add("Hand." + shape, ShoulderX, ShoulderY + UpperArmLength + ForearmLength,
          figure.Extra("hand-" + shape, "hand", side));
    }
  }
  return layers;
}

/// Gives a layer its place on the figure and its size in the atlas, with a transparent margin; none when it is blank.
void Measure(ModelLayer& layer, const std::string& shapes, float atlasScale) {
  const std::string view = fmt::format("scale({}) translate({} {})", 1.0 / Coarseness, -FigureArea.x, -FigureArea.y);
  const Raster raster =
      Rasterize(SvgDocument(FigureArea.width / Coarseness, FigureArea.height / Coarseness, Inked(view, shapes)));
  // The bounds start inside out, so the first pixel that isn't fully transparent sets all four. A
  // bottom still at -1 means that nothing was drawn.
  int left = raster.Width, top = raster.Height, right = -1, bottom = -1;
  for (int pixel = 0; pixel < raster.Width * raster.Height; ++pixel) {
    if (raster.Pixels[static_cast<std::size_t>(pixel) * 4 + 3] == 0) continue;
    left = std::min(left, pixel % raster.Width);
    right = std::max(right, pixel % raster.Width);
    top = std::min(top, pixel / raster.Width);
    // Pixels are visited row by row from the top, so the latest row is already the lowest and
    // needs no max.
    bottom = pixel / raster.Width;
  }
  if (bottom < 0) return;
  // One coarse pixel is added on every side, for edges that the coarse drawing missed. With left
  // 10 and right 20, X is -360 + 9 * 6 = -306 and the width (20 - 10 + 3) * 6 = 78 units, or 39
  // atlas pixels at a scale of 0.5.
  layer.X = static_cast<float>(FigureArea.x + (left - 1) * Coarseness);
  layer.Y = static_cast<float>(FigureArea.y + (top - 1) * Coarseness);
  layer.AtlasWidth = static_cast<int>(static_cast<float>((right - left + 3) * Coarseness) * atlasScale);
  layer.AtlasHeight = static_cast<int>(static_cast<float>((bottom - top + 3) * Coarseness) * atlasScale);
}

/// Lays the layers out on shelves, tallest first, and returns the height that they fill.
int Pack(Engine::Array<ModelLayer>& layers) {
  // Pointers are sorted rather than layers, so the layers keep their order in the rig while their
  // places are written into them.
  Engine::Array<ModelLayer*> order;
  for (ModelLayer& layer : layers) order.Add(&layer);
  int left = 0, shelfTop = 0, shelfBottom = 0;
  for (ModelLayer* layer : order.OrderBy([](const ModelLayer* each) { return -each->AtlasHeight; })) {
    if (left + layer->AtlasWidth > AtlasWidth) {
      left = 0;
      shelfTop = shelfBottom;
    }
    layer->AtlasX = left;
    layer->AtlasY = shelfTop;
    left += layer->AtlasWidth;
    shelfBottom = std::max(shelfBottom, shelfTop + layer->AtlasHeight);
  }
  return shelfBottom;
}

}  // namespace

Bytes MakeModelFile(const Figure& figure, Engine::ModelRig rig) {
  const auto drawings = DrawLayers(figure);
  const std::string definitions = figure.Definitions();
  for (ModelLayer& layer : rig.Layers) {
    if (!drawings.contains(layer.Name)) throw ContentError("the rig names the unknown layer " + layer.Name);
    Measure(layer, definitions + drawings.at(layer.Name), rig.AtlasScale);
  }
  rig.Layers = rig.Layers.Where([](const ModelLayer& layer) { return layer.AtlasHeight > 0; });
  const int height = Pack(rig.Layers);

  std::string atlas = definitions;
  for (const ModelLayer& layer : rig.Layers) {
    // Read from right to left: the layer's corner goes to the origin, is scaled, then moved to its
    // atlas place. With X -306, scale 0.5 and AtlasX 100, a point at x -300 lands on 103.
    atlas += Inked(fmt::format("translate({} {}) scale({}) translate({} {})", layer.AtlasX, layer.AtlasY,
                               rig.AtlasScale, -layer.X, -layer.Y),
                   drawings.at(layer.Name));
  }
  return Engine::ModelAsset::Write(rig,
                                   Encode(Rasterize(SvgDocument(AtlasWidth, height, atlas)), PictureFormat::Packed));
}

}  // namespace Content
