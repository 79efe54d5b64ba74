#include "game/story/live/adv_live_starter.h"

#include "game/app/links/routes/home.h"
#include "game/live/live_start_info.h"
#include "game/story/live/adv_live_presenter.h"

namespace Game {

REGISTER(ADVLiveStarter);

Task<> ADVLiveStarter::InitializeAsync(Ref<LiveStartInfo> startInfo, Ref<Texture>) {
  _startInfo = std::move(startInfo);
  return {};
}

Task<> ADVLiveStarter::FinishOpenAsync() {
  // With no unit screen to start again from, a refused start goes home.
  co_await ADVLivePresenter::StartAsync(_startInfo, this, [] { return Routes::Home.BackToAsync(); });
  co_await Base::FinishOpenAsync();
}

}  // namespace Game
