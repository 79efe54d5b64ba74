/*
 * Runs two song buttons that subscribe to their taps once, in `Awake`, and read the song from a
 * field when tapped. `SetData` must therefore come before the first tap, and may be called again
 * for another song.
 */
#include "game/ui/music/music_buttons.h"

#include "game/app/links/routes/live.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/reward_list_popup.h"

namespace Game {

REGISTER(MusicDetailFavoriteButton, _onButton, _offButton);
REGISTER(MusicPurchaseBonusButton, _button);

void MusicDetailFavoriteButton::Awake() {
  // One of the two buttons is active at a time, so the merged stream serves both states.
  AddSE(_onButton->OnClick().Merge(_offButton->OnClick())).Subscribe(this, [this] { return ChooseListsAsync(); });
}

void MusicDetailFavoriteButton::SetData(int musicId) {
  _musicId = musicId;
  const bool isFavorite = Player::Songs().IsFavorite(musicId);
  _onButton->SetActive(isFavorite);
  _offButton->SetActive(!isFavorite);
}

Task<> MusicDetailFavoriteButton::ChooseListsAsync() {
  if (!co_await Routes::ChooseFavoriteLists.AskAsync(_musicId)) co_return;
  // Reads the favourite state again, since the choice may have added or removed the song, and does
  // so before listeners are told.
  SetData(_musicId);
  _onUpdate.OnNext();
}

void MusicPurchaseBonusButton::Awake() {
  AddSE(_button->OnClick()).Subscribe(this, [this] {
    const auto rewards = _master->PurchaseBonuses().Select([](const auto& bonus) { return bonus->ToReward(); });
    return RewardListPopup::ShowAsync(GameText::BonusConfirm, "", rewards);
  });
}

void MusicPurchaseBonusButton::SetData(const Ref<MusicMaster>& music) {
  _master = music;
  SetActive(music->PurchaseBonuses().Any());
}

}  // namespace Game
