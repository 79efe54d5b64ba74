#include "game/missions/mission_completed_module.h"

#include "engine/async/time.h"
#include "engine/render/hit_test.h"
#include "engine/scene/scene.h"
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
/// How long after a screen has come the notices' place is looked for again at every frame.
constexpr double LookAgainSeconds = 0.5;
/// Where no band is named, how many stand at once, so that they never run down over the middle of the screen.
constexpr int AtOnceWithoutBand = 3;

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
  // One after another, a stagger apart; when the place is full, the next waits until those in it have left. The room
  // is read for each one, since a screen that comes meanwhile may give them another place.
  Clear();
  Array<Task<>> shown;
  for (const auto& detail : details) {
    if (_turnSize > 0 && shown.Count() >= _turnSize) {
      co_await WhenAll(std::exchange(shown, {}));
      Clear();
    } else if (shown.Any()) {
      co_await Delay(StaggerSeconds);
    }
    const auto cell = GetCell();
    cell->Initialize(detail);
    shown.Add(cell->AnimateAsync(0));
  }
  co_await WhenAll(shown);
  co_await Tween::Fade(_heading, 0, HeadingFadeSeconds);
}

Rect MissionCompletedView::Footprint() const {
  const Rect all = ScreenRectOf(*GetRectTransform());
  const float scale = all.width / GetRectTransform()->Width();
  const float height =
      (_heading->GetRectTransform()->Height() + HeadingGap + _cellBase->GetRectTransform()->Height()) * scale;
  return Rect::FromMinMax({all.XMin(), all.YMax() - height}, all.Max());
}

int MissionCompletedView::NoticesFitting(float bandHeight) const {
  const float scale = ScreenRectOf(*GetRectTransform()).width / GetRectTransform()->Width();
  const float cell = _cellBase->GetRectTransform()->Height() * scale;
  const float gap = HeadingGap * scale;
  const float room = bandHeight + 0.5f - (_heading->GetRectTransform()->Height() * scale + gap);
  return std::max(1, static_cast<int>(std::floor((room + gap) / (cell + gap))));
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
  // A screen that has just come is still loading and laying out its words and bands, so it is looked at again for a
  // moment.
  if (SceneManager::CurrentScene().Get() != _placedFor) _lookAgainUntil = Time::UnscaledNow() + LookAgainSeconds;
  if (SceneManager::CurrentScene().Get() != _placedFor || SceneManager::IsLoading() ||
      Time::UnscaledNow() < _lookAgainUntil) {
    PlaceView();
  }
}

void MissionCompletedModule::PlaceView() {
  RectTransform& view = *_view->GetRectTransform();
  view.SetAnchoredPosition(_templatePlace);
  const auto scene = SceneManager::CurrentScene();
  _placedFor = scene.Get();
  // The current screen's bands first; then those of any other that shows, such as the next one while it loads.
  Array<Ref<RectTransform>> bands;
  if (scene) CollectBands(*scene->GetGameObject(), bands);
  for (const auto& root : Scene::AllRoots()) {
    if (root->IsActiveSelf() && (!scene || root.Get() != scene->GetGameObject())) CollectBands(*root, bands);
  }
  // A band as wide as the view in the template may come out a hair narrower on the screen.
  const float width = ScreenRectOf(view).width - 0.5f;
  if (const auto band =
          bands.FirstOrDefault([width](const auto& each) { return ScreenRectOf(*each).width >= width; })) {
    const auto& space = *view.ParentOrNull()->GetGameObject()->GetRectTransform();
    const auto bandTop = ScreenToLocalPoint(space, TopMiddleOf(*band));
    const auto viewTop = ScreenToLocalPoint(space, TopMiddleOf(view));
    if (bandTop && viewTop) view.SetAnchoredPosition(_templatePlace + *bandTop - *viewTop);
    // The band holds them all: more than it has room for wait for those before to leave.
    _view->SetTurnSize(_view->NoticesFitting(ScreenRectOf(*band).height));
    return;
  }
  _view->SetTurnSize(AtOnceWithoutBand);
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
