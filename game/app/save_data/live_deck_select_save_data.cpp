/*
 * Defines the saved record, whose one member is a deck id.
 */
#include "game/app/save_data/live_deck_select_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD_AS(LiveDeckSelectSaveData, "LiveDeckSelectSaveData");

}  // namespace Game
