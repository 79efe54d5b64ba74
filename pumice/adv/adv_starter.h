#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/scene/component.h"
#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_config.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVFunctionProvider;
class ADVScenePlayer;

/// The root of one story instance: it loads the script, sets up the managers, plays scenes and destroys the instance.
class ADVStarter : public Component {
  COMPONENT(ADVStarter, Component);

 public:
  using FinishHandler = std::function<Task<>()>;

  const ADVConfig& Config() const { return _advConfig; }
  ADVFunctionProvider* FunctionProvider() const;
  /// Present from `InitializeAsync` until the story is destroyed.
  const Ref<ADVScenePlayer>& ScenePlayer() const { return _scenePlayer; }
  /// Run in order while the instance is destroyed, after its managers have ended.
  Array<FinishHandler>& OnFinish() { return _onFinish; }

  /// Loads the script, cut after the first command of `goToAfterCommandType` when one is given, and plays its
  /// "Initialize" scene.
  Task<> InitializeAsync(std::string resourceName, std::string voiceCueSheetName, ADVCommandType goToAfterCommandType);
  Task<> PlayAsync(std::string sceneName);
  /// Stops the commands, ends the managers, runs the finish handlers and destroys the object. It runs once: a later
  /// call waits for the first.
  Task<> DestroyAsync();
  bool IsDestroying() const { return _destroyTask.has_value(); }

 protected:
  virtual Task<> OnStartInitializeAsync() { return {}; }
  virtual Task<> OnFinishInitializeAsync() { return {}; }
  virtual Task<> OnStartDestroyAsync() { return {}; }
  virtual Task<> OnFinishDestroyAsync() { return {}; }

  void Awake() override;
  void OnDestroy() override;

  ADVConfig _advConfig;

 private:
  // Not a member coroutine: the task that it gives is kept, and must not keep the starter in turn.
  static Task<> RunDestroyAsync(Ref<ADVStarter> self);

  Ref<ADVFunctionProvider> _functionProvider;
  Ref<ADVScenePlayer> _scenePlayer;
  Array<FinishHandler> _onFinish;
  std::optional<Task<>> _destroyTask;
};

/// Makes the story instance, plays a script's scenes in it and destroys it: one story at a time.
class ADVInstanceManager {
 public:
  /// The template that an instance is made from.
  static inline std::string PrefabPath{"ADV"};

  /// The template at `ADVFolderPath::AdvPrefabPath` under `root`; none while another story plays.
  static Task<Ref<ADVStarter>> CreateInstanceAsync(Ref<GameObject> root);
  static Ref<ADVStarter> Current();

  /// Ends once the instance is destroyed. A story that fails is destroyed all the same, then the failure passes on;
  /// one that is destroyed while it plays (a skip, a hand-over) ends normally.
  static Task<> PlayAdvAsync(std::string resourceName, Ref<GameObject> root, ADVStarter::FinishHandler onFinish,
                             std::optional<Array<std::string>> scenes, bool withoutVoice,
                             std::optional<std::string> overrideVoiceCueSheetName, ADVCommandType goToAfterCommandType);

 private:
  static inline Weak<ADVStarter> _advInstance;
};

}  // namespace Pumice::ADV
