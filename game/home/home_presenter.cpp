#include "game/home/home_presenter.h"

#include "game/app/action_log.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/links/deep_link_manager.h"
#include "game/cards/list/card_top_presenter.h"
#include "game/gacha/gacha_save_data.h"
#include "game/home/campaign_button.h"
#include "game/home/home_and_menu_buttons.h"
#include "game/home/home_background_view.h"
#include "game/home/home_event_view.h"
#include "game/home/home_mission_view.h"
#include "game/home/home_notify_icons_view.h"
#include "game/home/home_tab_view.h"
#include "game/home/information/information_list_pop_up.h"
#include "game/home/information/information_save_data.h"
#include "game/home/presents/present_list_pop_up.h"
#include "game/missions/beginners_button.h"
#include "game/music_select/hub/live_mode_select_presenter.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/screen.h"
#include "game/shop/shop_save_data.h"
#include "game/title/title_presenter.h"
#include "game/town_map/map_model.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/in_scene_loading.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "shared/services/home_service.h"

namespace Game {
namespace {

/// Just above the login performances.
constexpr int LoadingOverlayOrder = 106;

}  // namespace

REGISTER(HomePresenter, _statusHeaderModule, _menuButtonModule, _characterModule, _background, _buttonsView,
         _missionView, _notifyView, _eventView, _homeTabView, _campaignButtonBase, _beginnersButton);

Task<> HomePresenter::InitializeAsync() {
  ShowForcedMap();
  DeepLinkManager::SetEnabled(false);
  AssetBundleAssetLoader::Instance->ClearCacheAll();
  co_await WhenAll(_background->InitializeAsync(_characterModule), GetHomeDataAsync());

  ConnectButtons();
  _campaignButtonBase->Create(CampaignButtonDisplayLocation::Home);
  AndroidBackKey::RegisterCallback(this, [this] {
    ConfirmReturnToTitleAsync().Forget();
    return true;
  });
  _homeTabView->Initialize(GetType());
  SceneManager::ClearBackSceneStack();
}

Task<> HomePresenter::OpenAsync() {
  InSceneLoading::HideAsync().Forget();
  co_await Base::OpenAsync();
  co_await UnloadLoginModuleAsync();
}

Task<> HomePresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  co_await ShowOpenTasksAsync();
  if (BeginnersButton::TutorialProgress == TutorialBeginnersMissionProgress::None) {
    co_await TutorialManager::PlayAdvAsync();
  }
  if (IsDestroyed()) co_return;
  _buttonsView->ShowTutorialNavigator();
  _background->OnHomeFinishOpen();
  DeepLinkManager::SetEnabled(true);
}

void HomePresenter::ShowForcedMap() {
  if (MapModel::Instance()->NeedsUpdateMap()) {
    _alreadyShowForceMap = false;
    MapModel::DeleteInstance();
  }
  if (TutorialManager::IsTutorial() || _alreadyShowForceMap || !MapModel::Instance()->HasForceDisplayMap()) return;
  _alreadyShowForceMap = true;
  NotYetAvailable("town_map");
}

void HomePresenter::ConnectButtons() {
  SetLoadScene<LiveModeSelectPresenter>(_buttonsView->OnPushLiveButton());

  SetLoadScene<CardTopPresenter>(_buttonsView->OnPushUnitButton());

  _buttonsView->OnPushGachaButton().Subscribe(this, [] { NotYetAvailable("gacha"); });

  _buttonsView->OnPushMissionButton().Subscribe(this, [] { NotYetAvailable("missions"); });

  _buttonsView->OnPushExchangeShopButton().Subscribe(this, [] { NotYetAvailable("exchange shop"); });

  _buttonsView->OnPushDiamondShopButton().Subscribe(this, [] {
    NotYetAvailable("shop");
    ActionLog::SendAsync(EnterDiamondShopSource::Home).Forget();
  });

  const Ref<HomeNotifyIconsView> icons = _notifyView;
  const Ref<StatusHeaderModule> header = _statusHeaderModule;
  SetShowPopup<InformationListPopUp>(icons->OnPushInformationIconButton(), [icons](auto popup) {
    popup->OnHide = [icons] { icons->SetBadge(); };
    return popup->ShowAsync();
  });
  SetShowPopup<PresentListPopUp>(icons->OnPushPresentIconButton(), [icons, header](auto popup) {
    popup->OnHide = [icons, header] {
      header->UpdateDiamondText();
      header->UpdateCoinText();
      icons->SetBadge();
    };
    return popup->ShowAsync();
  });
}

Task<> HomePresenter::ConfirmReturnToTitleAsync() {
  if (!co_await Popup("確認").ShowOkCancelPopupAsync(GameText::ReturnToTitleConfirm)) co_return;
  co_await SceneManager::LoadSceneAsync<TitlePresenter>();
}

Task<> HomePresenter::GetHomeDataAsync() {
  const Array<int64_t> readIds = InformationSaveData::Load()->ReadInformationIds.ToArray();
  _data = co_await ApiClient::Create<IHomeService>().GetHomeDataAsync(readIds);
  GachaSaveData::UpdateEndDate(_data->GachaOverrideEndDate);
  DiamondShopSaveData::UpdatePurchaseIDs(_data->PurchaseIds);
  _isShowBeginnersButton = _data->BeginnerMissionAvailable;
  ShowHomeData();

  co_await PlayLoginPerformancesAsync();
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

Task<> HomePresenter::PlayLoginPerformancesAsync() {
  const auto unblocked = InputBlockController::ForceReleaseTemporary();
  if (!_data->LoginBonuses.IsEmpty()) NotYetAvailable("login bonus");
  co_return;
}

Task<> HomePresenter::UnloadLoginModuleAsync() {
  if (_loginModule) co_await SceneManager::UnloadModuleAsync(std::exchange(_loginModule, nullptr));
}

}  // namespace Game
