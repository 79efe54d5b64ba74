#include "engine/scene/scene.h"
#include "game/app/player.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/rating_master.h"
#include "game/missions/unlock_notices.h"
#include "game/music_select/deck_select/event_stock_select.h"
#include "game/music_select/rating/rating_popups.h"
#include "game/screen.h"

namespace Game {

namespace {

/// The sample content's event item, and what one play of an event's live would cost of it.
constexpr int SampleEventStock = 801;
constexpr int SampleEventPrice = 30;
/// How long an opening cut-in stays up before the sampler takes it down again.
constexpr float CutinSeconds = 3;

/// Opens, with the signed-in player's own data, what only events, all-star lives and rank-ups would show.
class UpcomingSampler : public Component {
  COMPONENT(UpcomingSampler, Component);

  void Start() override {
    _eventStockButton->OnClick().Subscribe(
        this, [] { return ShowPopupAsync<EventStockSelectPopup>(StockMaster::Get(SampleEventStock), SampleEventPrice); });
    _ratingButton->OnClick().Subscribe(this, [] { return ShowRatingAsync(); });
    _supportButton->OnClick().Subscribe(this, [] {
      const int now = Player::GetMaxDeckSupportCardNum();
      return ShowPopupAsync<SupportMemberUnlockPopup>(now - 1, now);
    });
    _towerButton->OnClick().Subscribe(this, [] { return ShowTowerStartAsync(); });
  }

  /// The rating that counts the most of the player's charts.
  static Task<> ShowRatingAsync() {
    const auto details = RatingMaster::GetCurrentRatingDetails().Values();
    const auto fullest = details.Any() ? details.MaxBy([](const auto& charts) { return charts.Count(); }) : Map<int, int>();
    return ShowPopupAsync<RatingDetailPopup>(fullest);
  }

  /// A wall of every card that the player holds.
  static Task<> ShowTowerStartAsync() {
    co_await TowerStartCutinModule::ShowAsync(Player::Data()->Cards().Values(), nullptr);
    co_await Delay(CutinSeconds);
    for (const auto& cutin : Scene::FindComponents<TowerStartCutinModule>()) {
      co_await cutin->CloseAsync();
      co_await SceneManager::UnloadModuleAsync(cutin);
    }
  }

  Ref<Button> _eventStockButton;
  Ref<Button> _ratingButton;
  Ref<Button> _supportButton;
  Ref<Button> _towerButton;
};
REGISTER(UpcomingSampler, _eventStockButton, _ratingButton, _supportButton, _towerButton);

}  // namespace

}  // namespace Game
