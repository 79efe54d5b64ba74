/*
 * Defines the deck select's save data as a named serialization record.
 */
#include "game/live_prep/live_deck_select_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD_AS(LiveDeckSelectSaveData, "LiveDeckSelectSaveData");

}  // namespace Game
