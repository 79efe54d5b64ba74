/*
 * Asks the server for the player's points with each heroine, then builds two things from the
 * answer: the list of cards, and the reward for the lowest of the points. A tapped card opens that
 * heroine's own ladder, which asks for the points again, while the button opens the common ladder
 * and hands it the points held here.
 */
#include "game/events/raid/raid_boss_local_point_list_presenter.h"

#include "game/app/api_client.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/raid/raid_all_boss_local_point_rewards_presenter.h"
#include "game/events/raid/raid_boss_local_point_rewards_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/event_raid_service.h"

namespace Game {

REGISTER(RaidBossLocalPointListPresenter, _headerDescription, _raidBossSelectListView, _checkRewardButton,
         _minLocalPtRewardIcon, _allMinRewardText, _allMinRewardCompleteObjects);

// Relies on the steps being in ascending order. With steps at 100, 200 and 300, a lowest of 150
// gives the 200 step and false, and a lowest of 300 gives the 300 step and true. No steps at all
// give null and true, so the caller has to check the step.
std::pair<Ref<RaidBossLocalPointBonusDetailMaster>, bool> RaidBossLocalPointListPresenter::AllBossTarget(
    const LocalPointDetails& details, int lowest) {
  if (const auto next =
          details.FirstOrDefault([&](const auto& detail) { return detail->Bonus()->LocalPoint > lowest; })) {
    return {next, false};
  }
  return {details.LastOrDefault([&](const auto& detail) { return detail->Bonus()->LocalPoint <= lowest; }), true};
}

Task<> RaidBossLocalPointListPresenter::InitializeAsync(Ref<EventMaster> master) {
  _master = master;
  const auto answered = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaidService>().GetBossLocalPointsAsync.Handling(TermEnded)(master->Id), master);
  _localPoints = CompleteLocalPoints(answered, master->Id);
  const std::string heroine = GameText::RaidLocalPointBossesCommonName;
  const std::string point = GameText::RaidLocalPointName;
  _headerDescription->SetText(GameText::RaidLocalPointListHeader.Format(heroine));
  SetTitle(point, heroine + std::string(GameText::Select));

  Array<std::pair<int, int>> cards;
  for (const auto& [bossId, points] : _localPoints) cards.Add({bossId, points});
  _raidBossSelectListView->SetList(cards);
  AddSE(_raidBossSelectListView->OnSelected()).Subscribe(this, [master](const std::pair<int, int>& card) {
    // Each tap makes a new context, so what the opened scene writes back into it doesn't reach
    // another card's scene.
    const auto context = New<RaidBossLocalPointRewardsPresenter::Context>();
    context->DisplayBossId = card.first;
    SceneManager::LoadSceneAsync<RaidBossLocalPointRewardsPresenter>(master, context).Forget();
  });

  const auto details = RaidBossLocalPointGroupMaster::GetBossesAllMinBonusDetailMasters(_localPoints.Keys());
  const auto [shown, isComplete] = AllBossTarget(details, LowestOf(_localPoints));
  for (const auto& object : _allMinRewardCompleteObjects) object->SetActive(isComplete);
  // Without a step the icon is hidden and the text is left as it was.
  _minLocalPtRewardIcon->SetActive(shown != nullptr);
  if (shown) {
    _allMinRewardText->SetText(GameText::RaidLocalPointAllMinReachBonus.Format(heroine, point, shown->Bonus()->LocalPoint));
    _minLocalPtRewardIcon->SetIconAsync(shown->ToReward()).Forget();
  }
  // The common ladder can be opened only if it has steps to show.
  _checkRewardButton->SetInteractable(details.Any());
  AddSE(_checkRewardButton->OnClick()).Subscribe(this, [this] {
    SceneManager::LoadSceneAsync<RaidAllBossLocalPointRewardsPresenter>(_master, _localPoints).Forget();
  });
}

}  // namespace Game
