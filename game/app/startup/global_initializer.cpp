#include "game/app/startup/global_initializer.h"

#include "engine/app/application.h"
#include "engine/async/waits.h"
#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/app/api_client.h"
#include "game/app/display/screen_utility.h"
#include "game/app/download/transfer_retry.h"
#include "game/app/event_tracker.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/return_to_title.h"
#include "game/app/startup/zvn_asset_bundle_cache.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/storage_unwritable.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/file_asset_loader.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/live2d/live2d_asset_loader.h"
#include "pumice/save_data/save_data.h"
#include "pumice/save_data/save_data_manager.h"

namespace Game {
namespace {

bool isOfferingCacheClear = false;

/// A flow that a damaged download has ended: the file has been fetched again and is still unreadable, so the player
/// is offered the cache clear, which is the one repair left.
Task<> OfferCacheClearAsync() {
  if (std::exchange(isOfferingCacheClear, true)) co_return;
  const Disposable offered([] { isOfferingCacheClear = false; });
  // The flow that the damage ended may have gone back to the title for it, and the offer is made there.
  co_await WaitWhile([] { return IsReturningToTitle(); });
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  if (co_await Popup(GameText::Error)
          .ShowOkCancelPopupAsync(GameText::DamagedDataClearCacheConfirm, GameText::Cancel, GameText::ClearCache)) {
    ReturnToTitleClearingCache();
  }
}

Task<> TellSettingsFaultAsync(std::string fault) {
  co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::SettingsUnreadable.Format(fault), GameText::End);
  Application::Quit();
}

void ReportFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const DamagedDownloadError& error) {
    Log::Warning(error.what());
    OfferCacheClearAsync().Forget();
  } catch (const SaveDataSerializeException&) {
    // What a press would keep on the device, refused by its storage: the player is told, and presses again once room
    // is freed.
    Log::Warning("The device's storage refused a write: " + Failures::DescribeWithOrigin(failure));
    StorageUnwritable::TellAsync().Forget();
  } catch (...) {
    Log::Error(Failures::DescribeWithOrigin(failure));
  }
}

}  // namespace

void GlobalInitializer::Initialize() {
  Failures::SetHook(&ReportFailure);
  MasterLoader::DirectoryName = "Master/";
  SaveDataManager::SetCipherFromConfig();
  SaveDataManager::SetSerializer<JsonUtilitySerializer>();
  ApiClient::SetRootCertificates(Config::Instance().Network.RootCertificates);
  RevisionManager::RetryConfirm = FileDownloader::RetryConfirm = TransferRetry();
  AssetBundleAssetLoader::Instance = New<AssetBundleAssetLoader>(New<ZVNAssetBundleCache>());
  Pumice::Addons::Live2D::Live2DAssetLoader::SetLoader(AssetBundleAssetLoader::Instance);
  // Story files are fetched when a story first reads them, included ones too.
  Pumice::ADV::ADVAssetLoader::SetLoader(New<MultiAssetLoader>(Array<Ref<IAssetLoader>>{
      New<DownloadInterceptEncryptedPersistentFileAssetLoader>(), AssetBundleAssetLoader::Instance}));
  Time::SetTargetFrameRate(FrameRateUtility::DefaultRate);

  DontDestroyOnLoad(Resources::Instantiate("GlobalObjects"));
  EventTracker::Initialize();
  DeepLinkManager::Initialize();
}

void GlobalInitializer::StartGame() {
  std::string fault;
  try {
    Config::Instance().CheckKeys();
  } catch (const std::exception& error) {
    fault = error.what();
  }
  if (fault.empty()) {
    Initialize();
    Routes::Title.OpenAsync().Forget();
    return;
  }
  // Without its keys the game can read and send nothing, so it says why in the window, and ends.
  Log::Warning(fault);
  DontDestroyOnLoad(Resources::Instantiate("GlobalObjects"));
  TellSettingsFaultAsync(fault).Forget();
}

}  // namespace Game
