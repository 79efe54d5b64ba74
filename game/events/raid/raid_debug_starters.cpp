/*
 * Opens raid screens through small starter components, one to a screen. The shared base looks up a
 * raid event and hands it with the scene to OpenAsync, where a starter gathers what its screen's
 * InitializeAsync takes besides the event: nothing, a mode flag, a fresh context, points asked of
 * the server, or a whole LiveStartInfo. The starters share no state with one another, and the
 * registrations at the end cover the concrete starters but not the base.
 */
#include "game/app/api_client.h"
#include "game/app/chart_model.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_songs.h"
#include "game/app/term_filter.h"
#include "game/challenges/all_star/all_star_live_mode.h"
#include "game/challenges/all_star/all_star_unit_deck_select_base.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/events/event_debug_term.h"
#include "game/events/raid/raid_all_boss_local_point_rewards_presenter.h"
#include "game/events/raid/raid_boss_local_point_list_presenter.h"
#include "game/events/raid/raid_boss_local_point_rewards_presenter.h"
#include "game/events/raid/raid_boss_select_presenter.h"
#include "game/events/raid/raid_participated_boss_list_presenter.h"
#include "game/events/raid/raid_special_boss_select_presenter.h"
#include "game/live/live_start_info.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/event_raid_service.h"

// Starters that open the raid's screens alone, for developers, in the first raid's term.
namespace Game {
namespace {

// T is the presenter to open. A new starter derives from this with its presenter as T and
// overrides OpenAsync; the search for the event stays here, so no starter repeats it.
template <class T>
class RaidDebugStarterBase : public ZVNDebugStarter<T> {
  GENERIC_COMPONENT(RaidDebugStarterBase, (ZVNDebugStarter<T>));

 protected:
  Task<> InitializeAsync(Ref<T> scene) override {
    // The lambda holds a plain this beside a Ref to the scene, so the starter must still exist
    // when the event has been found and the lambda runs.
    return OpenWithEventInTermAsync(
        EventType::Raid, [this, scene](Ref<EventMaster> event) { return OpenAsync(scene, std::move(event)); });
  }

  // Builds the screen's arguments and starts it. Both Refs come by value, so an override written
  // as a coroutine holds them across its awaits.
  virtual Task<> OpenAsync(Ref<T> scene, Ref<EventMaster> event) = 0;
};

class RaidBossSelectDebugStarter : public RaidDebugStarterBase<RaidBossSelectPresenter> {
  COMPONENT(RaidBossSelectDebugStarter, RaidDebugStarterBase<RaidBossSelectPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidBossSelectPresenter> scene, Ref<EventMaster> event) override {
    return scene->InitializeAsync(event, _isMulti);
  }

 private:
  // False opens the select for fighting alone, true the one for rooms; it goes to the presenter
  // unchanged.
  bool _isMulti = false;
};

class RaidParticipatedBossListDebugStarter : public RaidDebugStarterBase<RaidParticipatedBossListPresenter> {
  COMPONENT(RaidParticipatedBossListDebugStarter, RaidDebugStarterBase<RaidParticipatedBossListPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidParticipatedBossListPresenter> scene, Ref<EventMaster> event) override {
    // A new context for this opening, so nothing set in an earlier one carries over. The field
    // keeps a reference to it after OpenAsync has returned.
    _context = New<RaidParticipatedBossListPresenter::Context>();
    return scene->InitializeAsync(event, _context);
  }

 private:
  Ref<RaidParticipatedBossListPresenter::Context> _context;
};

// This screen takes the event alone, so the presenter's own task is passed straight on.
class RaidSpecialBossSelectDebugStarter : public RaidDebugStarterBase<RaidSpecialBossSelectPresenter> {
  COMPONENT(RaidSpecialBossSelectDebugStarter, RaidDebugStarterBase<RaidSpecialBossSelectPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidSpecialBossSelectPresenter> scene, Ref<EventMaster> event) override {
    return scene->InitializeAsync(event);
  }
};

class RaidBossLocalPointListDebugStarter : public RaidDebugStarterBase<RaidBossLocalPointListPresenter> {
  COMPONENT(RaidBossLocalPointListDebugStarter, RaidDebugStarterBase<RaidBossLocalPointListPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidBossLocalPointListPresenter> scene, Ref<EventMaster> event) override {
    return scene->InitializeAsync(event);
  }
};

class RaidBossLocalPointRewardsDebugStarter : public RaidDebugStarterBase<RaidBossLocalPointRewardsPresenter> {
  COMPONENT(RaidBossLocalPointRewardsDebugStarter, RaidDebugStarterBase<RaidBossLocalPointRewardsPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidBossLocalPointRewardsPresenter> scene, Ref<EventMaster> event) override {
    // The context stays as its constructor makes it; no boss or points are filled in here.
    _context = New<RaidBossLocalPointRewardsPresenter::Context>();
    return scene->InitializeAsync(event, _context);
  }

 private:
  Ref<RaidBossLocalPointRewardsPresenter::Context> _context;
};

/// The map as the server sends it, not completed with the bosses that it leaves out.
class RaidAllBossLocalPointRewardsDebugStarter : public RaidDebugStarterBase<RaidAllBossLocalPointRewardsPresenter> {
  COMPONENT(RaidAllBossLocalPointRewardsDebugStarter, RaidDebugStarterBase<RaidAllBossLocalPointRewardsPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidAllBossLocalPointRewardsPresenter> scene, Ref<EventMaster> event) override {
    // The points are an argument of the screen, so the answer has to be here before
    // InitializeAsync can be called.
    const auto points = co_await UnlessEventEndedAsync(
        ApiClient::Create<IEventRaidService>().GetBossLocalPointsAsync.Handling(TermEnded)(event->Id), event);
    co_await scene->InitializeAsync(event, points);
  }
};

/// The event's all-star boss with the first chart of the first song that can be played.
class RaidAllStarUnitDeckSelectDebugStarter : public RaidDebugStarterBase<RaidAllStarUnitDeckSelectPresenter> {
  COMPONENT(RaidAllStarUnitDeckSelectDebugStarter, RaidDebugStarterBase<RaidAllStarUnitDeckSelectPresenter>);

 protected:
  Task<> OpenAsync(Ref<RaidAllStarUnitDeckSelectPresenter> scene, Ref<EventMaster> event) override {
    // A boss without a special row gives no group, so the group is tested before its RaidType is
    // read. The event is compared too, since the table may hold all-star bosses of other raids.
    const auto boss = RaidBossMaster::FirstOrDefault([&](const auto& row) {
      const auto group = RaidSpecialBossMaster::GetByBossId(row->AggregationPrimaryKey);
      return row->EventId == event->Id && group && group->RaidType == RaidType::AllStarRaid;
    });
    // The live mode below is built from the boss, so there is nothing to open without one. This
    // override is not a coroutine: the exception leaves the call itself, not a task.
    if (!boss) throw std::runtime_error("the raid has no all-star boss");
    const auto chart = ChartMaster::FirstOrDefault(
        [](const auto& row) { return row->Difficulty == ChartDifficulty::Easy && row->IsValid(); });
    // The boss travels inside the live mode and the chart in a list of one, joined by the player's
    // clear record for it.
    const auto info = New<LiveStartInfo>(LiveModes::AllStar(New<LiveStartRaidAllStarInfo>(boss)));
    info->Charts = {New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id))};
    return scene->InitializeAsync(info);
  }
};

}  // namespace

// The mode flag is listed here; the contexts of other starters are made in OpenAsync and so are
// not.
REGISTER(RaidBossSelectDebugStarter, _isMulti);
REGISTER(RaidParticipatedBossListDebugStarter);
REGISTER(RaidSpecialBossSelectDebugStarter);
REGISTER(RaidBossLocalPointListDebugStarter);
REGISTER(RaidBossLocalPointRewardsDebugStarter);
REGISTER(RaidAllBossLocalPointRewardsDebugStarter);
REGISTER(RaidAllStarUnitDeckSelectDebugStarter);

}  // namespace Game
