/*
 * Computes a deck's parameters and splits them by source. Deck gathers the cards that the player
 * owns, with their raw parameters and the club item details, and hands them to the
 * DeckParameterDetail constructor. That one adds club, event and other bonuses for each card and
 * parameter, then sums the total. Rounding happens per card, so merging cards before applying the
 * bonuses would change the result.
 */
#include "shared/objects/deck.h"

#include "engine/core/numbers.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"

namespace Shared {

using namespace Game;

namespace {

// Keeps a product such as 48.999996 from losing a point when it is truncated.
constexpr float BonusEpsilon = 0.001f;

// For 245 and 20 percent the exact result is 49; the epsilon keeps it there if the product comes
// out slightly lower.
int Bonus(int parameter, float percent) { return TruncateToInt(parameter * 0.01f * percent + BonusEpsilon); }

// A null bonus gives 0 percent for the three parameters, so callers need no check of their own.
Array<int> BonusPercents(const Ref<IParameterBonusMaster>& bonus, const Ref<CardMaster>& card) {
  Array<int> percents = {0, 0, 0};
  if (bonus) bonus->GetParameterBonusPercents(card, percents);
  return percents;
}

}  // namespace

DeckParameterDetail::DeckParameterDetail(const Array<Member>& cards, const Array<Ref<ClubItemDetailMaster>>& clubItems,
                                         Ref<EventSpecificBonusMaster> eventBonusMaster,
                                         Ref<IParameterBonusMaster> otherBonusMaster) {
  if (eventBonusMaster) {
    EventPointParameterId = eventBonusMaster->EventPointParameterBonusId;
    EventPointParameterBonusValue = eventBonusMaster->EventPointParameterBonusValue;
    EventPointParameterBaseValue = eventBonusMaster->EventPointParameterBaseValue;
    EventPointParameterRate = eventBonusMaster->EventPointParameterBonusRate;
  }
  for (const Member& card : cards) {
    const Array<int> eventPercents = BonusPercents(eventBonusMaster, card.Master);
    const Array<int> otherPercents = BonusPercents(otherBonusMaster, card.Master);
    for (int index = 0; index < Parameters.Count(); ++index) {
      // A support card gives just a share of its parameters and gets none of the bonuses below.
      const float share = card.IsSupport ? Deck::SupportCardParameterMultiplier : 1.0f;
      const int own = TruncateToInt(share * card.Parameters[index]);
      int club = 0;
      int event = 0;
      int other = 0;
      if (!card.IsSupport) {
        // The percentages of all club items are added first and truncated once, in Bonus.
        const double clubPercent =
            clubItems.Sum([&](const auto& item) -> double { return item->GetEffectValue(card.Master, index); });
        // All three bonuses start from own, so they do not compound. With own 1000 and 10, 20 and
        // 5 percent, they are 100, 200 and 50, and the card adds 1350.
        club = Bonus(own, static_cast<float>(clubPercent));
        event = Bonus(own, eventPercents[index]);
        other = Bonus(own, otherPercents[index]);
      }
      Details[card.IsSupport ? SupportIndex : MainIndex] += own;
      Details[ClubItemIndex] += club;
      Details[EventIndex] += event;
      Details[OtherBonusIndex] += other;
      // Leaves out the other bonus as well as the event bonus: 1100 in a case with own 1000 and
      // club 100.
      ParametersIgnoreEventBuff[index] += own + club;
      Parameters[index] += own + club + event + other;
    }
  }
  Total = Parameters.Sum();
}

int Deck::GetMaxDeckSupportCardNum(int userLevel) { return UserExpMaster::Get(userLevel)->DeckSupportCardNum; }

int Deck::GetMaxDeckCardNum(int userLevel) { return MainCardInDeckCount + GetMaxDeckSupportCardNum(userLevel); }

DeckParameterDetail Deck::GetParameterDetail(const IParameterCalculable& data, Ref<EventSpecificBonusMaster> bonusMaster,
                                             Ref<IParameterBonusMaster> otherBonusMaster,
                                             const Array<Ref<ClubItem>>& clubEffectItems) const {
  Array<DeckParameterDetail::Member> members;
  // The slot decides whether a card is a support card, so the index must keep counting over empty
  // slots.
  for (int slot = 0; slot < CardIds.Count(); ++slot) {
    const Ref<Card> card = data.GetCards().GetValueOrDefault(CardIds[slot]);
    // An id that the player has no card for is skipped and adds nothing.
    if (!card) continue;
    const auto levels = data.GetParameterRawLevels(card->CharacterId());
    members.Add({card->Master(), card->GetParameters(levels), slot >= MainCardInDeckCount});
  }
  const auto clubItems = clubEffectItems.Select([](const Ref<ClubItem>& item) { return item->GetDetail(); });
  return {members, clubItems, bonusMaster, otherBonusMaster};
}

DeckParameterDetail Deck::GetParameterDetailForEvent(const IParameterCalculable& data, Ref<EventMaster> event,
                                                     Ref<IParameterBonusMaster> otherBonusMaster,
                                                     const Array<Ref<ClubItem>>& clubEffectItems) const {
  // Without an event, id 0 is looked up. If no row is found, the event fields keep their defaults
  // and the event bonus is 0.
  const auto bonusMaster = EventSpecificBonusMaster::GetOrDefault(event ? event->Id : 0);
  return GetParameterDetail(data, bonusMaster, otherBonusMaster, clubEffectItems);
}

}  // namespace Shared
