/*
 * Turns a list of song ids into a medley's charts and carries the choice on to the deck select.
 * The routes and direct callers meet in LoadAsync, which makes the difficulty models and loads the
 * scene; InitializeAsync then fills it, and DecideAsync writes the chosen charts. One start info
 * object travels the whole way, so what the caller put into it, such as its mode, reaches the deck
 * select.
 */
#include "game/music_select/medley/medley_difficulty_select_presenter.h"

#include "game/app/chart_model.h"
#include "game/app/difficulty_select_model.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/deck_select/live_deck_select_presenter.h"
#include "game/music_select/lesson_navigator.h"
#include "game/music_select/medley/medley_chart_difficulty_selector.h"
#include "game/music_select/medley/medley_difficulty_select_club_info.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(MedleyDifficultySelectPresenter, _selector, _decideButton, _clubView);
const Route route = Route::ToScene<MedleyDifficultySelectPresenter>("scene:MedleyDifficultySelect");

namespace {

// A medley whose live another feature prepared, as a club's booth: its mode names the booth's owner.
const Route startRoute(Routes::PlayMedley, [](Array<int> musicIds, Ref<LiveStartInfo> startInfo) {
  return MedleyDifficultySelectPresenter::LoadAsync(musicIds, startInfo);
});

// A medley event's set list, which the live's mode names.
const Route setlistRoute(Routes::PlaySetlist, [](Array<int> musicIds, Ref<LiveStartInfo> startInfo) {
  return MedleyDifficultySelectPresenter::LoadAsync(musicIds, startInfo, {.IsEventSetlist = true});
});

}  // namespace

Task<> MedleyDifficultySelectPresenter::LoadAsync(const Array<int>& musicIds, Ref<LiveStartInfo> startInfo,
                                                  MedleySource source) {
  // A caller that prepared its own mode keeps it; without a start info the medley gets a new
  // MedleyLiveMode.
  if (!startInfo) startInfo = New<LiveStartInfo>(New<MedleyLiveMode>());
  const auto models = MusicSelectSaveData::Load()->CreateDifficultySelectModels(musicIds);
  // Captured by value, because LoadAsync may have returned before the scene is ready to run this.
  const auto initialize = [startInfo, models, source](Ref<Self> scene) {
    return scene->InitializeAsync(startInfo, models, source);
  };
  return SceneManager::LoadSceneAsync<Self>(initialize);
}

Task<> MedleyDifficultySelectPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo,
                                                        Array<Ref<DifficultySelectModel>> models, MedleySource source) {
  const bool isEventMedley = source.IsEventSetlist;
  // A booth's set shows its owner's stage in place of the usual background.
  if (const auto owner = startInfo->Mode().DJBoothOwnerProfile(*startInfo)) {
    // Without an owner this is skipped, and the background stays at its default, Live.
    _backgroundMode = BackgroundModule::Mode::None;
    co_await _clubView->SetDataAsync(owner, startInfo->Mode().ClubCards(*startInfo), startInfo->Club());
  }
  SetTitle(GameText::MedleyLive, GameText::DifficultySelect);
  co_await _selector->InitializeAsync(models, isEventMedley);

  // One song that fails the check disables the button for the whole medley. The check looks at
  // songs and not at difficulties, so once, after the selector has its models, is enough.
  _decideButton->SetInteractable(_selector->CurrentSelectModels().All(
      [&](const auto& chart) { return MusicRules::IsValidTermForceShow(*chart->Master->Music(), isEventMedley); }));
  AddSE(_decideButton->OnClick()).Subscribe(this, [this, startInfo] { return DecideAsync(startInfo); });
}

Task<> MedleyDifficultySelectPresenter::FinishOpenAsync() {
  // Not awaited, so loading the preview doesn't hold up the opening.
  _selector->CurrentSelectModels().First()->Master->Music()->PlayPreviewAsync().Forget();
  return Base::FinishOpenAsync();
}

Task<> MedleyDifficultySelectPresenter::DecideAsync(Ref<LiveStartInfo> startInfo) {
  // Read at the press, so the difficulties last chosen count.
  const auto charts = _selector->CurrentSelectModels();
  // The navigator is asked once for the whole medley, by its highest difficulty: of 1, 3 and 2
  // that is 3.
  const auto hardest = charts.Max([](const auto& chart) { return chart->Master->Difficulty; });
  // A story's live is one song, which never comes here.
  if (co_await LessonNavigator::NavigateAsync(hardest, /*isADVLive=*/false)) co_return;
  // Written only once the navigator has declined, so a detour to it leaves the start info's charts
  // as they were.
  startInfo->Charts = charts;
  co_await LiveDeckSelectPresenter::LoadAsync(startInfo);
}

}  // namespace Game
