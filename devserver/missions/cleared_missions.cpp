/*
 * Holds mission ids that an account's missions have just reached until they can be told.
 * AnnounceCleared files an id under its kind in the account's record, and the hook below moves the
 * waiting ids into the response of the account's next answer.
 */
#include "devserver/missions/cleared_missions.h"

#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"

namespace DevServer {
namespace {

/// The cleared missions that the player has not been told of yet.
struct UnannouncedMissions : RefCounted {
  Map<MissionKind, Array<int>> Ids;
  RECORD(UnannouncedMissions, Ids);
};
DEFINE_RECORD(UnannouncedMissions);

}  // namespace

void AnnounceCleared(const Account& account, MissionKind kind, int id) {
  account.Get<UnannouncedMissions>()->Ids.GetOrAdd(kind).Add(id);
}

ON_EVERY_ANSWER(NameClearedMissions) {
  // The exchange empties the record as it reads it, so an id queued once is named in one answer
  // and not repeated in the next.
  const auto ids = std::exchange(account.Get<UnannouncedMissions>()->Ids, {});
  call.Response->ClearedMissions.AddRange(ids.GetValueOrDefault(MissionKind::Mission));
  call.Response->ClearedAchievements.AddRange(ids.GetValueOrDefault(MissionKind::Achievement));
  call.Response->ClearedCharacterMissions.AddRange(ids.GetValueOrDefault(MissionKind::CharacterMission));
}

CONTROL_COMMAND(AnnounceMissions, "announce Mission|Achievement|CharacterMission ID...") {
  const auto kind = EnumArgument<MissionKind>(arguments[0]);
  for (const auto& id : arguments.Skip(1)) AnnounceCleared(call.LastSignedIn(), kind, ParseInt(id));
  return "queued";
}

}  // namespace DevServer
