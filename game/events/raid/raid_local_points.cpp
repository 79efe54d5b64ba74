/*
 * Works out how far a player's local points have come on a boss's ladder of rewards, and shows it.
 * The free functions complete the server's map, find a boss's ladder, measure progress and decide
 * what has been received, without touching any view. The boss cell draws from LadderOf and
 * ProgressOf, while the reward cells read the points from the context that
 * LocalPointRewardsView::Initialize hands to the list.
 */
#include "game/events/raid/raid_local_points.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(RaidBossLocalPointCellView, _nextReward, _pointName, _pointText, _percentageBeforePoint, _gauge,
         _backgroundImage, _bossName);
REGISTER(RaidBossLocalPointSelectListView);
REGISTER(LocalPointRewardCell, _rewardText, _rewardPointText, _stockRewardIcon, _receivedObject);
REGISTER(LocalPointRewardsView);

// Bosses in their term that the answer lacks are added with 0 points, and bosses already answered
// stay even when out of term. With 2, 3 and 5 in term, an answer of 5 with 30 and 2 with 10
// becomes 2 with 10, 3 with 0, 5 with 30.
LocalPoints CompleteLocalPoints(const LocalPoints& answered, int eventId) {
  LocalPoints all = answered;
  for (const int bossId : RaidBossLocalPointGroupMaster::GetSingleBossIds(eventId)) {
    const auto boss = RaidBossMaster::GetOrDefault(bossId);
    if (boss && boss->IsValidTerm() && !all.ContainsKey(bossId)) all.Add(bossId, 0);
  }
  LocalPoints ordered;
  for (const int id : all.Keys().OrderBy([](int key) { return key; })) ordered.Add(id, all[id]);
  return ordered;
}

// A boss has a ladder of its own only if some group holds it and no other boss; being in a shared
// group is not enough. Otherwise the ladder is empty, which callers must allow for.
LocalPointDetails LadderOf(int bossId) {
  const bool hasOwn = RaidBossLocalPointGroupMaster::Any(
      [&](const auto& group) { return group->BossIds.Count() == 1 && group->BossIds.First() == bossId; });
  if (!hasOwn || !RaidBossMaster::GetOrDefault(bossId)) return {};
  return RaidBossLocalPointGroupMaster::GetSingleBossBonusDetailMasters(bossId);
}

// The ladder must rise in points, since Next is the first step above the player's. On steps of
// 100, 500 and 1000, 250 points give 500 as Next, 250 of 1000 shown, a fill of 0.25 and 25
// percent.
LocalPointProgress ProgressOf(const LocalPointDetails& ladder, int point) {
  LocalPointProgress progress;
  if (ladder.IsEmpty()) return progress;
  progress.Next = ladder.FirstOrDefault([&](const auto& detail) { return detail->Bonus()->LocalPoint > point; });
  // Past the last step there is no Next, so the name stays that of the last one.
  progress.StepName = (progress.Next ? progress.Next : ladder.Last())->Bonus()->Name;
  progress.Top = ladder.Max([](const auto& detail) { return detail->Bonus()->LocalPoint; });
  progress.Shown = std::min(point, progress.Top);
  // A top of 0 counts as complete, which also avoids dividing by zero.
  const double share = progress.Top > 0 ? static_cast<double>(point) / progress.Top : 1;
  progress.Fill = progress.Next ? static_cast<float>(share) : 1.0f;
  progress.Percentage = static_cast<int>(std::floor(share * 100));
  // Any points at all show as 1 percent or more: 5 of 1000 would otherwise be rounded down to 0.
  if (progress.Percentage < 1 && point > 0) progress.Percentage = 1;
  return progress;
}

// Both halves keep the order they had: of steps 100, 200 and 300 with 100 reached, the result is
// 200, 300, 100.
LocalPointDetails UnreachedFirst(const LocalPointDetails& details, const std::function<bool(int)>& isReached) {
  const auto reached = [&](const auto& detail) { return isReached(detail->Bonus()->LocalPoint); };
  return details.Where([&](const auto& detail) { return !reached(detail); }).Concat(details.Where(reached));
}

// A boss missing from the points counts as having 0. For the all-boss rewards each boss of the
// group must reach the step by itself, their points not being added up; otherwise the group's
// first boss decides.
bool IsReceived(const RaidBossLocalPointBonusDetailMaster& detail, const LocalPoints& points, bool isAllBoss) {
  const auto bonus = detail.Bonus();
  const auto& bossIds = bonus->Group()->BossIds;
  const auto reaches = [&](int bossId) { return points.GetValueOrDefault(bossId) >= bonus->LocalPoint; };
  if (isAllBoss) return bossIds.All(reaches);
  return bossIds.Any() && reaches(bossIds.First());
}

int LowestOf(const LocalPoints& points) {
  return points.IsEmpty() ? 0 : points.Values().Min([](int point) { return point; });
}

// From 3 among 1, 3 and 7, a step of 1 gives 7, and a further one stays at 7, as the ends do not
// wrap round. An unknown current id gives the lowest, and an empty list gives it back unchanged.
int NeighbourBossId(const Array<int>& bossIds, int current, int step) {
  // Stepping through the ids that the event has, so that a gap in them is passed over.
  const auto ordered = bossIds.OrderBy([](int id) { return id; });
  const int index = ordered.IndexOf(current);
  if (index < 0) return ordered.IsEmpty() ? current : ordered.First();
  return ordered[std::clamp(index + step, 0, ordered.Count() - 1)];
}

void RaidBossLocalPointCellView::UpdateData(const std::pair<int, int>& bossAndPoint) {
  const auto [bossId, point] = bossAndPoint;
  const auto token = _loadIconCanceller.Token();
  const auto boss = RaidBossMaster::GetOrDefault(bossId);
  const auto ladder = LadderOf(bossId);
  const auto progress = ProgressOf(ladder, point);
  // The icon's parent is switched, so whatever else sits in that block vanishes with it when no
  // step is left.
  const auto nextBlock = _nextReward->GetGameObject()->Parent();
  nextBlock->SetActive(progress.Next != nullptr);
  if (progress.Next) _nextReward->SetIconAsync(progress.Next->ToReward(), false, token).Forget();
  SetActive(true);
  _bossName->SetText(boss ? std::string(boss->Name) : std::string());
  _pointName->SetText(progress.StepName);
  _pointText->SetText(Format("{0}/{1}", progress.Shown, progress.Top));
  if (ladder.Any()) _gauge->InitializeLocalPoints(bossId);
  _gauge->SetFillAmount(progress.Fill);
  _percentageBeforePoint->SetText(std::to_string(progress.Percentage));
  // Hidden until the new banner has come, so that a cell given another boss does not go on showing
  // the last one's picture.
  _backgroundImage->SetActive(false);
  if (boss) {
    // Everything is passed as a parameter and nothing captured: the lambda object is gone after
    // this statement, but the coroutine's parameters live on in its frame, and the Ref keeps the
    // cell alive.
    [](Ref<RaidBossLocalPointCellView> self, Ref<RaidBossMaster> boss, CancellationToken token) -> Task<> {
      co_await BindAsync(boss->GetRoomBannerTextureAsync(), self->_backgroundImage, token);
      // A cancelled load must not bring the background back into view.
      if (!token.IsCancellationRequested()) self->_backgroundImage->SetActive(true);
    }(Ref(this), boss, token).Forget();
  }
}

void LocalPointRewardCell::UpdateData(const Ref<RaidBossLocalPointBonusDetailMaster>& detail) {
  const auto& context = Context();
  const auto bonus = detail->Bonus();
  const auto& format = context->IsAllBossReward ? GameText::AllRaidLocalPointRewardText : GameText::RaidLocalPointRewardCellText;
  _rewardPointText->SetText(format.Format(std::string(GameText::RaidLocalPointName), bonus->LocalPoint));
  const auto reward = detail->ToReward();
  _rewardText->SetText(reward->NameAndNum());
  _stockRewardIcon->SetIconAsync(reward).Forget();
  _stockRewardIcon->SetActive(true);
  _receivedObject->SetActive(IsReceived(*detail, context->Points, context->IsAllBossReward));
}

// The context is filled before the base gets it, because the cells read both the points and the
// all-boss flag from it to choose their text and mark what has been received.
void LocalPointRewardsView::Initialize(const LocalPoints& points, bool isAllBoss) {
  const auto context = New<LocalPointRewardListContext>();
  context->Points = points;
  context->IsAllBossReward = isAllBoss;
  Base::Initialize(context);
}

}  // namespace Game
