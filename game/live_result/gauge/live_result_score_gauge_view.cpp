/*
 * Runs the result gauge and its two score texts from one shared progress value. AnimateAsync
 * stores the scores and then redraws on each step of the interval, while Draw works only from the
 * stored fields. That is why ChangeScore can swap the score during a count without restarting it.
 */
#include "game/live_result/gauge/live_result_score_gauge_view.h"

#include "engine/ui/line_layout.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/helpers/task_helper.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(LiveResultScoreGaugeView, _animationDuration, _scoreObject, _scoreCaption, _roomTotalCaption, _scoreText,
         _technicalScoreObject, _technicalScoreText, _gauge);

void LiveResultScoreGaugeView::Initialize(const LiveStartInfo& startInfo) {
  Base::Initialize(startInfo, _scoreObject, _technicalScoreObject);
  // In the score's place the technical score reads from the left as the score does.
  if (_isTechnical) {
    if (const auto column = _technicalScoreObject->GetComponent<LineLayout>()) column->SetAlign(Align::Start);
  }
}

void LiveResultScoreGaugeView::ShowRoomTotal() {
  _scoreCaption->SetActive(false);
  _roomTotalCaption->SetActive(true);
}

Task<> LiveResultScoreGaugeView::AnimateAsync(int score, int targetScore, std::optional<int> technicalScore) {
  _score = score;
  _targetScore = targetScore;
  _technical = technicalScore.value_or(0);
  _technicalScoreObject->SetActive(technicalScore.has_value());

  auto ticking = SoundPlayer::Play(OutgameSE::ValueChange);
  co_await SetIntervalAsync(_animationDuration, [this](float share) {
    _share = share;
    Draw();
  });
  ticking.Stop();
}

void LiveResultScoreGaugeView::ChangeScore(int score) {
  _score = score;
  // Before the count the share is -1 and would draw negative numbers, so the score is only stored,
  // and AnimateAsync then replaces it with its own argument.
  if (_share >= 0) Draw();
}

void LiveResultScoreGaugeView::Draw() {
  const float fill =
      _isTechnical ? GetTechnicalGaugeValue(_technical) : LiveCalculator::GetGaugeValue(_score, _targetScore);
  _gauge->SetFillAmount(fill * _share);
  // Multiplied as double, since a float holds every whole number only up to 16,777,216. A score of
  // 2,000,000 at share 0.5 shows 1,000,000.
  SetInt(_scoreText, static_cast<int>(_score * static_cast<double>(_share)));
  SetInt(_technicalScoreText, static_cast<int>(_technical * static_cast<double>(_share)));
}

}  // namespace Game
