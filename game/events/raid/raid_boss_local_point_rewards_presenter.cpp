/*
 * Shows one heroine's ladder at a time and leads from it into the raid fights. The points are
 * fetched once on opening, and the arrows then only call Show with another id, which redraws the
 * card and the rewards from the points held. Starting a fight records the heroine in the opener's
 * context and in the save data before the boss select opens. A boss chosen there is written to the
 * same context.
 */
#include "game/events/raid/raid_boss_local_point_rewards_presenter.h"

#include "game/app/api_client.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/raid/raid_boss_select_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/event_raid_service.h"

namespace Game {

REGISTER(RaidBossLocalPointRewardsPresenter, _cellView, _localPointRewardsView, _leftArrow, _rightArrow,
         _soloLiveButton, _multiLiveButton, _eventRaidSoloTextImage, _eventRaidMultiTextImage);

Task<> RaidBossLocalPointRewardsPresenter::InitializeAsync(Ref<EventMaster> master, Ref<Context> context) {
  _master = master;
  const auto answered = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaidService>().GetBossLocalPointsAsync.Handling(TermEnded)(master->Id), master);
  _localPoints = CompleteLocalPoints(answered, master->Id);
  _singleBossIds = RaidBossLocalPointGroupMaster::GetSingleBossIds(master->Id);
  const int first = _localPoints.IsEmpty() ? 0 : _localPoints.Keys().First();
  // Boss ids start at 1 here: a context still at 0 falls back to the first heroine with points, or
  // to 0 if there are none.
  const int boss = context->DisplayBossId >= 1 ? context->DisplayBossId : first;
  _saveData = RaidBossSelectSaveData::Load();
  _localPointRewardsView->Initialize(_localPoints, /*isAllBoss=*/false);
  _selectedBossId = boss;
  Show(boss);

  AddSE(_soloLiveButton->OnClick()).Subscribe(this, [this, context] { return FightAsync(false, context); });
  AddSE(_multiLiveButton->OnClick()).Subscribe(this, [this, context] { return FightAsync(true, context); });
  // The arrows step through the event's own heroines, passing over any id between them that is none of hers.
  AddSE(_leftArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] {
    Show(NeighbourBossId(_singleBossIds, _shownBossId, -1));
  });
  AddSE(_rightArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] {
    Show(NeighbourBossId(_singleBossIds, _shownBossId, +1));
  });
  co_await OverwriteRaidCaptionsAsync(master, {{_eventRaidSoloTextImage, RaidResourceType::SoloRaidButton},
                                                {_eventRaidMultiTextImage, RaidResourceType::MultiRaidButton}});
}

// Every change of heroine goes through here, which keeps the boss shown and the boss to fight the
// same.
void RaidBossLocalPointRewardsPresenter::Show(int bossId) {
  _shownBossId = _selectedBossId = bossId;
  // The arrows compare ids, not positions. With ids 7, 3 and 5, heroine 3 has only the right
  // arrow, 5 has both and 7 only the left. No ids turn both off.
  const auto ordered = _singleBossIds.OrderBy([](int id) { return id; });
  _leftArrow->SetInteractable(ordered.Any() && ordered.First() < bossId);
  _rightArrow->SetInteractable(ordered.Any() && bossId < ordered.Last());
  UpdateView(bossId);
  // A heroine without an entry counts as having 0 points.
  const int point = _localPoints.GetValueOrDefault(bossId);
  _localPointRewardsView->SetList(UnreachedFirst(LadderOf(bossId), [point](int step) { return point >= step; }));
}

void RaidBossLocalPointRewardsPresenter::UpdateView(int bossId) {
  const auto boss = RaidBossMaster::GetOrDefault(bossId);
  SetTitle(GameText::RaidLocalPointName, boss ? std::string(boss->Name) : std::string());
  _cellView->UpdateData({bossId, _localPoints.GetValueOrDefault(bossId)});
}

void RaidBossLocalPointRewardsPresenter::SetSelectBoss(int bossId, const Ref<Context>& context) {
  context->DisplayBossId = bossId;
  // The boss select picks its first banner by this saved room, so it opens on the heroine shown
  // here. An id without a master row leaves the save data untouched.
  if (const auto boss = RaidBossMaster::GetOrDefault(bossId)) {
    _saveData->SelectRoomId = boss->RoomId;
    _saveData->Save();
  }
}

Task<> RaidBossLocalPointRewardsPresenter::FightAsync(bool isMulti, Ref<Context> context) {
  SetSelectBoss(_selectedBossId, context);
  co_await SceneManager::LoadSceneAsync<RaidBossSelectPresenter>(
      [context, master = _master, isMulti](Ref<RaidBossSelectPresenter> scene) {
        // The boss chosen there is the one to show on coming back.
        scene->OnSelect().Subscribe(scene.Get(), [context](int bossId) { context->DisplayBossId = bossId; });
        // This has to come after the subscription: InitializeAsync already chooses a boss and
        // announces it, and the context should hear of that one too.
        return scene->InitializeAsync(master, isMulti);
      });
}

}  // namespace Game
