/*
 * Defines the record under which the rave's save data is serialized.
 */
#include "game/events/rave/event_rave_save_data.h"

#include "engine/serialization/record_definition.h"
namespace Game {

DEFINE_RECORD_AS(EventRaveSaveData, "EventRaveSaveData");

}  // namespace Game
