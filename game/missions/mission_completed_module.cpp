#include "game/missions/mission_completed_module.h"

#include "engine/render/hit_test.h"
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
/// The name of the objects by which a screen says where notices may stand: they drop in at the top's middle of the
/// first such band that is as wide as they are.
constexpr std::string_view NoticeBandName = "NoticeBand";
/// Between the heading and the notices, as the template has it.
constexpr float HeadingGap = 8;
/// How far they drop below the top's middle, where they would lie over the words of a screen that names no band: below
/// the headers.
constexpr float BelowHeaders = 128;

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

void CollectBands(const GameObject& object, Array<Ref<RectTransform>>& bands) {
  for (const auto& child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (child->Name() == NoticeBandName) bands.Add(Ref<RectTransform>(child->GetRectTransform()));
    CollectBands(*child, bands);
  }
}

/// On the screen.
Vector2 TopMiddleOf(const RectTransform& rect) {
  const Rect& local = rect.GetRect();
  return LocalToScreenPoint(rect, {local.Center().x, local.YMax()});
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

Rect MissionCompletedView::Footprint() const {
  const Rect all = ScreenRectOf(*GetRectTransform());
  const float scale = all.width / GetRectTransform()->Width();
  const float height =
      (_heading->GetRectTransform()->Height() + HeadingGap + _cellBase->GetRectTransform()->Height()) * scale;
  return Rect::FromMinMax({all.XMin(), all.YMax() - height}, all.Max());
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
      module->PlaceView();
      co_await module->_view->ShowAsync(name, group);
    }
    co_await SceneManager::UnloadModuleAsync(module);
  }
}

void MissionCompletedModule::Awake() { _templatePlace = _view->GetRectTransform()->AnchoredPosition(); }

void MissionCompletedModule::LateUpdate() {
  if (SceneManager::CurrentScene().Get() != _placedFor) PlaceView();
}

void MissionCompletedModule::PlaceView() {
  RectTransform& view = *_view->GetRectTransform();
  view.SetAnchoredPosition(_templatePlace);
  const auto scene = SceneManager::CurrentScene();
  _placedFor = scene.Get();
  Array<Ref<RectTransform>> bands;
  if (scene) CollectBands(*scene->GetGameObject(), bands);
  // A band as wide as the view in the template may come out a hair narrower on the screen.
  const float width = ScreenRectOf(view).width - 0.5f;
  if (const auto band =
          bands.FirstOrDefault([width](const auto& each) { return ScreenRectOf(*each).width >= width; })) {
    const auto& space = *view.ParentOrNull()->GetGameObject()->GetRectTransform();
    const auto bandTop = ScreenToLocalPoint(space, TopMiddleOf(*band));
    const auto viewTop = ScreenToLocalPoint(space, TopMiddleOf(view));
    if (bandTop && viewTop) view.SetAnchoredPosition(_templatePlace + *bandTop - *viewTop);
    return;
  }
  // The words that are seen, other than its own.
  const Rect footprint = _view->Footprint();
  const bool isOverWords = VisibleGraphics().Any([&](const VisibleGraphic& shown) {
    const auto text = shown.Graphic.As<Text>();
    return text && !text->GetText().empty() && shown.Alpha > 0 && !text->GetGameObject()->IsChildOf(*GetGameObject()) &&
           shown.ScreenRect.Overlaps(footprint);
  });
  if (isOverWords) view.SetAnchoredPosition(_templatePlace - Vector2{0, BelowHeaders});
}

}  // namespace Game
