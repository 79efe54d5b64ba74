/*
 * Brings up the home screen in three stages: loading, opening, and the follow-ups once it is open.
 * InitializeAsync fetches the home data beside the background, stores it in `_data`, fills the
 * views from it and plays the login performances while home itself is still hidden. OpenAsync then
 * uncovers home and drops the last performance, and FinishOpenAsync works through the queued
 * tasks, tutorial and mileage popups one after another. `_loginModule` ties the stages together:
 * it holds the performance that covers the screen until something else does.
 */
#include "game/home/home_presenter.h"

#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/event_tracker.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/room_invitations.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/app/save_data/next_mileage_check_save_data.h"
#include "game/app/town/map_model.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/home/announcements/new_member_animation_module.h"
#include "game/home/announcements/new_release_animation_module.h"
#include "game/home/campaign_button.h"
#include "game/home/home_and_menu_buttons.h"
#include "game/home/home_background_view.h"
#include "game/home/home_event_view.h"
#include "game/home/home_mission_view.h"
#include "game/home/home_notify_icons_view.h"
#include "game/home/home_tab_view.h"
#include "game/home/information/information_list_pop_up.h"
#include "game/home/information/information_save_data.h"
#include "game/home/login_bonus/login_bonus_presenter.h"
#include "game/home/login_bonus/login_campaign_bonus_presenter.h"
#include "game/home/presents/present_list_pop_up.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/profile/login_bonus_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/missions/beginners_button.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/mileage/mileage_helper.h"
#include "game/scaffold/mileage/mileage_popups.h"
#include "game/scaffold/status_header_module.h"
#include "game/shop/shop_save_data.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/popup/message.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/home_service.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

/// Just above the login performances.
constexpr int LoadingOverlayOrder = 106;

}  // namespace

REGISTER(HomePresenter, _statusHeaderModule, _menuButtonModule, _characterModule, _background, _buttonsView,
         _missionView, _notifyView, _eventView, _homeTabView, _campaignButtonBase, _beginnersButton);
const Route route = Route::ToScene<HomePresenter>(Routes::Home);

// Order matters here: buttons, back key and tabs are connected only after both loads have ended,
// so a push cannot reach a home without data.
Task<> HomePresenter::InitializeAsync() {
  ShowForcedMap();
  // Emptied before the loads below start, so that it cannot drop what they bring in.
  AssetBundleAssetLoader::Instance->ClearCacheAll();
  // Guards the wait below: if it ends by an exception or cancellation, the performance loaded so
  // far is unloaded. After success Detach calls this off, because the performance must stay as a
  // cover until OpenAsync.
  Disposable abandon([this] { UnloadLoginModuleAsync().Forget(); });
  co_await WhenAll(_background->InitializeAsync(_characterModule), GetHomeDataAsync());
  abandon.Detach();

  ConnectButtons();
  _statusHeaderModule->OnRecoverVoltageByDiamond().Subscribe(this, [this] { return NotifyNextMileageRankAsync(); });
  _campaignButtonBase->Create(CampaignButtonDisplayLocation::Home);
  // Returns true without waiting for the player's answer, since the question runs on as a task of
  // its own.
  AndroidBackKey::RegisterCallback(this, [this] {
    ConfirmReturnToTitleAsync().Forget();
    return true;
  });
  _homeTabView->Initialize(GetType());
  SceneManager::ClearBackSceneStack();
}

// The performance is unloaded only after the base class has opened home; doing it earlier would
// bare the screen before home is there to replace it.
Task<> HomePresenter::OpenAsync() {
  InSceneLoading::HideAsync().Forget();
  co_await Base::OpenAsync();
  co_await UnloadLoginModuleAsync();
}

// Each step waits for the one before, so popups do not pile up. An open task may lead to another
// scene, hence the check for a destroyed home before its views are touched.
Task<> HomePresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  co_await ShowOpenTasksAsync();
  if (BeginnersButton::TutorialProgress == TutorialBeginnersMissionProgress::None) {
    co_await TutorialManager::PlayAdvAsync();
  }
  if (IsDestroyed()) co_return;
  _buttonsView->ShowTutorialNavigator();
  _background->OnHomeFinishOpen();
  co_await ShowMileageRanksAsync();
  // Signed in and opened: links may lead the player away from now on.
  DeepLinkManager::SetEnabled(true);
  RoomInvitations::WatchWhile(Ref(this));
}

// Opens the forced map once per map state. The flag is static, so it outlives this presenter and a
// return to home does not open the same map again; a map that needs an update clears it and
// discards the old model. During the beginner tutorial the flag stays unset, which leaves the map
// for a later visit.
void HomePresenter::ShowForcedMap() {
  if (MapModel::Instance()->NeedsUpdateMap()) {
    _alreadyShowForceMap = false;
    MapModel::DeleteInstance();
  }
  if (TutorialManager::IsBeginnerTutorial() || _alreadyShowForceMap || !MapModel::Instance()->HasForceDisplayMap()) return;
  _alreadyShowForceMap = true;
  Routes::ForcedTownMap.OpenAsync().Forget();
}

void HomePresenter::ConnectButtons() {
  _buttonsView->Connect(
      this, [](const Type& scene) { return SceneManager::LoadSceneAsync(scene); }, EnterDiamondShopSource::Home);

  _notifyView->OnPushInformationIconButton().Subscribe(this, [this] { return ShowInformationListAsync(); });
  _notifyView->OnPushPresentIconButton().Subscribe(this, [this] { return ShowPresentListAsync(); });
}

// Items may be read inside the popup, so the badge is set again afterwards.
Task<> HomePresenter::ShowInformationListAsync() {
  co_await WhileAlive(ShowPopupAsync<InformationListPopUp>());
  _notifyView->SetBadge();
}

// Accepting presents can change both balances as well as the badge, so the header texts are
// refreshed too.
Task<> HomePresenter::ShowPresentListAsync() {
  co_await WhileAlive(ShowPopupAsync<PresentListPopUp>());
  _statusHeaderModule->UpdateDiamondText();
  _statusHeaderModule->UpdateCoinText();
  _notifyView->SetBadge();
}

Task<> HomePresenter::ConfirmReturnToTitleAsync() {
  if (!co_await ShowConfirmAsync(GameText::ReturnToTitleConfirm)) co_return;
  co_await Routes::Title.OpenAsync();
}

// `_data` has to be assigned before ShowHomeData and PlayLoginPerformancesAsync, which both
// dereference it. The save data and `IsOffered` are also written first, so that the views are
// drawn after this answer has been taken over.
Task<> HomePresenter::GetHomeDataAsync() {
  const Array<int64_t> readIds = InformationSaveData::Load()->ReadInformationIds.ToArray();
  _data = co_await ApiClient::Create<IHomeService>().GetHomeDataAsync(readIds);
  GachaSaveData::UpdateEndDate(_data->GachaOverrideEndDate);
  DiamondShopSaveData::UpdatePurchaseIDs(_data->PurchaseIds);
  BeginnersButton::IsOffered = _data->BeginnerMissionAvailable;
  ShowHomeData();

  co_await PlayLoginPerformancesAsync();
  // This runs beside the background's loading, which may take longer. With a performance still on
  // screen, the overlay covers it for the rest of the wait, and OpenAsync hides it again.
  if (_loginModule) co_await InSceneLoading::ShowAsync(LoadingOverlayOrder);
  QueueOpenTasks();
}

void HomePresenter::ShowHomeData() {
  _beginnersButton->TryShowBeginner();
  _buttonsView->SetBadge();
  _missionView->SetMission(_data->DisplayMission);
  _notifyView->SetInformationIds(_data->InformationIds);
  _menuButtonModule->UpdateBadgeNumber();
  _statusHeaderModule->UpdateVoltageFreeBadge();
  _eventView->Render(_data->Events);
}

// Plays campaigns, then daily bonuses, then new members and new releases, each loaded through
// LoadLoginModuleAsync so that the previous one stays visible until its successor is ready. The
// last one remains in `_loginModule` at the end.
Task<> HomePresenter::PlayLoginPerformancesAsync() {
  // Held until the coroutine ends, because the performances need taps while home is still loading.
  const auto unblocked = InputBlockController::ForceReleaseTemporary();
  Map<int, int> campaigns;
  Map<int, Ref<LoginBonus>> dailies;
  for (const auto& [id, bonus] : _data->LoginBonuses) {
    // A bonus that the master data does not know, as only a damaged answer names, has nothing to show.
    const auto master = LoginBonusMaster::GetOrDefault(id);
    if (!master) continue;
    // A campaign counts only with a day reached: with TodaySequence 0 it is left out, with 2 it is
    // stored as 2. Other bonuses are kept whatever their day, as their cells can also show a
    // locked state.
    if (!master->IsCampaign()) {
      dailies.Add(id, bonus);
    } else if (bonus->TodaySequence > 0) {
      campaigns.Add(id, bonus->TodaySequence);
    }
  }

  if (!campaigns.IsEmpty()) {
    // The screen is prepared with the first campaign's id, but ShowAsync receives the whole map.
    const auto screen = co_await LoadLoginModuleAsync<LoginCampaignBonusPresenter>(
        [first = campaigns.Keys().First()](auto loaded) { return loaded->InitializeAsync(first); });
    co_await screen->ShowAsync(campaigns, /*isShowOnly=*/false);
  }
  if (!dailies.IsEmpty()) {
    const auto screen = co_await LoadLoginModuleAsync<LoginBonusPresenter>(
        [dailies](auto loaded) { return loaded->InitializeAsync(dailies); });
    co_await screen->ShowAsync();
    EventTracker::SendEvent("LOGIN_BONUS");
  }
  if (TutorialManager::IsBeginnerTutorial()) co_return;
  if (NewMemberAnimationModule::HasPerformance()) {
    co_await (co_await LoadLoginModuleAsync<NewMemberAnimationModule>())->PlayAnimationAsync();
  }
  if (NewReleaseAnimationModule::HasPerformance()) {
    co_await (co_await LoadLoginModuleAsync<NewReleaseAnimationModule>())->PlayAnimationAsync();
  }
}

Task<> HomePresenter::ShowMileageRanksAsync() {
  // IsDefined keeps out a rank number that this build's enum does not know. Waiting for the popup
  // to hide keeps the next-month popup from opening over it.
  if (!TutorialManager::IsBeginnerTutorial() && _data->MileageRank && IsDefined(*_data->MileageRank)) {
    const auto popup = co_await PopupCreator::CreateAsync<MileageRankPopup>();
    co_await popup->ShowCurrentMonthRankAsync(*_data->MileageRank);
    co_await popup->WaitHideAsync();
  }
  co_await NotifyNextMileageRankAsync();
}

// Runs at each opening and again after voltage is recovered by diamonds. Without a record of
// diamond use it returns before asking for the mileage status.
Task<> HomePresenter::NotifyNextMileageRankAsync() {
  const auto saved = NextMileageCheckSaveData::Load();
  if (!saved->HasUseDiamondRecord()) co_return;
  const int point = (co_await MileageHelper::GetMileageStatusAsync())->Point;
  const std::string updateDay = DateTimeHelper::ToStringJP(MileageHelper::GetUpdateDay(), "yyyy/MM/dd");
  if (saved->IsRankedup(updateDay, point)) {
    const auto popup = co_await PopupCreator::CreateAsync<MileageRankPopup>();
    co_await popup->ShowNextMonthRankAsync(point);
    co_await popup->WaitHideAsync();
  }
  // Saved even when no popup was due, so the next comparison starts from this point and day. It
  // comes after the popup has closed, so a run that breaks off earlier keeps the old record.
  saved->Save(updateDay, point);
}

Task<> HomePresenter::UnloadLoginModuleAsync() {
  // The field is cleared before the wait begins, so a second call during the unloading finds null
  // and does not unload the same module twice.
  if (_loginModule) co_await SceneManager::UnloadModuleAsync(std::exchange(_loginModule, nullptr));
}

}  // namespace Game
