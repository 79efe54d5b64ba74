/*
 * Turns a text key into the words to show, trying the downloaded override first and the built-in
 * text second. The file default_game_texts.inc is expanded twice with different GAME_TEXT macros,
 * once into the table of built-in texts and once into the key constants, so one entry there
 * supplies both. The feature headers are included because those constants must be declared before
 * they are defined here.
 */
#include "game/masters/text/defined_game_text_type.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/challenges_all_star_texts.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_grade_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/challenges_tower_texts.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/dj_simulator_texts.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_medley_texts.h"
#include "game/masters/text/events_poker_texts.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_slot_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/friends_texts.h"
#include "game/masters/text/gacha_texts.h"
#include "game/masters/text/home_texts.h"
#include "game/masters/text/honors_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/masters/text/live_result_texts.h"
#include "game/masters/text/menu_texts.h"
#include "game/masters/text/missions_texts.h"
#include "game/masters/text/multi_texts.h"
#include "game/masters/text/music_select_texts.h"
#include "game/masters/text/settings_texts.h"
#include "game/masters/text/shop_texts.h"
#include "game/masters/text/stamps_texts.h"
#include "game/masters/text/story_texts.h"
#include "game/masters/text/title_texts.h"
#include "game/masters/text/town_map_texts.h"
#include "game/masters/text/override_defined_game_text_master.h"
#include "pumice/asset_management/revision_manager.h"

namespace Game {
namespace {

struct DefaultText {
  const char* Key;
  const char* Text;
};

constexpr DefaultText DefaultTexts[] = {
#define GAME_TEXT(key, text) {#key, text},
#include "game/masters/text/default_game_texts.inc"
#undef GAME_TEXT
};

const std::unordered_map<std::string_view, std::string_view>& DefaultValues() {
  // Built on the first call, and initialized only once even if threads race, as a function-local
  // static. The views point at string literals, so they stay valid for the whole run.
  static const auto values = [] {
    std::unordered_map<std::string_view, std::string_view> byKey(std::size(DefaultTexts));
    for (const auto& [key, text] : DefaultTexts) byKey.emplace(key, text);
    return byKey;
  }();
  return values;
}

}  // namespace

// Stays outside the unnamed namespace, since the friend declaration in DefinedGameTextType means
// Game::GameTextDefinitions, and a struct in there would be a different type without access to the
// constructor.
struct GameTextDefinitions {
  static constexpr DefinedGameTextType Key(std::string_view key) { return DefinedGameTextType(key); }
};

// The qualified name compiles only if a header has already declared the key in GameText. With
// constinit the keys are set at compile time, so other static initializers can read them in any
// order.
#define GAME_TEXT(key, text) constinit const DefinedGameTextType GameText::key = GameTextDefinitions::Key(#key);
#include "game/masters/text/default_game_texts.inc"
#undef GAME_TEXT

std::optional<std::string> DefinedGameTextType::GetText(std::string_view key) {
  // A damaged download of the replacements has been dropped, to be fetched again; the game's own texts stand in.
  try {
    if (const auto row = OverrideDefinedGameTextMaster::GetOrDefault(std::string(key))) return row->Text;
  } catch (const DamagedDownloadError& error) {
    Log::Warning(error.what());
  }

  const auto found = DefaultValues().find(key);
  if (found == DefaultValues().end()) return std::nullopt;
  return std::string(found->second);
}

// An empty result would make value() throw, but a key defined above has its built-in text from the
// same entry.
std::string DefinedGameTextType::ToString() const { return GetText(_key).value(); }

}  // namespace Game
