#include "game/home/home_presenter.h"

#include "game/app/links/deep_link_manager.h"
#include "game/app/player.h"
#include "game/screen.h"

namespace Game {
namespace {

Array<std::function<Task<>()>> openTasks;

}  // namespace

REGISTER(HomePresenter, _nickname);

void HomePresenter::AddOpenTask(std::function<Task<>()> start) { openTasks.Add(std::move(start)); }

void HomePresenter::ResetTasks() { openTasks.Clear(); }

Task<> HomePresenter::InitializeAsync() {
  DeepLinkManager::SetEnabled(false);
  SceneManager::ClearBackSceneStack();
  _nickname->SetText(Player::Data()->Profile->Nickname);
  return {};
}

Task<> HomePresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  while (openTasks.Any()) co_await openTasks.RemoveAt(0)();
  DeepLinkManager::SetEnabled(true);
}

}  // namespace Game
