/*
 * Four buttons each start one independent flow, and the flows share no state beyond this component
 * itself. The header and unlock flows load a module through SceneManager, but only the unlock flow
 * unloads its module again. The daily box flow builds its data in place and hands it to a popup.
 * The songs flow ends the sampler, since it destroys this object and goes to the home scene.
 */
#include "engine/render/canvas.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/home/announcements/music_unlock_animation_module.h"
#include "game/home/announcements/new_release_save_data.h"
#include "game/home/daily_box_alert_popup.h"
#include "game/home/home_presenter.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/music/music_master.h"
#include "game/scaffold/status_header_billing_module.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

/// The purchase whose picture the sample content has.
constexpr int SampleDailyBox = 1;

/// Reaches what only shops, gachas, quests or a large update would show.
class WelcomeSampler : public Component {
  COMPONENT(WelcomeSampler, Component);

  void Start() override {
    _headerButton->OnClick().Subscribe(this, [this] { return ShowHeaderAsync(); });
    _unlockButton->OnClick().Subscribe(this, [this] { return UnlockAsync(); });
    _songsButton->OnClick().Subscribe(this, [this] { return AnnounceAllSongsAsync(); });
    _dailyBoxButton->OnClick().Subscribe(this, [] { return AlertDailyBoxAsync(); });
  }

  static Task<> AlertDailyBoxAsync() {
    const auto box = New<HomeDailyBoxData>();
    box->Name = "まいにちダイヤパック";
    // The expiry counts from the moment of the click, so a click at noon on Monday gives noon on
    // Wednesday.
    box->ExpireAt = DateTimeHelper::Now() + TimeSpan::FromDays(2);
    co_await ShowPopupAsync<DailyBoxAlertPopup>(SampleDailyBox, box);
  }

  Task<> ShowHeaderAsync() {
    const auto header = co_await SceneManager::LoadModuleAsync<StatusHeaderBillingModule>();
    // The header's order is one above this object's own canvas, for example 11 over 10, so both
    // objects need a Canvas.
    header->GetComponent<Canvas>()->SetSortingOrder(GetComponent<Canvas>()->SortingOrder() + 1);
    header->PlayGaugeAnimation(300);
  }

  Task<> UnlockAsync() {
    const auto module = co_await SceneManager::LoadModuleAsync<MusicUnlockAnimationModule>();
    co_await module->PlayAsync(MusicMaster::Get(5));
    co_await SceneManager::UnloadModuleAsync(module);
  }

  Task<> AnnounceAllSongsAsync() {
    New<NewReleaseSaveData>()->MarkAsChecked({NewReleaseSaveData::ValidMusicMasters().First()});
    DestroyObject();
    // This is no coroutine: it hands back the load's own task, so none of its code resumes after
    // DestroyObject.
    return SceneManager::LoadSceneAsync<HomePresenter>();
  }

  Ref<Button> _headerButton;
  Ref<Button> _unlockButton;
  Ref<Button> _songsButton;
  Ref<Button> _dailyBoxButton;
};
REGISTER(WelcomeSampler, _headerButton, _unlockButton, _songsButton, _dailyBoxButton);

}  // namespace

}  // namespace Game
