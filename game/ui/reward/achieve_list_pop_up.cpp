/*
 * Builds three rows, for score, combo and clears, and puts each goal into the row of its type as a
 * cell whose tap opens a popup with its reward. The button is added before the base show, which
 * picks the back key's button from those present.
 */
#include "game/ui/reward/achieve_list_pop_up.h"

#include "engine/core/strings.h"
#include "game/app/settings/assist_option.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/achieve_list_cell.h"
#include "game/ui/reward/reward_list_popup.h"
#include "shared/logic/live_calculator.h"

namespace Game {

namespace {

// A combo goal stores a rank, which is turned into a number of combos for this chart under the
// current simple mode setting. A goal of 5 clears simply reads as 5.
std::string DescribeGoal(const Ref<ChartMaster>& chart, const ChartAchieveMaster& goal) {
  switch (goal.Type) {
    case ChartAchieveType::Score: return ToString(static_cast<ScoreRank>(goal.Value));
    case ChartAchieveType::Combo:
      return ToString(LiveCalculator::GetFloatingComboCount(chart, static_cast<ComboRank>(goal.Value),
                                                            AssistOption::Current()->IsSimpleMode));
    default: return ToString(goal.Value);
  }
}

}  // namespace

REGISTER(AchieveListPopUp, _rowBase, _cellBase);

Task<> AchieveListPopUp::ShowAsync(Ref<ChartMaster> chart, Array<AchieveInfo> achieves, Ref<ClearInfo> clearInfo) {
  SetTitle(GameText::AchievementCompleteRewardList.Format(ToUpper(ToString(chart->Difficulty)), chart->Music()->Name));
  // Spares the rows below a null check; a rank that is missing reads as D.
  if (!clearInfo) clearInfo = New<ClearInfo>();
  // Types are mixed here, but each row filters the sorted list, so its goals stay in rising order:
  // score 3, clears 1, score 1 puts 1 and then 3 in the score row.
  achieves = achieves.OrderBy([](const AchieveInfo& achieve) { return achieve.Master->Value; });

  const auto addRow = [&](ChartAchieveType type, std::string title, std::string standing) {
    // Made even when no goal has this type, so the player's standing still shows.
    const auto row = Instantiate(_rowBase, this);
    row->SetData(std::move(title), std::move(standing));
    for (const auto& achieve : achieves) {
      if (achieve.Master->Type == type) AddCell(*row, chart, achieve);
    }
  };
  addRow(ChartAchieveType::Score, GameText::ScoreRank, ToString(clearInfo->ScoreRank.value_or(ScoreRank::D)));
  addRow(ChartAchieveType::Combo, GameText::ComboCount, ToString(clearInfo->ComboRank.value_or(ComboRank::D)));
  addRow(ChartAchieveType::ClearCount, GameText::ClearCount, ToString(clearInfo->ClearCount));

  co_await AddOKButtonAsync();
  co_await Base::ShowAsync();
}

void AchieveListPopUp::AddCell(const AchieveListRow& row, const Ref<ChartMaster>& chart, const AchieveInfo& achieve) {
  const auto goal = achieve.Master;
  const auto cell = Instantiate(_cellBase, row.Context());
  cell->Show(goal, achieve.State, DescribeGoal(chart, *goal));
  // The goal is captured by value because the handler outlives this call.
  cell->OnPush().Subscribe(this, [goal] {
    const auto reward = Reward::Create(RewardCategory::Stock, goal->RewardStockPrimaryKey, goal->RewardAmount);
    return RewardListPopup::ShowAsync(GameText::AchievedRewards, {}, {reward});
  });
}

}  // namespace Game
