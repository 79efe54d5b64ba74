/*
 * Lets each championship screen be opened directly, without walking through the screens before it.
 * Each starter prepares the argument that its presenter's InitializeAsync expects, taken from the
 * master tables or, where the player's league matters, from the server. The starters for the set
 * lists and the ranking therefore need a working API connection, while the others fetch nothing
 * themselves.
 */
#include "game/app/api_client.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/masters/challenges/championship_master.h"

namespace Game {
namespace {

// The one championship that the starters share. The table must hold at least one row, and its term
// is not checked, so it may be one that has ended or not begun.
Ref<ChampionshipMaster> FirstChampionship() { return ChampionshipMaster::GetList().First(); }

/// Opens the first championship of the tables.
class ChampionshipTopDebugStarter : public ZVNDebugStarter<ChampionshipTopPresenter> {
  COMPONENT(ChampionshipTopDebugStarter, ZVNDebugStarter<ChampionshipTopPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ChampionshipTopPresenter> scene) override {
    return scene->InitializeAsync(FirstChampionship());
  }
};

// Opens the choice whether or not the player already has a league, since the status is not asked
// here.
class ChampionshipLeagueSelectDebugStarter : public ZVNDebugStarter<ChampionshipLeagueSelectPresenter> {
  COMPONENT(ChampionshipLeagueSelectDebugStarter, ZVNDebugStarter<ChampionshipLeagueSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ChampionshipLeagueSelectPresenter> scene) override {
    return scene->InitializeAsync(FirstChampionship());
  }
};

/// The league that the player has chosen in the first championship, its first league if none yet.
class ChampionshipSetlistSelectDebugStarter : public ZVNDebugStarter<ChampionshipSetlistSelectPresenter> {
  COMPONENT(ChampionshipSetlistSelectDebugStarter, ZVNDebugStarter<ChampionshipSetlistSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ChampionshipSetlistSelectPresenter> scene) override {
    const auto [leagueId, score] =
        co_await ApiClient::Create<IChampionshipService>().GetStatusAsync(FirstChampionship()->Id);
    // A player who has not chosen yet chooses the championship's first league, as the league select would.
    const auto championship = FirstChampionship();
    // The status gives an id of 0 or less while no league is chosen, which finds no row and leads
    // to the choice below.
    auto league = ChampionshipLeagueMaster::GetOrDefault(leagueId);
    if (!league) {
      league = ChampionshipLeagueMaster::FirstOrDefault(
          [&](const auto& row) { return row->ChampionshipPrimaryKey == championship->Id; });
      // This is a real choice on the server, made for good: the next start finds this league
      // through the status and skips the branch.
      co_await ApiClient::Create<IChampionshipService>().SelectLeagueAsync(league->Id);
    }
    co_await scene->InitializeAsync(league);
  }
};

/// The first set list, as one never played.
class ChampionshipDeckSelectDebugStarter : public ZVNDebugStarter<ChampionshipDeckSelectPresenter> {
  COMPONENT(ChampionshipDeckSelectDebugStarter, ZVNDebugStarter<ChampionshipDeckSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ChampionshipDeckSelectPresenter> scene) override {
    // Built by hand instead of being read from the server, so everything but the id stays at its
    // defaults.
    const auto status = New<ChampionshipSetlistStatus>();
    status->Id = ChampionshipSetlistMaster::GetList().First()->Id;
    return scene->InitializeAsync(status);
  }
};

// The first championship's ranking, with the player's league asked first because the screen marks
// that league's panel.
class ChampionshipRankingDebugStarter : public ZVNDebugStarter<ChampionshipRankingPresenter> {
  COMPONENT(ChampionshipRankingDebugStarter, ZVNDebugStarter<ChampionshipRankingPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ChampionshipRankingPresenter> scene) override {
    const auto master = FirstChampionship();
    const auto [leagueId, score] = co_await ApiClient::Create<IChampionshipService>().GetStatusAsync(master->Id);
    co_await scene->InitializeAsync(master, leagueId);
  }
};

}  // namespace

// The starters live in this file's unnamed namespace, so they can be registered only here.
REGISTER(ChampionshipTopDebugStarter);
REGISTER(ChampionshipLeagueSelectDebugStarter);
REGISTER(ChampionshipSetlistSelectDebugStarter);
REGISTER(ChampionshipDeckSelectDebugStarter);
REGISTER(ChampionshipRankingDebugStarter);

}  // namespace Game
