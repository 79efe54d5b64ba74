/*
 * Creates the managers of one story instance and registers them by type, which is how commands
 * find them through `Get`. The steps run in sequence, so a failure in one leaves the later
 * managers unregistered.
 */
#include "pumice/adv/adv_function_provider.h"

#include "pumice/adv/adv_parameter_managers.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_sound_manager.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"

namespace Pumice::ADV {

void ADVFunctionProvider::InitializeCommon(Ref<ADVScenePlayer> scenePlayer) {
  ADVDebugLog::Log("ADVScenePlayerを設定");
  Set(std::move(scenePlayer));
  ADVDebugLog::Log("ゲーム内パラメータマネージャを設定");
  Set(New<ADVInGameParameterManager>(ADVPlayParams::Instance().ConvertLimitedRule));
}

Task<> ADVFunctionProvider::InitializeAsync(std::string voiceCueSheetName) {
  ADVDebugLog::Log("オブジェクトマネージャを設定");
  const auto objects = New<ADVViewObjectManager>();
  objects->Initialize(*this);
  Set(objects);
  ADVDebugLog::Log("シナリオパラメータマネージャを設定");
  const auto scenario = New<ADVScenarioParameterManager>();
  co_await scenario->InitializeAsync();
  // Set only after the await, so a command cannot get hold of a half-initialized manager; the
  // message manager below follows the same order.
  Set(scenario);
  ADVDebugLog::Log("メッセージパラメータマネージャを設定");
  const auto message = New<ADVMessageParameterManager>();
  co_await message->InitializeAsync();
  Set(message);
  ADVDebugLog::Log("サウンドマネージャを設定");
  Set(New<ADVSoundManager>(voiceCueSheetName));
}

Task<> ADVFunctionProvider::DestroyAsync() {
  // Empty if start-up ended before the sound manager was registered, so a partly initialized
  // instance can be destroyed too.
  if (const auto sound = Get<ADVSoundManager>()) sound->OnDestroy();
  return {};
}

REGISTER(ADVFunctionProvider);

}  // namespace Pumice::ADV
