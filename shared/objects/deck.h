#pragma once

#include "engine/serialization/record.h"
#include "shared/fwd.h"
#include "shared/logic/deck_parameter_detail.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"

namespace Shared {

/// The cards that play a live: four main members, then the support members.
struct Deck : RefCounted {
  static constexpr int MaxDeckCount = 10;
  static constexpr int MainCardInDeckCount = 4;
  static constexpr float SupportCardParameterMultiplier = 0.25f;

  int DeckId = 0;
  NullableString Name;
  Array<int> CardIds;  // 0 is an empty slot.
  RECORD(Deck, DeckId, Name, CardIds);

  static int GetMaxDeckSupportCardNum(int userLevel);
  static int GetMaxDeckCardNum(int userLevel);

  Array<int> MainCardIds() const;
  bool IsFilledMainCards() const;
  /// The card ids, padded with empty slots.
  Array<int> GetExpandedCardIds(int maxNumber) const;

  /// The deck's power with the cards of `data`. Either bonus may be none.
  DeckParameterDetail GetParameterDetail(const IParameterCalculable& data,
                                         Ref<Game::EventSpecificBonusMaster> bonusMaster,
                                         Ref<Game::IParameterBonusMaster> otherBonusMaster,
                                         const Array<Ref<ClubItem>>& clubEffectItems) const;
  DeckParameterDetail GetParameterDetailForEvent(const IParameterCalculable& data, Ref<Game::EventMaster> event,
                                                 Ref<Game::IParameterBonusMaster> otherBonusMaster,
                                                 const Array<Ref<ClubItem>>& clubEffectItems) const;

  /// The signed-in player's club items that help the main members most, by spot id.
  Map<int, int> GetClubEffectItemIds() const;
  Map<int, Ref<ClubItem>> GetClubEffectItems() const;
};

}  // namespace Shared
