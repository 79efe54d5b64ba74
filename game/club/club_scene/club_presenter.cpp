/*
 * Opens the club scene for one owner, either the player or somebody visited, and sets up the
 * stage, the matching panel and the way back. The routes build a ClubContext and load the scene
 * with it; InitializeAsync then fetches the club, dresses the background and activates one of the
 * two panels. FinishOpenAsync runs the tutorial steps that need the scene in place. Whose club it
 * is decides the effects, the headers and what going back does.
 */
#include "game/club/club_scene/club_presenter.h"

#include "engine/core/strings.h"
#include "engine/text/rich_text.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/home.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/club/club_scene/booth_panels.h"
#include "game/home/campaign_button.h"
#include "game/home/home_presenter.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/deck.h"

namespace Game {

REGISTER(ClubPresenter, _backButtonModule, _titleHeaderModule, _statusHeaderModule, _menuButtonModule, _myClubView,
         _otherClubView, _hideUIButton, _liveViewButton, _infoButton, _clubCamera, _campaignButtonBase);

// The id is settled here, so code that reads OwnerId needs no special case: 0 becomes the player's
// own id, and 42 stays 42.
ClubContext::ClubContext(std::int64_t ownerId) : OwnerId(ownerId < 1 ? Player::Profile().Id() : ownerId) {}

namespace {

// A new context is made for each opening, and the loader's callback holds it until the scene takes
// it.
Task<> OpenClubAsync(std::int64_t ownerId, bool isSharedSetList) {
  const auto context = New<ClubPresenter::Context>(ownerId);
  context->IsSharedSetList = isSharedSetList;
  return SceneManager::LoadSceneAsync<ClubPresenter>(
      [context](Ref<ClubPresenter> scene) { return scene->InitializeAsync(context); });
}

/// A link names the owner; without one it is the player's own club.
Task<> OpenClubFromLinkAsync(Route::Parameters parameters) {
  // A missing or unreadable number becomes 0, which the context turns into the player's own club.
  return OpenClubAsync(TryParseInt(parameters.ElementAtOrDefault(0)).value_or(0), false);
}

// The first route serves links, whose parameters are text; the second serves calls from code, with
// a typed owner id and the shared flag.
const Route route = Route::ToScene<ClubPresenter>(Routes::Club.Target, &OpenClubFromLinkAsync);
const Route codeRoute(Routes::Club, &OpenClubAsync);

}  // namespace

// The club is fetched before anything on the stage or the panels is touched, so a failed request
// leaves them alone. Panels are initialized after the stage is set, since the own club's panel
// keeps the background for later rebuilds.
Task<> ClubPresenter::InitializeAsync(Ref<Context> context) {
  const std::int64_t userId = context->OwnerId;
  const bool isMine = Player::IsMe(userId);
  const auto data = co_await ApiClient::Create<IDJBoothService>().GetUserClubAsync(userId);
  const auto background = co_await ClubBackgroundModule::GetInstanceAsync();
  const Type* leaving = SceneManager::CurrentSceneType();
  // The transition is played for a visit that starts from the club or home scene. The pointer is
  // tested first, as there may be no current scene.
  if (!isMine && leaving && (leaving->Is<ClubPresenter>() || leaving->Is<HomePresenter>())) co_await TransitAsync(true);

  // A member that no master knows, as only a damaged answer names, leaves a gap on the stage, as a missing one does.
  const auto clothIds = data->MainDeck->MainCardIds().Take(4).Select([isMine](int cardId) {
    const auto card = CardMaster::GetOrDefault(cardId);
    // At most four members are placed, and 0 marks a gap, so the others keep their places.
    return card ? card->GetClothCardId(isMine) : 0;
  });
  co_await background->SetAsync(clothIds, data->Club, Card::SDPose::Normal);
  // In a visited club every item's effect is switched on; in the player's own, just those that
  // always run, as after a rebuild.
  background->ToggleEffectAll(
      [isMine](const ClubItemObject& item) { return !isMine || ClubBackgroundModule::AlwaysAnimates(item); });

  AddSE(_hideUIButton->OnClick()).Subscribe(this, [background] { return background->CheckClubAsync(nullptr); });
  AddSE(_liveViewButton->OnClick()).Subscribe(this, [this, background] {
    return background->CheckClubAsync(_clubCamera->GetTransform());
  });
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { return TipsPopUp::ShowAsync(GameText::Help, TipsPathFormat()); });
  _campaignButtonBase->Create(CampaignButtonDisplayLocation::Club);

  // One panel is active and the other not. FinishOpenAsync later tells the own club from a visit
  // by this state.
  _myClubView->SetActive(isMine);
  _otherClubView->SetActive(!isMine);
  _backButtonModule->SetActive(!isMine);
  _titleHeaderModule->SetActive(!isMine);
  if (isMine) {
    // The hidden back button takes no key: the back key asks the same, as it does on home, unless the list of sets
    // that the panel opens again over the club is open.
    AndroidBackKey::RegisterCallback(this, [this] {
      SoundPlayer::Play(OutgameSE::PrevButton);
      // The callback has to answer with a bool at once, so the question is left to run on its own.
      AskReturnToTitleAsync().Forget();
      return true;
    });
    _myClubView->Initialize(background, data, context);
    AddSE(_backButtonModule->OnClickInScene(), OutgameSE::PrevButton).Subscribe(this, [this] {
      return AskReturnToTitleAsync();
    });
    // The phase moves on here, before FinishOpenAsync asks the panel for its tutorial pointer,
    // which has a case for StartClub but none for FinishBeginning.
    if (Player::Profile().TutorialPhase() == TutorialPhase::FinishBeginning) {
      co_await TutorialManager::UpdateServerPhaseAsync(TutorialPhase::StartClub);
    }
  } else {
    // The owner's name as they typed it, never read as markup.
    _titleHeaderModule->UpdateData(GameText::ClubVisit,
                                   GameText::ClubOf.Format(RichText::Escape(data->Profile->Nickname)));
    _otherClubView->Initialize(data, context->IsSharedSetList);
    AddSE(_backButtonModule->OnClickInScene(), OutgameSE::PrevButton).Subscribe(this, [this] {
      return BackFromVisitAsync();
    });
  }
}

Task<> ClubPresenter::AskReturnToTitleAsync() {
  if (co_await ShowConfirmAsync(GameText::ReturnToTitleConfirm)) co_await Routes::Title.OpenAsync();
}

Task<> ClubPresenter::BackFromVisitAsync() {
  {
    // Input is blocked while the transition plays, so a second tap cannot start another way back.
    // The inner scope releases the block before the scene change is asked for.
    const auto block = InputBlockController::BlockWhileHeld();
    co_await TransitAsync(true);
  }
  BackButtonModule::CheckAndBack();
}

Task<> ClubPresenter::FinishOpenAsync() {
  // The club's lesson points at the player's own booth; a club visited meanwhile has none of its buttons.
  if (TutorialManager::IsTutorial() && _myClubView->IsActiveSelf()) {
    // The story part is awaited, so the pointer appears after it and not over it.
    co_await TutorialManager::PlayAdvAsync();
    _myClubView->ShowTutorialNavigator();
  }
  co_await Base::FinishOpenAsync();
  // The phase is read after the base has finished opening. FinishSetlist is the end of the
  // tutorial: the server is moved to None first, and then the header and menu are brought up to
  // date with it.
  if (Player::Profile().TutorialPhase() == TutorialPhase::FinishSetlist) {
    co_await TutorialManager::UpdateServerPhaseAsync(TutorialPhase::None);
    co_await _statusHeaderModule->OnChangeSceneAsync();
    co_await _menuButtonModule->OnChangeSceneAsync();
  }
}

}  // namespace Game
