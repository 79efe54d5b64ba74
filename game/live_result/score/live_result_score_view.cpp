/*
 * Counts up the score, the judgements and the combo of a finished live, then lands the rank icons.
 * The entry call first picks the model that each part reads, the live's own or the total of a run,
 * and keeps scores and flags in members. The handlers of the score toggle and the detail button
 * read those members later, so they are filled before the handlers are connected.
 */
#include "game/live_result/score/live_result_score_view.h"
#include "game/live/live_mode.h"

#include "engine/animation/ease.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_result_data.h"
#include "game/live_result/score/live_result_tap_timing_view.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/music/score_widgets.h"
#include "pumice/extensions/animation_extensions.h"
#include "shared/services/championship_service.h"

namespace Game {
namespace {

constexpr int FramesBetweenRows = 3;
constexpr int JustPerfect = ToInt(Evaluation::JustPerfect);
constexpr int Perfect = ToInt(Evaluation::Perfect);
/// The assists of taps, scratches and the slider: with all three on, the assists play every note.
constexpr int EveryNoteAssisted = 8 | 4 | 2;

// Drops the mark in from 1.8 times its size to its normal one within a quarter of a second.
// `OutBack` carries it slightly past the target before it settles. Nobody waits for the tween.
void Land(const Ref<Component>& mark) {
  mark->SetActive(true);
  Tween::Scale(mark, 1, 0.25f).From(1.8f).SetEase(Ease::OutBack);
}

}  // namespace

REGISTER(LiveResultScoreView, _score, _highScoreObject, _highScore, _scoreGap, _gapColors, _newRecord, _toggleButton,
         _evaluations, _fastEvaluations, _slowEvaluations, _justPerfectRowObjects, _tapTimingView, _autoPlayNote,
         _toggleDetailButton, _detail, _tapTimingDetailView, _maxCombo, _clearRank, _comboRankIcon,
         _partialFullComboIcon);

Task<> LiveResultScoreView::AnimateAsync(Ref<LiveResultData> data, bool showHighScore) {
  const Ref<LiveModel> model = data->LiveModel;
  const LiveStartInfo& info = *data->LiveStartInfo;
  const Ref<LiveModel> totalModel = info.Mode().RunTotal(info);
  // A mode may have no run total; score and combo then fall back to this live.
  const Ref<LiveModel> scoreComboModel = totalModel ? totalModel : model;
  _judged = data->EndsRun() ? scoreComboModel : model;
  // A mode that shows only the technical score gets the comparison even if the caller passed
  // false.
  _showsHighScore = showHighScore || info.Mode().Results(info).OnlyTechnicalScore;
  _showsJustPerfect = model->ShowJustPerfect() && Option::Current()->JustPerfectViewType != JustPerfectViewType::Off;

  for (const auto& row : _justPerfectRowObjects) row->SetActive(_showsJustPerfect);
  // Depends on the live alone, not on the option, so the detail stays reachable for a player who
  // has just-perfect rows turned off.
  _toggleDetailButton->SetActive(model->ShowJustPerfect());
  AddSE(_toggleDetailButton->OnClick()).Subscribe(this, [this] { ToggleDetail(); });
  // Runs before the panel appears, so that it opens with a score of 0 and the old best already in
  // place.
  PrepareScores(*data, *scoreComboModel);
  // What the assists play scores, but is neither judged nor counted in the combo: with every note theirs, the
  // counts are all 0, and the panel says why in place of a chart without a tap.
  _isPlayedByAssists = (info.AssistStatus & EveryNoteAssisted) == EveryNoteAssisted;
  // All three bits must be set. A status of 12 masks to 12, not 14, so the player still had notes
  // to tap and the timing chart stays.
  _autoPlayNote->SetActive(_isPlayedByAssists);
  _tapTimingView->SetActive(!_isPlayedByAssists);

  co_await ShowAsync();
  co_await CountScoresAsync();
  // Left to run by itself alongside the judgement rows, while the combo below waits for the last
  // row.
  _tapTimingView->AnimateAsync(_judged->Gaps()).Forget();
  co_await WhenAll(Range(0, _evaluations.Count()).Select([this](int index) { return CountEvaluationAsync(index); }));
  co_await CountAsync(_maxCombo, scoreComboModel->MaxCombo());
  ShowRanks(*data, *scoreComboModel);
}

void LiveResultScoreView::PrepareScores(const LiveResultData& data, const LiveModel& scoreComboModel) {
  const LiveStartInfo& info = *data.LiveStartInfo;
  const ClearInfo& record = *info.Charts.First()->ClearInfo;
  const int bestTechnical = info.Mode().BestTechnicalScore(info);
  // The order has to match the numeric values of `ScoreViewType`, by which the pairs are looked
  // up.
  _scores = {{scoreComboModel.Score(), record.GetScore(ScoreViewType::Score)},
             {scoreComboModel.TechnicalScore(), bestTechnical}};

  if (info.Mode().Results(info).OnlyTechnicalScore) {
    _toggleButton->SetForce(ScoreViewType::TechnicalScore);
  } else {
    _toggleButton->Initialize(data.LiveModel->ShowTechnicalScore());
    // The first emission is dropped: handling it would put the final score on the panel before it
    // has been counted up.
    _toggleButton->OnChange().Skip(1).Subscribe(this, [this](ScoreViewType type) { ShowScores(type); });
  }
  const ScoreViewType type = _toggleButton->CurrentType();
  _highScoreObject->SetActive(_showsHighScore);
  _score->SetInt(0, type);
  _highScore->SetInt(_scores[ToInt(type)].Best, type);
  ShowGap(0, type);
}

void LiveResultScoreView::ShowGap(int gap, ScoreViewType type) {
  _scoreGap->SetInt(gap, type, true);
  // A gap of 0 is not above the best: 500 takes the first colour, 0 and -200 the second.
  _scoreGap->Toggle(type)->SetColor(_gapColors[gap > 0 ? 0 : 1]);
}

// Shows the final state without animation. A current 9500 against a best of 9000 marks a new
// record, with 9500 as the high score and a gap of 500. A current 8800 leaves 9000 standing with a
// gap of -200. Equalling the best is no record.
void LiveResultScoreView::ShowScores(ScoreViewType type) {
  const auto [current, best] = _scores[ToInt(type)];
  _score->SetInt(current, type);
  _newRecord->SetActive(_showsHighScore && best < current);
  _highScore->SetInt(std::max(best, current), type);
  ShowGap(current - best, type);
}

Task<> LiveResultScoreView::CountScoresAsync() {
  const ScoreViewType type = _toggleButton->CurrentType();
  // Fixed for the whole count, so the steps below keep writing to the texts of the type that was
  // selected at the start.
  const auto [current, best] = _scores[ToInt(type)];
  co_await CountAsync(_score->Toggle(type), current);
  if (_showsHighScore && best < current) {
    SoundPlayer::Play(OutgameSE::NewRecord);
    co_await PlayAndWaitFinishedAsync(_newRecord);
    // Climbs from the old best, not from 0: from 9000 to 9500, after which the gap counts from 0
    // to +500.
    co_await CountAsync(_highScore->Toggle(type), current, best);
    _scoreGap->Toggle(type)->SetColor(_gapColors[0]);
    co_await CountAsync(_scoreGap->Toggle(type), current - best, 0, "+");
  }
  // The player may have switched the type meanwhile.
  ShowScores(_toggleButton->CurrentType());
}

Task<> LiveResultScoreView::CountEvaluationAsync(int index) {
  // Staggers the rows, which otherwise run at the same time: row 0 starts at once, row 4 after 12
  // frames.
  co_await DelayFrames(FramesBetweenRows * index);
  const Array<int>& counts = _judged->EvaluationCounts();
  // While just-perfect rows are hidden, their count is added to the perfect one so that no
  // judgement goes missing: 300 just perfect and 50 perfect show as 350.
  co_await CountAsync(_evaluations[index],
                      counts[index] + (index == Perfect && !_showsJustPerfect ? counts[JustPerfect] : 0));
}

void LiveResultScoreView::ShowRanks(const LiveResultData& data, const LiveModel& scoreComboModel) {
  const LiveModel& model = *data.LiveModel;
  const LiveStartInfo& info = *data.LiveStartInfo;
  _clearRank->SetData(model.ClearRank());
  Land(_clearRank);
  if (!info.Mode().Results(info).ShowsComboRank) return _comboRankIcon->SetActive(true);

  _comboRankIcon->SetUp(data.ComboRank(), model.ClearRank());
  if (!data.IsCleared()) _comboRankIcon->Mute();
  if (!data.EndsRun()) Land(_comboRankIcon);
  // Taken from the run's total if there is one, while the clear rank above is that of this live.
  _partialFullComboIcon->SetData(scoreComboModel.PartialFullCombo());
}

void LiveResultScoreView::ToggleDetail() {
  const bool opens = !_detail->IsActiveSelf();
  _detail->SetActive(opens);
  // The detail takes the place of the timing chart or of the assist note, so closing it must bring
  // back whichever of the two applies.
  _tapTimingView->SetActive(!opens && !_isPlayedByAssists);
  _autoPlayNote->SetActive(!opens && _isPlayedByAssists);
  // The rows are filled on the first toggle only; the judgements no longer change, so later ones
  // just switch visibility.
  if (std::exchange(_detailInitialized, true)) return;

  // A row that holds just-perfect judgements has no early or late, and keeps its dash.
  for (int index = _showsJustPerfect ? Perfect : Perfect + 1; index < _fastEvaluations.Count(); ++index) {
    // Only the early count is stored, and the late one is the remainder: 40 judgements with 15
    // early leave 25 late.
    const int fast = _judged->FastCounts()[index];
    SetInt(_fastEvaluations[index], fast);
    SetInt(_slowEvaluations[index], _judged->EvaluationCounts()[index] - fast);
  }
  _tapTimingDetailView->AnimateAsync(_judged->Gaps()).Forget();
}

Task<> LiveResultScoreView::CountAsync(const Ref<Text>& text, int to, int from, std::string prefix) const {
  return PlayRaiseDurationTimeAsync(text, to,
                                    {.Start = from, .Duration = TextAnimationDuration, .Prefix = std::move(prefix)});
}

}  // namespace Game
