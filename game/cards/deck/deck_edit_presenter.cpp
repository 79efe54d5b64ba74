/*
 * Drives the deck editing scene around a Context that holds the id of the deck on show. The
 * selector changes that id, while renaming, swapping, recommending and resetting each pass a
 * converter to SaveAsync, which saves through DeckHelper and then redraws. Redraw reads the
 * player's data afresh and alone sets the name field and the states of the reset and main buttons,
 * so it has to follow a change to either the id or the deck. Filling a slot leaves for the card
 * select scene instead.
 */
#include "game/cards/deck/deck_edit_presenter.h"

#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/missions.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/cards/deck/deck_card_select_presenter.h"
#include "game/cards/deck/deck_recommend_popup.h"
#include "game/cards/deck/deck_selector.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/list/swapper.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(DeckEditPresenter, _recommendButton, _resetButton, _setMainButton, _deckSelector, _deckNameInput, _swapper);

namespace {

Task<> LoadOnMainDeckAsync() {
  return SceneManager::LoadSceneAsync<DeckEditPresenter>(New<DeckEditPresenter::Context>());
}

const Route route = Route::ToScene<DeckEditPresenter>(Routes::DeckEdit, &LoadOnMainDeckAsync);

}  // namespace

// Reads the main deck's id once, so making another deck the main one later does not move the deck
// on show.
DeckEditPresenter::Context::Context() : CurrentDeckId(Player::Cards().MainDeckId()) {}

Ref<Deck> DeckEditPresenter::Context::CurrentDeck() const { return Player::Cards().GetDeck(CurrentDeckId); }

Task<> DeckEditPresenter::LoadAsync() { return LoadOnMainDeckAsync(); }

Task<> DeckEditPresenter::InitializeAsync(Ref<Context> context) {
  _context = context;
  SetTitle(GameText::Unit, GameText::UnitEdit);
  _swapper->Initialize();
  EveryValueChanged([this] { return _swapper->IsActive(); }).Subscribe(this, [this] {
    _deckSelector->View()->HideDetailWindow();
  });

  const float maximum = DeckPowerGauge::DefaultMaximum();
  _deckSelector->Initialize(maximum, DeckPowerGauge::RoomMarks(maximum), Player::Cards().Decks().Keys(), true);
  Redraw();
  if (TutorialManager::IsBeginnerTutorial()) co_await AdvanceTutorialAsync();
  // Connected last, so events raised by the set-up and first draw reach no handler, and the
  // controls stay idle while the tutorial waits for the server.
  ConnectControls();
}

Task<> DeckEditPresenter::AdvanceTutorialAsync() {
  // While a scene is being initialised, the current one is still the one that is being left.
  if (SceneManager::IsCurrentScene<DeckCardSelectPresenter>()) {
    AndroidBackKey::RegisterCallback(this, [] { return false; });
    co_await TutorialManager::UpdateServerPhaseAsync(TutorialPhase::FinishChangeDeck);
    // Only noted here, since this scene is still being initialised; FinishOpenAsync opens the
    // missions once the base class has finished opening.
    _leadsToBeginnersMission = true;
  }
  if (Player::Profile().TutorialPhase() == TutorialPhase::FinishGacha) {
    TutorialNavigator::Show(_deckSelector->View()->CardIcons().First()->GetComponent<Button>());
  }
}

Task<> DeckEditPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  if (_leadsToBeginnersMission) co_await Routes::BeginnersMission.OpenAsync();
}

void DeckEditPresenter::ConnectControls() {
  _deckSelector->OnSelectChanged().Subscribe(this, [this](int index) {
    // The selector reports a position, not an id: with decks 1, 2 and 5 in its data, index 2
    // selects deck 5.
    _context->CurrentDeckId = _deckSelector->Data()[index];
    Redraw();
  });
  _deckNameInput->OnEndEdit().Subscribe(this, [this](const std::string& name) { return RenameAsync(name); });
  _deckSelector->OnTapCardIcon().Subscribe(this, [this](const DeckSlotTap& slot) { return EditSlotAsync(slot); });
  AddSE(_recommendButton->OnClick()).Subscribe(this, [this] { return RecommendAsync(); });
  AddSE(_resetButton->OnClick()).Subscribe(this, [this] { return ResetAsync(); });
  AddSE(_setMainButton->OnClick()).Subscribe(this, [this] { return MakeMainAsync(); });
}

void DeckEditPresenter::Redraw() {
  const Ref<Deck> deck = _context->CurrentDeck();
  const bool isMain = _context->CurrentDeckId == Player::Cards().MainDeckId();
  _deckNameInput->SetText(deck->Name);
  _deckSelector->ShowDeck(_context->CurrentDeckId);
  // An id of 0 is an empty slot, so a deck of {0, 0} has nothing to reset, while {0, 7} has. The
  // main deck cannot be reset, as its main slots must stay filled.
  _resetButton->SetInteractable(!isMain && deck->CardIds.Any([](int cardId) { return cardId > 0; }));
  _setMainButton->SetInteractable(!isMain && deck->IsFilledMainCards());
}

Task<> DeckEditPresenter::SaveAsync(DeckHelper::Converter convert) {
  // A refused save shows the deck as it stays.
  const auto save = co_await DeckHelper::SaveAsync(_context->CurrentDeckId, convert).Settled();
  // The scene may have been closed while the request was running.
  if (!IsDestroyed()) Redraw();
  // Settled() held back any failure so that the redraw could run; Result() now passes it on to the
  // caller.
  save.Result();
}

Task<> DeckEditPresenter::RenameAsync(std::string name) {
  // Ending an edit without a change sends no request.
  if (name == _context->CurrentDeck()->Name) return {};
  return SaveAsync([name](Deck& deck) { deck.Name = name; });
}

Task<> DeckEditPresenter::EditSlotAsync(DeckSlotTap slot) {
  // A tap means two things: in swap mode it names a slot to exchange, otherwise it opens the card
  // pick for that slot.
  if (_swapper->IsActive()) {
    return _swapper->SelectSwapTargetAsync(slot.Index, slot.Icon->GetRectTransform(),
                                           [this](int first, int second) { return SwapAsync(first, second); });
  }
  return DeckCardSelectPresenter::LoadAsync(_context->CurrentDeckId, slot.Index, GameText::Unit, BackgroundMode());
}

Task<> DeckEditPresenter::SwapAsync(int first, int second) {
  return SaveAsync([first, second](Deck& deck) {
    // The stored list may be shorter than the deck's slots. With two ids, swapping slots 0 and 4
    // would index past the end unless the list were expanded first.
    deck.CardIds = deck.GetExpandedCardIds(Player::Cards().GetMaxDeckCardNum());
    std::swap(deck.CardIds[first], deck.CardIds[second]);
  });
}

Task<> DeckEditPresenter::RecommendAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<DeckRecommendPopup>();
  popup->OnDecide().Subscribe(
      this, [this](const Array<int>& cardIds) { return SaveAsync([cardIds](Deck& deck) { deck.CardIds = cardIds; }); });
  co_await popup->ShowAsync();
}

Task<> DeckEditPresenter::ResetAsync() {
  if (!co_await ShowConfirmAsync(GameText::ResetConfirm)) co_return;
  co_await SaveAsync([](Deck& deck) { deck.CardIds.Clear(); });
}

Task<> DeckEditPresenter::MakeMainAsync() {
  // Copied before the wait, because the player may select another deck while the server answers,
  // and the one that was asked for must become the main one.
  const int deckId = _context->CurrentDeckId;
  co_await ApiClient::Create<ICardService>().SetMainDeckIdAsync(deckId);
  Player::SetMainDeck(deckId);
  // The player's data is updated even if the scene has gone; only the drawing is skipped.
  if (IsDestroyed()) co_return;
  _deckSelector->UpdateCells();
  Redraw();
}

}  // namespace Game
