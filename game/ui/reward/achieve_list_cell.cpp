/*
 * Turns a goal and its state into what a cell shows, and merges the cell's taps into one stream
 * for its owner.
 */
#include "game/ui/reward/achieve_list_cell.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/stock/stock_icon.h"

namespace Game {

REGISTER(AchieveListRow, _title, _value, _context);
REGISTER(AchieveListCell, _text, _clear, _button, _stockIcon, _scoreRank, _comboText, _bg, _clearCover);

void AchieveListRow::SetData(std::string title, std::string value) {
  _title->SetText(std::move(title));
  _value->SetText(std::move(value));
}

void AchieveListCell::Show(Ref<ChartAchieveMaster> goal, AchieveState state, std::string description) {
  _model = goal;
  // For score and combo goals Value is a rank and can be cast; for ClearCount it is a plain count,
  // so the rank icon is skipped. A combo goal shows the icon and its text together.
  const bool isRank = goal->Type != ChartAchieveType::ClearCount;
  _scoreRank->SetActive(isRank);
  if (isRank) _scoreRank->SetUp(static_cast<ScoreRank>(goal->Value));
  _text->SetActive(!isRank);
  _text->SetText(description);
  _comboText->SetActive(goal->Type == ChartAchieveType::Combo);
  _comboText->SetText(description);

  const bool isReached = state != AchieveState::None;
  _bg->SetActive(!isReached);
  _clearCover->SetActive(isReached);
  _clear->SetActive(isReached);
  // A goal reached earlier shows the stamp without playing it again.
  if (state == AchieveState::JustComplete) _clear->Play();

  _stockIcon->SetIconAsync(goal->RewardStockPrimaryKey).Forget();
  _stockIcon->SetNumText(goal->RewardAmount);
}

// A tap on the cell or on its reward icon gives the same event.
Observable<> AchieveListCell::OnPush() const { return AddSE(_button->OnClick().Merge(_stockIcon->OnClick())); }

}  // namespace Game
