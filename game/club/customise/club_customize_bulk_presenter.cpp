/*
 * Edits the shown deck's placement in the player's local data and calls the server at most once
 * per decision. InitializeAsync records the placement found on entry, and EditAsync compares each
 * result with that record to set the changed flag. LeaveAsync and DecideAsync both go by the flag:
 * the first asks and puts the record back, the second saves.
 */
#include "game/club/customise/club_customize_bulk_presenter.h"

#include "game/app/api_client.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/message.h"
#include "shared/services/club_service.h"

namespace Game {

REGISTER(ClubCustomizeBulkPresenter, _itemList, _decideButton);

Task<> ClubCustomizeBulkPresenter::InitializeAsync() {
  co_await Base::InitializeAsync(_itemList);
  // Without a deck the record stays empty, and EditAsync returns early too, so the flag stays
  // false.
  if (const auto deck = _model->CurrentDeck()) _entryItemIds = deck->ItemIds;
  _isChanged = false;
  // Nothing leads away but the back button, which asks first, and the decision.
  _statusHeaderModule->DisableButtons();
  _menuButtonModule->Disable();
  _backButtonModule->OnClickInScene().Subscribe(this, [this] { return LeaveAsync(); });
  _itemList->OnSelected().Subscribe(this, [this](const Ref<ClubItem>& item) { return EditAsync(item); });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
}

Task<> ClubCustomizeBulkPresenter::EditAsync(Ref<ClubItem> item) {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  const int spotId = _model->SelectedSpot.Value()->Id;
  ClubDeck edited = *deck;
  // With item 7 on spot 3, choosing 7 removes entry 3, while choosing 9 overwrites it with 9.
  const bool takesOff = _model->SelectedSpotCurrentItemId() == item->Id;
  if (takesOff) {
    edited.ItemIds.Remove(spotId);
  } else {
    edited.ItemIds.Set(spotId, item->Id);
  }
  SoundPlayer::Play(takesOff ? OutgameSE::ClubItemRemove : OutgameSE::ClubItemAdd);
  Player::UpdateClubDeck(edited);
  // Undoing every edit by hand leaves nothing to save or to ask about.
  _isChanged = edited.ItemIds != _entryItemIds;
  co_await ShowPlacementAsync(spotId, item, takesOff);
}

Task<> ClubCustomizeBulkPresenter::LeaveAsync() {
  if (!_isChanged) {
    SoundPlayer::Play(OutgameSE::Cancel);
    co_return BackButtonModule::CheckAndBack();
  }
  SoundPlayer::Play(OutgameSE::OK);
  // Declining keeps the scene open with its edits.
  if (!co_await ShowConfirmAsync(GameText::ReturnWithoutSavingChangesConfirm)) co_return;
  if (const auto deck = _model->CurrentDeck()) {
    ClubDeck entry = *deck;
    entry.ItemIds = _entryItemIds;
    Player::UpdateClubDeck(entry);
  }
  BackButtonModule::CheckAndBack();
}

Task<> ClubCustomizeBulkPresenter::DecideAsync() {
  const auto deck = _model->CurrentDeck();
  if (_isChanged && deck) {
    // A refused save leaves the edits here, to decide again or to leave.
    co_await ApiClient::Create<IClubService>().ModifyDeckContentAsync(deck);
    // Awaited, so that the picture is taken before the scene is left.
    co_await TakeThumbnailAsync(deck);
  }
  BackButtonModule::CheckAndBack();
}

}  // namespace Game
