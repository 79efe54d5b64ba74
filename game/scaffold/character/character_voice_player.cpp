#include "game/scaffold/character/character_voice_player.h"

#include "engine/core/format.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"

namespace Game {

Task<> DownloadCueSheetAsync(std::string sheetName) {
  co_await RevisionManager::Instance->DownloadAsync(Config::Instance().SoundFilePath + "/" + sheetName + ".acb");
}

Task<Ref<CharacterVoicePlayer>> CharacterVoicePlayer::CreateAsync(int characterId) {
  const std::string sheetName = Format("voice/ondemand/character/{0}", characterId);
  co_await DownloadCueSheetAsync(sheetName);
  co_return New<CharacterVoicePlayer>(sheetName);
}

}  // namespace Game
