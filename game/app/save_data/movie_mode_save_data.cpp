/*
 * Shares one cached record among its callers; after DeleteCache, the next Instance call loads it
 * anew.
 */
#include "game/app/save_data/movie_mode_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD_AS(MovieModeSaveData, "MovieModeSaveData");

Ref<MovieModeSaveData> MovieModeSaveData::Instance() { return Cached(); }

void MovieModeSaveData::DeleteCache() { DropCached(); }

}  // namespace Game
