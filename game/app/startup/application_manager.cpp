#include "game/app/startup/application_manager.h"

#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "game/app/display/aspect_ratio_adjuster.h"
#include "game/app/settings/option.h"
#include "game/screen.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(ApplicationManager, _blackBelt);

void ApplicationManager::Awake() {
  if (AspectRatioAdjuster::GetRate(AspectRatioAdjuster::WideLimit) >= 1) _blackBelt->Destroy();
  Application::OnFocusChanged().Subscribe(this, [this](bool isFocused) { OnFocusChanged(isFocused); });
}

void ApplicationManager::InitializeCri() {
  if (!std::exchange(_isAudioStarted, true)) Option::Current()->ApplyVolumes();
}

void ApplicationManager::OnFocusChanged(bool isFocused) {
  if (_isAudioStarted) SoundPlayer::BGM()->TogglePause(!isFocused);
  const auto pausesItself = [](const Ref<ModuleBase>& module) {
    return module->GetType().FindMark<PausesItself>() != nullptr;
  };
  if (!Scene::FindComponents<ModuleBase>().Any(pausesItself)) Time::SetTimeScale(isFocused ? 1 : 0);
}

}  // namespace Game
