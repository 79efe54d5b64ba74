/*
 * Turns the model's numbers into the score, gauge, combo and rank display. Initialize comes first,
 * since it makes the texts for added points and learns whether the gauge measures the technical
 * score. After that UpdateView refreshes everything for the player, while UpdateForMulti enters
 * one member's score and redraws the shared gauge. Both routes end in ShowScore, which also
 * publishes the rank to subscribers.
 */
#include "game/live/show/score_view.h"

#include "game/app/settings/option.h"
#include "game/live/live_mode.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live/show/glyph_warm_up.h"

namespace Game {

namespace {

constexpr int AddedScoreCount = 4;
// Every character that the combo, the scores and the added points can contain.
constexpr char Digits[] = "0123456789,+";

/// Seven digits, of which the leading zeros are dimmed.
std::string FormatScore(int score) {
  // 45678 becomes "0,045,678", of which "0,0" is dimmed and "45,678" is bright.
  const std::string digits = Format("{0},{1:D3},{2:D3}", score / 1000000, score / 1000 % 1000, score % 1000);
  // A score of 0 has no digit to find, so the limit keeps its last zero bright.
  const size_t first = std::min(digits.find_first_not_of("0,"), digits.size() - 1);
  return Format("<color=#6B72AD>{0}</color>{1}", digits.substr(0, first), digits.substr(first));
}

// Stretches the gauge between two fractions of its parent's width. An empty span is switched off
// instead of being drawn with no width.
void SetSpan(RectTransform& gauge, float from, float to) {
  gauge.SetActive(to > from);
  gauge.SetAnchors({Clamp01(from), 0}, {Clamp01(to), 1});
}

}  // namespace

REGISTER(ScoreView, _combo, _comboAnime, _score, _scoreObject, _addScoreBase, _technicalScore, _technicalScoreObject,
         _gauge, _multiGauges, _ssRankObject);

void ScoreView::Initialize(const Ref<LiveStartInfo>& startInfo, bool showTechnicalScore) {
  _addScoreBuffer = RingBuffer<Text>(_addScoreBase, AddedScoreCount);
  for (const auto& text : {_combo, _score, _technicalScore, _addScoreBase}) WarmUpGlyphs(text, Digits);

  const ScoreRank topRank = startInfo->Mode().Rules(*startInfo).TopRank;
  OnScoreRankChanged().Subscribe(this, [this, topRank](ScoreRank rank) { _ssRankObject->SetActive(rank >= topRank); });
  _technicalScoreObject->SetActive(showTechnicalScore);
  Base::Initialize(*startInfo, _scoreObject, _technicalScoreObject);
  ShowScore(0, ScoreRank::D);
}

void ScoreView::UpdateView(const Ref<LiveModel>& model, int addedScore) {
  ShowCombo(model->Combo());
  if (model->ShowTechnicalScore()) {
    _technicalScore->SetText(FormatScore(model->TechnicalScore()));
    // Here the technical score is all that is shown, so the ordinary score, the rank and the added
    // points are left alone.
    if (_isTechnical) return SetSpan(*_gauge, 0, GetTechnicalGaugeValue(model->TechnicalScore()));
  }
  if (MultiData) {
    // The player's own score is always member 0.
    UpdateForMulti(0, model->Score());
  } else {
    ShowScore(model->Score(), model->ScoreRank());
    SetSpan(*_gauge, 0, LiveCalculator::GetGaugeValue(model->Score(), model->TargetScore()));
  }
  if (addedScore > 0) ShowAddedScore(addedScore);
}

// Lays the members' parts end to end on one gauge. Each part runs from the gauge value of the sum
// before that member to the value of the sum including them: scores of 100 and 50 put the second
// part between the values for 100 and 150. A change to one member therefore moves all the later
// parts. MultiData must be set.
void ScoreView::UpdateForMulti(int memberIndex, int score) {
  MultiData->Scores[memberIndex] = score;
  int sum = 0;
  float filled = 0;
  for (int member = 0; member < MultiScoreData::MemberCount; ++member) {
    sum += MultiData->Scores[member];
    const float from = std::exchange(filled, LiveCalculator::GetGaugeValue(sum, MultiData->TargetScore));
    SetSpan(*_multiGauges[member], from, filled);
  }
  ShowScore(sum, MultiData->ScoreRank());
}

void ScoreView::ShowCombo(int combo) {
  const bool isShown = combo > 0 && Option::Current()->ComboViewType == ComboViewType::Center;
  _comboAnime->SetActive(isShown);
  _combo->SetText(std::to_string(combo));
  if (isShown) _comboAnime->Restart();
}

void ScoreView::ShowScore(int score, ScoreRank rank) {
  _score->SetText(FormatScore(score));
  _currentScoreRank.SetValue(rank);
}

void ScoreView::ShowAddedScore(int points) {
  const auto text = _addScoreBuffer.Get();
  // Notes come faster than a number fades, so the older ones make way.
  for (const auto& older : _addScoreBuffer.Buffers()) {
    // Each new number leaves the earlier ones 0.3 of their opacity: 1, 0.3, 0.09 and so on.
    if (older) older->SetTint(older->Tint().WithAlpha(older->Tint().a * 0.3f));
  }
  // Must follow the dimming, as the text may be a reused one that was dimmed before.
  text->SetTint(Color::White);
  text->GetGameObject()->SetAsLastSibling();
  text->SetText(Format("+{0:#,0}", points));
  text->SetActive(true);
}

}  // namespace Game
