/*
 * Judges whether a player may read a story episode by testing the conditions of its master row
 * against the user data. CanRead checks the episode's term first, then works out one event-point
 * figure for the whole episode and hands it to Meets with each condition. Meets reads the value
 * list in the layout that the condition's category uses, and Reaches serves the categories that
 * pair an id with a least value.
 */
#include "devserver/story/episode_conditions.h"

#include <limits>

#include "game/masters/characters/character_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "shared/objects/episode.h"

namespace DevServer {
namespace {

/// [id, least value]; without an id always met, without a value never.
template <class ValueOf>
bool Reaches(const Array<int>& value, ValueOf valueOf) {
  // The id is tested first, so [0] passes although it has no least value. [101, 30] needs 30 from
  // the lookup, and a lookup that finds nothing fails even against a least value of 0.
  if (value.IsEmpty() || value[0] == 0) return true;
  if (value.Count() < 2) return false;
  const std::optional<int> reached = valueOf(value[0]);
  return reached && *reached >= value[1];
}

/// Outside a running event its points do not hold anything back.
int EventPointsFor(const EpisodeMaster& episode, DateTime now) {
  if (episode.Category != EpisodeCategory::Event) return std::numeric_limits<int>::max();
  const auto chapter = EventEpisodeMaster::GetOrDefault(episode.Id);
  // Before the unlock date the result is 0, so a condition that asks for 100 points fails; from
  // that date on the maximum meets any value.
  if (!chapter || now >= chapter->Event()->StoryUnlockDate || now > chapter->Event()->EndDate) {
    return std::numeric_limits<int>::max();
  }
  return 0;
}

}  // namespace

bool Meets(const UserResponse& user, const ConditionMaster& condition, int eventPoints) {
  const auto& value = condition.Value;
  switch (condition.Category) {
    case ConditionCategory::None: return true;
    case ConditionCategory::UserLevel: return !value.IsEmpty() && user.Profile->Level->Value >= value[0];
    case ConditionCategory::UnitLevel:
      return Reaches(value, [&](int unitId) -> std::optional<int> {
        if (const auto level = user.UnitLevels.GetValueOrDefault(unitId)) return level->Value;
        return std::nullopt;
      });
    case ConditionCategory::ClubItem:
      return Reaches(value, [&](int itemId) -> std::optional<int> {
        if (const auto item = user.Inventory->ClubItems.GetValueOrDefault(itemId)) return item->Level;
        return std::nullopt;
      });
    case ConditionCategory::Story: {
      if (value.Count() < 2) return false;
      // The list is [category, id], and an episode that is merely unlocked does not count as read.
      const auto read = user.FindEpisode(EpisodeCategory(value[0]), value[1]);
      return read && read->Status == EpisodeStatus::ReadCompleted;
    }
    case ConditionCategory::EventPoint: return value.Count() >= 2 && eventPoints >= value[1];
    case ConditionCategory::CharacterRank:
      return Reaches(value, [&](int characterId) -> std::optional<int> {
        const auto character = CharacterMaster::GetOrDefault(characterId);
        return user.GetCharacterRank(character ? character->CharacterId() : characterId);
      });
    // A category without a case here keeps its episode closed.
    default: return false;
  }
}

bool CanRead(const UserResponse& user, const EpisodeMaster& episode, DateTime now) {
  if (now < episode.StartDate || now > episode.EndDate) return false;
  const int eventPoints = EventPointsFor(episode, now);
  return episode.Conditions().All([&](const auto& condition) { return Meets(user, *condition, eventPoints); });
}

}  // namespace DevServer
