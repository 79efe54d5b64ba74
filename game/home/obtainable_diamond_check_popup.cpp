/*
 * Adds up the diamonds that unmet chart goals still offer, by difficulty and kind of goal. The
 * popup gathers the charts of songs in their valid term and hands the same list to each group,
 * which keeps only its own difficulty. The groups must be filled before the total is summed,
 * because TotalValue reads the last value that SetData computed.
 */
#include "game/home/obtainable_diamond_check_popup.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_songs.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

namespace {

using Category = ObtainableDiamondCheckPopupGroupList::Category;

// A score or combo goal must match the exact rank, while a clear goal counts whatever its Value.
// Goals of other kinds have no category and stay out of the sum too.
std::optional<Category> CategoryOf(const ChartAchieveMaster& goal) {
  if (goal.Type == ChartAchieveType::ClearCount) return Category::Clear;
  if (goal.Type == ChartAchieveType::Score && goal.Value == ToInt(ScoreRank::S)) return Category::ScoreS;
  if (goal.Type == ChartAchieveType::Score && goal.Value == ToInt(ScoreRank::SS)) return Category::ScoreSS;
  if (goal.Type == ChartAchieveType::Combo && goal.Value == ToInt(ComboRank::SS)) return Category::ComboSS;
  return std::nullopt;
}

}  // namespace

REGISTER(ObtainableDiamondCheckPopupGroupList, _difficulty, _valueTexts);

void ObtainableDiamondCheckPopupGroupList::SetData(const Array<Ref<ChartModel>>& charts) {
  // Each text sits at the index of its Category, with Sum last. An S goal of 50 and a clear goal
  // of 100 give 50, 0, 0, 100 and 150.
  _values = Array<int>::OfSize(_valueTexts.Count());
  for (const auto& chart : charts) {
    if (chart->Master->Difficulty != _difficulty) continue;
    for (const auto& [goal, state] : chart->Master->GetAchieves(chart->ClearInfo, nullptr)) {
      const auto category = CategoryOf(*goal);
      if (!category || state != AchieveState::None || goal->RewardStock()->Category != StockCategory::Diamond) continue;
      _values[ToInt(*category)] += goal->RewardAmount;
      _values[ToInt(Category::Sum)] += goal->RewardAmount;
    }
  }
  for (const int index : Range(0, _values.Count())) _valueTexts[index]->SetText(ToCommaString(_values[index]));
}

REGISTER(ObtainableDiamondCheckPopup, _textTotal, _groups);
const Route route = Route::ToPopup<ObtainableDiamondCheckPopup>(Routes::ObtainableDiamondCheck.Target);

Task<> ObtainableDiamondCheckPopup::ShowAsync() {
  SetTitle(GameText::ObtainableDiamondCheck);
  co_await AddCloseButtonAsync();
  const auto liveButton = co_await AddCloseButtonAsync(GameText::Live, /*isPrimary=*/true);
  liveButton->OnClick().Subscribe(this, [] { return Routes::LiveModeSelect.OpenAsync(); });

  const auto charts =
      ChartMaster::Where([](const auto& chart) { return chart->Music()->IsValidTerm(); }).Select([](const auto& chart) {
        return New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id));
      });
  for (const auto& group : _groups) group->SetData(charts);
  _textTotal->SetText(ToCommaString(_groups.Sum([](const auto& group) { return group->TotalValue(); })));
  // Comes last, so that the popup opens with its numbers in place.
  co_await Base::ShowAsync();
}

}  // namespace Game
