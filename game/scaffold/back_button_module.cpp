#include "game/scaffold/back_button_module.h"

#include "game/app/android_back_key.h"
#include "game/app/links/routes/home.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(BackButtonModule, _button);

void BackButtonModule::CheckAndBack() {
  (SceneManager::CanBack() ? SceneManager::BackAsync() : Routes::Home.OpenAsync()).Forget();
}

Task<> BackButtonModule::InitializeAsync() {
  AndroidBackKey::RegisterClickCallback(_button);
  return {};
}

Task<> BackButtonModule::OnChangeSceneAsync() {
  // The beginner's tutorial leads by the hand through screens that it must not leave; the club's lesson only points,
  // and a screen reached off its path needs its way back.
  SetInteractable(!TutorialManager::IsBeginnerTutorial());
  AddSE(OnClickInScene(), OutgameSE::PrevButton).Subscribe(this, [] { CheckAndBack(); });
  // A scene that hides the button hides it for itself: the next one has its way back again.
  SetButtonActive(true);
  SetActive(true);
  return {};
}

Observable<> BackButtonModule::OnClickInScene() {
  _taken.OnNext();
  return _button->OnClick().TakeUntil(_taken);
}

bool BackButtonModule::Interactable() const { return _button->Interactable(); }

void BackButtonModule::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

void BackButtonModule::SetButtonActive(bool isActive) { _button->SetActive(isActive); }

}  // namespace Game
