/*
 * Chooses an item for each club spot by grouping the player's items per spot and taking the best
 * of each group by a shared ranking. The background waits until the other spots are settled,
 * because its choice rests on the tally of series that the loop builds up. Choices go straight
 * into the caller's map.
 */
#include "game/app/player_rules/club_item_recommender.h"

#include "game/app/player_wallet.h"
#include "game/masters/club/club_item_master.h"

namespace Game {

void ClubItemRecommender::Calculate(const Array<Ref<Card>>& cards, Map<int, int>& result, int unit, int attribute,
                                    int parameter) {
  const Map<ClubItemTargetType, int> preferredTargets = {{ClubItemTargetType::Unit, unit},
                                                         {ClubItemTargetType::Attribute, attribute},
                                                         {ClubItemTargetType::Parameter, parameter}};
  // Pairs compare by their first part before the second, so preference beats strength: with unit 3
  // asked for, an item for unit 3 that adds 50 wins over an unaimed one that adds 900. The test
  // above 0 keeps a missing preference from matching a target id of 0.
  const auto merit = [&](const Ref<ClubItem>& item) {
    const auto detail = item->GetDetail();
    const int preferred = preferredTargets.GetValueOrDefault(detail->TargetType);
    return std::pair(preferred > 0 && preferred == detail->TargetId, detail->GetEffectTotalDiff(cards));
  };
  const auto itemsBySpot = Player::Wallet().ClubItems().Values().GroupBy(
      [](const Ref<ClubItem>& item) { return item->Master()->SpotPrimaryKey; });

  Map<int, int> chosenPerSeries;
  for (const auto& [spotId, items] : itemsBySpot) {
    if (spotId == ClubItemSpotMaster::BackgroundId) continue;
    const Ref<ClubItem> best = items.MaxBy(merit);
    result.Set(spotId, best->Id);
    // The left disk's item goes on both sides, yet it adds one to its series, not two.
    if (spotId == ClubItemSpotMaster::LeftDiskId) result.Set(ClubItemSpotMaster::RightDiskId, best->Id);
    ++chosenPerSeries.GetOrAdd(best->Master()->GroupId);
  }

  // The background is there for the look: it follows the series that most of the chosen items belong to.
  const auto* backgrounds = itemsBySpot.Find(ClubItemSpotMaster::BackgroundId);
  if (!backgrounds) return;
  const auto matches = [&](const Ref<ClubItem>& item) {
    return chosenPerSeries.GetValueOrDefault(item->Master()->GroupId);
  };
  const Ref<ClubItem> background = backgrounds->MaxBy(matches);
  // MaxBy returns a background even when none matches, so a count of 0 leaves the entry as it was.
  if (matches(background) > 0) result.Set(ClubItemSpotMaster::BackgroundId, background->Id);
}

}  // namespace Game
