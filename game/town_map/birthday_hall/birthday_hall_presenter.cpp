/*
 * Builds one character's birthday hall: it fetches the hall's information, loads the background,
 * wires up the flowers and the tower found on it, and keeps the clock's hands on the current time.
 * The tap handlers read the master row and the object holder, so they are subscribed only once
 * both are there. Each tap starts a detached task that gathers what its popup needs before opening
 * it. A private flower's entry is shared between the scene and its popup, so an edited comment is
 * still there when the flower is opened again.
 */
#include "game/town_map/birthday_hall/birthday_hall_presenter.h"

#include "engine/async/waits.h"
#include "engine/reactive/timers.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/sharing/screen_shot_utility.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/town_map_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/town_map/birthday_hall/birthday_flower_popups.h"
#include "game/town_map/birthday_hall/birthday_tower_clear_popup.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/widgets/screen_tap_effect_controller.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(MapBirthdayHallObjectHolder, _publicFlowerButton, _privateFlowerButtons, _towerInfoButton);
REGISTER(BirthdayHallClockHandler, _secondHand, _minuteHand, _longHand);
REGISTER(BirthdayHallPresenter, _mapTrans);

using FlowerData = MapBirthdayHallObjectHolder::FlowerData;
using Shared::PrivateBirthdayFlowerProfile;

std::optional<Observable<>> MapBirthdayHallObjectHolder::Tower() const {
  // Not every background has a tower button; without one there is nothing to subscribe to.
  if (!_towerInfoButton) return std::nullopt;
  return _towerInfoButton->OnClick();
}

// Angles are in degrees, negative to turn clockwise. At 15:20:10 the second hand is at -60, the
// minute hand at -120 and the long hand at -(30 * 3 + 0.5 * 20) = -100. The minute hand ignores
// the seconds, so it moves once a minute.
BirthdayHallClockHandler::HandAngles BirthdayHallClockHandler::AnglesAt(DateTime time) {
  const auto minute = static_cast<float>(time.Minute());
  return {.Second = -6.0f * static_cast<float>(time.Second()),
          .Minute = -6.0f * minute,
          .Long = -(30.0f * static_cast<float>(time.Hour() % 12) + 0.5f * minute)};
}

void BirthdayHallClockHandler::Awake() {
  constexpr float TickSeconds = 0.3f;
  // Ticking several times a second keeps the second hand from visibly skipping. Each tick reads
  // the time afresh, so timer delays do not add up.
  Timer(0, TickSeconds).Subscribe(this, [this](int) { Tick(); });
}

void BirthdayHallClockHandler::Tick() {
  const HandAngles angles = AnglesAt(DateTimeHelper::Now());
  _secondHand->SetLocalEulerAngles({0, 0, angles.Second});
  _minuteHand->SetLocalEulerAngles({0, 0, angles.Minute});
  _longHand->SetLocalEulerAngles({0, 0, angles.Long});
}

// Pairs each owned flower with the stand of the same id, in the order owned. With flowers 4 and 9
// and stands 9 and 2, only 9 is returned: a flower without a stand is dropped, and an unowned
// stand does not appear.
Array<std::pair<Ref<PrivateBirthdayFlowerProfile>, FlowerData>> BirthdayHallPresenter::StandsOfOwnedFlowers(
    const Array<Ref<PrivateBirthdayFlowerProfile>>& owned, const Array<FlowerData>& stands) {
  Array<std::pair<Ref<PrivateBirthdayFlowerProfile>, FlowerData>> shown;
  for (const auto& flower : owned) {
    const int index = stands.FindIndex([&](const FlowerData& stand) { return stand.Id == flower->Id; });
    if (index >= 0) shown.Add({flower, stands[index]});
  }
  return shown;
}

Task<> BirthdayHallPresenter::InitializeInternalAsync() {
  _master = MapBirthdayHallMaster::Get(Character()->CharacterId());
  SetTitle(GameText::BirthdayHall, Character()->FullName);
  _info = co_await ApiClient::Create<IBirthdayService>().GetBirthdayHallInfoAsync(_master->Character()->CharacterId());
  {
    // Lives only in this block, so the loading display covers the background load and ends before
    // the stands are set up.
    const auto loading = InSceneLoading::ShowWithUsing(100);
    _objectHolder = co_await LoadBackgroundAndGetHolderAsync();
  }
  // Everything below needs the holder, so without one the scene goes back instead of staying half
  // built.
  if (!_objectHolder) {
    BackButtonModule::CheckAndBack();
    co_return;
  }

  // Every stand is hidden first, and the loop over the owned flowers then brings back those the
  // player has.
  for (const auto& stand : _objectHolder->PrivateFlowers()) {
    SetActiveFromParent(stand.Button, false);
  }
  AddSE(_objectHolder->PublicFlower().Button->OnClick()).Subscribe(this, [this] {
    ShowPublicFlowerAsync().Forget();
  });
  for (const auto& [flower, stand] : StandsOfOwnedFlowers(_info->OwnedPrivateFlowers, _objectHolder->PrivateFlowers())) {
    SetActiveFromParent(stand.Button, true);
    AddSE(stand.Button->OnClick()).Subscribe(this, [this, flower] { ShowPrivateFlowerAsync(flower).Forget(); });
  }
  if (const auto tower = _objectHolder->Tower()) {
    AddSE(*tower).Subscribe(this, [this] { ShowTowerAsync().Forget(); });
  }
}

Task<OptionalRef<MapBirthdayHallObjectHolder>> BirthdayHallPresenter::LoadBackgroundAndGetHolderAsync() {
  const auto original =
      co_await AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(_master->GetBackgroundAssetFilePath());
  // A hall that the bundles lack, or one drawn without its stands, is not shown.
  if (!original || IsDestroyed()) co_return nullptr;
  // Reached only while the scene is alive, since the load may outlast it and `_mapTrans` with it.
  const auto made = Instantiate(original, _mapTrans);
  co_return made->GetComponent<MapBirthdayHallObjectHolder>();
}

Task<> BirthdayHallPresenter::ShowPublicFlowerAsync() {
  // Fetched on each tap, so the popup opens with the comments as the server has them now.
  const auto profiles = co_await WhileAlive(
      ApiClient::Create<IBirthdayService>().GetPublicBirthdayFlowerInfoAsync(_master->Character()->CharacterId()));
  const auto popup = co_await PopupCreator::CreateAsync<BirthdayHallPublicFlowerPopup>();
  co_await popup->ShowAsync(_objectHolder->PublicFlower().Id, profiles);
}

Task<> BirthdayHallPresenter::ShowPrivateFlowerAsync(Ref<PrivateBirthdayFlowerProfile> flower) {
  Ref<Texture> capture;
  {
    // The picture is of the hall alone, without the headers and buttons around it.
    const Array<Ref<FadeModuleBase>> modules{_backButtonModule.Get(), _titleHeaderModule.Get(),
                                             _statusHeaderModule.Get(), _menuButtonModule.Get()};
    // Set up before anything is hidden, so leaving the block in any way, even by an exception,
    // brings the headers back. The exchange keeps the earlier ripple setting: if ripples were
    // already off, they stay off.
    const Disposable restore([modules, wereRipplesOff = std::exchange(ScreenTapEffectController::Disabled, true)] {
      ScreenTapEffectController::Disabled = wereRipplesOff;
      for (const auto& module : modules) {
        // A module may have been destroyed during the waits below.
        if (IsAlive(module)) module->ToggleShowUIs(true);
      }
    });
    // Blocks input while the headers are hidden. It is declared after `restore`, so it is released
    // just before they return.
    const auto block = InputBlockController::BlockWhileHeld();
    for (const auto& module : modules) module->ToggleShowUIs(false);
    // The tap's ripple goes out and the headers leave the picture within a whole frame.
    co_await DelayFrames(1);
    co_await Yield(Phase::EndOfFrame);
    // Has to finish inside the block; past its end the headers are shown again and would be in the
    // picture.
    capture = co_await WhileAlive(ScreenShotUtility::CaptureAsTextureAsync());
  }
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<BirthdayHallPrivateFlowerSharePopup>();
  co_await popup->ShowAsync(flower->Id, _master->Character(), flower->Comment, capture,
                            [flower](std::string comment) { flower->Comment = std::move(comment); });
}

Task<> BirthdayHallPresenter::ShowTowerAsync() {
  const auto users =
      co_await WhileAlive(ApiClient::Create<IBirthdayService>().GetBirthdayTowerInfoAsync(_master->TowerId));
  // The popup's answer decides: true goes on to the tower's stage selection, false stays in the
  // hall.
  if (co_await ShowPopupAsync<BirthdayHallTowerClearPopup>(Character(), _master->TowerId, users)) {
    Routes::TowerStageSelect.OpenAsync(TowerMaster::Get(_master->TowerId)).Forget();
  }
}

}  // namespace Game
