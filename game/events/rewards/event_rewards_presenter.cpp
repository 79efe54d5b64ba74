/*
 * Draws the rewards screen, a carousel whose pages are point lists, rankings, raid bosses or
 * special raid bosses. Three routes lead to the same scene, for an event, a rave and a single
 * special boss, and each has an initialiser that gathers the pages and hands them to the carousel.
 * A cell then renders its page by type: it shows one of four panels, empties that panel's
 * container and fills it with copies of two hidden row templates. The standing shown comes from
 * the page itself, so it must be settled before the carousel gets the pages.
 */
#include "game/events/rewards/event_rewards_presenter.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/api_client.h"
#include "game/app/event_kind.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/term_filter.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/event_service.h"

namespace Game {

REGISTER(EventPointRewardsView, _label, _requiredPoints, _rewardIcon, _rewardName, _received);
REGISTER(EventRankingRewardsView, _topRankTitles, _rankTitle, _rank, _rewardIconContainer, _rewardIcon,
         _rewardIconHonor, _receivedIcon);
REGISTER(EventRewardsInfoCarouselCellView, _rewardsTitle, _currentRank, _currentRankTitle, _currentRankUnit,
         _rewardsParents, _rewardsContainers, _pointScroll, _raidTab, _pointRewardViewBase, _rankingRewardViewBase);
REGISTER(EventRewardsInfoCarouselCell);
REGISTER(EventRewardsInfoCarousel);
REGISTER(EventRewardsPresenter, _rewardsInfoCarousel);

namespace {

const Route route = Route::ToScene<EventRewardsPresenter>(
    Routes::EventRewards, [](Ref<EventMaster> event, Map<std::pair<int, int>, Ref<EventRank>> ranks) {
      return SceneManager::LoadSceneAsync<EventRewardsPresenter>(event, ranks);
    });
// This route and the next choose their initialiser in a callback, since they fill the scene in
// their own way; the first passes its arguments straight to the load.
const Route raveRoute(Routes::EventRaveRewards, [](Ref<EventMaster> event) {
  return SceneManager::LoadSceneAsync<EventRewardsPresenter>(
      [event](Ref<EventRewardsPresenter> scene) { return scene->InitializeForRaveAsync(event); });
});
const Route specialRaidRoute(Routes::SpecialRaidBossRewards, [](Ref<RaidBossInfo> boss) {
  return SceneManager::LoadSceneAsync<EventRewardsPresenter>(
      [boss](Ref<EventRewardsPresenter> scene) { return scene->InitializeAsSpecialRaidBoss(boss); });
});

/// The ranking pages' own label; the point pages name their points.
constexpr char CurrentRankLabel[] = "現在の順位";

// The values index both the panels' parents and their containers, so this order has to match the
// order of those two arrays.
enum Panel { PointPanel, RankingPanel, RaidBossPanel, SpecialRaidBossPanel };

Panel PanelOf(EventRewardsType type) {
  switch (type) {
    case EventRewardsType::Point:
    case EventRewardsType::RavePoint: return PointPanel;
    case EventRewardsType::RaidBoss: return RaidBossPanel;
    case EventRewardsType::SpecialRaidBoss: return SpecialRaidBossPanel;
    // The common ranking and the three rave rankings share one panel. A type added without a case
    // of its own would land here as well.
    default: return RankingPanel;
  }
}

}  // namespace

void EventPointRewardsView::SetData(Ref<EventPointRewardMaster> reward, EventType eventType) {
  _rewardMaster = reward;
  // The row counts what the event ranks its players by: a best score, an audience, or the points added up.
  const EventKind& kind = EventKind::Of(eventType);
  if (kind.RanksByHighScore()) {
    _label->SetText(GameText::EventRewardHighScore);
    _requiredPoints->SetText(GameText::EventRewardHighScoreUnit.Format(reward->RequiredPoint));
  } else if (kind.RanksByAudience()) {
    _label->SetText(GameText::EventRaveRewardAudience);
    _requiredPoints->SetText(std::to_string(reward->RequiredPoint));
  } else {
    _label->SetText(GameText::EventRewardTotalPoint);
    _requiredPoints->SetText(GameText::EventRewardTotalPointUnit.Format(reward->RequiredPoint));
  }
  const auto shown = reward->ToReward();
  _rewardIcon->SetIconAsync(shown).Forget();
  // The amount goes on a second line and only above 1: three of an item read as its name and then
  // x3, a single one as the name alone.
  _rewardName->SetText(shown->Name() + (shown->Num > 1 ? Format("\nx{0}", shown->Num) : std::string()));
}

// Needs SetData to have run, since the row is read from what it stored.
int EventPointRewardsView::RequiredPoint() const { return _rewardMaster->RequiredPoint; }

// The rows are those of one band and differ in their rewards, so the first speaks for the range.
// An empty list leaves the view as it is.
void EventRankingRewardsView::SetData(const Array<Ref<EventRankingRewardMaster>>& rows) {
  if (rows.IsEmpty()) return;
  const int lowest = rows.First()->LowestRanking;
  const int highest = rows.First()->HighestRanking;
  // With three title objects, a band of 1 to 1 shows the first of them. A band of 2 to 3 is a
  // range and 4 to 4 lies past the last title, so both are written as text.
  if (lowest != highest || _topRankTitles.Count() < lowest) {
    SetTitle(GameText::EventRankNumber.Format(lowest, highest));
  } else {
    SetTopRankTitle(lowest);
  }
  SetRewards(rows.Select([](const Ref<EventRankingRewardMaster>& row) {
    // Rankings carry no received mark, hence the fixed false.
    return std::pair(Reward::Create(row->Category, row->RewardId, row->Amount), false);
  }));
}

void EventRankingRewardsView::SetTopRankTitle(int place) {
  _rankTitle->SetActive(false);
  // Places count from 1 and the titles from 0, so place 2 leaves only the title at index 1 on.
  for (int index = 0; index < _topRankTitles.Count(); ++index) _topRankTitles[index]->SetActive(index == place - 1);
}

void EventRankingRewardsView::SetTitle(const std::string& text) {
  for (const auto& title : _topRankTitles) title->SetActive(false);
  _rankTitle->SetActive(true);
  _rank->SetText(text);
}

// Adds icons without removing earlier ones, so a second call on the same view would show both
// sets. The cell makes a new view for each band or bonus line.
void EventRankingRewardsView::SetRewards(const Array<std::pair<Ref<Reward>, bool>>& rewards) {
  // These three are templates: they stay hidden, and each copy is switched on by itself.
  _rewardIcon->SetActive(false);
  _rewardIconHonor->SetActive(false);
  _receivedIcon->SetActive(false);
  for (const auto& [reward, isReceived] : rewards) {
    // An honour is drawn twice as wide.
    const bool isHonor = reward->Category == RewardCategory::Honor;
    const auto icon = Instantiate(isHonor ? _rewardIconHonor : _rewardIcon, _rewardIconContainer);
    icon->SetActive(true);
    icon->SetIconAsync(reward).Forget();
    // The mark is placed under the icon's copy, so it belongs to that one reward.
    if (isReceived) Instantiate(_receivedIcon, icon)->SetActive(true);
  }
}

void EventRewardsInfoCarouselCellView::ClearContainer(const Ref<Transform>& container) {
  for (const auto& child : container->GetGameObject()->Children()) child->Destroy();
}

void EventRewardsInfoCarouselCellView::Render() {
  const Panel panel = PanelOf(_data->Type);
  for (int index = 0; index < _rewardsParents.Count(); ++index) _rewardsParents[index]->SetActive(index == panel);
  // The templates are hidden here; the copies made from them are switched on once they are filled.
  _pointRewardViewBase->SetActive(false);
  _rankingRewardViewBase->SetActive(false);

  switch (_data->Type) {
    case EventRewardsType::Point: SetPointRewards(); break;
    case EventRewardsType::RavePoint: SetRavePointRewards(); break;
    case EventRewardsType::Ranking: SetCommonRankingRewards(); break;
    case EventRewardsType::RaveSplitRanking: SetRaveSplitRankingRewards(); break;
    case EventRewardsType::RaveShiftRanking: SetRaveShiftRankingRewards(); break;
    case EventRewardsType::RaveChallengerRanking: SetRaveChallengerRankingRewards(); break;
    case EventRewardsType::RaidBoss: SetRaidBossRewards(); break;
    default: SetSpecialRaidBossRewards(); break;
  }
  // Comes after the switch, so that it runs on the title the branch has just set.
  _rewardsTitle->Play();
  // A raid boss page is built without a standing and its branch writes none. The special boss page
  // keeps the field and shows the boss's number in it.
  SetActiveFromParent(_currentRank, _data->Type != EventRewardsType::RaidBoss);
}

void EventRewardsInfoCarouselCellView::SetPointRewards() {
  const auto& aggregation = _data->Aggregation;
  _rewardsTitle->SetText(aggregation->GetName() + std::string(GameText::AchievedRewards));
  const bool byHighScore = EventKind::Of(aggregation->Event()).RanksByHighScore();
  _currentRankTitle->SetText(byHighScore ? GameText::EventRewardHighScore : GameText::EventRewardTotalPoint);
  _currentRankUnit->SetActive(!byHighScore);
  _currentRankUnit->SetText("Pt");
  // On a point page this field holds the player's points, not a place.
  SetInt(_currentRank, _data->CurrentRank);
  SetPointRows(aggregation->GetEventPointRewardMasters());
}

void EventRewardsInfoCarouselCellView::SetRavePointRewards() {
  _rewardsTitle->SetText(std::string(_data->ClubMaster->Name) + std::string(GameText::EventRaveRewardAudience) +
                         std::string(GameText::AchievedRewards));
  _currentRankTitle->SetText(GameText::EventRaveRewardTotalAudience);
  _currentRankUnit->SetActive(false);
  SetInt(_currentRank, _data->CurrentRank);
  // The clubs share one tally, so the club is passed along to get its own rows.
  SetPointRows(_data->Aggregation->GetEventRavePointRewardMasters(_data->ClubMaster));
}

// This and the three rave rankings differ only in their title and in the rows they ask the tally
// for; the standing and the bands are drawn in one place.
void EventRewardsInfoCarouselCellView::SetCommonRankingRewards() {
  RenderRankingRewards(_data->Aggregation->GetName() + std::string(GameText::RankingRewards),
                       _data->Aggregation->GetEventRankingRewardMasters());
}

void EventRewardsInfoCarouselCellView::SetRaveSplitRankingRewards() {
  RenderRankingRewards(std::string(GameText::EventRaveSplitRankingReward) + std::string(GameText::RankingRewards),
                       _data->Aggregation->GetEventRaveSplitRankingRewardMasters());
}

void EventRewardsInfoCarouselCellView::SetRaveShiftRankingRewards() {
  RenderRankingRewards(std::string(GameText::EventRaveShiftRankingReward) + std::string(GameText::RankingRewards),
                       _data->Aggregation->GetEventRaveShiftRankingRewardMasters());
}

void EventRewardsInfoCarouselCellView::SetRaveChallengerRankingRewards() {
  RenderRankingRewards(GameText::EventRaveChallengerRankingReward.Format(_data->ClubMaster->Name) +
                           std::string(GameText::RankingRewards),
                       _data->Aggregation->GetEventRaveChallengerRankingRewardMasters(_data->ClubMaster));
}

void EventRewardsInfoCarouselCellView::SetPointRows(const Array<Ref<EventPointRewardMaster>>& rows) {
  const Ref<Transform> container = _rewardsContainers[PointPanel];
  ClearContainer(container);
  const EventType type = _data->Aggregation->Event()->Type;
  Ref<EventPointRewardsView> focus;
  for (const auto& row : rows) {
    const auto view = Instantiate(_pointRewardViewBase, container);
    view->SetData(row, type);
    // Reaching the required number exactly is enough: 200 points tick the row of 200.
    const bool isReached = _data->CurrentRank >= row->RequiredPoint;
    view->SetReceivedActive(isReached);
    view->SetActive(true);
    // Starts on the first row and moves to each one reached: with 250 points and rows at 100, 200
    // and 300 it ends on 200. This counts on the rows coming in rising order, since a later row
    // that is reached replaces an earlier one.
    if (!focus || isReached) focus = view;
  }
  // The last reward reached comes to the top, or else the first.
  if (focus) {
    // The rows have only just been added; without the flush the scroll would go by a layout that
    // does not hold them yet.
    Layout::Flush();
    _pointScroll->ScrollToStart(*focus->GetRectTransform());
  }
}

void EventRewardsInfoCarouselCellView::RenderRankingRewards(const std::string& title,
                                                            const Array<Ref<EventRankingRewardMaster>>& rows) {
  _rewardsTitle->SetText(title);
  if (_data->CurrentRank < 1) {
    _currentRank->SetText("-");
  } else if (_data->Aggregation->Event()->IsCountingTerm()) {
    _currentRank->SetText("??");
  } else {
    SetInt(_currentRank, _data->CurrentRank);
  }
  _currentRankTitle->SetText(CurrentRankLabel);
  _currentRankUnit->SetActive(true);
  _currentRankUnit->SetText("位");
  SetRankingRewards(rows, _rewardsContainers[RankingPanel]);
}

void EventRewardsInfoCarouselCellView::SetRankingRewards(const Array<Ref<EventRankingRewardMaster>>& rows,
                                                         const Ref<Transform>& container) {
  ClearContainer(container);
  // Rows with the same lowest place become one view: two rewards for 1 to 1 give one line with two
  // icons. Such rows must share their highest place too, as the title is read from the first of
  // them.
  for (const auto& band : rows.GroupBy([](const auto& row) { return row->LowestRanking; }).Values()) {
    const auto view = Instantiate(_rankingRewardViewBase, container);
    view->SetData(band);
    view->SetActive(true);
  }
}

// Only adds lines and leaves the clearing to the caller, because the special boss page calls it
// once for each boss on the same container.
void EventRewardsInfoCarouselCellView::SetHpBonusRewards(
    const RaidBossMaster& boss, const Ref<Transform>& container,
    const std::function<bool(const RaidBossHpBonusMaster&)>& isReceived) {
  for (const auto& line : RaidBossHpBonusMaster::Where(
           [&](const auto& row) { return row->AggregationId == boss.AggregationPrimaryKey; })) {
    const auto view = Instantiate(_rankingRewardViewBase, container);
    view->SetTitle(line->Name);
    // An empty function means that nothing is marked as received; it is tested first because
    // calling an empty std::function throws.
    const bool received = isReceived && isReceived(*line);
    view->SetRewards(RaidBossHpBonusDetailMaster::Where([&](const auto& row) {
                       return row->BonusId == line->Id;
                     }).Select([&](const auto& row) { return std::pair(row->ToReward(), received); }));
    view->SetActive(true);
  }
}

void EventRewardsInfoCarouselCellView::SetRaidBossRewards() {
  const auto boss = _data->RaidBoss;
  _rewardsTitle->SetText(boss->Name);
  const auto toggles = _raidTab->Create({GameText::DamageRanking, GameText::RaidHpBonus});
  // Both lists are drawn from this callback. The boss is captured by value, so a later tab change
  // still draws the boss that the tabs were made for.
  _raidTabSelection = OnSelectChanged(toggles).Subscribe([this, boss](int tab) {
    const Ref<Transform> container = _rewardsContainers[RaidBossPanel];
    // The tabs share one container, and the bonus lines do not clear it themselves, so without
    // this they would be added below the ranking.
    ClearContainer(container);
    if (tab == 0) return SetRankingRewards(boss->Aggregation()->GetEventRankingRewardMasters(), container);
    SetHpBonusRewards(*boss, container, {});
  });
}

void EventRewardsInfoCarouselCellView::SetSpecialRaidBossRewards() {
  const auto info = _data->SpecialRaidBossInfo;
  const auto group =
      RaidSpecialBossMaster::FirstOrDefault([&](const auto& row) { return row->BossIds.Contains(info->BossId); });
  _rewardsTitle->SetText(std::string(GameText::RaidSpecialLive) + std::string(GameText::Rewards));
  // The number counts from 1 and the list from 0, so boss number 3 is at index 2.
  const int current = info->Number - 1;
  SetInt(_currentRank, info->Number);
  const Ref<Transform> container = _rewardsContainers[SpecialRaidBossPanel];
  ClearContainer(container);
  // The old rows are already gone at this point, so a boss that belongs to no group leaves an
  // empty list rather than those of an earlier page.
  if (!group) return;
  // Ids without a boss row are dropped, since each boss is dereferenced below.
  const auto bosses =
      group->BossIds.Select([](int id) { return RaidBossMaster::GetOrDefault(id); }).Where([](const auto& boss) {
        return boss != nullptr;
      });
  for (int index = 0; index < bosses.Count(); ++index) {
    const bool isLast = index == bosses.Count() - 1;
    SetHpBonusRewards(*bosses[index], container, [&](const RaidBossHpBonusMaster& line) {
      // In a group that loops, and on the last boss of any group, no line is marked as received.
      if (group->BossLoopType == BossLoopType::Loop || isLast) return false;
      if (index != current) return index < current;
      // With four bosses and number 2 current, the first has all its lines marked and the third
      // none. On the second, a line is marked once the HP has come down to it: with 400 left, the
      // line at 500 is marked and the one at 300 is not.
      return line.Hp >= info->Hp;
    });
  }
}

Task<> EventRewardsPresenter::InitializeAsync(Ref<EventMaster> event, Map<std::pair<int, int>, Ref<EventRank>> ranks) {
  SetTitle(GameText::Event, GameText::Rewards);
  _master = event;
  EventRewardInfoExtractor::Pages pages;
  for (const auto& aggregation : EventRewardInfoExtractor::GetCurrentEventAggregations(*event)) {
    pages.AddRange(EventRewardInfoExtractor::GetInfoList(aggregation, ranks));
  }
  // Special bosses come after the pages of all tallies, and the carousel is filled only once the
  // answer is in, with the whole list at a time.
  pages.AddRange(co_await EventRewardInfoExtractor::GetSpecialRaidBossAsync(event));
  _rewardsInfoCarousel->SetData(pages);
}

Task<> EventRewardsPresenter::InitializeForRaveAsync(Ref<EventMaster> event) {
  SetTitle(GameText::Event, GameText::Rewards);
  _master = event;
  const auto audiences = co_await ApiClient::Create<IEventRaveService>().GetAllAudienceCountsAsync(event->Id);
  const auto info = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(event->Id), event);
  // Without event data an empty map stands in: the pages are still listed, with no rank on the
  // ranking ones.
  const auto ranks = info->EventData ? info->EventData->Ranks : EventRewardInfoExtractor::Ranks();
  // Kept in the member, unlike in the other two initialisers, because MoveToCurrentShiftCell looks
  // through it.
  _pages = EventRewardInfoExtractor::GetRaveRewardInfo(EventRewardInfoExtractor::GetCurrentEventAggregations(*event),
                                                       audiences, ranks);
  _rewardsInfoCarousel->SetData(_pages);
  // Comes after SetData, as the carousel must hold the page before it can jump to it.
  MoveToCurrentShiftCell();
}

// The rave's pages open with one audience page for each club, in club order; without a club's shift, or without the
// clubs' tally and so their pages, the first stays.
void EventRewardsPresenter::MoveToCurrentShiftCell() {
  const int club = EventRewardInfoExtractor::GetCurrentShiftClubId();
  const int page = club + ClubIdOffset;
  // The position is only derived from the club's id, so the page found there is checked. The bound
  // comes before the index, and the type before the club, which pages such as the shift ranking do
  // not carry. If another club's page stands there, the carousel does not move.
  if (club && page < _pages.Count() && _pages[page]->Type == EventRewardsType::RavePoint &&
      _pages[page]->ClubMaster->Id == club)
    _rewardsInfoCarousel->Jump(page);
}

Task<> EventRewardsPresenter::InitializeAsSpecialRaidBoss(Ref<RaidBossInfo> boss) {
  SetTitle(GameText::Event, GameText::Rewards);
  // This route is given no event, so it is reached through the boss's tally.
  _master = boss->Master()->Aggregation()->Event();
  // The only page is built from the info handed in, without a request, so the HP it goes by is
  // what the caller had.
  _rewardsInfoCarousel->SetData(Array<Ref<EventRewardsInfo>>{New<EventRewardsInfo>(boss)});
  return {};
}

}  // namespace Game
