/*
 * Connects three buttons, each of which closes the popup and then moves on: to building a medley,
 * or to a visit at random or to a friend. `ShowAsync` makes the connections first and leaves the
 * showing itself to the base class.
 */
#include "game/music_select/hub/live_mode_select_medley_popup.h"

#include "game/app/sound/sound_player.h"
#include "game/friends/friend_list/club_visit.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/medley/medley_music_select_presenter.h"

namespace Game {

REGISTER(LiveModeSelectMedleyPopup, _medleyLiveButton, _randomVisitButton, _friendVisitButton);

Task<> LiveModeSelectMedleyPopup::ShowAsync() {
  SetTitle(GameText::Medley);
  AddSE(_medleyLiveButton->OnClick()).Subscribe(this, [this] { return BuildMedleyAsync(); });
  AddSE(_randomVisitButton->OnClick()).Subscribe(this, [this] { return VisitAsync(/*isFriend=*/false); });
  AddSE(_friendVisitButton->OnClick()).Subscribe(this, [this] { return VisitAsync(/*isFriend=*/true); });
  // Added before the base class shows the popup, so that it does not appear without a way to close
  // it.
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> LiveModeSelectMedleyPopup::BuildMedleyAsync() {
  // The hide is awaited first, so the scene starts to load only once the popup has closed.
  co_await HideAsync();
  co_await MedleyMusicSelectPresenter::LoadAsync();
}

Task<> LiveModeSelectMedleyPopup::VisitAsync(bool isFriend) {
  co_await HideAsync();
  // Straight to the medley that the other player has open.
  const auto visit = New<ClubVisitModel>();
  if (isFriend) {
    co_await visit->VisitFriendAsync(true);
  } else {
    co_await visit->VisitRandomAsync(true);
  }
}

}  // namespace Game
