/*
 * Fills a list of recommended songs up to a wanted number. The server's picks come first, then the
 * client-only rules get one round, and the insurance rules repeat for as long as they add
 * something. Apply works on the same list throughout, so each rule sees the songs picked before
 * it, both to pass them on as already picked and to avoid repeating a unit.
 */
#include "game/live_result/recommend/recommend_music_selector.h"

#include "game/app/player_songs.h"
#include "game/app/settings/option.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/extensions/list_extensions.h"
#include "shared/logic/music_recommend_handler.h"

namespace Game {
namespace {

using Picks = Array<Ref<RecommendMusicInfo>>;

constexpr int OneClearFromDiamondsRule = 9;
constexpr int AnotherUnitRule = 10;

bool IsOneClearFromDiamonds(const ChartMaster& chart) {
  const Ref<ClearInfo> record = Player::Songs().FindClearInfo(chart.Id);
  // Looks for a reward at exactly one more clear. With 4 clears it asks for the goal at 5, and
  // without a record for the goal at 1. No goal at that number means no match.
  const auto goal = ChartAchieveMaster::GetOrDefault(
      {chart.AchieveId, ChartAchieveType::ClearCount, (record ? record->ClearCount : 0) + 1});
  return goal && goal->RewardStockPrimaryKey == StockMaster::FreeDiamondId;
}

// Only the two rule ids above can match; for any other id no chart suits and the rule adds
// nothing.
bool Suits(int ruleId, const ChartMaster& chart, const Picks& picks) {
  if (ruleId == OneClearFromDiamondsRule) return IsOneClearFromDiamonds(chart);
  const Ref<UnitMaster> unit = chart.Music()->Unit();
  // The unit must be a normal one that no earlier pick has, whether that pick came from the server
  // or from a rule.
  return ruleId == AnotherUnitRule && unit->IsNormalUnit() &&
         !picks.Any([&](const auto& pick) { return MusicMaster::Get(pick->MusicId)->UnitPrimaryKey == unit->Id; });
}

/// Lets each rule add one song, in a random order, until there are enough.
void Apply(const Array<Ref<MusicRecommendMaster>>& rules, const Ref<ChartMaster>& original, int count, Picks& picks) {
  for (const auto& rule : Random::Shuffled(rules)) {
    if (picks.Count() >= count) return;
    // Gathered again for each rule, as the rule before may have added a song.
    const Set<int> pickedIds = picks.Select([](const auto& pick) { return pick->MusicId; }).ToSet();
    // The charts are reduced to distinct songs before the draw, so a song with several fitting
    // charts is no likelier to be drawn. Songs the player does not own are dropped.
    const Ref<MusicMaster> music =
        RandomOrDefault(MusicRecommendHandler::GetTargetCharts(original, pickedIds, DateTimeHelper::Now(),
                                                               Option::Current()->IsShowOnlyFairUseMusic)
                            .Where([&](const auto& chart) { return Suits(rule->Id, *chart, picks); })
                            .Select([](const auto& chart) { return chart->Music(); })
                            .Distinct()
                            .Where([](const auto& music) { return Player::Songs().IsOwnedMusic(music); }));
    // A rule that finds nothing is passed over, and the next one still gets its turn.
    if (!music) continue;

    const auto pick = picks.Add(New<RecommendMusicInfo>());
    pick->MusicId = music->Id;
    pick->Reason = Format(rule->Description, music->UnitName());
    pick->ReasonId = rule->Id;
  }
}

}  // namespace

Picks RecommendMusicSelector::Fill(const Ref<ChartMaster>& originalChart, const Picks& serverInfoList, int count) {
  // A song that the master data does not know, as only a damaged answer names, is no pick.
  Picks picks =
      serverInfoList.Where([](const auto& pick) { return MusicMaster::GetOrDefault(pick->MusicId) != nullptr; })
          .Take(count);
  Apply(MusicRecommendMaster::Where([](const auto& rule) { return rule->IsClientOnly; }), originalChart, count, picks);

  const auto fallbacks = MusicRecommendMaster::Where([](const auto& rule) { return rule->IsInsurance; });
  // Starting from -1 lets the first round run even with no picks. If rounds go from 3 picks to 4
  // and then add none, 4 is no longer greater than 4 and the loop ends, even below the wanted
  // count.
  for (int countBefore = -1; picks.Count() > countBefore;) {
    countBefore = picks.Count();
    Apply(fallbacks, originalChart, count, picks);
  }
  return picks;
}

}  // namespace Game
