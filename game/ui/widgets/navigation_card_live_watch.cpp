#include "game/ui/widgets/navigation_card_live_watch.h"

#include "engine/core/date_time.h"
#include "engine/reactive/timers.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "game/ui/widgets/number_texture_view.h"

namespace Game {
namespace {

constexpr float UpdateIntervalSeconds = 0.3f;
/// Added to a number of two places, it keeps the leading zero: the view has no room for the hundreds.
constexpr int ZeroPadding = 100;

}  // namespace

REGISTER(NavigationCardLiveWatch, _hour, _minute, _autoGraph);

void NavigationCardLiveWatch::Start() {
  Timer(0, UpdateIntervalSeconds).Subscribe(this, [this] { ShowTime(); });
  SetVisible(FavoriteCardSaveData::Load()->EnableNavigationCard());
}

void NavigationCardLiveWatch::SetVisible(bool isVisible) {
  SetActive(isVisible);
  if (_autoGraph) _autoGraph->SetActive(!isVisible);
}

void NavigationCardLiveWatch::ShowTime() {
  const DateTime now = DateTime::Now();
  _hour->SetValue(ZeroPadding + now.Hour());
  _minute->SetValue(ZeroPadding + now.Minute());
}

}  // namespace Game
