#include "game/app/modules/zvn_debug_starter.h"
#include "game/friends/comments/contents_review_main_presenter.h"
#include "game/masters/story/episode_master.h"
#include "shared/objects/episode.h"

namespace Game {
namespace {

/// Opens the board of the first story that has one, with nothing to read.
class ContentsReviewDebugStarter : public ZVNDebugStarter<ContentsReviewMainPresenter> {
  COMPONENT(ContentsReviewDebugStarter, ZVNDebugStarter<ContentsReviewMainPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ContentsReviewMainPresenter> scene) override {
    const auto episode = EpisodeMaster::FirstOrDefault(
        [](const auto& row) { return row->Category == EpisodeCategory::Unit || row->Category == EpisodeCategory::Event; });
    return scene->InitializeAsync(episode, {});
  }
};

}  // namespace

REGISTER(ContentsReviewDebugStarter);

}  // namespace Game
