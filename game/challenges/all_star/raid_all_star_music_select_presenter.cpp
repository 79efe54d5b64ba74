/*
 * Lets the player pick the chart for a raid boss and carries both on to the deck scene. The route
 * opens the scene with the boss, InitializeAsync keeps it and connects the detail window, and each
 * decided chart reaches DecideAsync, which builds the live's start info.
 */
#include "game/challenges/all_star/raid_all_star_music_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/challenges/all_star/all_star_live_mode.h"
#include "game/challenges/all_star/all_star_unit_deck_select_base.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/live/live_start_info.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/music_select_module.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaidAllStarMusicSelectPresenter, _musicSelectModule, _detailWindow);

namespace {
const Route codeRoute(Routes::RaidAllStarMusicSelect, [](Ref<RaidBossMaster> boss) {
  return SceneManager::LoadSceneAsync<RaidAllStarMusicSelectPresenter>(boss);
});
}  // namespace

Task<> RaidAllStarMusicSelectPresenter::InitializeAsync(Ref<RaidBossMaster> boss) {
  _boss = boss;
  SetTitle(std::string(boss->Name), GameText::MusicSelect);
  // Subscribed before the module starts, so that no decision made in the window can go unheard.
  _detailWindow->OnDecide().Subscribe(this, [this](const Ref<ChartModel>& chart) { return DecideAsync(chart); });
  return _musicSelectModule->InitializeAsync(_detailWindow, {.Mode = MusicSelectModule::Mode::Solo});
}

Task<> RaidAllStarMusicSelectPresenter::DecideAsync(Ref<ChartModel> chart) {
  _musicSelectModule->StopScroll();
  // The deck info is new for each decision, so it has no slots yet and its first LoadDeckAsync
  // takes the stored deck. An unread start kept by an earlier deck info does not carry over.
  const auto info = New<LiveStartInfo>(LiveModes::AllStar(New<LiveStartRaidAllStarInfo>(_boss)));
  info->Charts = {chart};
  // The live comes back to the special boss select, from which the boss is challenged again.
  info->BackSceneType = Routes::RaidSpecialBossSelect.SceneType();
  co_await SceneManager::LoadSceneAsync<RaidAllStarUnitDeckSelectPresenter>(info);
}

}  // namespace Game
