/*
 * Turns the parts of a chart's record into icons. The public `SetUp` overloads of the rank icon
 * choose a base colour and meet in `ShowRank`, which sets the visibility, shine, letters and
 * colours; special cases then change its result, so they must come after it. The other icons
 * switch objects on by index or bit, or fill a picture by a fraction.
 */
#include "game/ui/card/score_icons.h"

#include "game/app/chart_model.h"
#include "game/masters/common/common_value_master.h"
#include "game/ui/card/shiny_effect.h"

namespace Game {

REGISTER(RankIcon, _rankIconBaseImage, _letters, _shinyEffect, _noRecord, _isShowBackground, _rankColors, _assistColor,
         _scoreBaseColor, _technicalScoreBaseColor, _comboBaseColor);
REGISTER(ClearRankIcon, _clearRankObjects);
REGISTER(PartialFullComboIcon, _partialFullComboObjects);
REGISTER(ReviewStar, _filledStars);

template <class Rank>
void RankIcon::ShowRank(std::optional<Rank> rank, Color baseColor) {
  // Another player's record may hold a rank that this game does not know: it shows as none.
  if (rank && !IsDefined(*rank)) rank.reset();
  if (_noRecord) _noRecord->SetActive(!rank);
  if (_rankIconBaseImage) _rankIconBaseImage->SetEnabled(rank && _isShowBackground);
  _letters->SetActive(rank.has_value());
  // An empty optional compares as less than any rank, so no rank also means no shine.
  _shinyEffect->SetEnabled(rank > Rank::A);
  if (!rank) return;

  // The rank's number is the index, so the colours must follow the order of the enum and cover
  // each of its ranks.
  const Color color = _rankColors[ToInt(*rank)];
  ShowLetters(ToString(*rank), color);
  if (!_rankIconBaseImage) return;
  _rankIconBaseImage->SetColor(baseColor);
  _rankIconBaseImage->SetOutlineColor(color);
}

void RankIcon::SetUp(std::optional<ScoreRank> rank, ScoreViewType viewType) {
  ShowRank(rank, viewType == ScoreViewType::TechnicalScore ? _technicalScoreBaseColor : _scoreBaseColor);
}

void RankIcon::SetUp(const Ref<ChartModel>& chart, ScoreViewType viewType) {
  SetUp(chart ? chart->GetScoreRank(viewType) : std::nullopt, viewType);
}

void RankIcon::SetUp(std::optional<ComboRank> rank, ClearRank clearRank) {
  ShowRank(rank, _comboBaseColor);
  // Only the letters take the assist colour; the outline keeps that of SS.
  if (rank == ComboRank::SS && clearRank == ClearRank::AssistFullCombo) ShowLetters(ToString(*rank), _assistColor);
}

void RankIcon::ShowGradeIcon(bool isPassed) {
  // Stays off for this icon, so a later `SetUp` shows no background either.
  _isShowBackground = false;
  SetUp(isPassed ? ScoreRank::S : ScoreRank::D);
  // S and D only lend their colour and shine. The verdict must be written last, since `SetUp`
  // writes the rank's own letters.
  _letters->SetText(isPassed ? "合格" : "不合格");
}

void RankIcon::Mute() {
  const Color muted = _rankColors.First();
  _letters->SetGradient(muted);
  _shinyEffect->SetEnabled(false);
  if (_rankIconBaseImage) _rankIconBaseImage->SetOutlineColor(muted);
}

void RankIcon::ShowLetters(std::string letters, Color color) {
  _letters->SetText(std::move(letters));
  _letters->SetGradient(color);
}

void ClearRankIcon::SetData(ClearRank rank) {
  for (int index = 0; index < _clearRankObjects.Count(); ++index) {
    _clearRankObjects[index]->SetActive(index == ToInt(rank));
  }
}

void PartialFullComboIcon::SetData(NoteGroup groups) {
  for (int bit = 0; bit < _partialFullComboObjects.Count(); ++bit) {
    // The object at index n stands for bit n: groups of value 5 light the objects 0 and 2.
    _partialFullComboObjects[bit]->SetActive(HasFlag(groups, static_cast<NoteGroup>(1 << bit)));
  }
}

void ReviewStar::Render(float rating) {
  const int limit = GetValue(CommonValueType::EpisodeCommentRatingLimit);
  // With a limit of 100, a rating of 50 fills half the row. A limit of 0 shows it empty instead of
  // dividing by zero.
  _filledStars->SetFillAmount(limit > 0 ? rating / static_cast<float>(limit) : 0);
}

}  // namespace Game
