#pragma once

#include "game/ui/card/skill_parameter.h"

namespace Shared {
struct RoomUser;
}

namespace Game {

/// One card's skill as a live uses it.
class LiveSkillModel : public RefCounted {
 public:
  /// `userName` names the card's owner in a room.
  LiveSkillModel(Ref<Shared::Card> card, const Array<int>& mainCardIds,
                 std::optional<std::string> userName = std::nullopt);

  static Array<Ref<LiveSkillModel>> CreateLiveSkillModel(const Array<Ref<Shared::Card>>& cards);
  static Array<Ref<LiveSkillModel>> CreateLiveSkillModel(const Array<Ref<RoomUser>>& users);

  const Ref<Shared::Card> Card;
  const SkillParameter Parameter;
  const std::string InvokeText;
  const std::string NameAndLevel;
};

}  // namespace Game
