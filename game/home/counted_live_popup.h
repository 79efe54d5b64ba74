#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/live_result.h"

namespace Game {

class RewardListView;

/// One figure of what a live brought, as its results show it: what it is, and how much.
struct CountedLiveFigure {
  std::string Label;
  std::string Value;
  bool operator==(const CountedLiveFigure&) const = default;
};

/// What a live brought that the server counted after the game had kept its finish, as the live's own results would
/// have shown it: the event points of each event, the point rewards that they reached, the player's rank-up with the
/// voltage that it restored, the experience, and the items as icons.
class CountedLivePopup : public ZVNPopupContentBase {
  COMPONENT(CountedLivePopup, ZVNPopupContentBase);

 public:
  /// Tells what the live brought: this popup, and after it the rewards of the affection levels that its cards reached
  /// and of the characters' ranks that those raised, as the results show them after the cards' gauges.
  static Task<> TellAsync(std::string title, Ref<LiveResult> result, DateTime preparedAt);
  /// Without results, only that it was counted. `preparedAt` is when the live was prepared, by which an event's bonus
  /// time counts; empty for a live whose results add no bonus.
  Task<> ShowAsync(std::string title, Ref<LiveResult> result, DateTime preparedAt);

  /// The figures of that result, in the order in which the popup lists them.
  static Array<CountedLiveFigure> FiguresOf(const LiveResult& result, DateTime preparedAt);
  /// The ranks that the result's experience raised the player from and to; the same twice when it raised none, as
  /// at the highest rank, where the experience no longer tells the rank before.
  static std::pair<int, int> RanksOf(const LiveResult& result);
  /// The rewards of the affection levels that the result's cards reached, in card order, one for each level passed, as
  /// the results list them; none for a card that is not the player's. The player's cards are already the result's, so
  /// each card's affection before is its affection less what the live gave every card.
  static Array<Ref<Reward>> AffectionRewardsOf(const LiveResult& result);
  /// The rewards of the ranks that the live's affection raised the cards' characters to, as the results list them
  /// after those: each character's rank before is its rank now less what the live's affection added to it.
  static Array<Ref<Reward>> CharacterRankUpRewardsOf(const LiveResult& result);

 private:
  Ref<Text> _message;
  Ref<GameObject> _figures;
  Ref<GameObject> _figureRow;
  Ref<GameObject> _items;
  Ref<RewardListView> _itemList;
  /// The grid shrinks to a single row of up to this many.
  int _rowLength = 0;
  Vector2 _cellPitch;
};

}  // namespace Game
