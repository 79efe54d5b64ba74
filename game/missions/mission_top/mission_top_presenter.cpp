/*
 * Setting up fetches the badge counts and wires the banners; opening then picks a category, and a
 * later tap on a banner takes the same path through `ShowCategory` and `SetMissionDetailAsync`.
 * That method asks the server for the category's state and hands the answer to `LoadAchievements`
 * or `LoadMissions`, unless a newer load has begun meanwhile. `LoadMissions` keeps the answer, so
 * `SelectGroup` can fill the list for a tab without another request. Along the way `SetReceiveAll`
 * swaps what the one receive-all button claims, and a claim ends by loading the category again.
 */
#include "game/missions/mission_top/mission_top_presenter.h"

#include "engine/rpc/rpc_exception.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/missions.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"
#include "game/missions/beginners_button.h"
#include "game/missions/mission_top/achievement_views.h"
#include "game/missions/mission_top/mission_cells.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/number_badge.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(MissionTopView, _categoryListView, _cellListViewTab, _missionTabTitle, _missionCellListView,
         _achievementCellListView, _allReceiveButton, _completeText, _limitText);
REGISTER(MissionTopPresenter, _missionTopView, _missionView, _achievementView, _categoryListView, _beginnersButton,
         _characterMissionButton, _characterMissionBadge, _upArrow, _downArrow, _characterModule);

namespace {

const Route route = Route::ToScene<MissionTopPresenter>(Routes::MissionTop);
const Route categoryRoute(Routes::MissionTopOn, [](MissionCategory category) {
  // Wrapped in an optional to match the `InitializeAsync` overload that takes one.
  return SceneManager::LoadSceneAsync<MissionTopPresenter>(std::optional(category));
});

IMissionService Missions() { return ApiClient::Create<IMissionService>(); }

}  // namespace

// Only keeps the wish. With nullopt, `ChooseOpeningCategory` falls back to Daily unless a banner
// is remembered.
Task<> MissionTopPresenter::InitializeAsync(std::optional<MissionCategory> initCategory) {
  _initCategory = initCategory;
  return {};
}

// The two badge requests run one after the other, and the banners are built only once both have
// answered.
Task<> MissionTopPresenter::InitializeAsync() {
  SetTitle(GameText::DJRoad, GameText::TessolarToryumon);
  const Map<MissionCategory, int> badges = co_await Missions().GetMissionNotRewardBadgesAsync();
  const Map<int, int> characterBadges = co_await Missions().GetCharacterMissionNotRewardBadgesAsync();

  _categories = GetMissionTopCategories();
  const auto& categories = _categories;
  _categoryListView->Initialize(New<MissionCategoryListContext>());
  // A category that the answer leaves out gets a badge of 0.
  _categoryListView->SetList(categories.Select(
      [&](MissionCategory category) { return MissionCategoryRow{category, badges.GetValueOrDefault(category)}; }));

  // `position.y` runs from 1 at the top to 0 at the bottom: at 0.97 only the down arrow shows, at
  // 0.5 both, at 0.02 only the up arrow. The margin of 1 in the size check keeps a rounding
  // difference, such as content of 600.5 in a viewport of 600, from counting as scrollable.
  _categoryListView->OnScrollEvent().Subscribe(this, [this](Vector2 position) {
    const auto scroll = _categoryListView->GetScrollRect();
    const bool scrolls = scroll->Content()->Size().y > scroll->Viewport()->Size().y + 1;
    _upArrow->SetActive(scrolls && position.y < 0.95f);
    _downArrow->SetActive(scrolls && position.y > 0.05f);
  });
  // Both stay hidden until a scroll event has told where the list stands.
  _upArrow->SetActive(false);
  _downArrow->SetActive(false);
  AddSE(_upArrow->OnClick()).Subscribe(this, [this] { _categoryListView->ScrollTopOrBottom(false); });
  AddSE(_downArrow->OnClick()).Subscribe(this, [this] { _categoryListView->ScrollTopOrBottom(true); });

  // The tap is remembered before the load starts, so the banner is kept even if its request fails.
  // The variable is static and so outlives this presenter.
  AddSE(_categoryListView->OnSelected()).Subscribe(this, [this](const MissionCategoryRow& row) {
    ShowCategory(row.Category);
    _onSceneBackCategory = row.Category;
    return _missionTopView->SetMissionDetailAsync(row.Category);
  });

  // The scene being left is still the current one.
  _fromScoreResult = SceneManager::CurrentSceneType() &&
                     SceneManager::ToSceneName(*SceneManager::CurrentSceneType()) == "LiveResultScore";
  _beginnersButton->TryShowBeginner();
  // Must come before the first load, which `OpenAsync` starts: the lists are handed this module as
  // they are filled.
  _missionTopView->Initialize(_characterModule.Get());

  _characterMissionButton->SetActive(!TutorialManager::IsBeginnerTutorial());
  // One badge stands for all characters: counts of 2 and 3 show as 5.
  _characterMissionBadge->SetUp(characterBadges.Values().Sum());
  AddSE(_characterMissionButton->OnClick()).Subscribe(this, [] { return Routes::CharacterSelect.OpenAsync(); });
}

Task<> MissionTopPresenter::OpenAsync() {
  // What a caller asks for arrives after the plain initializer, so the category is chosen here.
  const MissionCategory chosen = ChooseOpeningCategory(_onSceneBackCategory, _initCategory, _categories);
  // A remembered tap serves one return only. Unless another banner is tapped, the next visit
  // follows the caller's wish or Daily, apart from the Chart case below.
  _onSceneBackCategory.reset();
  // A grade played from its mission comes back here on its banner, however often.
  if (chosen == MissionCategory::Chart && _fromScoreResult) _onSceneBackCategory = MissionCategory::Chart;
  ShowCategory(chosen);
  // Not awaited, so the screen opens without waiting for the server and the list fills when the
  // answer comes.
  _missionTopView->SetMissionDetailAsync(chosen).Forget();
  return Base::OpenAsync();
}

void MissionTopPresenter::ShowCategory(MissionCategory category) {
  _missionView->SetActive(category != MissionCategory::Achievement);
  _achievementView->SetActive(category == MissionCategory::Achievement);
}

Task<> MissionTopPresenter::FinishOpenAsync() {
  if (!TutorialManager::IsBeginnerTutorial()) {
    _characterModule->ShowRandomAsync(Live2DUIPosition::Left, /*reloadSpecialCharacter=*/true).Forget();
  } else {
    // Awaited, so that the character and the pointer to the beginners' button appear only after
    // the story scene has ended.
    co_await TutorialManager::PlayAdvAsync(TutorialAdvSubId::FinishCardUpgradeMissionTop);
    _characterModule->ShowAsync({CharacterMaster::CafeStaff(), 0}, std::nullopt, Live2DUIPosition::Left).Forget();
    TutorialNavigator::Show(_beginnersButton->BeginnersMissionButton(), {}, 10, true);
  }
  _characterModule->HideMessageWindowAsync().Forget();
  co_await Base::FinishOpenAsync();
}

// Several calls may be waiting at once, as each tap on a banner starts one. If load 4 waits for
// Chart and a tap starts load 5, the answer to 4 finds `_loads` at 5 and is dropped, whichever
// arrives first.
Task<> MissionTopView::SetMissionDetailAsync(MissionCategory currentCategory) {
  // Set before any wait, because the loaders and the claims read it to know which category is
  // shown.
  _currentCategory = currentCategory;
  _categoryListView->OnChangeCategory(currentCategory);
  const int load = ++_loads;
  if (currentCategory == MissionCategory::Achievement) {
    // The time left and the goal count belong to mission groups, so they go before the request
    // rather than stand over the achievements while it runs.
    SetActiveFromParent(_limitText, false);
    SetActiveFromParent(_completeText, false);
    Map<int, Ref<Shared::AchievementStatus>> statuses;
    try {
      statuses = co_await Missions().GetAchievementStatusAsync();
    } catch (const RpcException&) {
      // Refused: the list is left empty, so that neither another category's receive-all nor an unfilled row can be
      // tapped under it.
      if (load == _loads) LoadAchievements({});
      // The failure reaches the caller even when a newer load has taken over; only the clearing is
      // held back then.
      throw;
    }
    if (load != _loads) co_return;
    LoadAchievements(statuses);
  } else {
    Ref<Shared::MissionDetailStatusResponse> answer;
    try {
      answer = co_await Missions().GetMissionDetailsAsync(currentCategory);
    } catch (const RpcException&) {
      // As for the achievements: no row of the category shown before is left to claim under this one's banner.
      if (load == _loads) ClearMissions();
      throw;
    }
    if (load != _loads) co_return;
    LoadMissions(currentCategory, answer);
  }
}

void MissionTopView::LoadAchievements(const Map<int, Ref<Shared::AchievementStatus>>& statuses) {
  const AchievementRows rows = AchievementRows::From(statuses);
  _achievementCellListView->SetData(
      rows.Rows, [this, category = _currentCategory] { return SetMissionDetailAsync(category); },
      [this](MissionCategory category, int count) { AddCategoryBadge(category, count); }, _characterModule);
  // The ids are copied into the action, since `rows` ends with this method. With none to pay, the
  // button is disabled.
  SetReceiveAll([this, ids = rows.RewardedIds] { return ReceiveAllAchievementsAsync(ids); }, rows.RewardedIds.Any());
}

// The ids are not sent: the request takes no argument, and they only tell the popup what to list.
Task<> MissionTopView::ReceiveAllAchievementsAsync(Array<int> rewardedIds) {
  const auto answer =
      co_await Missions().ReceiveAllAchievementReward2Async.ReadingBack([this] { return ReadClaimBackAsync(); })();
  Player::UpdateInventory(answer->Inventory);
  const auto popup = co_await PopupCreator::CreateAsync<AchievementCompletePopup>();
  // The module is held weakly and may be gone after the waits; the claim then goes on without the
  // talk.
  if (const auto character = _characterModule.Lock()) {
    character->TalkAsync(Live2DUIChatCategory::Mission, /*forcePlayNext=*/true).Forget();
  }
  co_await popup->ShowAsync(rewardedIds);
  co_await ConvertedRewardsPopup::ShowAsync(answer->Inventory);
  _categoryListView->OnSetBadgeCount(MissionCategory::Achievement, 0);
  SetMissionDetailAsync(_currentCategory).Forget();
}

void MissionTopView::LoadMissions(MissionCategory category, const Ref<Shared::MissionDetailStatusResponse>& answer) {
  // Kept for `SelectGroup`, which reads it at each change of tab.
  _answer = answer;
  _groupIds = GetOpenGroups(category);
  SetActiveFromParent(_limitText, true);
  SetActiveFromParent(_completeText, true);

  // Two or more groups show tabs. A single one shows none, and only in TimeLimited does its name
  // stand as a title instead.
  _cellListViewTab->SetActive(_groupIds.Count() > 1);
  SetActiveFromParent(_missionTabTitle, _groupIds.Count() == 1 && category == MissionCategory::TimeLimited);
  if (_groupIds.Count() == 1) _missionTabTitle->SetText(_groupIds.First()->Name);

  const Toggles toggles = _cellListViewTab->Create(_groupIds.Select([&](const Ref<MissionGroupMaster>& group) {
    return Tab::Caption(std::string(group->Name), GetGroupBadge(group, answer->Groups));
  }));
  _showTab = ScrollToggleExtensions::Bind(toggles, _missionCellListView);
  // Read before subscribing, because `SelectGroup` overwrites `_toggleSelect` as soon as a
  // selection is reported.
  const int remembered = _toggleSelect;
  _toggleDisposable = OnSelectChanged(toggles).Subscribe([this](int index) { SelectGroup(index); });
  // Without a group there is no index that `SelectGroup` could take, so the list, the texts and
  // the button are emptied here.
  if (_groupIds.IsEmpty()) {
    _missionCellListView->SetList({});
    _completeText->SetText("0/0");
    _limitText->SetText("");
    SetReceiveAll({}, false);
    return;
  }
  // Brings the player back to the same tab after a claim has reloaded the list. A remembered 2
  // selects the third of three tabs; with only two tabs it is out of range and skipped.
  if (remembered > 0 && remembered < toggles.Count()) toggles[remembered]->SetIsOn(true);
}

void MissionTopView::ClearMissions() {
  // Hidden along with the rows, since a tap on an old tab would fill the list again from the kept
  // answer.
  _cellListViewTab->SetActive(false);
  SetActiveFromParent(_missionTabTitle, false);
  SetActiveFromParent(_limitText, false);
  SetActiveFromParent(_completeText, false);
  _missionCellListView->SetList({});
  SetReceiveAll({}, false);
}

void MissionTopView::SelectGroup(int index) {
  _toggleSelect = index;
  const Ref<MissionGroupMaster> group = _groupIds[index];
  fromResponseGroups.Clear();
  // The map holds the selected group alone. It stays empty when the answer has no state for that
  // group.
  if (const auto* state = _answer->Groups.Find(group->Id)) fromResponseGroups.Set(group->Id, *state);

  const auto context = New<MissionCellContext>();
  context->MissionGroupStateDataList = fromResponseGroups;
  context->ChallengeMusicId = _answer->ChallengeMusicId;
  context->OnAddCategoryBadge = [this](MissionCategory category, int count) { AddCategoryBadge(category, count); };
  context->OnCompleted = [this, category = _currentCategory] { return SetMissionDetailAsync(category); };
  context->CharacterModule = _characterModule;
  // The context has to be in place before `_showTab` hands over the cells, which work through it.
  _missionCellListView->Initialize(context);

  const MissionGroupContent content = MissionGroupContent::Of(group, fromResponseGroups);
  SetActiveFromParent(_limitText, true);
  _limitText->SetText(DateTimeHelper::GetRemainString(group->GetMissionOpenPeriod().End));
  _showTab(content.Cells, index);
  // Comes after `_showTab`, because the preload borrows a cell view that the list has already
  // made.
  PreloadRewardIcons(content.Cells);
  // The content is copied, so the claim and its popup keep to the group selected here.
  SetReceiveAll([this, content] { return ReceiveGroupAllAsync(content); }, content.CanReceiveAll());
  _completeText->SetText(Format("{0}/{1}", content.Reached, content.Total));
}

// Without a cell view to load through, it returns and keeps the pictures held so far.
void MissionTopView::PreloadRewardIcons(const Array<MissionCellModel>& cells) {
  const Ref<MissionCell> cell = _missionCellListView->Views().FirstOrDefault();
  if (!cell) return;
  // Made before the last tab's go, so that the pictures that both show stay read.
  std::map<std::pair<int, int>, Task<Ref<Texture>>> icons;
  // Only the first reward of each mission counts, and each picture is loaded once: two missions
  // that both start with category 1, id 7 share one task. A task held from the last tab is taken
  // over instead of started again.
  for (const MissionCellModel& data : cells) {
    const Ref<RewardMaster> first = data.Rewards.FirstOrDefault();
    if (!first) continue;
    const std::pair key{static_cast<int>(first->Category), first->RewardId};
    if (icons.contains(key)) continue;
    const auto held = _rewardIcons.find(key);
    // One that fails to load is left to the cell that shows it.
    icons.emplace(key, held != _rewardIcons.end() ? held->second : KeepPictureAsync(cell->PreloadAsync(data)));
  }
  // Lets go of the pictures that only the previous tab used.
  _rewardIcons = std::move(icons);
}

// Only the group's id is sent. The popup lists the rewards worked out from the content before the
// claim, not from the answer.
Task<> MissionTopView::ReceiveGroupAllAsync(MissionGroupContent content) {
  const auto answer = co_await Missions().ReceiveGroupAllRewardsAsync.ReadingBack(
      [this] { return ReadClaimBackAsync(); })(content.Group->Id);
  Player::UpdateInventory(answer->Inventory);
  if (const auto character = _characterModule.Lock()) {
    character->TalkAsync(Live2DUIChatCategory::Mission, /*forcePlayNext=*/true).Forget();
  }
  co_await RewardListPopup::ShowAsync(GameText::AchievedRewards, "", content.ReceiveAllRewards());
  SetMissionDetailAsync(_currentCategory).Forget();
  // The claim covers one group and others of the category may still wait, so the counts are read
  // anew rather than set to 0.
  _categoryListView->OnSetBadges(co_await Missions().GetMissionNotRewardBadgesAsync());
}

Task<> MissionTopView::ReadClaimBackAsync() { return SetMissionDetailAsync(_currentCategory); }

void MissionTopView::AddCategoryBadge(MissionCategory category, int count) {
  _categoryListView->OnAddBadgeCount(category, count);
}

void MissionTopView::Awake() {
  // Subscribed once; the action is looked up at each tap, so `SetReceiveAll` can replace it
  // without touching the subscription.
  AddSE(_allReceiveButton->OnClick()).Subscribe(this, [this] {
    return _receiveAllAction ? _receiveAllAction() : Task<>();
  });
}

void MissionTopView::SetReceiveAll(std::function<Task<>()> receive, bool interactable) {
  // Has to run before the move below, which takes the function out of `receive`. An empty function
  // disables the button whatever `interactable` says.
  _allReceiveButton->SetInteractable(interactable && receive);
  _receiveAllAction = std::move(receive);
}

}  // namespace Game
