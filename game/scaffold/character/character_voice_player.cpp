#include "game/scaffold/character/character_voice_player.h"

#include "engine/core/format.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

Task<> DownloadCueSheetAsync(std::string sheetName) {
  co_await RevisionManager::Instance->DownloadAsync(Config::Instance().SoundFilePath + "/" + sheetName + ".acb");
}

Task<Ref<CharacterVoicePlayer>> CharacterVoicePlayer::CreateAsync(int characterId) {
  const std::string sheetName = Format("voice/ondemand/character/{0}", characterId);
  co_await DownloadCueSheetAsync(sheetName);
  // Read on a worker, so that the first call is not read in the frame that plays it. One that cannot be read is left
  // to the player, which then plays nothing.
  (void)co_await CriUtility::GetOrAddAcbAsync(sheetName).Settled();
  co_return New<CharacterVoicePlayer>(sheetName);
}

}  // namespace Game
