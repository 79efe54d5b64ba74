/*
 * Parses files of drawn parts and turns a part's layers into SVG. Load registers the parts by
 * name; Draw finds one layer of a part and hands it to a LayerPainter, which walks its elements,
 * expands the special ones and copies the rest with their placeholders filled. A Use element goes
 * back through Draw, so parts can be built from others, whichever file they came from.
 */
#include "content/cast/drawing/part_library.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <random>
#include <sstream>

#include "content/cast/drawing/hair_lock.h"
#include "content/cast/drawing/palette.h"
#include "content/generator/placeholders.h"
#include "content/generator/recipe.h"

namespace Content {
namespace {

constexpr float LineWidth = 2.4F;

std::vector<float> Numbers(pugi::xml_attribute attribute, const char* otherwise = "") {
  // Commas count as spaces, so "12,5 30" gives 12, 5 and 30. Reading stops at the first thing that
  // is not a number. `otherwise` serves for a missing attribute.
  std::string text = attribute.as_string(otherwise);
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<float>(stream), {}};
}

/// Turns one layer's elements into plain SVG.
struct LayerPainter {
  // The references are borrowed, so a painter must not outlive the call to Draw that makes it.
  const PartLibrary& Library;
  const std::string& Layer;
  const Palette& Colors;
  float Margin;

  std::string Children(pugi::xml_node parent) const {
    std::string svg;
    for (const pugi::xml_node child : parent.children()) svg += Element(child);
    return svg;
  }

  std::string Element(pugi::xml_node node) const {
    const std::string_view name = node.name();
    if (node.type() == pugi::node_pcdata) return FillPlaceholders(node.value(), Colors.Values(), Escape::Xml);
    if (name == "Both") return fmt::format(R"svg({0}<g transform="scale(-1 1)">{0}</g>)svg", Children(node));
    // Draws the same layer of the other part, in the same colours. Parts must not use each other
    // in a circle, or this would not end.
    if (name == "Use") return Library.Draw(node.attribute("part").value(), Layer, Colors, Margin);
    if (name == "Cord") return Cord(node);
    if (name == "Lock") return Lock(node);
    if (name == "Repeat") return Repeat(node);
    if (name == "Scatter") return Scatter(node);
    return fmt::format("<{0}{1}>{2}</{0}>", name, Attributes(node), Children(node));
  }

  std::string Attributes(pugi::xml_node node) const {
    std::string svg;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      const std::string value = FillPlaceholders(attribute.value(), Colors.Values());
      // "paint" fills a shape and outlines it; "line" is a thinner stroke alone. The value must be
      // a colour's name, as "Line" is added to it. A stroke lies half outside its shape, so a
      // margin of 5 widens it by 10 to grow the shape by 5.
      if (name == "paint" || name == "line") {
        svg += fmt::format(R"( fill="{}" stroke="{}" stroke-width="{}")", name == "paint" ? Colors.Get(value) : "none",
                           Colors.Get(value + "Line"), name == "paint" ? LineWidth + 2 * Margin : LineWidth * 0.8F);
      } else {
        svg += fmt::format(R"( {}="{}")", name, value);
      }
    }
    return svg;
  }

  std::string Cord(pugi::xml_node node) const {
    const std::string color = node.attribute("color").value();
    const float width = node.attribute("width").as_float();
    const auto stroke = [&](const std::string& tone, float thickness) {
      return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"/>)", node.attribute("d").value(),
                         Colors.Get(tone), thickness);
    };
    // The outline is a wider stroke beneath the coloured one, of which only the rim shows.
    return stroke(color + "Line", width + 1.7F * LineWidth + 2 * Margin) + stroke(color, width);
  }

  std::string Lock(pugi::xml_node node) const {
    const HairLock lock{.Spine = Numbers(node.attribute("d")),
                        .Widths = Numbers(node.attribute("w")),
                        .IsBehind = node.attribute("behind").as_bool(),
                        .OutlineFrom = node.attribute("from").as_float(),
                        .ShineAt = node.attribute("shine").as_float()};
    // HairLock draws its line at 0.8 of this width, and 2.5 * 0.8 = 2 margins, the same growth as
    // for painted shapes.
    return lock.Draw(Colors, LineWidth + 2.5F * Margin);
  }

  std::string Repeat(pugi::xml_node node) const {
    const std::string shapes = Children(node);
    std::string svg;
    std::string transform = "scale(1)";
    for (int copy = 0; copy < node.attribute("count").as_int(); ++copy) {
      svg += fmt::format(R"(<g transform="{}">{}</g>)", transform, shapes);
      // The steps add up: with "rotate(30)" and a count of 3, the copies stand at 0, 30 and 60
      // degrees.
      transform.append(" ").append(node.attribute("step").value());
    }
    return svg;
  }

  std::string Scatter(pugi::xml_node node) const {
    std::vector<std::string> shapes;
    for (const pugi::xml_node child : node.children()) shapes.push_back(Element(child));
    // A box is left, top, width and height; a size is the least and greatest scale.
    const std::vector<float> box = Numbers(node.attribute("box"), "0 0 1920 1080");
    const std::vector<float> size = Numbers(node.attribute("size"), "1 1");
    const float turn = node.attribute("turn").as_float();
    // The standard fixes this engine's output, but not that of its distributions.
    std::mt19937 random(node.attribute("seed").as_uint() * 1000 + Colors.Values().value("seed", 0U));
    // Takes one number from the engine per call and never quite reaches `high`.
    const auto between = [&](float low, float high) {
      return std::lerp(low, high, static_cast<float>(random() % 4096) / 4096);
    };
    std::string svg;
    for (std::size_t copy = 0; copy < node.attribute("count").as_uint(); ++copy) {
      // One draw per statement keeps their order fixed. C++ does not settle the order in which
      // arguments are evaluated, so several draws inside the format call could give other pictures
      // with another compiler.
      const float left = box.at(0) + between(0, box.at(2));
      const float top = box.at(1) + between(0, box.at(3));
      const float angle = between(-turn, turn);
      // The child shapes take turns, so there must be at least one if the count is above 0.
      svg += fmt::format(R"svg(<g transform="translate({:.0f} {:.0f}) rotate({:.0f}) scale({:.2f})">{}</g>)svg", left,
                         top, angle, between(size.at(0), size.at(1)), shapes.at(copy % shapes.size()));
    }
    return svg;
  }
};

}  // namespace

void PartLibrary::Load(const std::string& source, const std::string& xml) {
  // The library keeps the document because the nodes in _parts are only handles into it.
  pugi::xml_document& document = *_documents.emplace_back(std::make_unique<pugi::xml_document>());
  if (const auto result = document.load_string(xml.c_str()); !result) {
    // Counts the line breaks before the error to give its line, starting from 1.
    const auto line = std::count(xml.begin(), xml.begin() + result.offset, '\n') + 1;
    throw ContentError(fmt::format("{}:{}: {}", source, line, result.description()));
  }
  for (const pugi::xml_node part : document.child("Parts").children("Part")) {
    const char* name = part.attribute("name").value();
    // Names must be unique across all loaded files, not just within one.
    if (!_parts.emplace(name, part).second)
      throw ContentError(fmt::format("{}: the part {} exists already", source, name));
  }
}

std::string PartLibrary::Draw(const std::string& part, const std::string& layer, const Palette& palette,
                              float margin) const {
  // A layer that the part lacks is a null node without children and draws as an empty string, but
  // an unknown part throws.
  return LayerPainter{*this, layer, palette, margin}.Children(Part(part).child(layer.c_str()));
}

bool PartLibrary::HasLayer(const std::string& part, const std::string& layer) const {
  // True for a layer that is present but has nothing in it.
  return !Part(part).child(layer.c_str()).empty();
}

pugi::xml_node PartLibrary::Part(const std::string& name) const {
  const auto found = _parts.find(name);
  if (found == _parts.end()) throw ContentError(fmt::format("there is no part \"{}\"", name));
  return found->second;
}

}  // namespace Content
