#include "game/missions/mission_completed_module.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/network/common_filter.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/missions/mission_master.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

using Details = Array<Ref<IMissionDetail>>;

constexpr float StandbySeconds = 1;
constexpr float HeadingFadeSeconds = 0.2f;

struct Notices {
  /// Cleared, but not yet asked for.
  Details Held;
  Details Due;
  bool IsAnnouncing = false;
};
Notices& notices = *new Notices;

template <class Master>
void Hold(const Array<int>& ids) {
  for (const int id : ids) {
    if (const auto row = Master::GetOrDefault(id)) notices.Held.Add(row);
  }
}

/// Removes the items that match, and gives them.
template <class Predicate>
Details TakeOut(Details& details, Predicate matches) {
  Details taken = details.Where(matches);
  details.RemoveAll(matches);
  return taken;
}

}  // namespace

REGISTER(MissionCompletedCell, _icon, _faceIcon, _title);
REGISTER(MissionCompletedView, _heading, _groupName);
REGISTER(MissionCompletedModule, _view);
REGISTER(MissionNoticeListener);

void MissionNoticeListener::Awake() {
  CommonFilter::OnMissionsCleared().Subscribe(this, [](const Ref<ResponseBase>& base) {
    MissionCompletedModule::Play(base->ClearedMissions, base->ClearedAchievements, base->ClearedCharacterMissions);
  });
}

void MissionCompletedCell::Initialize(const Ref<IMissionDetail>& detail) {
  const auto characterMission = detail.As<CharacterMissionMaster>();
  const auto reward = detail->RewardMaster();
  _title->SetText(detail->GetTitle());
  _faceIcon->SetActive(static_cast<bool>(characterMission));
  _icon->SetActive(static_cast<bool>(reward));
  if (reward) _icon->SetIconAsync(reward->ToReward()).Forget();
  if (characterMission) {
    BindAsync(Format("adv/ondemand/chara_icon/adv_icon_{0:000}.png", characterMission->CharacterId), _faceIcon)
        .Forget();
  }
}

Task<> MissionCompletedCell::WaitStandbyAnimationAsync(CancellationToken token) { return Delay(StandbySeconds, token); }

Task<> MissionCompletedView::ShowAsync(std::string groupName, Details details) {
  if (!details.Any()) co_return;
  _groupName->SetText(groupName);
  Tween::Fade(_heading, 1, HeadingFadeSeconds);
  co_await Base::ShowAsync(details);
  co_await Tween::Fade(_heading, 0, HeadingFadeSeconds);
}

void MissionCompletedModule::Play(const Array<int>& missions, const Array<int>& achievements,
                                  const Array<int>& characterMissions) {
  Hold<MissionDetailMaster>(missions);
  Hold<AchievementMaster>(achievements);
  Hold<CharacterMissionMaster>(characterMissions);
  NotifyRefType(AchievementNotifyType::Default);
}

void MissionCompletedModule::NotifyRefType(AchievementNotifyType type) {
  notices.Due.AddRange(TakeOut(notices.Held, [type](const auto& row) { return row->GetNotifyType() == type; }));
  if (notices.Due.Any() && !notices.IsAnnouncing) AnnounceAsync().Forget();
}

// One flow shows everything, also what falls due meanwhile, so that announcements never share the view.
Task<> MissionCompletedModule::AnnounceAsync() {
  notices.IsAnnouncing = true;
  const Disposable announcing([] { notices.IsAnnouncing = false; });
  while (notices.Due.Any()) {
    const auto module = co_await SceneManager::LoadModuleAsync<MissionCompletedModule>(nullptr, false);
    while (notices.Due.Any()) {
      const std::string name = notices.Due.First()->NotifyGroupName();
      const auto group = TakeOut(notices.Due, [&name](const auto& row) { return row->NotifyGroupName() == name; });
      co_await module->_view->ShowAsync(name, group);
    }
    co_await SceneManager::UnloadModuleAsync(module);
  }
}

}  // namespace Game
