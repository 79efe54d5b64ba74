#pragma once

#include "game/prelude.h"
#include "shared/fwd.h"
#include "shared/objects/clear_info.h"

namespace Game {

/// A chart together with the player's best results on it.
class ChartModel : public RefCounted {
 public:
  /// A chart that has never been played gets an empty record.
  ChartModel(Ref<ChartMaster> master, Ref<Shared::ClearInfo> clearInfo);

  const Ref<ChartMaster> Master;
  Ref<Shared::ClearInfo> ClearInfo;

  std::optional<Shared::ScoreRank> ScoreRank() const { return ClearInfo->ScoreRank; }
  std::optional<Shared::ComboRank> ComboRank() const { return ClearInfo->ComboRank; }
  std::optional<Shared::ScoreRank> GetScoreRank(ScoreViewType type) const;
  bool IsMovieMode() const;
  /// An expert chart opens with a clear of the song's hard chart, or of any chart of its level or above.
  bool IsUnlocked() const;
};

}  // namespace Game
