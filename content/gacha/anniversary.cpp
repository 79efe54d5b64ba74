/*
 * Goes through the cards of one rarity, follows each to its character and on to that character's
 * unit, and writes a JSON of six colours under the character's number. A card whose character has
 * no row is skipped, whereas a missing unit only makes the flare fall back to the character's own
 * colour. Two of the six are fixed, and two are lightened from the others.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/generator/catalog.h"

namespace Content {
namespace {

constexpr int AnniversaryRarity = 7;
// Integer division drops a card's last three digits: 12007 belongs to character 12.
constexpr int IdsPerCharacter = 1000;

/// A hex colour lightened towards white by `share`.
std::string Lighter(const std::string& code, double share) {
  // Reads two hex digits at a position, so the code must have the form #RRGGBB. Results are
  // truncated: #FF7FB8 with a share of 0.35 becomes #FFABD0, as 127 + 128 * 0.35 = 171.8 gives AB.
  const auto channel = [&](int at) {
    const int value = std::stoi(code.substr(at, 2), nullptr, 16);
    return static_cast<int>(value + (255 - value) * share);
  };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(1), channel(3), channel(5));
}

}  // namespace

// The colours in which an anniversary card's last climb repaints the stage: hers, with her unit's for the flare.
CONTENT_MAKER(AnniversaryColours, Stage::Assets) {
  for (const Json& card : catalog.Rows("CardMaster")) {
    if (card.value("RarityPrimaryKey", 0) != AnniversaryRarity) continue;
    const int characterId = card.at("Id").get<int>() / IdsPerCharacter;
    const auto& characters = catalog.Rows("CharacterMaster");
    const auto character = std::find_if(characters.begin(), characters.end(),
                                        [&](const Json& row) { return row.at("Id") == characterId; });
    if (character == characters.end()) continue;
    const auto& units = catalog.Rows("UnitMaster");
    const auto unit = std::find_if(units.begin(), units.end(),
                                   [&](const Json& row) { return row.at("Id") == character->at("UnitPrimaryKey"); });
    const std::string own = character->value("ColorCode", "#FF7FB8");
    const std::string flare = unit == units.end() ? own : unit->value("SubColorCode", own);
    const Json colours = {{"mainColorCode", own},
                          {"charaColorCode", Lighter(own, 0.35)},
                          {"charaBlackColorCode", "#1A1026"},
                          {"charaWhiteColorCode", "#FFFFFF"},
                          {"flareColorCode", flare},
                          {"particleColorCode", Lighter(flare, 0.5)}};
    // Several such cards of one character lead to the same path with the same colours.
    catalog.Add(fmt::format("ondemand/gacha/anniv/color/anniv_color_{:03}.json", characterId),
                Recipe::Of(ToBytes(colours.dump(2))));
  }
}

}  // namespace Content
