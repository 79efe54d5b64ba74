#include "engine/core/random.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/multi_matching_presenter.h"
#include "game/multi/multi_music_roulette_presenter.h"

namespace Game {
namespace {

/// The matching scene with no room, as the scene framework opens it.
class MultiMatchingDebugStarter : public ZVNDebugStarter<MultiMatchingPresenter> {
  COMPONENT(MultiMatchingDebugStarter, ZVNDebugStarter<MultiMatchingPresenter>);
};

/// The roulette over a made-up room of four requested songs, which stops on the song of a chart drawn at random as a
/// random member's, with the difficulty select half a minute away.
class MultiMusicRouletteDebugStarter : public ZVNDebugStarter<MultiMusicRoulettePresenter> {
  COMPONENT(MultiMusicRouletteDebugStarter, ZVNDebugStarter<MultiMusicRoulettePresenter>);

 protected:
  Task<> InitializeAsync(Ref<MultiMusicRoulettePresenter> scene) override {
    const auto holder = scene->Room();
    holder->Master = MultiRoomMaster::GetNormalRoomList().First();
    holder->CreateRouletteMock();
    const auto& users = holder->Users();
    const MultiLiveSelectMusicInfo chosen{Random::Pick(users)->Id,
                                          Random::Pick(ChartMaster::GetList())->MusicPrimaryKey, false};
    return scene->InitializeAsync({chosen}, DateTimeHelper::Now().AddSeconds(30));
  }
};

}  // namespace

REGISTER(MultiMatchingDebugStarter);
REGISTER(MultiMusicRouletteDebugStarter);

}  // namespace Game
