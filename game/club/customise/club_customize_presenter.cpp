/*
 * Drives the customise scene, where a change reaches the server before the local deck and the
 * stage. PlaceAsync and SetRecommendAsync keep the same order: clone the deck, edit the clone,
 * save it, update the player's data, redraw, and start a thumbnail without waiting for it.
 * SaveAsync also moves the tutorial on, which unlocks the back button that InitializeAsync locked.
 */
#include "game/club/customise/club_customize_presenter.h"

#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_rules/club_item_recommender.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/club/club_scene/club_deck_selector.h"
#include "game/club/customise/club_customize_bulk_presenter.h"
#include "game/club/customise/club_customize_views.h"
#include "game/club/items/club_item_list_popup.h"
#include "game/club/items/club_upgrade_item_presenter.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/club_service.h"

namespace Game {

namespace {

/// How long the members take to walk to their new places.
constexpr float FormationMoveSeconds = 0.3f;

}  // namespace

REGISTER(ClubCustomizePresenter, _deckSelector, _toggleFormationButton, _upgradeButton, _itemListButton,
         _recommendButton, _beginBulkButton, _itemList);

Task<> ClubCustomizePresenter::InitializeAsync() {
  // This comes first because it makes the model and the stage that the handlers below use. It also
  // runs the overridden Render for the first time, so Render must not rely on anything set up
  // after this line.
  co_await Base::InitializeAsync(_itemList);
  _deckSelector->Initialize();
  _deckSelector->OnChange().Subscribe(this, [this] { return RebuildStageAsync(); });
  _itemList->OnSelected().Subscribe(this, [this](const Ref<ClubItem>& item) { return PlaceAsync(item); });
  AddSE(_itemListButton->OnClick()).Subscribe(this, [this] { return ShowItemListAsync(); });
  AddSE(_recommendButton->OnClick()).Subscribe(this, [this] { return RecommendAsync(); });
  AddSE(_toggleFormationButton->OnClick()).Subscribe(this, [this] { return ToggleFormationAsync(); });
  SetLoadScene<ClubUpgradeItemPresenter>(AddSE(_upgradeButton->OnClick()));
  SetLoadScene<ClubCustomizeBulkPresenter>(AddSE(_beginBulkButton->OnClick()));
  // The lesson's way leads through this scene alone.
  const bool isTutorial = TutorialManager::IsTutorial();
  _upgradeButton->SetInteractable(!isTutorial);
  _beginBulkButton->SetInteractable(!isTutorial);
  // Stays locked until SaveAsync has stored a placement.
  if (isTutorial) _backButtonModule->SetInteractable(false);
}

Task<> ClubCustomizePresenter::FinishOpenAsync() {
  if (TutorialManager::IsTutorial()) {
    // The navigator appears only after this has played to its end.
    co_await TutorialManager::PlayAdvAsync(TutorialAdvSubId::StartClubClubCustomize);
    _tutorialNavigator = TutorialNavigator::Show(nullptr, GameText::PleaseSetClubItems, 10, true);
  }
  co_await Base::FinishOpenAsync();
}

// Runs on each change of spot or setting, so the disc view may be asked to open or close when it
// already is.
void ClubCustomizePresenter::Render() {
  Base::Render();
  const auto camera = _clubCamera->GetTransform();
  (_model->SelectedSpot.Value()->IsDisk() ? _stage->DiscViewOpenAsync(camera) : _stage->DiscViewCloseAsync(camera))
      .Forget();
}

Task<> ClubCustomizePresenter::RebuildStageAsync() {
  // The new deck's items must be on the stage before Render picks the one spot whose effect plays.
  co_await _stage->SetAsync();
  Render();
}

Task<> ClubCustomizePresenter::PlaceAsync(Ref<ClubItem> item) {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  const int spotId = _model->SelectedSpot.Value()->Id;
  const auto copy = Clone(deck);
  // Decided before the update below: once the deck holds the new placement, the same comparison
  // would give the opposite answer.
  const bool takesOff = _model->SelectedSpotCurrentItemId() == item->Id;
  if (takesOff) {
    copy->ItemIds.Remove(spotId);
  } else {
    copy->ItemIds.Set(spotId, item->Id);
  }
  SoundPlayer::Play(takesOff ? OutgameSE::ClubItemRemove : OutgameSE::ClubItemAdd);
  // If the save fails, the lines below do not run, and the local deck, list and stage keep the old
  // placement.
  co_await SaveAsync(copy);
  Player::UpdateClubDeck(*copy);
  co_await ShowPlacementAsync(spotId, item, takesOff);
  // Left running so that the player can place the next item meanwhile; TakeThumbnailAsync makes
  // overlapping calls wait their turn.
  TakeThumbnailAsync(deck).Forget();
}

Task<> ClubCustomizePresenter::SaveAsync(Ref<ClubDeck> deck) {
  co_await ApiClient::Create<IClubService>().ModifyDeckContentAsync(deck);
  if (!TutorialManager::IsTutorial()) co_return;
  TutorialManager::UpdatePhase(TutorialPhase::FinishCustomize);
  _backButtonModule->SetInteractable(true);
  // The navigator exists only once FinishOpenAsync has shown it, hence the check.
  if (_tutorialNavigator) _tutorialNavigator->SetButton(_backButtonModule->GetButton(), 10, false);
}

Task<> ClubCustomizePresenter::RecommendAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<ClubCustomizeRecommendPopUp>();
  co_await popup->AddCancelButtonAsync();
  const auto decide = co_await popup->AddOKButtonAsync(/*isPrimary=*/true);
  decide->SetText(GameText::Decide);
  decide->OnClick().Subscribe(this, [this, popup] {
    // The priorities are read from the toggles at the press, not when the popup opens.
    SetRecommendAsync(popup->PrioritizedUnit(), popup->PrioritizedAttribute(), popup->PrioritizedParameter()).Forget();
  });
  co_await ShowPopupAsync(popup);
}

Task<> ClubCustomizePresenter::SetRecommendAsync(int unit, int attribute, int parameter) {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  // Worked out on a copy, which the deck takes only once the server has it.
  const auto copy = Clone(deck);
  // The result is written straight into the copy's ItemIds. The cards it is worked out for are
  // those of the main deck.
  ClubItemRecommender::Calculate(Player::Cards().MainCardsOf(Player::Cards().MainDeckId()), copy->ItemIds, unit,
                                 attribute, parameter);
  co_await SaveAsync(copy);
  Player::UpdateClubDeck(*copy);
  _itemList->UpdateViews();
  // A recommendation can change several spots at once, so the whole stage is set again, where a
  // single placement goes through ShowPlacementAsync. Render then restores the selected spot's
  // effect.
  co_await _stage->SetAsync({}, nullptr, Card::SDPose::Normal, [](const ClubItemObject&) { return false; });
  Render();
  TakeThumbnailAsync(deck).Forget();
}

Task<> ClubCustomizePresenter::ToggleFormationAsync() {
  // The stage stands an unknown formation, as only a damaged answer names, as the first, so the next is the second.
  const int current = Player::Cards().ClubFormationId();
  const int shown = current >= 0 && current < Club::MaxFormationCount ? current : 0;
  // With a count of 5, formation 4 wraps round to 0, and a stored 9 is treated as 0 and gives 1.
  const int id = (shown + 1) % Club::MaxFormationCount;
  // The server comes first here too: a failure leaves both the stored formation and the stage
  // unchanged.
  co_await ApiClient::Create<IClubService>().ModifyFormationAsync(id);
  Player::SetClubFormation(id);
  _stage->ApplyFormation(id, FormationMoveSeconds);
}

Task<> ClubCustomizePresenter::ShowItemListAsync() {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<ClubItemListPopUp>();
  // Escaped so that markup in a deck's name is shown as text instead of being applied to the
  // title.
  popup->SetTitle(GameText::ClubItemList.Format(RichText::Escape(deck->Name)));
  co_await popup->AddCloseButtonAsync();
  co_await ShowPopupAsync(popup, deck);
}

}  // namespace Game
