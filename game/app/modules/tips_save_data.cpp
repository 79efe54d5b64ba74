/*
 * Keeps one cached record of scene names and asks for a save after each addition.
 */
#include "game/app/modules/tips_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD_AS(TipsSaveData, "TipsSaveData");

Ref<TipsSaveData> TipsSaveData::Instance() { return Cached(); }

void TipsSaveData::Discard() { DropCached(); }

void TipsSaveData::SetDisplayed(const std::string& sceneName) {
  // Repeats are not filtered here; ShowTipsOnce checks IsDisplayed first.
  _displayedScenes.Add(sceneName);
  SaveOrLater();
}

}  // namespace Game
