/*
 * Lets the player pick the songs of one booth medley, and writes the choice to the server and to
 * the medley object passed in. InitializeAsync copies the present songs into slots and connects
 * the window with the song picker. A decision runs DecideAsync, which saves first and then returns
 * to the club. During the tutorial the status header gives way to an instruction.
 */
#include "game/club/booth/dj_booth_medley_edit_presenter.h"

#include "game/app/api_client.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/club/club_scene/club_presenter.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/medley/medley_music_select_window_view.h"
#include "game/music_select/music_select_module.h"
#include "game/scaffold/status_header_module.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(DJBoothMedleyEditPresenter, _musicSelectModule, _musicSelectWindow);

Task<> DJBoothMedleyEditPresenter::InitializeAsync(Ref<DJBoothMedley> medley) {
  SetTitle(GameText::Club, GameText::MusicSelect);
  const auto slots = New<MedleySlots>();
  const auto musics = medley->GetMusics();
  // Songs beyond the number of slots are dropped, and with fewer songs the remaining slots are
  // left as they were created.
  for (int index = 0; index < std::min(musics.Count(), MedleySlots::Count); ++index) slots->Musics[index] = musics[index];
  _musicSelectWindow->Initialize(slots, _musicSelectModule);
  // A medley that visitors can play takes four songs; one that is closed may keep empty places.
  _musicSelectWindow->IsAlwaysInteractableDecideButton = !medley->IsActive && !TutorialManager::IsTutorial();
  _musicSelectWindow->OnDecide().Subscribe(
      this, [this, medley](const Array<int>& musicIds) { return DecideAsync(medley, musicIds); });
  _musicSelectModule->OnOpeningFilter().Subscribe(
      this, [this](bool isOpening) { _musicSelectWindow->SetFilterOpening(isOpening); });
  // The picker starts last, when the window has its slots and both subscriptions are in place.
  return _musicSelectModule->InitializeAsync(_musicSelectWindow);
}

Task<> DJBoothMedleyEditPresenter::FinishOpenAsync() {
  if (TutorialManager::IsTutorial()) {
    // The lesson's instruction takes the header's place, whose shop buttons would lead out of the lesson.
    _statusHeaderModule->ToggleShowUIs(false);
    _tutorialNavigator = TutorialNavigator::Show(nullptr, GameText::PleaseChooseMedleyMusic, 10, true);
  }
  return Base::FinishOpenAsync();
}

Task<> DJBoothMedleyEditPresenter::CloseAsync() {
  // Shown again on closing in any case, which undoes the hiding done by FinishOpenAsync in the
  // tutorial.
  _statusHeaderModule->ToggleShowUIs(true);
  return Base::CloseAsync();
}

Task<> DJBoothMedleyEditPresenter::DecideAsync(Ref<DJBoothMedley> medley, Array<int> musicIds) {
  co_await ApiClient::Create<IDJBoothService>().SetMedleyMusicAsync(medley->SetlistId, musicIds);
  // The shared medley object changes only after the server call has returned, so a call that
  // throws leaves it with its old songs.
  medley->MusicIds = musicIds;
  TutorialManager::UpdatePhase(TutorialPhase::FinishSetlist);
  SceneManager::BackToAsync<ClubPresenter>([](Ref<ClubPresenter> club) {
    return club->InitializeAsync(New<ClubContext>(0));
  }).Forget();
  // The way back is not awaited, so the instruction is removed without waiting for the club to
  // open. Outside the tutorial there is none.
  if (_tutorialNavigator) _tutorialNavigator->DestroyObject();
}

}  // namespace Game
