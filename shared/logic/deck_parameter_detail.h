#pragma once

#include "engine/core/array.h"
#include "shared/fwd.h"
#include "shared/prelude.h"

namespace Shared {

/// A deck's power, by parameter and by where it comes from.
struct DeckParameterDetail {
  /// One card of the deck with its own three parameters.
  struct Member {
    Ref<Game::CardMaster> Master;
    Array<int> Parameters;
    bool IsSupport = false;
  };

  // Positions in `Details`.
  static constexpr int MainIndex = 0;
  static constexpr int ClubItemIndex = 1;
  static constexpr int EventIndex = 2;
  static constexpr int SupportIndex = 3;
  static constexpr int OtherBonusIndex = 4;

  /// The power of an empty deck.
  DeckParameterDetail() = default;
  /// Either bonus may be none. Only main members receive bonuses.
  DeckParameterDetail(const Array<Member>& cards, const Array<Ref<Game::ClubItemDetailMaster>>& clubItems,
                      Ref<Game::EventSpecificBonusMaster> eventBonusMaster,
                      Ref<Game::IParameterBonusMaster> otherBonusMaster);

  int Total = 0;
  Array<int> Parameters = {0, 0, 0};
  /// Without the event's bonus and the other bonus.
  Array<int> ParametersIgnoreEventBuff = {0, 0, 0};
  Array<int> Details = {0, 0, 0, 0, 0};

  // How one parameter turns into event points, from the event's bonus.
  int EventPointParameterId = 0;
  int EventPointParameterBonusValue = 0;
  int EventPointParameterBaseValue = 0;
  int EventPointParameterRate = 0;
};

}  // namespace Shared
