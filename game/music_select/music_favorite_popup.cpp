/*
 * Lets the player choose which favourite lists hold a song, and rename the lists. ShowAsync fills
 * the rows and waits for Cancel or OK. A rename is sent as soon as its field has been edited,
 * while the ticks go out together in SaveAsync. Both change the local player data only after their
 * request has succeeded.
 */
#include "game/music_select/music_favorite_popup.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "shared/services/music_service.h"

namespace Game {
namespace {

std::string DeckName(int deckId) { return Player::Songs().FavoriteDecks()[deckId]->Name; }

}  // namespace

REGISTER(MusicFavoriteCheck, _toggle, _text);
REGISTER(MusicFavoritePopup, _checks);
const Route route(Routes::ChooseFavoriteLists,
                  [](int musicId) -> Task<bool> { return ShowPopupAsync<MusicFavoritePopup>(musicId); });

void MusicFavoriteCheck::Show(bool isFavorite, std::string deckName) {
  _toggle->SetIsOn(isFavorite);
  SetName(std::move(deckName));
}

void MusicFavoriteCheck::SetName(std::string deckName) { _text->SetText(std::move(deckName)); }

bool MusicFavoriteCheck::IsOn() const { return _toggle->IsOn(); }

Observable<std::string> MusicFavoriteCheck::OnEndEdit() const { return _text->OnEndEdit(); }

Task<bool> MusicFavoritePopup::ShowAsync(int musicId) {
  SetTitle(GameText::FavoriteMusicSetting);
  // The row's index serves as the list's id, so the rows must follow the order of the favourite
  // decks.
  for (const int deckId : Range(0, _checks.Count())) {
    _checks[deckId]->Show(Player::Songs().IsFavorite(deckId, musicId), DeckName(deckId));
    _checks[deckId]->OnEndEdit().Subscribe(this,
                                           [this, deckId](std::string name) { return RenameAsync(deckId, name); });
  }

  const auto cancel = co_await AddCancelButtonAsync();
  const auto ok = co_await AddOKButtonAsync(true);
  // Listens before the popup is shown, so a quick tap isn't missed.
  const auto answer = WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  // The answer is the index of the button clicked first: 0 for Cancel, 1 for OK. Cancel drops the
  // ticks but not a rename already made.
  if (co_await answer != 1) co_return false;
  co_await SaveAsync(musicId);
  co_return true;
}

Task<> MusicFavoritePopup::RenameAsync(int deckId, std::string name) {
  // Leaving the field with the same name sends no request.
  if (name == DeckName(deckId)) co_return;
  // A refused name, which the request pipeline has explained, gives way to the one that stays.
  const auto rename = co_await ApiClient::Create<IMusicService>().SetMusicFavoriteDeckNameAsync(deckId, name).Settled();
  if (!rename.IsSucceeded()) _checks[deckId]->SetName(DeckName(deckId));
  // Raises a failed request's error, so the local name below changes only on success.
  rename.Result();
  Player::UpdateMusicFavoriteDeckName(deckId, name);
}

Task<> MusicFavoritePopup::SaveAsync(int musicId) {
  // The state of every list, not just the changed ones: with lists 0 and 2 of three ticked, true,
  // false, true.
  const auto statuses = _checks.Select([](const auto& check) { return check->IsOn(); });
  co_await ApiClient::Create<IMusicService>().SetMusicFavoriteStatusAsync(musicId, statuses);
  Player::UpdateMusicFavoriteDeck(musicId, statuses);
}

}  // namespace Game
