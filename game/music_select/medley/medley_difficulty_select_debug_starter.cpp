/*
 * Opens the medley's difficulty screen directly, with random songs in place of a player's choice.
 * The save data turns the song ids into difficulty models, which go to the scene's debug entry
 * together with a new start info in medley mode.
 */
#include "engine/core/random.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/music_select/medley/medley_difficulty_select_presenter.h"

namespace Game {
namespace {

/// Four songs of charts drawn at random, one of which may come twice.
class MedleyDifficultySelectDebugStarter : public ZVNDebugStarter<MedleyDifficultySelectPresenter> {
  COMPONENT(MedleyDifficultySelectDebugStarter, ZVNDebugStarter<MedleyDifficultySelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<MedleyDifficultySelectPresenter> scene) override {
    // Only the song's id is kept from each drawn chart, so the difficulty of that chart does not
    // reach the models.
    const auto musicIds =
        Random::Shuffled(ChartMaster::GetList()).Take(4).Select([](const auto& chart) { return chart->Music()->Id; });
    const auto models = MusicSelectSaveData::Load()->CreateDifficultySelectModels(musicIds);
    return scene->InitializeForDebugStarterAsync(New<LiveStartInfo>(New<MedleyLiveMode>()), models);
  }
};

}  // namespace

REGISTER(MedleyDifficultySelectDebugStarter);

}  // namespace Game
