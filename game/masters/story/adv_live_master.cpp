/*
 * Builds a story live's fixed deck and club from the ids in its row and judges the result against
 * the row's own condition, leaving the work to general helpers.
 */
#include "game/masters/story/adv_live_master.h"

#include "game/masters/live/fixed_live.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"
#include "shared/services/live_finish.h"

namespace Game {

Array<Ref<Card>> ADVLiveMaster::GetCards() const { return CreateFixedDeck<ADVLiveDeckMaster>(DeckId); }

Ref<Club> ADVLiveMaster::GetClub() const { return CreateFixedClub<ADVLiveClubDeckMaster>(ClubDeckId, ClubFormationId); }

bool ADVLiveMaster::IsSuccess(const ScoreData& scoreData) const {
  return IsConditionMet(ConditionType, ConditionValue, scoreData);
}

}  // namespace Game
