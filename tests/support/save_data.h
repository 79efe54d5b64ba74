#pragma once

#include "engine/core/strings.h"
#include "pumice/save_data/save_data_manager.h"

namespace Game {

/// Lets a test read and write save data as the game does, under a fixed key.
inline void SetUpSaveData() {
  using Pumice::SaveDataManager;
  SaveDataManager::SetCipher(Engine::ToBase64(Engine::Bytes::Repeat(1, 16)), {});
  SaveDataManager::SetSerializer<Pumice::JsonUtilitySerializer>();
}

}  // namespace Game
