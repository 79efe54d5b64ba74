/*
 * Applies the rules of a card by combining its own state (level, limit breaks, stacks, picture
 * type) with the row that Master() looks up by Id and keeps. The factories fill in that state for
 * a maxed or a fresh card. The remaining methods derive level caps, passive values, parameters,
 * picture choices and texture paths from it. Id therefore has to be set before nearly anything
 * else is asked of a card.
 */
#include "shared/objects/card.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/masters/cards/card_display_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "shared/consts/consts.h"

namespace Shared {

using namespace Game;

// Builds a card with level, limit breaks and skill level at their maximum. The stack count is
// either full or 0.
Ref<Card> Card::CreatePerfectCard(int id, bool isMaxStackCount, CardIllustType illustType) {
  const auto card = New<Card>();
  card->Id = id;
  // Master() looks the row up by Id, so Id must be assigned first.
  const auto master = card->Master();
  card->Level = Level::Create(master->Rarity()->MaxLevels.Last());
  card->LimitBreakCount = master->MaxLimitBreakCount();
  card->SkillLevel = Level::Create(master->MaxSkillExpMaster()->Level);
  card->StackCount = isMaxStackCount ? master->MaxStackCount() : 0;
  // A card without limit breaks has the normal picture. Below the special rarity the limit break
  // picture is used whatever illustType asks for.
  if (master->MaxLimitBreakCount() == 0) {
    card->IllustType = CardIllustType::Normal;
  } else {
    card->IllustType =
        master->Rarity()->Value < SpecialIllustMinimumRareValue ? CardIllustType::LimitBreak : illustType;
  }
  return card;
}

Ref<Card> Card::CreatePerfectCard(int id, CardIllustType illustType) { return CreatePerfectCard(id, true, illustType); }

Ref<Card> Card::CreateMinimumCard(int id, CardIllustType illustType) {
  const auto card = New<Card>();
  card->Id = id;
  card->Level = Level::Create(1);
  card->SkillLevel = Level::Create(1);
  // A rarity with only upgraded pictures starts on LimitBreak, even at level 1, and ignores
  // illustType.
  if (card->Master()->Rarity()->HasOnlyUpgradedIllust()) {
    card->IllustType = CardIllustType::LimitBreak;
  } else {
    card->IllustType = card->Master()->MaxLimitBreakCount() == 0 ? CardIllustType::Normal : illustType;
  }
  return card;
}

Ref<CardMaster> Card::Master() const {
  // Looked up once and kept, so changing Id after the first call would leave the old row in use.
  if (!_master) _master = CardMaster::Get(Id);
  return _master;
}

bool Card::IsNavigationCard() const { return Master()->Rarity()->IsNavigationCard(); }

int Card::MaxLevel() const {
  const auto& levels = Master()->Rarity()->MaxLevels;
  // A count beyond the table, as only a damaged answer gives, reads its nearest end.
  return levels[std::clamp(LimitBreakCount, 0, levels.Count() - 1)];
}

// Counts from 1 for a card without extra stacks; 0 means that there is no passive skill.
int Card::PassiveSkillLevel() const {
  return Master()->PassiveSkill()->Type > PassiveSkillType::None ? StackCount + 1 : 0;
}

float Card::GetPassiveSkillValue() const {
  // Interpolating in whole units of this size keeps values such as 0.15 from picking up rounding noise.
  constexpr float Scale = 10000;
  const int maxStackCount = Master()->MaxStackCount();
  // Avoids a division by zero. Such a card gets 0, not the skill's MinValue.
  if (maxStackCount == 0) return 0;
  const float fraction = std::clamp(static_cast<float>(StackCount) / maxStackCount, 0.0f, 1.0f);
  const float low = Master()->PassiveSkill()->MinValue * Scale;
  const float high = Master()->PassiveSkill()->MaxValue * Scale;
  // With values from 0.1 to 0.2 and 2 of 4 stacks, low is 1000 and high is 2000, so 1500 / 10000
  // gives 0.15.
  return (low + fraction * (high - low)) / Scale;
}

LevelToExp Card::LevelToExp() const {
  // The function holds a Ref to the card and asks for MaxLevel() at each call, so a later limit
  // break raises its cap. No value means that the level has no row or lies above the cap.
  return [card = Ref<const Card>(this)](int level) -> std::optional<int> {
    const auto row = CardExpMaster::GetOrDefault(level);
    if (!row || level > card->MaxLevel()) return std::nullopt;
    return row->TotalExp;
  };
}

LevelToExp Card::SkillLevelToExp() const {
  // Captures just the rarity, so the end of the table for that rarity is the sole limit.
  return [rarityId = Master()->RarityPrimaryKey](int level) -> std::optional<int> {
    const auto row = SkillExpMaster::GetOrDefault({level, rarityId});
    if (!row) return std::nullopt;
    return row->TotalExp;
  };
}

bool Card::CanLevelUp() const { return Level->Value < MaxLevel(); }

// The level must stand exactly at the current cap. A limit break then raises LimitBreakCount,
// which moves MaxLevel() to the next entry.
bool Card::CanLimitBreak() const {
  return Level->Value == MaxLevel() && LimitBreakCount < Master()->MaxLimitBreakCount();
}

bool Card::CanSkillLevelUp() const { return SkillLevel->Value < Master()->MaxSkillExpMaster()->Level; }

int Card::CharacterId() const { return Master()->Character()->CharacterId(); }

bool Card::IsCharacterRankTarget() const { return CharacterRankConsts::IsCharacterRankTarget(Affection); }

int Card::GetCharacterRankValue() const {
  return CharacterRankConsts::CalculateCharacterRank(Affection, Level->Value, SkillLevel->Value, PassiveSkillLevel());
}

Array<int> Card::GetParameters(Array<int> parameterLevels) const {
  // An empty list tells the master that no parameters are overwritten.
  return Master()->GetParameters(Level->Value, LimitBreakCount, StackCount, std::move(parameterLevels),
                                 OverwriteParameter ? OverwriteParameter->Parameters : Array<int>());
}

// The total and the three parameters need both the level cap and all limit breaks. Stacks and
// passive skill are not looked at.
bool Card::IsMaxParameter(CardParameterType type) const {
  switch (type) {
    case CardParameterType::TotalValue:
    case CardParameterType::Param0:
    case CardParameterType::Param1:
    case CardParameterType::Param2: return !CanLevelUp() && LimitBreakCount >= Master()->MaxLimitBreakCount();
    case CardParameterType::CardLevel: return !CanLevelUp();
    case CardParameterType::SkillLevel: return !CanSkillLevelUp();
    default: return false;
  }
}

CardParameterType Card::GetParameterType(int paramIndex) {
  if (paramIndex < 0 || paramIndex > 2) throw ArgumentError(Format("Unsupported CardParameterType: {0}", paramIndex));
  // Relies on Param0, Param1 and Param2 having consecutive values.
  return CardParameterType(ToInt(CardParameterType::Param0) + paramIndex);
}

// Gives the picture that follows the current one when switching. With all limit breaks done and a
// high enough rarity, an ordinary card goes Normal, LimitBreak, MaxLimitBreak and back to Normal.
// A rarity with only upgraded pictures goes back from MaxLimitBreak to LimitBreak instead.
CardIllustType Card::GetNextIllustType() const {
  const auto rarity = Master()->Rarity();
  const int maxLimitBreakCount = Master()->MaxLimitBreakCount();
  if (rarity->HasOnlyUpgradedIllust()) {
    if (LimitBreakCount < maxLimitBreakCount || IllustType == CardIllustType::MaxLimitBreak) {
      return CardIllustType::LimitBreak;
    }
  } else if (IllustType == CardIllustType::Normal) {
    return LimitBreakCount > 0 ? CardIllustType::LimitBreak : CardIllustType::Normal;
  }
  const bool hasSpecial = rarity->Value >= SpecialIllustMinimumRareValue && LimitBreakCount == maxLimitBreakCount;
  return IllustType == CardIllustType::LimitBreak && hasSpecial ? CardIllustType::MaxLimitBreak
                                                                : CardIllustType::Normal;
}

// Passing false treats a rarity with only upgraded pictures as having a single one. Otherwise
// there are several if switching would change the picture.
bool Card::HasMultipleIllustType(bool isDifferentLimitedAndMaxLimited) const {
  if (!isDifferentLimitedAndMaxLimited && Master()->Rarity()->HasOnlyUpgradedIllust()) return false;
  return GetNextIllustType() != IllustType;
}

float Card::GetCardIllustFocusDistance(IllustFocusType type, bool isHome) const {
  const auto distancesOf = [type](const auto& row) {
    return type == IllustFocusType::HeadY ? row->CardIllustHeadDistanceY : row->CardIllustCenterDistanceX;
  };
  const Ref<CardHomeDisplayOverwriteMaster> home = isHome ? CardHomeDisplayOverwriteMaster::GetOrDefault(Id) : nullptr;
  // A home row replaces the master's distances as a whole, even where its own list is empty.
  const Array<float> distances = home ? distancesOf(home) : distancesOf(Master());
  // The second distance is for upgraded pictures. If there is just one, it serves all picture
  // types.
  return distances.Count() > 1 && IllustType != CardIllustType::Normal ? distances[1] : distances.FirstOrDefault();
}

int Card::GetNavigationVoiceId(std::string_view presenterName) const {
  const auto scene = ParseEnum<NavigationVoiceSceneId>(presenterName);
  // The result is -1 both for a name that is no scene and for a card that is not a navigation
  // card.
  return scene && IsNavigationCard() ? ToInt(*scene) : -1;
}

std::string Card::GetCardImagePath() const { return GetTexturePath("card_chara"); }

std::string Card::GetIconImagePath(CardIconTextureSize size) const {
  return GetTexturePath(size == CardIconTextureSize::Big ? "card_bigIcon" : "card_icon");
}

std::string Card::GetTransparentImagePath() const {
  // Unlike the other image paths, this is a bare name without folder or extension.
  return Format("card_chara_transparent_{0:000000000}_{1}", Id, GetTexturePathOption());
}

std::string Card::GetSDImagePath(SDPose pose, int clothId, bool isDj) {
  constexpr int FirstDjPose = 10;
  // DJ poses are numbered from 10 on, so pose 3 reads file 03 normally and 13 for a DJ.
  return Format("ondemand/sd_card_chara/sd_card_chara_{0:000000000}_{1:00}.png", clothId,
                ToInt(pose) + (isDj ? FirstDjPose : 0));
}

std::string Card::GetTexturePath(std::string_view prefix) const {
  return Format("ondemand/{0}/{0}_{1:000000000}_{2}.jpg", prefix, Id, GetTexturePathOption());
}

// LimitBreak and MaxLimitBreak both give 1, so they share the same file.
int Card::GetTexturePathOption() const {
  return IllustType != CardIllustType::Normal || Master()->Rarity()->HasOnlyUpgradedIllust() ? 1 : 0;
}

}  // namespace Shared
