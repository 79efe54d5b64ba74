/*
 * Lists the player's club decks and carries out what is asked of them: rename, look through, put
 * on show or empty. ShowAsync pairs each deck with a row copied from a template view, and
 * subscribes the popup to that row's events. The handlers that change something send it to the
 * server first, then update the player's records, and redraw rows where needed. Changes that touch
 * the deck on show are also announced through _onSetVisualDeck, which lets the deck selector
 * redraw itself.
 */
#include "game/club/club_scene/club_deck_list_popup.h"

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "engine/serialization/message_pack.h"
#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/club/items/club_item_list_popup.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/api_status_code.h"
#include "shared/services/club_service.h"

namespace Game {

REGISTER(ClubDeckView, _thumbnail, _defaultThumbnail, _name, _showEffectButton, _setVisualDeckButton,
         _setVisualDeckButtonText, _resetButton);
REGISTER(ClubDeckListPopUp, _viewBase);

namespace {

std::string ThumbnailPathOf(const ClubDeck& deck) { return Folders::PersistentData() + "/" + deck.ThumbnailFilePath(); }

// Compares ids rather than objects, so the answer depends on the visual deck id held at that
// moment.
bool IsOnShow(const ClubDeck& deck) { return deck.DeckId == Player::Cards().ClubVisualDeckId(); }

}  // namespace

// The picture is loaded without waiting, so the name and button are right at once and the picture
// follows.
void ClubDeckView::SetData(Ref<ClubDeck> deck) {
  ShowThumbnailAsync(deck).Forget();
  _name->SetText(deck->Name);
  const bool onShow = IsOnShow(*deck);
  // The deck on show cannot be put on show again; its button is disabled and its label says so.
  _setVisualDeckButton->SetInteractable(!onShow);
  _setVisualDeckButtonText->SetText(onShow ? GameText::UnderSet : GameText::Set);
}

// A missing file is no error: the texture stays null and the default mark is shown. An unreadable
// one is logged and removed, and ends the same way.
Task<> ClubDeckView::ShowThumbnailAsync(Ref<ClubDeck> deck) {
  const std::string path = ThumbnailPathOf(*deck);
  Ref<Texture> texture;
  try {
    if (FileExists(path)) texture = co_await ClubDeck::LoadThumbnailAsync(deck);
  } catch (const Error& failure) {
    // A picture that the device spoilt shows as the plain mark, and the layout's next save draws it again.
    Log::Warning(Format("The picture of layout {0} was unreadable, and is drawn again at its next save: {1}",
                        deck->DeckId, failure.what()));
    // This form of remove reports a filesystem failure through the code instead of throwing, so
    // the lines below still run and show the plain mark.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  _thumbnail->SetActive(texture != nullptr);
  _defaultThumbnail->SetActive(texture == nullptr);
  if (texture) _thumbnail->SetTexture(texture);
}

Observable<std::string> ClubDeckView::OnEditName() const { return _name->OnEndEdit(); }
Observable<> ClubDeckView::OnShowEffect() const { return AddSE(_showEffectButton->OnClick()); }
Observable<> ClubDeckView::OnSetVisualDeck() const { return AddSE(_setVisualDeckButton->OnClick()); }
Observable<> ClubDeckView::OnReset() const { return AddSE(_resetButton->OnClick()); }

Task<> ClubDeckListPopUp::ShowAsync() {
  SetTitle(GameText::Layout);
  for (const auto& deck : Player::Cards().ClubDecks().Values()) _pairs.Add({deck, InstantiateBeside(_viewBase)});
  // The template has to last until the last row is copied from it. Once it is gone ShowAsync
  // cannot build rows again, so it runs once for a popup.
  _viewBase->DestroyObject();
  // The rows are filled before the loop below activates them, so none appears with the template's
  // content.
  RefreshAll();
  for (const auto& [deck, view] : _pairs) {
    view->SetActive(true);
    view->OnEditName().Subscribe(this,
                                 [this, deck, view](const std::string& name) { return RenameAsync(deck, view, name); });
    view->OnShowEffect().Subscribe(this, [this, deck] { return ShowItemsAsync(deck); });
    view->OnSetVisualDeck().Subscribe(this, [this, deck] { return SetVisualDeckAsync(deck); });
    view->OnReset().Subscribe(this, [this, deck, view] { return ResetAsync(deck, view); });
  }
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

void ClubDeckListPopUp::RefreshAll() {
  for (const auto& [deck, view] : _pairs) view->SetData(deck);
}

Task<> ClubDeckListPopUp::RenameAsync(Ref<ClubDeck> deck, Ref<ClubDeckView> view, std::string name) {
  // The edit is made on a copy, so a refused name never reaches the deck that other screens hold.
  auto copy = Clone(deck);
  copy->Name = name;
  // The two refusals named here come back as a result to look at, so the field can be put right.
  const auto saved = co_await ApiClient::Create<IClubService>().ModifyDeckContentAsync.Handling(
      ApiStatusCode::StringLengthNotCorrect, ApiStatusCode::StringNGWordIncluded)(copy);
  if (saved.IsRefused()) {
    // The deck keeps its name, and the field shows it again.
    co_await ShowApiErrorAsync(saved.Refusal());
    view->SetData(deck);
    co_return;
  }
  Player::UpdateClubDeck(*copy);
  // The name of the deck on show is also displayed by the selector, which has to hear of the
  // change. For other decks nobody needs telling.
  if (IsOnShow(*deck)) _onSetVisualDeck.OnNext({});
}

Task<> ClubDeckListPopUp::ShowItemsAsync(Ref<ClubDeck> deck) {
  const auto popup = co_await PopupCreator::CreateAsync<ClubItemListPopUp>();
  // Escaped, so that a name containing markup is shown as typed.
  popup->SetTitle(GameText::ClubItemList.Format(RichText::Escape(deck->Name)));
  co_await popup->AddCloseButtonAsync();
  popup->SetAttention();
  co_await ShowPopupAsync(popup, deck);
}

Task<> ClubDeckListPopUp::SetVisualDeckAsync(Ref<ClubDeck> deck) {
  co_await ApiClient::Create<IClubService>().SetVisualDeckIdAsync(deck->DeckId);
  // This must come before the refresh, since the rows ask for the visual deck id to decide which
  // button is disabled. All rows are redrawn because two change: the former deck's button is
  // enabled and the new one's disabled.
  Player::SetClubVisualDeck(deck->DeckId);
  RefreshAll();
  _onSetVisualDeck.OnNext({});
}

Task<> ClubDeckListPopUp::ResetAsync(Ref<ClubDeck> deck, Ref<ClubDeckView> view) {
  // The name is escaped before the colour tag is put around it, so the tag added here is the one
  // piece of markup in it.
  const std::string name = "<color=#d932d9>" + RichText::Escape(deck->Name) + "</color>";
  if (!co_await Popup(GameText::InitializationConfirm)
           .ShowOkCancelPopupAsync(GameText::ClubDeckInitializeConfirm.Format(name))) {
    co_return;
  }
  auto copy = Clone(deck);
  // The items alone are cleared; the deck keeps its id and name. The clearing is done on the copy,
  // so a failed request leaves the deck and its picture as they were.
  copy->ItemIds.Clear();
  co_await ApiClient::Create<IClubService>().ModifyDeckContentAsync(copy);
  Player::UpdateClubDeck(*copy);
  // The picture goes before the row is redrawn, so that SetData finds no file and shows the
  // default mark.
  DeleteFile(ThumbnailPathOf(*deck));
  view->SetData(deck);
  if (IsOnShow(*deck)) _onSetVisualDeck.OnNext({});
}

}  // namespace Game
