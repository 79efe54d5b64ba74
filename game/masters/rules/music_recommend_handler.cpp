/*
 * Selects charts to recommend alongside a given one by testing their songs, so the difficulties of
 * a song are accepted or rejected together.
 */
#include "shared/logic/music_recommend_handler.h"

#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"

namespace Shared {

using namespace Game;

Array<Ref<ChartMaster>> MusicRecommendHandler::GetTargetCharts(Ref<ChartMaster> original,
                                                               const Set<int>& exceptMusicIds, DateTime now,
                                                               bool fairUseOnly) {
  // The original is excluded by song, which also removes its other difficulties. A song needs both
  // a valid term and an unlock date that has been reached.
  const auto isCandidate = [&](const Ref<MusicMaster>& music) {
    return music->Id != original->MusicPrimaryKey && !exceptMusicIds.Contains(music->Id) && music->IsValidTerm(now) &&
           music->UnlockDate <= now && !music->ExcludeChallenge && !music->IsHidden &&
           (music->CanFairUse || !fairUseOnly) && MusicRules::IsValid(*music, ChartSectionType::Middle);
  };
  return ChartMaster::Where([&](const Ref<ChartMaster>& chart) { return isCandidate(chart->Music()); });
}

}  // namespace Shared
