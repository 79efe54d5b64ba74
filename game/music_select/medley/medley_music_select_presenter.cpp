/*
 * Joins the song picker module to the window with the medley's slots and acts on the decided ids.
 * A decision first asks the music service whether the ids uncover a hidden song. If they do,
 * RevealAsync leads to the single song picker; otherwise the difficulty select opens with a new
 * start info.
 */
#include "game/music_select/medley/medley_music_select_presenter.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/medley/medley_difficulty_select_presenter.h"
#include "game/music_select/medley/medley_music_select_window_view.h"
#include "game/music_select/music_select_module.h"
#include "game/music_select/single_music_select_presenter.h"
#include "game/ui/popup/popup.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/cri_utility.h"
#include "pumice/sound/single_acb_player.h"
#include "shared/services/music_service.h"

namespace Game {
namespace {

Task<> PlayDiscoveryVoiceAsync() {
  // Held by the coroutine's frame, so input stays blocked through download and voice and is
  // released however the function ends.
  const auto block = InputBlockController::BlockWhileHeld();
  const std::string sheet = CharacterMaster::CafeStaff()->VoiceFilePath();
  // The player below opens the sheet by name, so its file has to be there first.
  co_await RevisionManager::Instance->DownloadAsync(Config::Instance().SoundFilePath + "/" + sheet + ".acb");
  const auto player = New<SingleAcbPlayer>(sheet);
  co_await CriUtility::WaitFinishedAsync(player->Play("vo_uichat_002001_811"));
  player->Dispose();
}

// A link opens it with four empty slots, as the live mode select does.
const Route route = Route::ToScene<MedleyMusicSelectPresenter>(
    "scene:MedleyMusicSelect", [](Route::Parameters) { return MedleyMusicSelectPresenter::LoadAsync(); });

}  // namespace

REGISTER(MedleyMusicSelectPresenter, _musicSelectModule, _musicSelectWindow);

Task<> MedleyMusicSelectPresenter::LoadAsync() {
  // New slots for each call, so no song of an earlier medley carries over.
  return SceneManager::LoadSceneAsync<MedleyMusicSelectPresenter>(New<MedleySlots>());
}

Task<> MedleyMusicSelectPresenter::InitializeAsync(Ref<MedleySlots> slots) {
  SetTitle(GameText::MedleyLive, GameText::MusicSelect);
  // The window gets its slots and subscriptions before the module receives it below, since its
  // methods read the slots.
  _musicSelectWindow->Initialize(slots, _musicSelectModule);
  _musicSelectWindow->OnDecide().Subscribe(this, [this](const Array<int>& musicIds) { return DecideAsync(musicIds); });
  _musicSelectModule->OnOpeningFilter().Subscribe(
      this, [this](bool isOpening) { _musicSelectWindow->SetFilterOpening(isOpening); });
  return _musicSelectModule->InitializeAsync(_musicSelectWindow);
}

Task<> MedleyMusicSelectPresenter::DecideAsync(Array<int> musicIds) {
  // Asked before a start info is made: a hit ends the decision here.
  if (const auto hidden = co_await ApiClient::Create<IMusicService>().GetHiddenMusicAsync(musicIds)) {
    co_return co_await RevealAsync(hidden);
  }
  const auto startInfo = New<LiveStartInfo>(New<MedleyLiveMode>());
  startInfo->BackSceneType = &GetType();
  // The decision ends without waiting for the next scene to load.
  MedleyDifficultySelectPresenter::LoadAsync(musicIds, startInfo).Forget();
}

Task<> MedleyMusicSelectPresenter::RevealAsync(Ref<HiddenMusicInfo> hidden) {
  // Voice, message and scene change run one after another, each waiting for the one before.
  co_await PlayDiscoveryVoiceAsync();
  co_await Popup(GameText::InputSucceed).ShowOkPopupAsync(hidden->Message);
  // The picker opens filtered to the found song alone, at the difficulty saved for single songs.
  co_await SingleMusicSelectPresenter::LoadAsync(
      {.FilteredMusicIds = {hidden->Id}, .FilteredDifficulty = MusicSelectSaveData::Load()->SingleDifficulty});
}

}  // namespace Game
