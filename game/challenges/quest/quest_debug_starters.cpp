#include "game/app/api_client.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/challenges/quest/quest_live_presenter.h"
#include "game/challenges/quest/quest_map_model.h"
#include "game/challenges/quest/quest_map_presenter.h"
#include "game/challenges/quest/quest_music_select_presenter.h"
#include "game/masters/challenges/quest_masters.h"
#include "shared/services/quest_service.h"

namespace Game {
namespace {

/// The quest map as the live hub opens it, on the map that suits the player best.
class QuestMapDebugStarter : public ZVNDebugStarter<QuestMapPresenter> {
  COMPONENT(QuestMapDebugStarter, ZVNDebugStarter<QuestMapPresenter>);

 protected:
  Task<> InitializeAsync(Ref<QuestMapPresenter> scene) override { return scene->InitializeAsync(New<QuestMapModel>()); }
};

/// The first block of the tables, on its own chart.
class QuestLiveDebugStarter : public ZVNDebugStarter<QuestLivePresenter> {
  COMPONENT(QuestLiveDebugStarter, ZVNDebugStarter<QuestLivePresenter>);

 protected:
  Task<> InitializeAsync(Ref<QuestLivePresenter> scene) override {
    return scene->InitializeAsync(QuestBlockMaster::GetList().First(), false, Ref<ChartMaster>());
  }
};

/// The song pick of the first block of a map that resets.
class QuestMusicSelectDebugStarter : public ZVNDebugStarter<QuestMusicSelectPresenter> {
  COMPONENT(QuestMusicSelectDebugStarter, ZVNDebugStarter<QuestMusicSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<QuestMusicSelectPresenter> scene) override {
    const auto map = QuestMapMaster::FirstOrDefault([](const auto& row) { return row->HasReset() && row->IsValidTerm(); });
    const auto model = New<QuestMapModel>(map);
    model->SetStatus(co_await ApiClient::Create<IQuestService>().GetStatusAsync());
    co_await scene->InitializeAsync(model, false);
  }
};

}  // namespace

REGISTER(QuestMapDebugStarter);
REGISTER(QuestMusicSelectDebugStarter);
REGISTER(QuestLiveDebugStarter);

}  // namespace Game
