/*
 * Defines the record for the deck select's save data under a fixed name.
 */
#include "game/music_select/deck_select/live_deck_select_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD_AS(LiveDeckSelectSaveData, "LiveDeckSelectSaveData");

}  // namespace Game
