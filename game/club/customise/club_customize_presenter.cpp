#include "game/club/customise/club_customize_presenter.h"

#include "engine/device/folders.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/serialization/message_pack.h"
#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player.h"
#include "game/app/player_rules/club_item_recommender.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/club/club_scene/club_deck_selector.h"
#include "game/club/customise/club_customize_views.h"
#include "game/club/items/club_item_list_popup.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/tutorial/tutorial_navigator.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "pumice/popup/elements.h"
#include "shared/services/club_service.h"

namespace Game {

REGISTER(ClubCustomizePresenter, _hideUIButton, _liveViewButton, _spotSelctor, _sortFilterButton, _filterOnSprite,
         _filterOffSprite, _clubCamera, _thumbnailCamera, _deckSelector, _toggleFormationButton, _itemListButton,
         _recommendButton, _itemList);

Task<> ClubCustomizePresenter::InitializeAsync() {
  TutorialManager::OnLoadClubTutorialScene();
  SetTitle(GameText::Club, GameText::Customize);
  _model = New<ClubCustomizeModel>();
  _backgroundModule = co_await ClubBackgroundModule::GetInstanceAsync();
  co_await _backgroundModule->SetAsync();

  _itemList->Initialize(_model);
  _spotSelctor->Initialize(_model);
  _model->SelectedSpot.Subscribe(this, [this] { Render(); });
  _model->OnUpdateSetting().Subscribe(this, [this] { Render(); });
  AddSE(_sortFilterButton->OnClick()).Subscribe(this, [this] { return ShowSortFilterAsync(); });
  AddSE(_hideUIButton->OnClick()).Subscribe(this, [this] { _backgroundModule->CheckClubAsync(nullptr).Forget(); });
  AddSE(_liveViewButton->OnClick()).Subscribe(this, [this] {
    return _backgroundModule->CheckClubAsync(_clubCamera->GetTransform());
  });

  _deckSelector->Initialize();
  _deckSelector->OnChange().Subscribe(this, [this] { return RebuildStageAsync(); });
  _itemList->OnSelected().Subscribe(this, [this](const Ref<ClubItem>& item) { return PlaceAsync(item); });
  AddSE(_itemListButton->OnClick()).Subscribe(this, [this] { return ShowItemListAsync(); });
  AddSE(_recommendButton->OnClick()).Subscribe(this, [this] { return RecommendAsync(); });
  AddSE(_toggleFormationButton->OnClick()).Subscribe(this, [this] { return ToggleFormationAsync(); });
  if (TutorialManager::IsTutorial()) _backButtonModule->SetInteractable(false);
}

Task<> ClubCustomizePresenter::FinishOpenAsync() {
  if (TutorialManager::IsTutorial()) {
    co_await TutorialManager::PlayAdvAsync(TutorialAdvSubId::StartClubClubCustomize);
    _tutorialNavigator = TutorialNavigator::Show(nullptr, GameText::PleaseSetClubItems, 10, true);
  }
  co_await Base::FinishOpenAsync();
}

Task<> ClubCustomizePresenter::CloseAsync() {
  _backgroundModule->ToggleEffectAll(&ClubBackgroundModule::AlwaysAnimates);
  co_await WhenAll(_backgroundModule->DiscViewCloseAsync(_clubCamera->GetTransform()), Base::CloseAsync());
}

void ClubCustomizePresenter::Render() {
  const auto spot = _model->SelectedSpot.Value();
  _spotSelctor->UpdateView(spot);
  _itemList->SetList(_model->SpotItems());
  _backgroundModule->PlayEffectOneSpot(spot->Id);
  const bool isFiltered = !_model->SearchKeyword().empty() || _model->IsFilterEnable();
  _filterOnSprite->SetActive(isFiltered);
  _filterOffSprite->SetActive(!isFiltered);
  const auto camera = _clubCamera->GetTransform();
  (spot->IsDisk() ? _backgroundModule->DiscViewOpenAsync(camera) : _backgroundModule->DiscViewCloseAsync(camera))
      .Forget();
}

Task<> ClubCustomizePresenter::RebuildStageAsync() {
  co_await _backgroundModule->SetAsync();
  Render();
}

Task<> ClubCustomizePresenter::PlaceAsync(Ref<ClubItem> item) {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  const int spotId = _model->SelectedSpot.Value()->Id;
  const auto copy = Clone(deck);
  const bool takesOff = _model->SelectedSpotCurrentItemId() == item->Id;
  if (takesOff) {
    copy->ItemIds.Remove(spotId);
  } else {
    copy->ItemIds.Set(spotId, item->Id);
  }
  SoundPlayer::Play(takesOff ? OutgameSE::ClubItemRemove : OutgameSE::ClubItemAdd);
  co_await SaveAsync(copy);
  Player::UpdateClubDeck(*copy);
  _itemList->UpdateViews();
  if (takesOff) {
    _backgroundModule->Remove(spotId);
  } else {
    co_await _backgroundModule->AddAsync(spotId, item);
  }
  TakeThumbnailAsync(deck).Forget();
}

Task<> ClubCustomizePresenter::SaveAsync(Ref<ClubDeck> deck) {
  co_await ApiClient::Create<IClubService>().ModifyDeckContentAsync(deck);
  if (!TutorialManager::IsTutorial()) co_return;
  TutorialManager::UpdatePhase(TutorialPhase::FinishCustomize);
  _backButtonModule->SetInteractable(true);
  if (_tutorialNavigator) _tutorialNavigator->SetButton(_backButtonModule->GetButton(), 10, false);
}

Task<> ClubCustomizePresenter::RecommendAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<ClubCustomizeRecommendPopUp>();
  co_await popup->AddCancelButtonAsync();
  const auto decide = co_await popup->AddOKButtonAsync(/*isPrimary=*/true);
  decide->SetText(GameText::Decide);
  decide->OnClick().Subscribe(this, [this, popup] {
    SetRecommendAsync(popup->PrioritizedUnit(), popup->PrioritizedAttribute(), popup->PrioritizedParameter()).Forget();
  });
  co_await ShowPopupAsync(popup);
}

Task<> ClubCustomizePresenter::SetRecommendAsync(int unit, int attribute, int parameter) {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  // Worked out on a copy, which the deck takes only once the server has it.
  const auto copy = Clone(deck);
  ClubItemRecommender::Calculate(Player::Cards().MainCardsOf(Player::Cards().MainDeckId()), copy->ItemIds, unit,
                                 attribute, parameter);
  co_await SaveAsync(copy);
  Player::UpdateClubDeck(*copy);
  _itemList->UpdateViews();
  co_await _backgroundModule->SetAsync({}, nullptr, Card::SDPose::Normal, [](const ClubItemObject&) { return false; });
  Render();
  TakeThumbnailAsync(deck).Forget();
}

Task<> ClubCustomizePresenter::ToggleFormationAsync() {
  const int id = (Player::Cards().ClubFormationId() + 1) % Club::MaxFormationCount;
  co_await ApiClient::Create<IClubService>().ModifyFormationAsync(id);
  Player::SetClubFormation(id);
  _backgroundModule->ApplyFormation(id, 0.3f);
}

Task<> ClubCustomizePresenter::ShowItemListAsync() {
  const auto deck = _model->CurrentDeck();
  if (!deck) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<ClubItemListPopUp>();
  popup->SetTitle(GameText::ClubItemList.Format(RichText::Escape(deck->Name)));
  co_await popup->AddCloseButtonAsync();
  co_await ShowPopupAsync(popup, deck);
}

Task<> ClubCustomizePresenter::ShowSortFilterAsync() {
  co_await ShowPopupAsync<ClubItemSortFilterPopup>(_model);
}

Task<> ClubCustomizePresenter::TakeThumbnailAsync(Ref<ClubDeck> deck) {
  co_await NextFrame();
  const auto target = New<RenderTexture>(480, 270);
  _thumbnailCamera->SetTargetTexture(target);
  _thumbnailCamera->SetActive(true);
  co_await NextFrame();
  _thumbnailCamera->SetActive(false);
  _thumbnailCamera->SetTargetTexture(nullptr);
  SaveFile(ToTexture2D(target), Folders::PersistentData() + "/" + deck->ThumbnailFilePath());
}

}  // namespace Game
