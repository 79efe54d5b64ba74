/*
 * Loads the home scene at a given tab, which OpenHomeAsync fixes at 0.
 */
#include "game/home/home_presenter.h"
#include "game/live/live_mode.h"

Task<> HomePresenter::LoadAsync(int tab) { return SceneManager::LoadSceneAsync<HomePresenter>(tab); }
Task<> OpenHomeAsync() { return HomePresenter::LoadAsync(0); }
