#pragma once

#include <memory>

#include "content/cast/drawing/part_library.h"
#include "content/generator/catalog.h"

namespace Content {

/// All that the cast is drawn from: the parts, and how each character, pose and face combines them.
struct Studio {
  static std::shared_ptr<const Studio> Load(const Catalog& catalog);

  /// An entry of one of the sections of looks.json; a missing one is an error that names it.
  const Json& Find(const std::string& section, const std::string& name) const;

  PartLibrary Parts;
  Json Looks;
  /// The sources and the code that any drawing depends on.
  Inputs Sources;
};

}  // namespace Content
