#include "game/app/modules/tips_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {
namespace {

Ref<TipsSaveData> instance;

}  // namespace

DEFINE_RECORD_AS(TipsSaveData, "TipsSaveData");

Ref<TipsSaveData> TipsSaveData::Instance() {
  if (!instance) instance = Load();
  return instance;
}

void TipsSaveData::Discard() { instance = nullptr; }

void TipsSaveData::SetDisplayed(const std::string& sceneName) {
  _displayedScenes.Add(sceneName);
  Save();
}

}  // namespace Game
