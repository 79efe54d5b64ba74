/*
 * Runs a story from prefab to teardown. PlayAdvAsync creates the instance, puts a temporary
 * ADVPlayParams copy in force, initializes the starter, plays the scenes in turn and then awaits
 * DestroyAsync, whether or not the play failed. The weak `_advInstance` tells whether a story is
 * running, and the stored `_destroyTask` lets several callers share one teardown.
 */
#include "pumice/adv/adv_starter.h"

#include "engine/core/errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/input/input_block_controller.h"

namespace Pumice::ADV {

void ADVStarter::Awake() { _functionProvider = GetComponent<ADVFunctionProvider>(); }

ADVFunctionProvider* ADVStarter::FunctionProvider() const { return _functionProvider.Get(); }

Task<> ADVStarter::InitializeAsync(std::string resourceName, std::string voiceCueSheetName,
                                   ADVCommandType goToAfterCommandType) {
  co_await OnStartInitializeAsync();
  _scenePlayer = New<ADVScenePlayer>(_functionProvider.Get());
  // Loaded before the managers are set up, so InitializeCommon receives a player that already
  // holds its scenes.
  co_await _scenePlayer->LoadFileAsync(resourceName, true, false, "", goToAfterCommandType);
  _functionProvider->InitializeCommon(_scenePlayer);
  co_await _functionProvider->InitializeAsync(voiceCueSheetName);
  // This scene is optional: false keeps a script without one from logging an error.
  co_await _scenePlayer->PlaySceneAsync(_advConfig.InitializeSceneName, false);
  co_await OnFinishInitializeAsync();
}

Task<> ADVStarter::PlayAsync(std::string sceneName) {
  // Covers a call before InitializeAsync as well as one after teardown has taken the player away.
  if (!_scenePlayer) return Task<>::Canceled();
  return _scenePlayer->PlaySceneAsync(std::move(sceneName), true);
}

Task<> ADVStarter::DestroyAsync() {
  if (!_destroyTask) _destroyTask = RunDestroyAsync(Ref<ADVStarter>(this));
  return *_destroyTask;
}

Task<> ADVStarter::RunDestroyAsync(Ref<ADVStarter> self) {
  // Whatever the scenes still wait on ends here, before the objects it would touch go.
  self->_functionProvider->CancelPlay();
  co_await self->OnStartDestroyAsync();
  co_await self->_functionProvider->DestroyAsync();
  // The handlers are moved out first, so one that touches OnFinish() does not change the list
  // being walked.
  for (const auto& handler : std::exchange(self->_onFinish, {})) co_await handler();
  if (const auto scenes = std::exchange(self->_scenePlayer, nullptr)) scenes->OnFinish();
  co_await self->OnFinishDestroyAsync();
  self->DestroyObject();
}

void ADVStarter::OnDestroy() {
  // A regular teardown has already cleared the player or stored its task, so only an object
  // destroyed from outside in mid-story gets past this.
  if (!_scenePlayer || _destroyTask) return;
  ADVDebugLog::LogError("ADVが再生途中で終了しました。終了時にはDestroyAsyncを実行してください。");
  DestroyAsync().Forget();
}

Task<Ref<ADVStarter>> ADVInstanceManager::CreateInstanceAsync(Ref<GameObject> root) {
  if (Current()) {
    ADVDebugLog::LogError("既にADVが起動中です。");
    co_return nullptr;
  }
  const auto block = InputBlockController::BlockWhileHeld();
  const auto instance = Resources::Instantiate<ADVStarter>(PrefabPath, root);
  // Without a parent the story outlives the scene: a hand-over to a live loads the next one before it ends.
  if (!root) DontDestroyOnLoad(instance->GetGameObject());
  _advInstance = instance;
  instance->OnFinish().Add([] {
    _advInstance = nullptr;
    return Task<>();
  });
  co_return instance;
}

Ref<ADVStarter> ADVInstanceManager::Current() {
  const auto instance = _advInstance.Lock();
  // A story whose teardown has begun counts as gone, although its object exists until
  // RunDestroyAsync ends.
  return IsAlive(instance) && !instance->IsDestroying() ? instance : nullptr;
}

Task<> ADVInstanceManager::PlayAdvAsync(std::string resourceName, Ref<GameObject> root,
                                        ADVStarter::FinishHandler onFinish, std::optional<Array<std::string>> scenes,
                                        bool withoutVoice, std::optional<std::string> overrideVoiceCueSheetName,
                                        ADVCommandType goToAfterCommandType) {
  const auto instance = co_await CreateInstanceAsync(root);
  if (!instance) throw InvalidOperationError("既にADVが起動中です。");
  // While this copy exists, ADVPlayParams::Instance() answers it, so it is filled before
  // InitializeAsync starts any work that reads the settings.
  const auto params = ADVPlayParams::CreateTemp();
  params->Config = instance->Config();
  params->HasConfig = true;
  params->PlayWithoutVoice = withoutVoice;
  if (!params->UserConfig) params->UserConfig = New<ADVUserConfig>();
  // Dropped before the caller hears of the end, which may start the next story at once.
  instance->OnFinish().Add([params] {
    ADVPlayParams::DisposeTemp(params);
    return Task<>();
  });
  // Marks where the caller's handlers begin. After a failure the list is cut back to this length,
  // which keeps the cleanup handlers added so far and drops onFinish and any added during the
  // play.
  const int ownHandlers = instance->OnFinish().Count();
  if (onFinish) instance->OnFinish().Add(std::move(onFinish));

  // The lambda takes everything as by-value parameters, which live in the coroutine's frame;
  // captures would die with the temporary lambda. Settled() holds a failure back until the
  // teardown below is done.
  const auto play = co_await [](Ref<ADVStarter> instance, std::string resourceName, Array<std::string> scenes,
                                std::string voiceSheet, ADVCommandType cut) -> Task<> {
    co_await instance->InitializeAsync(resourceName, voiceSheet, cut);
    for (const auto& scene : scenes) co_await instance->PlayAsync(scene);
  }(instance, resourceName, scenes.value_or(Array<std::string>{instance->Config().StartSceneName}),
    overrideVoiceCueSheetName.value_or(resourceName), goToAfterCommandType)
                                                                                   .Settled();
  // A story that failed did not end: the caller hears of the failure instead.
  if (play.IsFaulted() && !instance->IsDestroying()) instance->OnFinish().Truncate(ownHandlers);
  // If a skip or hand-over has already started the teardown, this waits for that same task.
  co_await instance->DestroyAsync();
  // The handler has normally done this already. If onFinish started another story, the copy in
  // force is no longer `params` and stays.
  ADVPlayParams::DisposeTemp(params);
  // Passes the held failure on to the caller.
  if (play.IsFaulted()) play.Result();
}

REGISTER(ADVStarter);

}  // namespace Pumice::ADV
