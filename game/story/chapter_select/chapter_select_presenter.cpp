/*
 * Opens the chapter carousel for a unit's season or for an event. Links and other callers go
 * through the two static loaders, which load the scene and hand their arguments to the matching
 * initializer. That initializer sets up the header, shows or hides the unit panel, and renders the
 * chapters.
 */
#include "game/story/chapter_select/chapter_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_cards.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/story/chapter_select/chapter_select_view.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/action_codes.h"

namespace Game {

REGISTER(ChapterSelectPresenter, _unitInfoView, _chapterSelectView);

namespace {

/// A link names a unit's season, "scene:ChapterSelect,1,2" for the second unit's first; an event's chapters open from
/// the event's own screens.
const Route route = Route::ToScene<ChapterSelectPresenter>(Routes::ChapterSelect.Target, [](Route::Parameters parameters) {
  // A missing value falls back to 1, so a link that gives only 3 opens season 3 of unit 1.
  const int season = parameters.HasIndex(0) ? ParseInt(parameters[0]) : 1;
  const int unitId = parameters.HasIndex(1) ? ParseInt(parameters[1]) : 1;
  return ChapterSelectPresenter::LoadUnitEpisodesAsync(season, unitId);
});
// The plus turns the lambda into a plain function pointer, like the loaders passed below.
const Route plainRoute(Routes::ChapterSelect, +[] { return ChapterSelectPresenter::LoadUnitEpisodesAsync(1, 1); });
const Route unitRoute(Routes::UnitChapterSelect, &ChapterSelectPresenter::LoadUnitEpisodesAsync);
const Route eventRoute(Routes::EventChapterSelect, &ChapterSelectPresenter::LoadEventEpisodesAsync);

}  // namespace

Task<> ChapterSelectPresenter::LoadUnitEpisodesAsync(int season, int unitId) {
  return SceneManager::LoadSceneAsync<ChapterSelectPresenter>(
      [season, unitId](Ref<ChapterSelectPresenter> scene) { scene->InitializeUnitEpisodes(season, unitId); });
}

Task<> ChapterSelectPresenter::LoadEventEpisodesAsync(Ref<EventMaster> event, int eventPoints) {
  // The callback captures by value because it can run after this call has returned; the captured
  // reference keeps the event alive until then.
  return SceneManager::LoadSceneAsync<ChapterSelectPresenter>(
      [event, eventPoints](Ref<ChapterSelectPresenter> scene) { scene->InitializeEventEpisodes(event, eventPoints); });
}

void ChapterSelectPresenter::InitializeHeader() {
  SetTitle(GameText::Story, GameText::ChapterSelect);
  _backButtonModule->SetInteractable(true);
  // In the beginner tutorial a press on the back button also reports the step. Neither task is
  // awaited, so leaving the scene does not wait for the report.
  if (TutorialManager::IsBeginnerTutorial()) {
    _backButtonModule->OnClickInScene().Subscribe(this, [] {
      TutorialActionId::SendTutorialActionAsync(TutorialActionType::BackUnitStory).Forget();
      SceneManager::BackAsync().Forget();
    });
  }
}

void ChapterSelectPresenter::InitializeUnitEpisodes(int season, int unitId) {
  InitializeHeader();
  // A unit without a level entry gets 0, for which the panel hides its rank.
  const auto level = Player::Cards().UnitLevels().GetValueOrDefault(unitId);
  _unitInfoView->SetActive(true);
  _unitInfoView->SetData(unitId, level ? level->Value : 0);
  _chapterSelectView->Render(UnitEpisodeMaster::GetList(season, unitId),
                             AnyEventPoints);
}

void ChapterSelectPresenter::InitializeEventEpisodes(const Ref<EventMaster>& event, int eventPoints) {
  InitializeHeader();
  // An event's chapters belong to no single unit here, so the panel is hidden and gets no data.
  _unitInfoView->SetActive(false);
  _chapterSelectView->Render(event->GetEpisodes(), eventPoints);
}

}  // namespace Game
