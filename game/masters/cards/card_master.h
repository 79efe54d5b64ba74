#pragma once

#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/master.h"
#include "game/masters/story/chapter.h"
#include "shared/enums/episode_enums.h"

namespace Game {

/// The three parameters of a card.
ENUM(CardParameter, int, Heart, Technique, Physical);

/// The length of every per-parameter array, which is in the order of `CardParameter`.
inline constexpr int CardParameterCount = 3;

/// One collectable card. As a chapter it stands for the card's own story.
struct CardMaster : MasterBase<int, CardMaster>, ITermMaster<CardMaster>, IChapterSelectableEpisodeMaster {
  int Id = 0;
  MASTER_REFERENCE(RarityMaster, Rarity);
  NullableString CardName;
  MASTER_REFERENCE(AttributeMaster, Attribute);
  MASTER_REFERENCE(CharacterMaster, Character);
  MASTER_REFERENCE(SkillMaster, SkillParameter);
  NullableString SkillName;
  MASTER_REFERENCE(PassiveSkillMaster, PassiveSkill);
  Array<int> MaxParameters;  ///< The base that the rarity's rates scale.
  NullableString GachaMessage;
  int ClothCardId = 0;  ///< The card whose costume this one wears; 0 for its own.
  int DebutOrder = 0;
  Array<float> CardIllustHeadDistanceY;  ///< For the normal illustration, then the upgraded one.
  Array<float> CardIllustCenterDistanceX;
  DateTime StartDate;
  DateTime EndDate;
  int GachaCardAttribute = 0;  ///< Bit set; a gacha offers the cards that have all of its bits.
  bool CanUseCommonCardStackStock = false;
  bool IsPermanent = false;
  MASTER(CardMaster, (Id), Id, RarityPrimaryKey, CardName, AttributePrimaryKey, CharacterPrimaryKey,
         SkillParameterPrimaryKey, SkillName, PassiveSkillPrimaryKey, MaxParameters, GachaMessage, ClothCardId,
         DebutOrder, CardIllustHeadDistanceY, CardIllustCenterDistanceX, StartDate, EndDate, GachaCardAttribute,
         CanUseCommonCardStackStock, IsPermanent);

  int MaxLimitBreakCount() const { return Rarity()->LimitBreakBonuses.Count(); }
  int MaxStackCount() const { return Rarity()->CardStackBonuses.Count(); }
  Ref<SkillExpMaster> MaxSkillExpMaster() const;

  /// The three parameters at a state of growth. `overwriteParameters`, when given, stand in for what level and limit
  /// breaks yield; stacks and the character's parameter levels still apply.
  Array<int> GetParameters(int level, int limitBreakCount, int stackCount, const Array<int>& parameterLevels,
                           const Array<int>& overwriteParameters = {}) const;
  /// The position of the largest parameter; the first of equals.
  static int GetMaxParameterIndex(const Array<int>& parameters);
  int GetMaxParameterIndex() const { return GetMaxParameterIndex(MaxParameters); }

  /// The card's skill, or the one that the player has written over it.
  Ref<SkillMaster> GetSkillParameter(bool ignoreOverwrite = false) const;
  /// The card whose costume this one shows.
  int GetClothCardId() const { return ClothCardId != 0 ? ClothCardId : Id; }
  /// The same, unless the player has dressed the character in another.
  int GetClothCardId(bool usePlayerChoice) const;

  /// What reaching `limitBreakCount` or `stackCount` consumes.
  Array<Ref<LimitBreakItemMaster>> GetLimitBreakItemMasters(int limitBreakCount) const;
  Array<Ref<CardStackItemMaster>> GetStackItemMasters(int stackCount) const;
  /// The stock that stacks any card of this rarity, if there is one.
  Ref<StockMaster> GetCommonCardStackStock() const;

  bool HasEpisode() const;
  /// The card's affection steps in ascending order.
  Array<Ref<CardAffectionRewardMaster>> GetAffectionRewardMasters() const;
  /// The step that unlocks the card's story, if there is one.
  Ref<CardAffectionRewardMaster> GetEpisodeRewardMaster() const;

  std::string GetCardAndCharacterName() const;
  std::string GetCardStackItemName() const;
  std::string CardParameterOverwriterName() const;

  /// The first card of the character in the unit it belongs to now, else its first card at all.
  static Ref<CardMaster> GetLatestUnitDefaultCard(const Ref<CharacterMaster>& character);
  static Ref<CardMaster> GetLatestUnitDefaultCard(int characterId);
  /// The character's cards that have a story.
  static Array<Ref<CardMaster>> GetEpisodes(const Array<int>& idHistories);

  int GetId() const override { return Id; }
  EpisodeCategory GetCategory() const override { return EpisodeCategory::Card; }
  int GetBackgroundId() const override { return 0; }
  int GetChapterNumber() const override { return 0; }
  bool IsFirstChapter() const override { return true; }
  std::string GetTextChapterNumber() const override { return CardName; }
};

}  // namespace Game
