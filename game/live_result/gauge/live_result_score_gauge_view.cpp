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
  const int technical = technicalScore.value_or(0);
  const float fill =
      _isTechnical ? GetTechnicalGaugeValue(technical) : LiveCalculator::GetGaugeValue(score, targetScore);
  _technicalScoreObject->SetActive(technicalScore.has_value());

  auto ticking = SoundPlayer::Play(OutgameSE::ValueChange);
  const auto draw = [=, this](double share) {
    _gauge->SetFillAmount(static_cast<float>(fill * share));
    SetInt(_scoreText, static_cast<int>(score * share));
    SetInt(_technicalScoreText, static_cast<int>(technical * share));
  };
  co_await SetIntervalAsync(_animationDuration, draw);
  ticking.Stop();
}

}  // namespace Game
