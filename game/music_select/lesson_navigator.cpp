/*
 * Decides whether the lesson song should be offered, asks the player, and starts its song select
 * on a yes. The difficulty is marked in a static list before the question is asked, so a no counts
 * as well and the same question does not return during the run.
 */
#include "game/music_select/lesson_navigator.h"

#include "game/app/chart_model.h"
#include "game/app/player_songs.h"
#include "game/app/settings/assist_option.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/single_music_select_presenter.h"
#include "game/ui/popup/message.h"
#include "pumice/helpers/enum_helper.h"

namespace Game {

namespace {

bool NeedsLesson(ChartDifficulty difficulty) {
  const auto assist = AssistOption::Current();
  // Simple mode alone is enough to skip the lesson, but the three via modes count only together:
  // with two of them on, the clears below still decide.
  if (assist->IsSimpleMode || (assist->TapViaMode() && assist->ScratchViaMode() && assist->SliderViaMode()))
    return false;
  // A clear on the lesson's chart of this difficulty or a higher one counts as practice. If the
  // charts ranked 1 to 4 and the difficulty were 3, a clear on 3 or 4 would do, and one on 2 would
  // not.
  return !Player::Songs().GetAllDifficultyChartModels(MusicMaster::LessonId).Values().Any([&](const auto& chart) {
    return chart->Master->Difficulty >= difficulty && chart->ClearInfo->ClearCount > 0;
  });
}

}  // namespace

Task<bool> LessonNavigator::NavigateAsync(ChartDifficulty difficulty, bool isADVLive) {
  if (isADVLive || IsDisplayed(difficulty) || !NeedsLesson(difficulty)) co_return false;
  SetDisplayed(difficulty);

  const std::string lesson = MusicMaster::Get(MusicMaster::LessonId)->Name;
  const std::string question =
      GameText::LessionLearnTechniqueConfirm.Format(lesson, EnumHelper::GetName(difficulty), lesson);
  if (!co_await ShowConfirmAsync(question, GameText::No, GameText::Yes)) co_return false;
  // Not awaited, so the caller gets its true without waiting for the load to finish.
  SingleMusicSelectPresenter::LoadAsync({.FilteredMusicIds = {MusicMaster::LessonId}, .FilteredDifficulty = difficulty})
      .Forget();
  co_return true;
}

}  // namespace Game
