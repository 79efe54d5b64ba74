/*
 * Starts the tap sound setting scene directly, fetching the presets itself and passing one on.
 */
#include "game/app/api_client.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/settings/live_se/live_se_pack_models.h"
#include "game/settings/live_se/live_se_setting_presenter.h"
#include "shared/services/live_se_service.h"

namespace Game {
namespace {

class LiveSESettingDebugStarter : public ZVNDebugStarter<LiveSESettingPresenter> {
  COMPONENT(LiveSESettingDebugStarter, ZVNDebugStarter<LiveSESettingPresenter>);

 protected:
  /// The player's preset in use, else the first.
  Task<> InitializeAsync(Ref<LiveSESettingPresenter> scene) override {
    const auto presets = (co_await ApiClient::Create<ILiveSEService>().GetInfoAsync())->LiveSEs;
    // Empty slots are filled in the fetched presets themselves, before one is chosen.
    for (const auto& preset : presets) LiveSE::AddDefaultSEToEmptyLiveSEs(preset->LiveSEIds);
    auto preset = presets.FirstOrDefault([](const auto& each) { return each->IsActive; });
    // Expects at least one preset. If none of 4, 2 and 7 is active, 2 is opened.
    if (!preset) preset = presets.OrderBy([](const auto& each) { return each->PresetId; }).First();
    co_await scene->InitializeAsync(preset, LiveSEPackSaveData::Load());
  }
};

}  // namespace

REGISTER(LiveSESettingDebugStarter);

}  // namespace Game
