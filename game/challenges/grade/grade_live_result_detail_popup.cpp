/*
 * Shows a graded run's results chart by chart, opened through the GradeResultDetail route with the
 * kind of score to display. The popup walks its fixed cells, pairs each with the start info and
 * the model at the same index of the current run, and switches off the cells that are left over.
 * Song and difficulty come from the start info and scores from the model, so a chart that was
 * never reached still has a cell. The run must have its grade set before the popup opens.
 */
#include "game/challenges/grade/grade_live_result_detail_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/challenges/grade/grade_data.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live_result/score/live_result_multi_score_popup.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/challenges_grade_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/list_extensions.h"

namespace Game {

REGISTER(GradeResultScoreCell, _jacket, _musicTitle, _titleBar, _difficulty, _difficultyMedley, _score, _evaluations,
         _maxCombo, _justPerfectObjects, _arrow);
REGISTER(GradeLiveResultDetailPopup, _cells);

namespace {

Task<> ShowDetailAsync(ScoreViewType viewType) { return ShowPopupAsync<GradeLiveResultDetailPopup>(viewType); }

const Route route(Routes::GradeResultDetail, &ShowDetailAsync);

}  // namespace

// Call this before SetScore, which looks at whether these objects are active to decide how
// perfects are counted.
void GradeResultScoreCell::ShowJustPerfectObjects() {
  for (const auto& object : _justPerfectObjects) object->SetActive(true);
}

void GradeResultScoreCell::SetDifficulty(const Array<ChartDifficulty>& difficulties, bool isMedley) {
  _difficulty->SetActive(!isMedley);
  _difficultyMedley->SetActive(isMedley);
  // A medley leaves here, so the title bar keeps its colour: only a single difficulty can tint it.
  if (isMedley) return _difficultyMedley->SetData(difficulties);
  _difficulty->SetData(difficulties.First());
  _titleBar->SetColor(GradeLiveConsts::MusicTextColor(difficulties.First()));
}

void GradeResultScoreCell::SetMusic(Ref<ChartMaster> chart, bool isSecret) {
  // The jacket loads without being waited for. A secret chart binds the hidden path from the
  // outset, so its real jacket is never requested here.
  BindAsync(isSecret ? MusicMaster::HiddenJacketPath : chart->Music()->GetJacketPath(true), _jacket).Forget();
  _musicTitle->SetText(isSecret ? "???" : std::string(chart->Music()->Name));
  _musicTitle->Play();
}

void GradeResultScoreCell::SetScore(const Ref<LiveModel>& model, ScoreViewType viewType) {
  ScoreData score = model ? model->ToScoreData() : ScoreData();
  // With no separate display for just perfects, they are folded into the perfects: 300 just
  // perfect and 120 perfect show as 420. This must happen before the counts are taken from the
  // score below.
  if (!_justPerfectObjects.Any([](const auto& object) { return object->IsActiveSelf(); })) {
    score.PerfectCount += score.JustPerfectCount;
  }
  // The technical score is asked of the model itself, as the other score comes from the score
  // data; both are 0 without a model.
  const int shown = viewType == ScoreViewType::TechnicalScore ? (model ? model->TechnicalScore() : 0) : score.Score;
  _score->SetInt(shown, viewType);
  ZipExecute(_evaluations, score.GetEvaluationCounts(), [](const auto& text, int count) { SetInt(text, count); });
  SetInt(_maxCombo, score.MaxCombo);
}

bool GradeLiveResultDetailPopup::IsSecret(const GradeMusicListMaster& grade, int index, int discovered) {
  // With chart 3 hidden, a furthest index of 2 keeps it secret and 3 reveals it. A chart without
  // an entry in IsHidden counts as not hidden, and chart 0 is open even to a player with no
  // record, whose furthest index reads as 0.
  return grade.IsHidden.ElementAtOrDefault(index) == 1 && discovered < index;
}

Task<> GradeLiveResultDetailPopup::ShowAsync(ScoreViewType viewType) {
  SetTitle(GameText::GradeSingleMusicPopupTitle);
  const auto run = GradeData::Current();
  const GradeMusicListMaster& grade = *run->GradeMaster;
  const int discovered = GradeSaveData::Current()->GetDiscovered(grade.Id);
  // The first chart's model decides the just perfect display for all cells, so that every row
  // counts perfects in the same way, including those of charts without a model.
  const Ref<LiveModel> first = run->LiveModels.ElementAtOrDefault(0);
  const int chartCount = grade.Charts.Count();
  for (int index = 0; index < _cells.Count(); ++index) {
    const auto& cell = _cells[index];
    // With 5 cells and 3 charts, cells 3 and 4 are switched off and skipped, which also keeps the
    // index within StartInfos.
    cell->SetActive(index < chartCount);
    if (index >= chartCount) continue;
    if (first && first->ShowJustPerfect()) cell->ShowJustPerfectObjects();
    const Ref<ChartMaster> chart = run->StartInfos[index]->Charts.First()->Master;
    cell->SetDifficulty({chart->Difficulty}, false);
    cell->SetMusic(chart, IsSecret(grade, index, discovered));
    cell->SetScore(run->LiveModels.ElementAtOrDefault(index), viewType);
    // The last chart has no next one for an arrow to lead to.
    if (index == chartCount - 1) cell->RemoveArrow();
  }
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
