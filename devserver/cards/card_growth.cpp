/*
 * Grows a player's cards by experience, skill experience, limit breaks and stacks, each paid for
 * with stocks or duplicates. The growth handlers hand Grow a lambda that checks, charges and
 * changes the card; Grow finds the card, runs the lambda, grants rank rewards and builds the
 * answer from the account's changes. Choosing an illustration, choosing the profile card and the
 * control commands bypass Grow, so they grant no rank rewards.
 */
#include "devserver/accounts/rewards.h"
#include "devserver/cards/character_ranks.h"
#include "devserver/frame/handlers.h"
#include "devserver/missions/mission_progress.h"
#include "engine/core/numbers.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/growth_rules.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/card_service.h"

namespace DevServer {
namespace {

using Amounts = Map<int, int>;

// An id that the player does not own gives null here and is refused, so callers can use the result
// unchecked.
Ref<Card> OwnedCard(const Account& account, int cardId) {
  const Ref<Card> card = account.User()->Cards().GetValueOrDefault(cardId);
  Require(static_cast<bool>(card));
  return card;
}

/// The profile holds a copy of its card.
void RefreshProfileCard(const Account& account, const Ref<Card>& card) {
  // A reference, so that the assignment replaces the profile's own pointer. Cards are matched by
  // Id, and an empty profile card stays empty.
  Ref<Card>& shown = account.User()->Profile->ProfileCard;
  if (shown && shown->Id == card->Id) shown = card;
}

/// Lets `grow` change the card, and answers with the outcome, rank rewards included.
Ref<UpgradeCardResponse> Grow(const Account& account, int cardId, const std::function<void(Card&)>& grow) {
  const Ref<Card> card = OwnedCard(account, cardId);
  const Ref<CharacterMaster> character = card->Master()->Character();
  // Must be read before `grow` runs: afterwards the old rank is gone and GrantRankRewards would
  // find nothing newly reached.
  const int rankBefore = account.User()->GetCharacterRank(character->CharacterId());
  grow(*card);
  GrantRankRewards(account, *character, rankBefore);
  RefreshProfileCard(account, card);

  const auto answer = New<UpgradeCardResponse>();
  answer->Card = card;
  answer->Stocks = account.Changes()->Stocks;
  answer->DuplicateCards = account.Changes()->DuplicateCards;
  return answer;
}

/// Spends the items and sums their worth. An item that is worth nothing here refuses the call.
int64_t SpendItems(const Account& account, const Amounts& items, const std::function<int(const StockMaster&)>& worth) {
  int64_t total = 0;
  for (const auto& [stockId, count] : items) {
    const Ref<StockMaster> item = StockMaster::GetOrDefault(stockId);
    // An unknown stock or a count of zero or less is refused before anything of that entry is
    // spent; a negative count would lower the total.
    Require(item && count > 0 && worth(*item) > 0);
    SpendStock(account, stockId, count);
    // Widened before multiplying, so that a large count cannot overflow an int.
    total += int64_t{count} * worth(*item);
  }
  return total;
}

// An item of another category is worth 0, which SpendItems refuses, so skill items cannot pay for
// levels. An empty offer is refused here, since SpendItems would just return 0 for it.
int64_t SpendExpItems(const Account& account, const Amounts& items, const Card& card, StockCategory category,
                      int buffMultiplier) {
  Require(items.Count() > 0);
  return SpendItems(account, items, [&](const StockMaster& item) {
    return item.Category == category ? UpgradeItemExp(item, *card.Master(), buffMultiplier) : 0;
  });
}

// Adds in 64 bits and cuts to the cap before narrowing: with cap 1000, exp 900 and gain 300 the
// result is 1000, and the other 200 are lost.
int AddUpTo(int cap, int exp, int64_t gain) { return static_cast<int>(std::min<int64_t>(cap, exp + gain)); }

// The count is lowered before it is checked: a card without an entry starts at 0, falls to -1 and
// is refused. The changes carry the number left, not the number spent.
void SpendDuplicate(const Account& account, int cardId) {
  const int left = --account.User()->DuplicateCards().GetOrAdd(cardId);
  Require(left >= 0, ApiStatusCode::StockNotEnough);
  account.Changes()->DuplicateCards.Set(cardId, left);
}

// The offer must be the card's common stock alone, in exactly the amount consumed: if that is 10,
// both 9 and 11 are refused.
void SpendCommonStackStock(const Account& account, const CardMaster& card, const Amounts& offered) {
  const Ref<StockMaster> common = card.GetCommonCardStackStock();
  Require(common && card.CanUseCommonCardStackStock);
  Require(offered.Count() == 1 && offered.GetValueOrDefault(common->Id) == common->ConsumeAmount);
  SpendStock(account, common->Id, common->ConsumeAmount);
}

// With a maximum of 4 breaks and a premium illustration, 0 breaks give the rarity's first type, 1
// to 3 give LimitBreak and 4 gives MaxLimitBreak. Without a premium one, 4 stays at LimitBreak.
CardIllustType BestIllustType(const Card& card) {
  const Ref<RarityMaster> rarity = card.Master()->Rarity();
  if (card.LimitBreakCount == 0) return rarity->FirstCardIllustType;
  const bool isPremium = rarity->HasPremiumIllust() && card.LimitBreakCount == card.Master()->MaxLimitBreakCount();
  return isPremium ? CardIllustType::MaxLimitBreak : CardIllustType::LimitBreak;
}

}  // namespace

HANDLE(ICardService, UpgradeCardAsync, int cardId, Amounts usedStocks) {
  const Account me = call.Me();
  return Grow(me, cardId, [&](Card& card) {
    Require(card.CanLevelUp());
    const int64_t gain = SpendExpItems(me, usedStocks, card, StockCategory::Exp, StockMaster::BuffExpMultiplier);
    const int exp = AddUpTo(MaxCardExp(card), card.Level->Exp, gain);
    // The level is derived from the total experience, so the two cannot drift apart.
    card.Level = Level::Create(CardLevelAt(exp), exp);
    TutorialPhase& phase = me.User()->TutorialPhase;
    // Moves on from this one phase only, so an upgrade at any other time leaves the tutorial where
    // it is.
    if (phase == TutorialPhase::FinishAssistOption) phase = TutorialPhase::FinishCardUpgrade;
    CountMissions(me, MissionCondition::CardTraining);
  });
}

HANDLE(ICardService, UpgradeSkillAsync, int cardId, Amounts usedStocks) {
  const Account me = call.Me();
  return Grow(me, cardId, [&](Card& card) {
    Require(card.CanSkillLevelUp());
    const int64_t gain =
        SpendExpItems(me, usedStocks, card, StockCategory::SkillExp, StockMaster::BuffSkillExpMultiplier);
    // The cap and the level both come from the card's own master, not from a table shared by all
    // cards.
    const int exp = AddUpTo(card.Master()->MaxSkillExpMaster()->TotalExp, card.SkillLevel->Exp, gain);
    card.SkillLevel = Level::Create(SkillLevelAt(*card.Master(), exp), exp);
  });
}

HANDLE(ICardService, LimitBreakAsync, int cardId, Amounts crystalAmounts) {
  const Account me = call.Me();
  return Grow(me, cardId, [&](Card& card) {
    Require(card.CanLimitBreak());
    // Made before the count is raised, so the cost is worked out from the card as it stands.
    const LimitBreakCost cost(card);
    const int64_t paid =
        SpendItems(me, crystalAmounts, [&](const StockMaster& item) { return cost.Accepts(item) ? item.Exp : 0; });
    // Paying too much is allowed and the surplus is not returned: 350 offered for 300 needed
    // spends all 350.
    Require(paid >= cost.NeededValue, ApiStatusCode::StockNotEnough);
    for (const auto& row : cost.FixedItems) SpendStock(me, row->StockPrimaryKey, row->Amount);
    ++card.LimitBreakCount;
    // Must follow the increment, because BestIllustType reads the new count.
    card.IllustType = BestIllustType(card);
  });
}

HANDLE(ICardService, StackAsync, int cardId, Amounts usedStocks) {
  const Account me = call.Me();
  return Grow(me, cardId, [&](Card& card) {
    const Ref<CardMaster> master = card.Master();
    Require(card.StackCount < master->MaxStackCount());
    // An empty offer means paying with a duplicate of the card itself.
    if (usedStocks.Count() == 0) {
      SpendDuplicate(me, cardId);
    } else {
      SpendCommonStackStock(me, *master, usedStocks);
    }
    // Raised first, because the item rows are looked up by the stack being reached: going from 1
    // to 2 charges the rows of 2.
    ++card.StackCount;
    for (const auto& row : master->GetStackItemMasters(card.StackCount))
      SpendStock(me, row->StockPrimaryKey, row->Amount);
  });
}

HANDLE(ICardService, ChangeIllustTypeAsync, int cardId, CardIllustType illustType) {
  const Ref<Card> card = OwnedCard(call.Me(), cardId);
  // Compares enum values, so the order of CardIllustType matters: a type is allowed from the
  // rarity's first up to the best the card has reached.
  Require(card->Master()->Rarity()->FirstCardIllustType <= illustType && illustType <= BestIllustType(*card));
  card->IllustType = illustType;
  RefreshProfileCard(call.Me(), card);
  return card;
}

HANDLE(ICardService, SetMainCardAsync, int mainCardId) {
  // 0 clears the profile card.
  call.Me().User()->Profile->ProfileCard = mainCardId == 0 ? nullptr : OwnedCard(call.Me(), mainCardId);
}

CONTROL_COMMAND(ShowCard, "card ID") {
  const Ref<Card> card = OwnedCard(call.LastSignedIn(), ParseInt(arguments[0]));
  return Format("level {0} ({1}), skill {2} ({3}), breaks {4}, stacks {5}, {6}", card->Level->Value, card->Level->Exp,
                card->SkillLevel->Value, card->SkillLevel->Exp, card->LimitBreakCount, card->StackCount,
                card->IllustType);
}

// Sets the experience directly, so no items are spent.
CONTROL_COMMAND(TrainCardToCap, "card-to-cap CARD_ID") {
  const Ref<Card> card = OwnedCard(call.LastSignedIn(), ParseInt(arguments[0]));
  const int exp = MaxCardExp(*card);
  card->Level = Level::Create(CardLevelAt(exp), exp);
  return "";
}

CONTROL_COMMAND(ResetCardGrowth, "card-reset CARD_ID (back to level 1, skill level 1, no limit breaks or stacks)") {
  const Ref<Card> card = OwnedCard(call.LastSignedIn(), ParseInt(arguments[0]));
  card->Level = Level::Create(1);
  card->SkillLevel = Level::Create(1);
  card->LimitBreakCount = 0;
  card->StackCount = 0;
  card->IllustType = CardIllustType::Normal;
  return "";
}

// Replaces the affection with AMOUNT rather than adding to it.
CONTROL_COMMAND(SetAffection, "affection CARD_ID AMOUNT") {
  OwnedCard(call.LastSignedIn(), ParseInt(arguments[0]))->Affection = ParseInt(arguments[1]);
  return "";
}

}  // namespace DevServer
