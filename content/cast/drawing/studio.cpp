/*
 * Turns the SVG elements Figure and Scenery into plain shapes. The maker loads one Studio, holding
 * looks.json and the parsed parts, and registers an expander for either element. An expander reads
 * the element's attributes, falls back to defaults for most that are absent, draws, and wraps the
 * result in the element's transform. Both elements are registered with the Studio's digest, which
 * covers the drawing code, the looks and the part files.
 */
#include "content/cast/drawing/studio.h"

#include <fmt/format.h>

#include "content/cast/drawing/figure.h"
#include "content/cast/drawing/palette.h"
#include "content/generator/picture.h"

namespace Content {
namespace {

std::string Get(const SvgAttributes& attributes, const std::string& name, const std::string& otherwise = "") {
  const auto found = attributes.find(name);
  return found == attributes.end() ? otherwise : found->second;
}

std::string Placed(const SvgAttributes& attributes, const std::string& shapes) {
  return Inked(Get(attributes, "transform", "scale(1)"), shapes);
}

/// The colours that a character or a unit lends to what is drawn around it.
Palette PaletteFor(const Studio& studio, const SvgAttributes& attributes) {
  Palette palette;
  if (attributes.contains("character")) {
    palette = Figure(studio, attributes.at("character"), "casual").Colors();
  } else {
    // Without a character the colours come from a unit, unit "1" if none is named, and "main" is
    // set to that unit's own colour.
    for (const auto& color : studio.Find("units", Get(attributes, "unit", "1"))["colors"].items()) {
      palette.Set(color.key(), color.value());
    }
    palette.Set("main", "unit");
  }
  // Applied last, so that an element's own main or sub replaces what the character or unit lent.
  for (const char* color : {"main", "sub"}) {
    if (attributes.contains(color)) palette.Set(color, attributes.at(color));
  }
  return palette;
}

std::string ExpandFigure(const Studio& studio, const SvgAttributes& attributes) {
  Figure figure(studio, Get(attributes, "character"), Get(attributes, "outfit", "casual"));
  if (attributes.contains("flat")) figure.Flatten(attributes.at("flat"), std::stof(Get(attributes, "margin", "0")));
  const std::string pose = Get(attributes, "pose", "stand");
  const std::string face = Get(attributes, "face", "normal");
  return Placed(attributes, figure.Draw(pose, face, Get(attributes, "build", "tall")));
}

std::string ExpandScenery(const Studio& studio, const SvgAttributes& attributes) {
  Palette palette = PaletteFor(studio, attributes);
  const std::string name = Get(attributes, "name");
  palette.SetValue("seed", std::stoul(Get(attributes, "seed", "0")));
  // The main colour loses its first character and joins the name: "tree" with "#FF6FAE" gives
  // "treeFF6FAE", so one part in two main colours gets two ids.
  palette.SetValue("id", fmt::format("{}{}", name, palette.Get("main").substr(1)));
  return Placed(attributes, studio.Parts.Draw(name, "scenery", palette));
}

}  // namespace

std::shared_ptr<const Studio> Studio::Load(const Catalog& catalog) {
  auto studio = std::make_shared<Studio>();
  studio->Looks = catalog.ReadJson("cast/looks.json");
  Inputs sources;
  sources.Code("cast/drawing").Text(studio->Looks.dump());
  for (const std::string& source : catalog.Sources("cast/parts", ".xml")) {
    const std::string xml = catalog.ReadSource(source);
    studio->Parts.Load(source, xml);
    sources.Text(xml);
  }
  studio->Sources.Text(sources.Digest());
  return studio;
}

const Json& Studio::Find(const std::string& section, const std::string& name) const {
  // Checked first, because the [] below must not meet a missing key on a const Json.
  if (!Looks.at(section).contains(name))
    throw ContentError(fmt::format("looks.json has no \"{}\" in {}", name, section));
  return Looks[section][name];
}

CONTENT_MAKER(CastElements, Stage::Rows) {
  // The expanders run after this maker returns, so both keep the Studio alive through their own
  // copy of the pointer.
  const auto studio = Studio::Load(catalog);
  catalog.DefineSvgElement("Figure", {studio->Sources, [studio](const SvgAttributes& attributes) {
                                        return ExpandFigure(*studio, attributes);
                                      }});
  catalog.DefineSvgElement("Scenery", {studio->Sources, [studio](const SvgAttributes& attributes) {
                                         return ExpandScenery(*studio, attributes);
                                       }});
}

}  // namespace Content
