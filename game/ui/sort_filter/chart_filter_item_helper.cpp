/*
 * Builds the groups of the song filters, each entry a label with a test on a chart. Most tests
 * look only at the chart's song, so the charts of one song pass or fail together; clear rank and
 * obtainable diamonds are judged for the single chart. Favourites and ownership are looked up when
 * a test runs and not when its group is built, so a group made earlier still follows the player's
 * present state.
 */
#include "game/ui/sort_filter/chart_filter_item_helper.h"

#include "game/app/chart_model.h"
#include "game/app/player_songs.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/objects/music_favorite_deck.h"
#include "shared/services/user_response.h"

namespace Game {
namespace {

using Chart = Ref<ChartModel>;

Ref<MusicMaster> SongOf(const Chart& chart) { return chart->Master->Music(); }

}  // namespace

ChartFilterItemHelper::Group ChartFilterItemHelper::CategoryFilterItem() {
  // `None` is left out, so a song of that category matches no entry here.
  return CreateFilterItems<Chart>(
      EnumHelper::GetValues<MusicCategory>().Except({MusicCategory::None}),
      [](const Chart& chart, MusicCategory category) { return SongOf(chart)->Category == category; });
}

ChartFilterItemHelper::Group ChartFilterItemHelper::UnitFilterItem(const Array<Chart>& charts) {
  Group group;
  for (const auto& unit : UnitMaster::GetList()) {
    // The id is copied into the test because the test outlives this loop. The same test first
    // decides whether the unit is listed, so a listed unit matches at least one of the given
    // charts.
    const auto isOfUnit = [id = unit->Id](const Chart& chart) { return SongOf(chart)->UnitPrimaryKey == id; };
    if (charts.Any(isOfUnit)) group.Add({unit->Name, isOfUnit});
  }
  return group;
}

ChartFilterItemHelper::Group ChartFilterItemHelper::ClearRankFilterItem() {
  // `ObtainableDiamond` shares the enumeration with the ranks but asks about unreached goals. The
  // other values need an exact match: a chart does not pass for a rank below the one it has
  // reached.
  const auto matches = [](const Chart& chart, ClearRank rank) {
    return rank == ClearRank::ObtainableDiamond ? IsObtainableDiamond(chart)
                                                : chart->ClearInfo->GetRankIgnoreAssist() == rank;
  };
  return CreateFilterItems<Chart>(EnumHelper::GetValues<ClearRank>().Except({ClearRank::AssistFullCombo}), matches);
}

ChartFilterItemHelper::Group ChartFilterItemHelper::FavoriteFilterItem() {
  // The entries must stay in deck order, because `CheckBoxPanel` finds a box's deck by its
  // position and not by this label.
  return Group::Generate(MusicFavoriteDeck::MaxDeckCount, [](int deckId) -> FilterItem<Chart> {
    return {std::to_string(deckId),
            [deckId](const Chart& chart) { return Player::Songs().IsFavorite(deckId, SongOf(chart)->Id); }};
  });
}

ChartFilterItemHelper::Group ChartFilterItemHelper::OwnedFilterItem() {
  // The second test is the exact opposite of the first, so a chart passes one of them and never
  // both.
  return {{GameText::Unlocked, [](const Chart& chart) { return Player::Songs().IsOwnedMusic(SongOf(chart)); }},
          {GameText::Locked, [](const Chart& chart) { return !Player::Songs().IsOwnedMusic(SongOf(chart)); }}};
}

ChartFilterItemHelper::Group ChartFilterItemHelper::RatingFilterItem() {
  return {{GameText::MonthlyRatingMusic,
           [](const Chart& chart) { return MusicRules::IsCurrentMonthlyRating(*SongOf(chart)); }}};
}

bool ChartFilterItemHelper::IsObtainableDiamond(const Chart& chart) {
  const auto record = Player::Songs().FindClearInfo(chart->Master->Id);
  // Both conditions must hold for the same goal. A chart whose diamond goal is reached, and whose
  // one open goal pays another stock, gives false.
  return chart->Master->GetAchieves(record, nullptr).Any([](const AchieveInfo& goal) {
    return goal.State == AchieveState::None && goal.Master->RewardStock()->Category == StockCategory::Diamond;
  });
}

}  // namespace Game
