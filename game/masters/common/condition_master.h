#pragma once

#include "game/masters/master.h"
#include "shared/enums/common_enums.h"

namespace Game {

/// One unlock condition.
struct ConditionMaster : MasterBase<int, ConditionMaster> {
  int Id = 0;
  ConditionCategory Category{};
  /// Read by position: [level], [unit, level], [item, level], [category, episode], [-, points] or [character, rank].
  Array<int> Value;
  MASTER(ConditionMaster, (Id), Id, Category, Value);

  /// Whether the signed-in player meets the condition; nobody does before login.
  bool IsSatisfied(int eventPoint) const;
  /// The condition as a sentence for the player.
  std::string Expression() const;
};

/// For rows that are locked until all of their `Conditions()` hold.
template <class Row>
class IConditionalMaster {
 public:
  bool IsAvailable(int eventPoint = 0) const {
    for (const auto& condition : static_cast<const Row&>(*this).Conditions()) {
      if (!condition->IsSatisfied(eventPoint)) return false;
    }
    return true;
  }
};

}  // namespace Game
