/*
 * Makes the save data cipher from the config's key and option, replacing an earlier one, and
 * empties the preference store.
 */
#include "pumice/save_data/save_data_manager.h"

#include "engine/device/preferences.h"
#include "pumice/config.h"

namespace Pumice {

void SaveDataManager::SetCipherFromConfig() {
  const Config& config = Config::Instance();
  SetCipher(config.SaveDataCryptoKey.Value(), config.SaveDataCryptoOption);
}

void SaveDataManager::DeleteAll() { Preferences::DeleteAll(); }

}  // namespace Pumice
