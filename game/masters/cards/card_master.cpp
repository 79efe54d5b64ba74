/*
 * Derives a card's parameters, growth costs, affection rewards and story from the master tables.
 * GetParameters scales the base by the rarity's arrays, which are indexed by limit break count,
 * while the stack item and affection queries share one selector rule. The affection steps come out
 * in the order that the level functions need.
 */
#include "game/masters/cards/card_master.h"

#include "engine/core/numbers.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

constexpr float RateAtLevelOne = 0.5f;

/// The share of a card's base parameters that a level yields. Each limit break opens a further straight stretch.
float GetLevelRate(const RarityMaster& rarity, int level, int limitBreakCount) {
  // A stretch starts at the cap and rate of the previous break, so breaking a limit at the cap
  // does not change the rate. The count must be a valid index into both arrays.
  const int lowLevel = limitBreakCount > 0 ? rarity.MaxLevels[limitBreakCount - 1] : 1;
  const float lowRate = limitBreakCount > 0 ? rarity.MaxLevelParameterRates[limitBreakCount - 1] : RateAtLevelOne;
  const int levels = rarity.MaxLevels[limitBreakCount] - lowLevel;
  // Two equal caps leave a stretch without length, which would divide by zero below.
  if (levels == 0) return lowRate;

  const float rise = rarity.MaxLevelParameterRates[limitBreakCount] - lowRate;
  // Without breaks, a cap of 41 and a cap rate of 0.9 give level 21 a rate of 0.5 + 0.4 * 20 / 40
  // = 0.7. The level is not clamped, so one outside the stretch extends the line.
  return lowRate + rise * static_cast<float>(level - lowLevel) / static_cast<float>(levels);
}

/// Whether a row that selects cards by attribute, rarity and character takes this one. 0 selects any.
template <class Row>
bool Selects(const Row& row, const CardMaster& card) {
  // The character is looked up in its id history instead of by its present key, so a row that
  // names any id in that history applies.
  return (row.AttributeId == 0 || row.AttributeId == card.AttributePrimaryKey) &&
         (row.RarityId == 0 || row.RarityId == card.RarityPrimaryKey) &&
         (row.CharacterId == 0 || card.Character()->IdHistories.Contains(row.CharacterId));
}

}  // namespace

Ref<SkillExpMaster> CardMaster::MaxSkillExpMaster() const {
  return SkillExpMaster::Where([&](const auto& row) { return row->RarityId == RarityPrimaryKey; })
      .MaxBy([](const auto& row) { return row->Level; });
}

// The order of the steps matters: the rate scales the base, the flat bonuses follow, and the
// parameter level's percentage applies to the whole sum. A base of 1000 at rate 0.5, with a limit
// break bonus of 50, stack bonuses of 30 and 50 percent, gives (500 + 50 + 30) * 1.5 = 870.
Array<int> CardMaster::GetParameters(int level, int limitBreakCount, int stackCount, const Array<int>& parameterLevels,
                                     const Array<int>& overwriteParameters) const {
  const RarityMaster& rarity = *Rarity();
  const bool isOverwritten = !overwriteParameters.IsEmpty();
  const Array<int>& base = isOverwritten ? overwriteParameters : MaxParameters;
  const float rate = GetLevelRate(rarity, level, limitBreakCount);
  const auto limitBreakBonus = static_cast<float>(rarity.LimitBreakBonuses.Take(limitBreakCount).Sum());
  // Chosen before any scaling, so growth never moves the stack bonuses to another parameter.
  // Overwritten values can, because they then decide which is highest.
  const int highest = GetMaxParameterIndex(base);
  // Stacks beyond what the rarity takes, as a card record spoilt on its way may hold, add nothing.
  const Array<int> stackBonuses = rarity.CardStackBonuses.Take(stackCount);

  // There is one result per parameter level, so the base needs at least as many entries.
  return parameterLevels.SelectIndexed([&](int parameterLevel, int index) {
    auto value = static_cast<float>(base[index]);
    if (!isOverwritten) value = rate * value + limitBreakBonus;
    if (index == highest) {
      for (const int bonus : stackBonuses) value += static_cast<float>(bonus);
    }
    // Fractions are dropped only here, at the end; truncating earlier would lose points.
    return TruncateToInt(value * (ParameterLevelMaster::Get(parameterLevel)->EffectValue * 0.01f + 1.0f));
  });
}

int CardMaster::GetMaxParameterIndex(const Array<int>& parameters) { return parameters.IndexOf(parameters.Max()); }

Array<Ref<LimitBreakItemMaster>> CardMaster::GetLimitBreakItemMasters(int limitBreakCount) const {
  // Attribute and rarity must match exactly here; 0 is no wildcard as it is in Selects.
  return LimitBreakItemMaster::Where([&](const auto& row) {
    return row->AttributePrimaryKey == AttributePrimaryKey && row->RarityPrimaryKey == RarityPrimaryKey &&
           row->LimitBreakCount == limitBreakCount;
  });
}

Array<Ref<CardStackItemMaster>> CardMaster::GetStackItemMasters(int stackCount) const {
  // A row with a StackCount of 0 applies at every stack, and is returned along with the rows for
  // the exact count.
  return CardStackItemMaster::Where(
      [&](const auto& row) { return (row->StackCount == 0 || row->StackCount == stackCount) && Selects(*row, *this); });
}

Ref<StockMaster> CardMaster::GetCommonCardStackStock() const {
  return StockMaster::FirstOrDefault([&](const auto& stock) {
    return stock->Category == StockCategory::CardStack && stock->Rarity == RarityPrimaryKey;
  });
}

bool CardMaster::HasEpisode() const { return EpisodeMaster::ContainsKey({EpisodeCategory::Card, Id}); }

Array<Ref<CardAffectionRewardMaster>> CardMaster::GetAffectionRewardMasters() const {
  const bool hasEpisode = HasEpisode();
  const auto applies = [&](const auto& step) {
    // A card with a story skips the rows meant for cards without one; a card without a story skips
    // the episode rewards but keeps those rows.
    return Selects(*step, *this) && (hasEpisode ? !step->IsNoEpisodeOnly : step->Category != RewardCategory::Episode);
  };
  // The level functions read a step's position as its level and the last step as the loop, so this
  // order is part of the result. The id settles equal affections.
  return CardAffectionRewardMaster::Where(applies).OrderBy(
      [](const auto& step) { return std::pair(step->Affection, step->Id); });
}

Ref<CardAffectionRewardMaster> CardMaster::GetEpisodeRewardMaster() const {
  // For a card without a story this is null, as its episode steps are already filtered out.
  return GetAffectionRewardMasters().FirstOrDefault(
      [](const auto& step) { return step->Category == RewardCategory::Episode; });
}

std::string CardMaster::GetCardAndCharacterName() const { return "[" + CardName + "]" + Character()->FullName; }

std::string CardMaster::GetCardStackItemName() const {
  return GameText::CardStackItemName.Format(CardName, Character()->FirstName);
}

std::string CardMaster::CardParameterOverwriterName() const {
  return GameText::CardParameterOverwriterName.Format(CardName, Character()->FirstName);
}

Ref<CardMaster> CardMaster::GetLatestUnitDefaultCard(const Ref<CharacterMaster>& character) {
  // Both sides are compared by CharacterId(), not by primary key, so cards under different
  // character rows that share it are all candidates.
  const auto cards = Where([&](const auto& card) {
    return card->IsValidTerm() && card->Character()->CharacterId() == character->CharacterId();
  });
  const int unitId = character->LatestUnit()->Id;
  const auto inUnit =
      cards.FirstOrDefault([&](const auto& card) { return card->Character()->UnitPrimaryKey == unitId; });
  // The character must have at least one card within its term.
  return inUnit ? inUnit : cards.First();
}

Ref<CardMaster> CardMaster::GetLatestUnitDefaultCard(int characterId) {
  return GetLatestUnitDefaultCard(CharacterMaster::Get(characterId));
}

// Cards are filtered by CharacterId() but sorted by primary key. True sorts first in descending
// order, so cards whose own key is in the history lead.
Array<Ref<CardMaster>> CardMaster::GetEpisodes(const Array<int>& idHistories) {
  return Where([&](const auto& card) {
           return idHistories.Contains(card->Character()->CharacterId()) && card->IsValidTerm() && card->HasEpisode();
         })
      .OrderByDescending([&](const auto& card) { return idHistories.Contains(card->CharacterPrimaryKey); });
}

}  // namespace Game
