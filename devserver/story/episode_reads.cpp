#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_earnings.h"
#include "devserver/missions/mission_progress.h"
#include "devserver/story/episode_conditions.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/map/map_master.h"
#include "game/masters/story/episode_master.h"
#include "shared/services/episode_service.h"

namespace DevServer {
namespace {

/// What each unit of a town scene's cast gains the first time the scene is read.
constexpr int MapEpisodeUnitExp = 250;

/// Raises the units of the scene's characters, each once; the units it raised.
Map<int, Ref<Level>> RaiseMapSceneUnits(const Account& me, int eventId) {
  Map<int, Ref<Level>> raised;
  const auto event = MapEventMaster::GetOrDefault(eventId);
  if (!event) return raised;
  for (const auto& character : event->Characters()) {
    const auto unit = UnitMaster::GetOrDefault(character->LatestCharacter()->UnitPrimaryKey);
    if (!unit || raised.ContainsKey(unit->Id)) continue;
    const int unitId = unit->Id;
    Ref<Level>& level = me.User()->UnitLevels.GetOrAdd(unitId);
    level = Raised(level ? *level : *Level::Create(1), MapEpisodeUnitExp, &UnitExpMaster::LevelToExp);
    raised.Set(unitId, level);
  }
  return raised;
}

}  // namespace

// An episode pays its rewards the first time it is read to its end or skipped; reading it again changes nothing but
// the page count that the client reports, which is not kept.
HANDLE(IEpisodeService, ReadEpisodeAsync, EpisodeCategory category, int id, bool isSkipped, int readPage) {
  const auto master = EpisodeMaster::GetOrDefault({category, id});
  Require(static_cast<bool>(master), ApiStatusCode::DataError);
  Require(readPage >= 0, ApiStatusCode::BadRequest);
  Require(master->StartDate <= call.Now() && call.Now() <= master->EndDate, ApiStatusCode::TermsNotValid);
  const Account me = call.Me();
  const auto user = me.User();
  // A card's episode is the owner's alone, once the card is dear enough to her.
  if (category == EpisodeCategory::Card) {
    const auto card = user->Inventory->Cards.GetValueOrDefault(id);
    Require(static_cast<bool>(card), ApiStatusCode::ConditionNotSatisfied);
    const auto unlock = card->Master()->GetEpisodeRewardMaster();
    Require(!unlock || card->Affection >= unlock->Affection, ApiStatusCode::ConditionNotSatisfied);
  }
  auto episode = user->FindEpisode(category, id);
  // A chapter the player has not reached yet is opened by its conditions, which the client only shows.
  if (!episode) {
    Require(category == EpisodeCategory::Card || CanRead(*user, *master, call.Now()),
            ApiStatusCode::ConditionNotSatisfied);
    episode = user->Episodes.Add(Episode::Create(category, id, EpisodeStatus::Unlocked));
  }
  Require(episode->Status != EpisodeStatus::Locked, ApiStatusCode::ConditionNotSatisfied);

  const auto answer = New<EpisodeResponse>();
  if (episode->Status != EpisodeStatus::ReadCompleted) {
    if (category == EpisodeCategory::Map) answer->Units = RaiseMapSceneUnits(me, id);
    episode->Status = EpisodeStatus::ReadCompleted;
    CountMissions(me, MissionCondition::StoryRead);
    for (const auto& reward : master->Rewards()) {
      const auto given = reward->ToReward();
      Grant(me, given);
      answer->ShowRewards.Add(given);
    }
  }
  answer->Episode = episode;
  answer->Inventory = me.Changes();
  answer->Staminas = user->Staminas;
  return answer;
}

// Shows an episode's status for the player last signed in, or sets it: Locked, Unlocked or ReadCompleted.
CONTROL_COMMAND(SetEpisodeStatus, "episode CATEGORY ID [STATUS]") {
  const auto user = call.LastSignedIn().User();
  const auto category = EnumArgument<EpisodeCategory>(arguments[0]);
  const int id = ParseInt(arguments[1]);
  auto episode = user->FindEpisode(category, id);
  if (arguments.Count() < 3) return episode ? std::string(ToString(episode->Status)) : std::string("none");
  if (!episode) episode = user->Episodes.Add(Episode::Create(category, id, EpisodeStatus::Unlocked));
  episode->Status = EnumArgument<EpisodeStatus>(arguments[2]);
  return "";
}

}  // namespace DevServer
