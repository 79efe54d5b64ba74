/*
 * Turns a score rank and a multiplier into what a live pays: user experience, affection, unit
 * experience, coins and random items. The overload that takes a deck only looks up its card ids
 * and passes them on. The other one writes the multiplied gains into the result before anything
 * else, because the helpers that raise levels read them from there. Those helpers change the
 * account and note the new state in the same result, so the two stay in step.
 */
#include "devserver/live/live_earnings.h"

#include "devserver/accounts/rewards.h"
#include "devserver/accounts/stamina.h"
#include "devserver/cards/character_ranks.h"
#include "engine/core/random.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/user_response.h"

namespace DevServer {

namespace {

/// What one unit of voltage earns.
struct Earnings {
  int UserExp;
  int Affection;
  /// For each unit with a member in the deck, however many members it has there.
  int UnitExp;
  int Coins;
  /// How many kinds of item drop besides coins.
  int ItemCount;
};

// Indexed by the number of the score rank, so the rows must follow the order of that enum. The
// second row at multiplier 3 pays 150 user experience, 15 affection, 240 unit experience and 1500
// coins, but still two kinds of item.
const Array<Earnings> EarningsByScoreRank = {{20, 2, 40, 200, 1},  {50, 5, 80, 500, 2},    {60, 6, 100, 700, 3},
                                             {70, 8, 120, 900, 4}, {80, 10, 140, 1200, 5}, {100, 12, 160, 1500, 6}};
constexpr int DropViewCategoryId = 4;
constexpr int MostOfOneItem = 3;

void RaiseUserLevel(const Account& account, LiveResult& result) {
  const Ref<UserProfile> profile = account.User()->Profile;
  result.ModifiedUserLevel = Raised(*profile->Level, result.UserExp, &UserExpMaster::LevelToExp);
  // Needs the level from before the gain, so it has to run before the profile's level is replaced.
  const int voltage = UserExpMaster::GetRecoveryVoltage(profile->Level->Value, result.ModifiedUserLevel->Value);
  profile->Level = result.ModifiedUserLevel;
  if (voltage > 0)
    result.Staminas.Add(StaminaCategory::Voltage, RestoreStamina(account, StaminaCategory::Voltage, voltage));
}

void RaiseAffection(const Account& account, Card& card, int gain) {
  const Ref<CharacterMaster> character = card.Master()->Character();
  const auto steps = card.Master()->GetAffectionRewardMasters();
  // Level and rank are both taken before the gain goes in, as the rewards are those between the
  // old state and the new.
  const int levelBefore = GetLevelFromAffection(steps, card.Affection);
  const int rankBefore = account.User()->GetCharacterRank(character->CharacterId());
  card.Affection += gain;

  for (const auto& reached : GetLevelUpRewards(steps, levelBefore, GetLevelFromAffection(steps, card.Affection))) {
    const CardAffectionRewardMaster& step = *reached.Reward;
    // An episode is granted under the card's own id, any other reward under the id that its step
    // names.
    Grant(account, step.Category, step.Category == RewardCategory::Episode ? card.Id : step.RewardId, step.Amount);
  }
  GrantRankRewards(account, *character, rankBefore);
}

void RaiseUnitLevel(const Account& account, const UnitMaster& unit, LiveResult& result) {
  Ref<Level>& level = account.User()->UnitLevels.GetOrAdd(unit.Id);
  // A unit without a level yet starts from level 1. The reference points into the account's map,
  // so assigning to it stores the new level.
  level = Raised(level ? *level : *Level::Create(1), result.UnitExp, &UnitExpMaster::LevelToExp);
  result.ModifiedUnits.Set(unit.Id, level);
}

void Drop(const Account& account, int stockId, int amount, LiveResult& result) {
  const auto drop = result.Rewards.Add(New<LiveReward>());
  drop->Category = RewardCategory::Stock;
  drop->Id = stockId;
  drop->Num = amount;
  Grant(account, drop);
}

}  // namespace

void GrantLiveEarnings(const Account& account, int deckId, ScoreRank rank, int multiplier, LiveResult& result) {
  GrantLiveEarnings(account, account.User()->UserDecks[deckId]->CardIds, rank, multiplier, result);
}

void GrantLiveEarnings(const Account& account, const Array<int>& cardIds, ScoreRank rank, int multiplier,
                       LiveResult& result) {
  const Earnings& base = EarningsByScoreRank[ToInt(rank)];
  result.BoostMultiplier = multiplier;
  result.UserExp = base.UserExp * multiplier;
  result.CardAffectionExp = base.Affection * multiplier;
  result.UnitExp = base.UnitExp * multiplier;
  RaiseUserLevel(account, result);

  for (const int cardId : cardIds) {
    const Ref<Card> card = account.User()->Cards().GetValueOrDefault(cardId);
    if (!card) {
      // An unowned id that the masters do not know either is passed over without an entry.
      if (CardMaster::GetOrDefault(cardId))
        result.Cards.Add(Card::CreateMinimumCard(cardId, CardIllustType::LimitBreak));
      continue;
    }
    // The result refers to the account's own card, so the affection raised here shows in both.
    RaiseAffection(account, *result.Cards.Add(card), result.CardAffectionExp);
    const Ref<UnitMaster> unit = card->Master()->Character()->LatestUnit();
    // The result shows one gain for every unit, so a unit rises once.
    if (unit->CanTraining && !result.ModifiedUnits.ContainsKey(unit->Id)) RaiseUnitLevel(account, *unit, result);
  }

  Drop(account, StockMaster::CoinId, base.Coins * multiplier, result);
  const auto items =
      StockMaster::Where([](const auto& stock) { return stock->ViewCategoryPrimaryKey == DropViewCategoryId; });
  // Taking from a shuffled list keeps the kinds that drop distinct.
  for (const auto& item : Random::Shuffled(items).Take(base.ItemCount)) {
    // The multiplier scales the amount rolled, not the number of rolls: a roll of 2 at multiplier
    // 3 drops 6.
    Drop(account, item->Id, Random::Range(1, MostOfOneItem + 1) * multiplier, result);
  }
}

}  // namespace DevServer
