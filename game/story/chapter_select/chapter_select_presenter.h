#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ChapterSelectView;
class UnitInfoView;

/// The chapters of one unit's season or of one event, on a carousel; opened by whoever says which.
class ChapterSelectPresenter : public StandardSceneBase {
  COMPONENT(ChapterSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  /// Event-point conditions count as met outside a running event.
  static constexpr int AnyEventPoints = std::numeric_limits<int>::max();

  static Task<> LoadUnitEpisodesAsync(int season, int unitId);
  static Task<> LoadEventEpisodesAsync(Ref<EventMaster> event, int eventPoints);

  void InitializeUnitEpisodes(int season, int unitId);
  void InitializeEventEpisodes(const Ref<EventMaster>& event, int eventPoints);

 private:
  /// The selected chapter's place is the background.
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  void InitializeHeader();

  Ref<UnitInfoView> _unitInfoView;
  Ref<ChapterSelectView> _chapterSelectView;
};

}  // namespace Game
