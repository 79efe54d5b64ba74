#pragma once

#include <string>

#include "content/generator/catalog.h"
#include "content/sound/synth/patch.h"

namespace Content {

/// The file that the client opens for a cue sheet.
inline std::string CueSheetPath(const std::string& sheet) { return "plain/" + sheet + ".acb"; }

inline PatchBank ReadPatches(const Catalog& catalog) {
  return PatchBank(catalog.ReadJson("sound/patches.json").get<std::map<std::string, std::string>>());
}

/// What every sound made with patches depends on.
inline Inputs PatchInputs(const Catalog& catalog) {
  return Inputs().Code("sound/synth").Text(catalog.ReadJson("sound/patches.json").dump());
}

}  // namespace Content
