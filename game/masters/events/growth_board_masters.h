#pragma once

#include "game/masters/characters/character_master.h"
#include "game/masters/master.h"
#include "shared/enums/growth_enums.h"

namespace Game {

/// The look of one event's board.
struct GrowthMapLayoutConfigMaster : MasterBase<int, GrowthMapLayoutConfigMaster> {
  int EventId = 0;
  Array<int> BlockYPositions;
  Array<int> BlockYPositionOrders;
  Array<int> BackgroundChangeBlockIndexes;      ///< Ascending, from 0.
  Array<NullableString> BackgroundPrefabNames;  ///< One for each of those stretches.
  NullableString BGMPath;
  MASTER(GrowthMapLayoutConfigMaster, (EventId), EventId, BlockYPositions, BlockYPositionOrders,
         BackgroundChangeBlockIndexes, BackgroundPrefabNames, BGMPath);

  /// The block at which the stretch holding `currentBlockIndex` begins.
  int GetCurrentBackgroundChangeBlockIndex(int currentBlockIndex) const;
  /// Empty when the stretch has no background.
  std::string GetBackgroundAssetFileName(int blockIndex) const;
};

/// A short story that can play on one kind of block.
struct GrowthEpisodeMaster : MasterBase<int, GrowthEpisodeMaster> {
  int Id = 0;
  GrowthBlockCategory MapBlockCatgory{};
  MASTER_REFERENCE(CharacterMaster, Character);
  MASTER(GrowthEpisodeMaster, (Id), Id, MapBlockCatgory, CharacterPrimaryKey);
};

/// One effect that the server can give a block.
struct GrowthBlockEffectDetailMaster : MasterBase<int, GrowthBlockEffectDetailMaster> {
  int Id = 0;
  GrowthBlockEffectType EffectType{};
  GrowthEffectTargetType EffectTargetType{};
  int EffectTargetValue = 0;
  int EffectTypeValue = 0;
  GrowthEffectTypeOperator EffectTypeOperator{};
  int EffectChance = 0;
  int BackUpId = 0;
  MASTER(GrowthBlockEffectDetailMaster, (Id), Id, EffectType, EffectTargetType, EffectTargetValue, EffectTypeValue,
         EffectTypeOperator, EffectChance, BackUpId);
};

/// Effects that a block gets together.
struct GrowthBlockEffectSetMaster : MasterBase<int, GrowthBlockEffectSetMaster> {
  int Id = 0;
  MASTER_REFERENCES(GrowthBlockEffectDetailMaster, EffectDetails);
  int BlockChance = 0;
  MASTER(GrowthBlockEffectSetMaster, (Id), Id, EffectDetailsPrimaryKey, BlockChance);
};

/// One step of a character block.
struct GrowthCharacterBlockMaster : MasterBase<std::tuple<int, int>, GrowthCharacterBlockMaster> {
  int Id = 0;
  int Sequence = 0;
  MASTER_REFERENCE(CharacterMaster, CharacterId);
  GrowthBlockEffectType CharacterEffectType{};
  Array<int> EffectValues;
  GrowthEffectTypeOperator EffectTypeOperator{};
  int ClothId = 0;
  int EpisodeId = 0;
  MASTER(GrowthCharacterBlockMaster, (Id, Sequence), Id, Sequence, CharacterIdPrimaryKey, CharacterEffectType,
         EffectValues, EffectTypeOperator, ClothId, EpisodeId);
};

}  // namespace Game
