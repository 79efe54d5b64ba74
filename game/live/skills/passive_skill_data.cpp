/*
 * Reduces the passive skills of a deck to a few multipliers and a text for display. One pass over
 * the members keeps the strongest card of each type, and the multipliers are then read from those
 * picks. A type that no card brings reads as 0, which leaves its multiplier at 1.
 */
#include "game/live/skills/passive_skill_data.h"

#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {
namespace {

// Support of 1 or more would bring the multiplier to zero or below; 1 - 1.2 becomes 0.01 instead.
constexpr float MinFeverGaugeMultiplier = 0.01f;

/// The strongest card of one passive type so far.
struct Pick {
  Ref<Shared::Card> Card;
  float Value = 0;
};

}  // namespace

PassiveSkillData::PassiveSkillData(const Array<Member>& members) {
  // Searches all members, support slots and the skill's own card included.
  const auto hasCharacter = [&](int characterId) {
    return members.Any(
        [&](const Member& member) { return member.Card->Master()->Character()->IdHistories.Contains(characterId); });
  };
  Map<PassiveSkillType, Pick> picks;
  for (const auto& [card, isSupport] : members) {
    const auto skill = card->Master()->PassiveSkill();
    // Depends on the order of the enum: types from SupportableScoreUp onwards work in a support
    // slot, the earlier ones do not.
    if (isSupport && skill->Type < PassiveSkillType::SupportableScoreUp) continue;
    // Set before the comparison, so a card that loses to a stronger one still counts here.
    if (skill->Type == PassiveSkillType::FeverSupport) HasFeverSupport = true;
    // With a value of 0.1 and a SubValue of 0.05, the skill counts as 0.15 when the bonus
    // character is in the deck.
    const float value = card->GetPassiveSkillValue() + (hasCharacter(skill->BonusCharacterId) ? skill->SubValue : 0);
    // A tie keeps the earlier card, and a value of 0 is never picked, so it gets no line in the
    // text either.
    if (value <= picks.GetValueOrDefault(skill->Type).Value) continue;
    picks.Set(skill->Type, {card, value});
    // Replaced together with the pick, so the damage comes from the same card as the score bonus.
    if (skill->Type == PassiveSkillType::ScoreUpWithDamage) DamageMultiplier = skill->SubValue + 1;
  }

  const auto valueOf = [&](PassiveSkillType type) { return picks.GetValueOrDefault(type).Value; };
  FeverMultiplier = valueOf(PassiveSkillType::FeverBonus) + 1;
  FeverGaugeMultiplier = std::max(1 - valueOf(PassiveSkillType::FeverSupport), MinFeverGaugeMultiplier);
  // The two bonuses add up rather than multiply: 0.2 and 0.1 give 1.3.
  ScoreMultiplier = valueOf(PassiveSkillType::ScoreUpWithDamage) + 1 + valueOf(PassiveSkillType::SupportableScoreUp);
  AssistMultiplier = valueOf(PassiveSkillType::AutoScoreUp) + 1;
  ManualMultiplier = valueOf(PassiveSkillType::ManualScoreUp) + 1;
  SkillDurationMultiplier = valueOf(PassiveSkillType::SupportableSkillLonger) + 1;

  // Sorted by type, so the order of the cards in the deck does not change the order of the lines.
  const auto lines = picks.Keys().Order().Select([&](PassiveSkillType type) {
    const Ref<Card> card = picks[type].Card;
    return Format("{0}{1}　Lv.{2}", DisplayName(type), card->Master()->Rarity()->GetContinuousStarsText(),
                  card->PassiveSkillLevel());
  });
  Text = lines.IsEmpty() ? GameText::None.ToString() : Join("\n", lines);
}

PassiveSkillData PassiveSkillData::OfMainCards(const Array<Ref<Shared::Card>>& cards) {
  return PassiveSkillData(cards.Select([](const auto& card) { return Member{card}; }));
}

}  // namespace Game
