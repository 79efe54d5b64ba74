/*
 * Sets up the tab bar for the scene that is shown and sends the player to the other tabs' scenes.
 * Initialize first disables and highlights the current tab, then derives the badges from that
 * state, and finally connects the clicks.
 */
#include "game/home/home_tab_view.h"

#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/home.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/app/town/map_model.h"
#include "game/home/home_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"

namespace Game {
namespace {

bool HasClubNews() {
  return Player::Notifications().HasNotification(NotificationType::GuestBook) || Player::Notifications().HasNotification(NotificationType::Like);
}

// Searches the map, event stories, character episodes and unit episodes in turn and stops at the
// first hit. The largest int stands in for the player's event points, so no points threshold can
// lie above it.
bool HasNewStory() {
  constexpr int AnyEventPoints = std::numeric_limits<int>::max();
  return MapModel::Instance()->HasNew() || EventMaster::GetStoryUnlocks().Any([](const auto& event) {
    return HasNewEpisode(event->GetEpisodes(), AnyEventPoints);
  }) || HasNewEpisode(CharacterEpisodeMaster::GetValidList(), AnyEventPoints) ||
         HasNewEpisode(UnitEpisodeMaster::GetList(), AnyEventPoints);
}

}  // namespace

REGISTER(HomeTabView, _homeButton, _homeSelectingImage, _clubButton, _clubNewBadge, _clubSelectingImage, _storyButton,
         _storyNewBadge, _storySelectingImage);

// Call it once per bar, since each call would add another set of click subscriptions.
void HomeTabView::Initialize(const Type& currentScene) {
  const auto mark = [](const Ref<Button>& button, const Ref<GameObject>& selectingImage, bool isCurrent) {
    button->SetInteractable(!isCurrent);
    selectingImage->SetActive(isCurrent);
  };
  mark(_homeButton, _homeSelectingImage, currentScene.Is<HomePresenter>());
  mark(_clubButton, _clubSelectingImage, Routes::Club.IsOf(currentScene));
  mark(_storyButton, _storySelectingImage, Routes::TownMap.IsOf(currentScene));
  // Relies on the marking above: the current tab is not interactable, so its badge stays off and
  // its news is not even looked up. In the town, for example, HasNewStory is not called.
  _clubNewBadge->SetActive(_clubButton->IsInteractable() && HasClubNews());
  _storyNewBadge->SetActive(_storyButton->IsInteractable() && HasNewStory());

  SetLoadScene<HomePresenter>(AddSE(_homeButton->OnClick()));
  AddSE(_clubButton->OnClick()).Subscribe(this, [] { return Routes::Club.OpenAsync(0, false); });
  AddSE(_storyButton->OnClick()).Subscribe(this, [] { return Routes::TownMap.OpenAsync(); });
}

// Merges the plain clicks rather than the streams passed through AddSE, so a subscriber here does
// not add a second sound.
Observable<> HomeTabView::OnClick() const {
  return _homeButton->OnClick().Merge(_clubButton->OnClick()).Merge(_storyButton->OnClick());
}

}  // namespace Game
