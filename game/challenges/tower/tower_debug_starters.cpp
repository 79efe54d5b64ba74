/*
 * Starts each of the tower's scenes directly, with arguments that the scene before would have
 * given. All but the tower selection build on the first tower within its term; the song and deck
 * scenes go further, to a floor of it. Each starter passes its arguments to the scene's own
 * `InitializeAsync`, so the scene's usual code runs from there.
 */
#include <stdexcept>

#include "game/app/chart_model.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_songs.h"
#include "game/challenges/all_star/all_star_unit_deck_select_base.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/challenges/tower/tower_live_mode.h"
#include "game/challenges/tower/tower_music_select_presenter.h"
#include "game/challenges/tower/tower_select_presenter.h"
#include "game/challenges/tower/tower_stage_select_presenter.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/music/chart_master.h"
#include "game/ui/navigation/category_carousel.h"

namespace Game {
namespace {

// Throws rather than returning null, so callers may use the tower without a check.
Ref<TowerMaster> FirstTowerInTerm() {
  const auto tower = TowerMaster::GetList().FirstOrDefault([](const auto& t) { return t->IsValidTerm(); });
  if (!tower) throw std::runtime_error("no tower is within its term");
  return tower;
}

/// The first floor of the first tower within its term, as an open floor never played.
Ref<TowerStageListData> FirstFloor() {
  const auto tower = FirstTowerInTerm();
  // Takes the first match in the master list's own order; nothing here sorts the floors.
  const auto stage =
      TowerStageMaster::GetList().FirstOrDefault([&](const auto& s) { return s->TowerPrimaryKey == tower->Id; });
  return New<TowerStageListData>(stage, 0, TowerStageStatus::Available);
}

class TowerSelectDebugStarter : public ZVNDebugStarter<TowerSelectPresenter> {
  COMPONENT(TowerSelectDebugStarter, ZVNDebugStarter<TowerSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<TowerSelectPresenter> scene) override {
    // A context of its own keeps this start apart from the one that the tower routes share.
    _context = New<ShopCategoryCarouselContext>();
    return scene->InitializeAsync(_context);
  }

 private:
  Ref<ShopCategoryCarouselContext> _context;
};

/// Opens the first tower within its term.
class TowerStageSelectDebugStarter : public ZVNDebugStarter<TowerStageSelectPresenter> {
  COMPONENT(TowerStageSelectDebugStarter, ZVNDebugStarter<TowerStageSelectPresenter>);

 protected:
  // The term was checked while choosing the tower, so the scene normally gets past its own check
  // for an ended one.
  Task<> InitializeAsync(Ref<TowerStageSelectPresenter> scene) override {
    return scene->InitializeAsync(FirstTowerInTerm());
  }
};

class TowerMusicSelectDebugStarter : public ZVNDebugStarter<TowerMusicSelectPresenter> {
  COMPONENT(TowerMusicSelectDebugStarter, ZVNDebugStarter<TowerMusicSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<TowerMusicSelectPresenter> scene) override { return scene->InitializeAsync(FirstFloor()); }
};

/// The first floor with the first chart of its first song.
class TowerDeckSelectDebugStarter : public ZVNDebugStarter<TowerDeckSelectPresenter> {
  COMPONENT(TowerDeckSelectDebugStarter, ZVNDebugStarter<TowerDeckSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<TowerDeckSelectPresenter> scene) override {
    const auto floor = FirstFloor();
    // The floor lists songs, not charts, so a difficulty has to be named to get one chart.
    const auto chart = ChartMaster::Get(floor->Master->MusicsPrimaryKey.First(), ChartDifficulty::Easy);
    const auto info = New<LiveStartInfo>(LiveModes::Tower(New<LiveStartTowerInfo>(floor)));
    // The tower's live mode starts with the first chart id of the info, so the list must not be
    // empty. The chart goes in with the player's clear info for it.
    info->Charts = {New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id))};
    return scene->InitializeAsync(info);
  }
};

}  // namespace

REGISTER(TowerSelectDebugStarter);
REGISTER(TowerStageSelectDebugStarter);
REGISTER(TowerMusicSelectDebugStarter);
REGISTER(TowerDeckSelectDebugStarter);

}  // namespace Game
