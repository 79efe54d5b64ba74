/*
 * Stops music, story sound and game time when the window loses focus and resumes them when it
 * returns. Each frame it also compares the screen with the widest allowed shape and fits the safe
 * area and the bars to the result.
 */
#include "game/app/startup/application_manager.h"

#include "engine/app/application.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/app/display/aspect_ratio_adjuster.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_sound_manager.h"
#include "pumice/adv/adv_starter.h"
#include "pumice/scene/module_base.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(ApplicationManager, _blackBelt);

void ApplicationManager::Awake() {
  Application::OnFocusChanged().Subscribe(this, [this](bool isFocused) { OnFocusChanged(isFocused); });
}

// The bars count as a notch, so that every layout keeps its controls clear of them.
void ApplicationManager::Update() {
  const float inset = AspectRatioAdjuster::GetInset(AspectRatioAdjuster::WideLimit);
  // The bars' state from the last frame is read before it is changed, so the frame in which the
  // inset drops to 0 still restores the full area once. An inset of 0.1 leaves a width of 0.8.
  if (inset > 0 || _blackBelt->IsActiveSelf()) Screen::SetSafeArea({inset, 0, 1 - 2 * inset, 1});
  _blackBelt->SetActive(inset > 0);
}

void ApplicationManager::InitializeCri() {
  // The flag is set before the volumes are applied, and it also lets focus changes reach the
  // music.
  if (!std::exchange(_isAudioStarted, true)) Option::Current()->ApplyVolumes();
}

void ApplicationManager::OnFocusChanged(bool isFocused) {
  if (_isAudioStarted) SoundPlayer::BGM()->TogglePause(!isFocused);
  // A story's voices and music pause with the game.
  if (const auto story = ADV::ADVInstanceManager::Current()) {
    if (const auto sound = story->FunctionProvider()->Get<ADV::ADVSoundManager>()) sound->TogglePause(!isFocused);
  }
  const auto pausesItself = [](const Ref<ModuleBase>& module) {
    return module->GetType().FindMark<PausesItself>() != nullptr;
  };
  // One marked module in the scene is enough to leave the time scale alone, on losing focus and on
  // regaining it.
  if (!Scene::FindComponents<ModuleBase>().Any(pausesItself)) Time::SetTimeScale(isFocused ? 1 : 0);
}

}  // namespace Game
