#pragma once

#include "game/ui/sort_filter/sort_filter_items.h"

namespace Game {

class ChartModel;

/// The filter groups that the song lists share.
class ChartFilterItemHelper {
 public:
  using Group = FilterGroup<Ref<ChartModel>>;

  static Group CategoryFilterItem();
  /// The units that have a song among the charts.
  static Group UnitFilterItem(const Array<Ref<ChartModel>>& charts);
  static Group ClearRankFilterItem();
  /// Labelled with the decks' ids; the panel shows their names.
  static Group FavoriteFilterItem();
  static Group OwnedFilterItem();
  static Group RatingFilterItem();

  /// Whether a goal that the player has not reached yet pays diamonds.
  static bool IsObtainableDiamond(const Ref<ChartModel>& chart);
};

}  // namespace Game
