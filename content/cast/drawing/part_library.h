#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Content {

class Palette;

/// The drawings that figures and backdrops are put together from. A part is SVG, split into named layers, with
/// placeholders for its colours and a few shorthands:
///
///     paint="cloth"        fills with a colour and outlines with its line tone; line="cloth" only outlines
///     <Both>               its children, and their mirror image
///     <Cord d width color> a thick outlined line
///     <Lock d w>           a lock of hair
///     <Repeat count step>  its children several times, transformed by `step` once more each time
///     <Scatter count box size turn seed>  one of its children at each of many seeded places
///     <Use part>           the layer of the same name from another part
class PartLibrary {
 public:
  void Load(const std::string& source, const std::string& xml);

  /// One layer of a part; empty when the part has no such layer. `margin` thickens every outline.
  std::string Draw(const std::string& part, const std::string& layer, const Palette& palette, float margin = 0) const;
  bool HasLayer(const std::string& part, const std::string& layer) const;

 private:
  pugi::xml_node Part(const std::string& name) const;

  std::vector<std::unique_ptr<pugi::xml_document>> _documents;
  std::map<std::string, pugi::xml_node> _parts;
};

}  // namespace Content
