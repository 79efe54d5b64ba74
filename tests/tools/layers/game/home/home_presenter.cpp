#include "game/home/home_presenter.h"

Task<> HomePresenter::LoadAsync(int tab) { return SceneManager::LoadSceneAsync<HomePresenter>(tab); }
Task<> OpenHomeAsync() { return HomePresenter::LoadAsync(0); }
