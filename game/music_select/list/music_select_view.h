#pragma once

#include "game/app/chart_model.h"
#include "game/ui/music/music_select_cell.h"

namespace Game {

/// One of the song picker's layouts.
class IMusicSelectView {
 public:
  virtual ~IMusicSelectView() = default;
  virtual void SetShown(bool isShown) = 0;
  virtual void SetContext(MusicSelectContext context) = 0;
  virtual void SetData(Array<Ref<ChartModel>> charts) = 0;
  /// Marks the chart and brings it into view, or else returns to where the list was before `SetData`.
  virtual void Select(const Ref<ChartModel>& chart, bool needsRestorePosition) = 0;
  /// What the player selects; never what `Select` does.
  virtual Observable<Ref<ChartModel>> OnSelected() const = 0;
  virtual Observable<Ref<ChartModel>> OnHold() const = 0;
};

}  // namespace Game
