/*
 * Initializes the home tab view, then hands Leave each button's click with a callback that opens a
 * screen.
 */
#include "game/home/home_presenter.h"

void MenuPopup::Connect() {
  _homeTabView->Initialize();
  Leave(_homeButton->OnClick(), [] { return SceneManager::LoadSceneAsync<HomePresenter>(0); });
  Leave(_tabButton->OnClick(), [] { return HomePresenter::LoadAsync(1); });
  Leave(_backButton->OnClick(), [] { return OpenHomeAsync(); });
  Leave(_nextButton->OnClick(), [] { return Routes::Home.OpenAsync(); });
}
