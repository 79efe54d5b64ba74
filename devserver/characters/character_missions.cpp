/*
 * Keeps a count of lives per character mission for each account, and pays a mission's rank reward
 * against that count. A finished live raises the counts, and the state of a mission is worked out
 * afresh from its count and the set of rewarded ids whenever it is asked for. The handlers that
 * pay both go through the same helper, which refuses a mission that isn't waiting to be claimed.
 * The control commands change the stored record directly.
 */
#include "devserver/characters/character_missions.h"

#include "devserver/accounts/rewards.h"
#include "devserver/cards/character_ranks.h"
#include "devserver/frame/handlers.h"
#include "devserver/missions/cleared_missions.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/missions/achievement_master.h"
#include "shared/services/mission_service.h"

namespace DevServer {
namespace {

/// How far each character mission has come, and which have paid their rank.
struct CharacterMissionProgress : RefCounted {
  Map<int, int> Values;  // Mission id to lives cleared.
  // Mission ids already paid. Being in this set outranks the count.
  Set<int> Rewarded;
  RECORD(CharacterMissionProgress, Values, Rewarded);
};
DEFINE_RECORD(CharacterMissionProgress);

// The first condition value is the number of lives needed, or 0 when the mission lists none.
int Target(const CharacterMissionMaster& mission) { return mission.ConditionValues.ElementAtOrDefault(0); }

// The paid set is checked first because the count stays at or above the target after payment. With
// a target of 10, a count of 10 is JustComplete until it is claimed, then Completed.
AchieveState StateOf(const CharacterMissionProgress& progress, const CharacterMissionMaster& mission) {
  if (progress.Rewarded.Contains(mission.Id)) return AchieveState::Completed;
  return progress.Values.GetValueOrDefault(mission.Id) >= Target(mission) ? AchieveState::JustComplete
                                                                          : AchieveState::None;
}

/// The missions of a character under any of her ids.
Array<Ref<CharacterMissionMaster>> MissionsOf(int characterId) {
  const auto character = CharacterMaster::Get(characterId);
  return CharacterMissionMaster::Where([&](const auto& mission) { return character->IsAnyOf({mission->CharacterId}); });
}

Ref<Inventory> Receive(const Account& account, const Ref<CharacterMissionMaster>& mission) {
  const auto progress = account.Get<CharacterMissionProgress>();
  Require(StateOf(*progress, *mission) == AchieveState::JustComplete, ApiStatusCode::DataError);
  progress->Rewarded.Add(mission->Id);
  const auto character = CharacterMaster::Get(mission->CharacterId);
  // Read before the grant, which can raise her rank. GrantRankRewards needs the old rank to tell a
  // rise: from 4 to 5, a later reading would give 5 and hide it.
  const int rankBefore = account.User()->GetCharacterRank(character->CharacterId());
  Grant(account, mission->CreateDigRankReward());
  GrantRankRewards(account, *character, rankBefore);
  return account.Changes();
}

}  // namespace

void CountCharacterMissions(const Account& account, int deckId) {
  // A deck id with no stored deck counts nothing.
  if (const auto deck = account.User()->UserDecks.GetValueOrDefault(deckId))
    CountCharacterMissions(account, deck->CardIds);
}

void CountCharacterMissions(const Account& account, const Array<int>& cardIds) {
  const auto progress = account.Get<CharacterMissionProgress>();
  // A set, so that two cards of the same character in one deck still add a single live to her
  // missions.
  Set<int> members;
  for (const int cardId : cardIds) {
    if (cardId != 0) members.Add(CardMaster::Get(cardId)->Character()->CharacterId());
  }
  for (const int character : members) {
    for (const auto& mission : MissionsOf(character)) {
      // The count freezes once the reward is paid, but goes on past the target while it is
      // unclaimed.
      if (progress->Rewarded.Contains(mission->Id)) continue;
      int& value = progress->Values.GetOrAdd(mission->Id);
      // The equality announces the mission only on the live that reaches the target: with a target
      // of 10, going from 9 to 10 announces it and 10 to 11 doesn't.
      if (++value == Target(*mission)) AnnounceCleared(account, MissionKind::CharacterMission, mission->Id);
    }
  }
}

HANDLE(IMissionService, GetCharacterMissionNotRewardBadgesAsync) {
  const Account me = call.Me();
  const auto progress = me.Get<CharacterMissionProgress>();
  Map<int, int> badges;
  for (const auto& mission : CharacterMissionMaster::GetList()) {
    if (StateOf(*progress, *mission) != AchieveState::JustComplete) continue;
    // Keyed by her CharacterId(), so that missions filed under her different ids add up in one
    // badge.
    badges.GetOrAdd(CharacterMaster::Get(mission->CharacterId)->CharacterId()) += 1;
  }
  return badges;
}

HANDLE(IMissionService, GetCharacterMissionStatusAsync, int characterId) {
  const Account me = call.Me();
  Require(CharacterMaster::GetOrDefault(characterId) != nullptr, ApiStatusCode::DataError);
  const auto progress = me.Get<CharacterMissionProgress>();
  Map<int, Ref<CharacterMissionStatus>> statuses;
  for (const auto& mission : MissionsOf(characterId)) {
    const auto status = New<CharacterMissionStatus>();
    status->State = StateOf(*progress, *mission);
    // Capped at the target, so 12 lives towards 10 are answered as 10.
    status->Value = std::min(progress->Values.GetValueOrDefault(mission->Id), Target(*mission));
    statuses.Add(mission->Id, status);
  }
  return statuses;
}

HANDLE(IMissionService, ReceiveCharacterMissionRewardAsync, int missionId) {
  const auto mission = CharacterMissionMaster::GetOrDefault(missionId);
  Require(mission != nullptr, ApiStatusCode::DataError);
  return Receive(call.Me(), mission);
}

HANDLE(IMissionService, ReceiveAllCharacterMissionRewardAsync, int characterId) {
  const Account me = call.Me();
  Require(CharacterMaster::GetOrDefault(characterId) != nullptr, ApiStatusCode::DataError);
  const auto progress = me.Get<CharacterMissionProgress>();
  const auto response = New<CharacterMissionRewardResponse>();
  for (const auto& mission : MissionsOf(characterId)) {
    // Skipped here because Receive would refuse a mission in another state.
    if (StateOf(*progress, *mission) != AchieveState::JustComplete) continue;
    Receive(me, mission);
    response->ReceivedIds.Add(mission->Id);
  }
  for (const auto& mission : MissionsOf(characterId)) {
    // The stored count without the cap, for her unpaid missions too.
    response->CurrentValues.Add(mission->Id, progress->Values.GetValueOrDefault(mission->Id));
  }
  response->Inventory = me.Changes();
  return response;
}

CONTROL_COMMAND(CountCharacterMissionLives, "character-mission MISSION_ID LIVES") {
  const Account account = call.LastSignedIn();
  const auto mission = CharacterMissionMaster::Get(ParseInt(arguments[0]));
  const auto progress = account.Get<CharacterMissionProgress>();
  progress->Values.GetOrAdd(mission->Id) += ParseInt(arguments[1]);
  // One command can jump over the target, as 5 lives added to 8 do for a target of 10, so equality
  // wouldn't be enough.
  if (progress->Values.GetValueOrDefault(mission->Id) >= Target(*mission)) {
    AnnounceCleared(account, MissionKind::CharacterMission, mission->Id);
  }
  return "counted";
}

CONTROL_COMMAND(UnclaimCharacterMission, "character-mission-unclaim MISSION_ID (claimable again, its lives kept)") {
  const Account account = call.LastSignedIn();
  const auto mission = CharacterMissionMaster::Get(ParseInt(arguments[0]));
  // Only the paid mark goes: the state falls back to the count, and the rank already granted isn't
  // taken back.
  account.Get<CharacterMissionProgress>()->Rewarded.Remove(mission->Id);
  return "unclaimed";
}

}  // namespace DevServer
