#pragma once

#include <string_view>

#include "content/generator/catalog.h"
#include "content/sound/synth/patch.h"

namespace Content {

/// The sheet of one slot of a pack, such as "Tap1": a cue for each judgement, from just perfect at 0 to bad at 4, and
/// for "LongLoop" also the hold's loop. `sounds` is a pack's entry of the same name in tap_packs.json.
Bytes TapSheet(const PatchBank& patches, const Json& sounds, std::string_view slot);

}  // namespace Content
