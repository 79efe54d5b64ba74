/*
 * Runs the hub scene of one character: it fills the view from the scene context, connects the
 * buttons to screens and popups, and steps through her unit on a swipe. The view passes taps and
 * swipes on as observables, and the presenter decides what they do. The context is the shared
 * state: the screens opened from here receive it, and a swipe changes the character through its
 * UpdateCharacter. InitializeInternalAsync does the wiring, OpenAsync brings on the character
 * herself, and BackAsync decides where the back button leads.
 */
#include "game/characters/character_top_presenter.h"

#include <cmath>

#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/characters/character_album_presenter.h"
#include "game/characters/character_cloth_select_presenter.h"
#include "game/characters/character_memory_presenter.h"
#include "game/characters/character_mission_popup.h"
#include "game/characters/character_profile_presenter.h"
#include "game/characters/character_rank_check_presenter.h"
#include "game/characters/character_rank_detail_popup.h"
#include "game/characters/character_select_presenter.h"
#include "game/characters/character_units_popup.h"
#include "game/characters/character_views.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/character/character_module.h"
#include "game/ui/widgets/number_badge.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/mission_service.h"

namespace Game {

REGISTER(CharacterTopView, _characterAbstractView, _characterRank, _profileButton, _albumButton, _costumeButton,
         _characterRankButton, _characterRankRewardButton, _memoryButton, _characterMissionButton, _swipeDetecter,
         _characterColorImages);
REGISTER(CharacterTopPresenter, _characterModule, _backgroundView, _view, _storyButtonsView, _characterSelectButton,
         _missionNumberBadge);
const Route route = Route::ToScene<CharacterTopPresenter>(Routes::CharacterTop, &CharacterTopPresenter::LoadAsync);

// Runs again after the mission popup closes, so it has to stay repeatable: it overwrites what is
// shown and subscribes to nothing.
void CharacterTopView::SetData(const Ref<CharacterMaster>& character) {
  _characterAbstractView->SetData(character);
  _characterRank->SetText(std::to_string(Player::Cards().GetCharacterRank(character->CharacterId())));
  if (const auto color = ParseHtmlColor(character->LatestCharacter()->ColorCode)) {
    for (const auto& image : _characterColorImages) image->SetRgb(*color);
  }
  // The profile opens only for a character whose profile image is among the server's items.
  _profileButton->SetInteractable(
      Pumice::RevisionManager::Instance->ServerItems().ContainsKey(character->ProfileImagePath()));
  // Repeated with each call, so a refresh does not turn the button on.
  _memoryButton->SetInteractable(false);
}

Observable<> CharacterTopView::OnProfileClick() const { return AddSE(_profileButton->OnClick()); }
Observable<> CharacterTopView::OnAlbumClick() const { return AddSE(_albumButton->OnClick()); }
Observable<> CharacterTopView::OnCharacterRankClick() const { return AddSE(_characterRankButton->OnClick()); }
Observable<> CharacterTopView::OnCostumeClick() const { return AddSE(_costumeButton->OnClick()); }
Observable<> CharacterTopView::OnRankRewardClick() const { return AddSE(_characterRankRewardButton->OnClick()); }
Observable<> CharacterTopView::OnMemoryClick() const { return AddSE(_memoryButton->OnClick()); }
Observable<> CharacterTopView::OnCharacterMissionClick() const { return AddSE(_characterMissionButton->OnClick()); }

// ShiftCharacter takes whatever is not Right as a step forward, so a vertical swipe let through
// here would change the character.
Observable<SwipeDetector::Direction> CharacterTopView::OnSwipeHorizon() const {
  return _swipeDetecter->OnSwipe().Where([](SwipeDetector::Direction direction) {
    return direction == SwipeDetector::Direction::Left || direction == SwipeDetector::Direction::Right;
  });
}

Task<> CharacterTopPresenter::LoadAsync(Ref<CharacterMaster> character) {
  return SceneManager::LoadSceneAsync<CharacterTopPresenter>(New<CharacterSceneContext>(std::move(character)));
}

Task<> CharacterTopPresenter::InitializeInternalAsync() {
  // The count is awaited before the buttons are wired, so they do not respond until it has
  // arrived.
  _missionNumberBadge->SetUp(co_await CharacterMissionPopup::WaitingRewardCountAsync(Character()->CharacterId()));
  SetTitle(GameText::Character, GameText::CharacterTop);
  AddSE(_backButtonModule->OnClickInScene()).Subscribe(this, [this] { return BackAsync(); });

  _backgroundView->SetData(Character());
  _view->SetData(Character());
  _storyButtonsView->SetData(_context);

  // The handlers read the context and Character() when they run instead of capturing a character
  // here, so they follow a change made by a swipe.
  _view->OnProfileClick().Subscribe(
      this, [this] { return SceneManager::LoadSceneAsync<CharacterProfilePresenter>(_context); });
  _view->OnAlbumClick().Subscribe(this,
                                  [this] { return SceneManager::LoadSceneAsync<CharacterAlbumPresenter>(_context); });
  _view->OnCharacterRankClick().Subscribe(
      this, [this] { return SceneManager::LoadSceneAsync<CharacterRankCheckPresenter>(_context); });
  _view->OnCostumeClick().Subscribe(
      this, [this] { return SceneManager::LoadSceneAsync<CharacterClothSelectPresenter>(_context); });
  // The popup takes her whole id history, where the screens above take the context.
  _view->OnRankRewardClick().Subscribe(
      this, [this] { return ShowPopupAsync<CharacterRankDetailPopUp>(Character()->IdHistories); });
  // Never interactable, as yet.
  _view->OnMemoryClick().Subscribe(this,
                                   [this] { return SceneManager::LoadSceneAsync<CharacterMemoryPresenter>(_context); });
  _view->OnCharacterMissionClick().Subscribe(this, [this] { return ShowMissionsAsync(); });
  _view->OnSwipeHorizon().Subscribe(this, [this](SwipeDetector::Direction direction) { ShiftCharacter(direction); });
  AddSE(_characterSelectButton->OnClick()).Subscribe(this, [this] { _context->ShowCharacterSelectPopup(); });
}

Task<> CharacterTopPresenter::ShowMissionsAsync() {
  // The refresh has to wait for the popup to close, or it would miss what is claimed later in the
  // same visit.
  co_await CharacterMissionPopup::ShowUntilClosedAsync(Character()->CharacterId());
  // Claims raise her rank and take rewards off the badge.
  _missionNumberBadge->SetUp(co_await CharacterMissionPopup::WaitingRewardCountAsync(Character()->CharacterId()));
  // SetData reads her rank afresh from the player's cards.
  _view->SetData(Character());
}

Task<> CharacterTopPresenter::OpenAsync() {
  // Not awaited, so the scene opens without waiting for her to appear.
  _characterModule->ShowAsync(Character()->CharacterId(), Live2DUIChatCategory::MenuCommon, Live2DUIPosition::Center)
      .Forget();
  return Base::OpenAsync();
}

void CharacterTopPresenter::ShiftCharacter(SwipeDetector::Direction direction) {
  const int unitId = Character()->LatestUnit()->Id;
  // Rows without a card are left out, so a swipe cannot land on a character who has none.
  const auto members =
      CharacterMaster::Where([&](const auto& row) { return row->Unit()->Id == unitId && row->HasCard(); });
  // With nobody to step to, the swipe does nothing, and the sound below is not played either.
  if (members.Count() <= 1) return;
  const int index =
      members.FindIndex([&](const auto& row) { return row->CharacterId() == Character()->CharacterId(); });
  SoundPlayer::Play(OutgameSE::Scroll);
  // A swipe to the right shows the previous member, to the left the next, both wrapping around.
  const int step = direction == SwipeDetector::Direction::Right ? -1 : 1;
  const int count = members.Count();
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With 5 members, a swipe to the right from index 0 gives -1, then 4, and one to the
  // left from index 4 gives 0, then 5, then 0.
  _context->UpdateCharacter(members[((index + step) % count + count) % count]);
}

// The special way back needs both scenes in the stack. If either is missing, the ordinary back
// step at the end is taken.
Task<> CharacterTopPresenter::BackAsync() {
  // Come from the card top through the character select, she goes back to the select on her own unit.
  if (SceneManager::ExistsInStack(TypeOf<CharacterSelectPresenter>()) &&
      SceneManager::ExistsInStack(Routes::CardTop.Scene())) {
    SceneManager::DropSceneStack([](const Type& scene) { return Routes::CardTop.IsOf(scene); });
    // A new context starts on ImageIndex 1, so her unit is written into it before loading. The
    // unit is read now and not on arrival, since the character may have been changed in between.
    auto context = New<CharacterSelectPresenter::Context>();
    context->ImageIndex = Character()->LatestUnit()->ImageIndex();
    co_await CharacterSelectPresenter::LoadAsync(context);
    co_return;
  }
  BackButtonModule::CheckAndBack();
}

}  // namespace Game
