/*
 * Lets the player fill the favorite card slots, the first of which is the profile card, and set
 * two options. The presenter passes clicks to the model, which changes its slots and marks and
 * publishes a notice; Show then redraws the icons and buttons from it. Changes stay in the model
 * until SaveAsync, so leaving without a decision needs only a comparison with the initial state.
 * Initialize has to be called with a model before the scene can react.
 */
#include "game/friends/profile/favorite_card_select_presenter.h"

#include "game/app/api_client.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/list/card_list_view.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(FavoriteCardSelectPresenter, _favoriteIcons, _listView, _decideButton, _removeButton,
         _includeMainDeckToggle, _navigationCardEnableToggle, _navigationCardLockObject);

namespace {

// An empty slot counts as id 0, which lets slots be compared and saved without null checks.
int IdOf(const Ref<Card>& card) { return card ? card->Id : 0; }

}  // namespace

FavoriteCardSelectModel::FavoriteCardSelectModel() : _saveData(FavoriteCardSaveData::Load()) {
  // Slot 0 comes from the player's profile and the others from the save data, so a saved card at
  // position n sits in slot n + 1.
  _favoriteCards = Array<Ref<Card>>{Player::Profile().Get()->ProfileCard}.Concat(_saveData->GetSavedCards());
  _initialFavoriteCards = _favoriteCards;
  IncludeMainDeck = _saveData->IncludeMainDeck();
  EnableNavigationCard = _saveData->EnableNavigationCard();
  _context = New<CardListContext>();
  // Looks at the slots at the time of the call: a card becomes selectable again as soon as it
  // leaves its slot.
  _context->IsSelectable = [this](const Ref<Card>& card) {
    return !_favoriteCards.Any([&](const Ref<Card>& slot) { return slot && slot->Id == card->Id; });
  };
  Publish();
}

bool FavoriteCardSelectModel::IsChanged() const {
  // Compares ids position by position, so swapping two different cards counts as a change, while
  // putting a card back where it was does not.
  const auto ids = [](const Array<Ref<Card>>& cards) { return cards.Select(&IdOf); };
  return ids(_favoriteCards) != ids(_initialFavoriteCards) || IncludeMainDeck != _saveData->IncludeMainDeck() ||
         EnableNavigationCard != _saveData->EnableNavigationCard();
}

bool FavoriteCardSelectModel::IsRemovable() const { return _selectIndex && _favoriteCards[*_selectIndex]; }

bool FavoriteCardSelectModel::HasNavigationCard() const {
  return _favoriteCards.Any([](const Ref<Card>& card) { return card && card->IsNavigationCard(); });
}

// Works together with SelectIndex: either a slot or a list card is marked first, and the second
// press completes the placement. Each method sets its own mark only when the other is absent, so
// they do not leave both set.
void FavoriteCardSelectModel::SelectCard(const Ref<Card>& card) {
  if (_selectIndex) {
    // The exchange yields the marked slot and clears the mark in one step.
    _favoriteCards[*std::exchange(_selectIndex, std::nullopt)] = card;
  } else {
    // Pressing the marked card a second time takes the mark off.
    const bool marked = _context->SelectingCard && _context->SelectingCard->Id == card->Id;
    _context->SelectingCard = marked ? nullptr : card;
  }
  Publish();
}

void FavoriteCardSelectModel::SelectIndex(int index) {
  if (_context->SelectingCard) {
    _favoriteCards[index] = std::exchange(_context->SelectingCard, nullptr);
  } else if (_selectIndex) {
    // With slot 2 marked, pressing slot 0 swaps the two, empty or not. Pressing slot 2 again swaps
    // it with itself, which only clears the mark.
    std::swap(_favoriteCards[index], _favoriteCards[*std::exchange(_selectIndex, std::nullopt)]);
  } else {
    _selectIndex = index;
  }
  Publish();
}

void FavoriteCardSelectModel::RemoveSelectedCard() {
  if (!_selectIndex) return;
  _favoriteCards[*std::exchange(_selectIndex, std::nullopt)] = nullptr;
  Publish();
}

Task<> FavoriteCardSelectModel::SaveAsync() {
  const Ref<Card> profileCard = _favoriteCards.First();
  if (IdOf(profileCard) != IdOf(Player::Profile().Get()->ProfileCard)) {
    // The server comes first: if this call throws, neither the local profile nor the save data
    // below is changed.
    co_await ApiClient::Create<ICardService>().SetMainCardAsync(IdOf(profileCard));
    Player::SetProfileCard(profileCard);
  }
  // The first slot is left out because it is kept as the profile card, not in the save data.
  _saveData->Save(_favoriteCards.Skip(1).Select(&IdOf), IncludeMainDeck, EnableNavigationCard);
}

void FavoriteCardSelectModel::Publish() { _onUpdate.OnNext({_favoriteCards, _selectIndex}); }

void FavoriteCardSelectPresenter::Initialize(Ref<FavoriteCardSelectModel> model) {
  _model = std::move(model);
  SetTitle(GameText::Others, GameText::FavoriteMemberSelect);
  _listView->Initialize(Player::Cards().All().Values(), _model->Context());

  // The toggles take the model's values before their handlers are attached and without a notice,
  // so showing them plays no sound.
  _includeMainDeckToggle->SetIsOnWithoutNotify(_model->IncludeMainDeck);
  _navigationCardEnableToggle->SetIsOnWithoutNotify(_model->EnableNavigationCard);
  AddSE(_includeMainDeckToggle->OnChange(), OutgameSE::Select).Subscribe(this, [this](bool isOn) {
    _model->IncludeMainDeck = isOn;
  });
  AddSE(_navigationCardEnableToggle->OnChange(), OutgameSE::Select).Subscribe(this, [this](bool isOn) {
    _model->EnableNavigationCard = isOn;
  });

  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) { _model->SelectCard(card); });
  for (int index = 0; index < _favoriteIcons.Count(); ++index) {
    AddSE(_favoriteIcons[index]->OnClick()).Subscribe(this, [this, index] { _model->SelectIndex(index); });
  }
  AddSE(_removeButton->OnClick()).Subscribe(this, [this] { _model->RemoveSelectedCard(); });
  _model->OnUpdate().Subscribe(this, [this](const FavoriteCardSelectModel::Notice& notice) { Show(notice); });

  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
  _backButtonModule->OnClickInScene().Subscribe(this, [this] { return BackAsync(); });
}

void FavoriteCardSelectPresenter::Show(const FavoriteCardSelectModel::Notice& notice) {
  // Filling or emptying a slot changes which cards are selectable, so the list is redrawn with
  // every notice.
  _listView->UpdateViews();
  for (int index = 0; index < _favoriteIcons.Count(); ++index) {
    const Ref<CardIcon>& icon = _favoriteIcons[index];
    // If there are more icons than slots, the extra ones get the default value and appear as
    // empty.
    icon->SetDataAsync(notice.FavoriteCards.ElementAtOrDefault(index)).Forget();
    // Without a marked slot the optional equals no index, so every icon loses its mark.
    icon->SetSelectedNotationActive(notice.SelectIndex == index);
  }
  _removeButton->SetInteractable(_model->IsRemovable());
  _navigationCardLockObject->SetActive(!_model->HasNavigationCard());
}

Task<> FavoriteCardSelectPresenter::DecideAsync() {
  // The scene is left only after saving has finished; an exception from it skips the return.
  co_await _model->SaveAsync();
  co_await SceneManager::BackAsync();
}

// The back button is subscribed without AddSE, unlike the other buttons, because the sound depends
// on whether there are changes to confirm.
Task<> FavoriteCardSelectPresenter::BackAsync() {
  if (!_model->IsChanged()) {
    SoundPlayer::Play(OutgameSE::Cancel);
    co_return co_await SceneManager::BackAsync();
  }
  SoundPlayer::Play(OutgameSE::OK);
  if (co_await ShowConfirmAsync(GameText::ReturnWithoutSavingChangesConfirm))
    co_await SceneManager::BackAsync();
}

}  // namespace Game
