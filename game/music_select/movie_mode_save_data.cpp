/*
 * Loads the movie mode save data at first use and shares that object until DeleteCache makes the
 * next call load again.
 */
#include "game/music_select/movie_mode_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {
namespace {

Ref<MovieModeSaveData> instance;

}  // namespace

DEFINE_RECORD_AS(MovieModeSaveData, "MovieModeSaveData");

Ref<MovieModeSaveData> MovieModeSaveData::Instance() {
  if (!instance) instance = Load();
  return instance;
}

void MovieModeSaveData::DeleteCache() { instance = nullptr; }

}  // namespace Game
