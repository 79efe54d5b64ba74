#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/live_result.h"

namespace Game {

class ChartDifficultySelector;
class MusicSelectCell;

/// A recommended song with its reason, and its difficulties or the way to buy it.
class RecommendCell : public Component {
  COMPONENT(RecommendCell, Component);

 public:
  void Initialize(const RecommendMusicInfo& recommendInfo);
  Observable<Ref<ChartMaster>> OnSelect() const;
  /// Marks the chosen chart if it is one of this song's. `chart` may be none.
  void UpdateView(const Ref<ChartMaster>& chart);

 private:
  void Render();
  Task<> ShowDetailPopupAsync();

  Ref<MusicSelectCell> _cell;
  Ref<LoopText> _recommendText;
  Ref<ChartDifficultySelector> _difficultySelector;
  Ref<Button> _buyButton;
  Ref<GameObject> _selectedFrame;
  /// From Easy to Expert.
  Array<Ref<Graphic>> _starImages;
  /// By the number of clears; the last stands for any more.
  Array<Color> _countStars;
  Ref<MusicMaster> _musicMaster;
  AutoCancellationTokenSource _previewCanceller;
};

}  // namespace Game
