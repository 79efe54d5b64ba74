/*
 * Declares the tables for birthday halls and for the flower stands that belong to a character.
 * Both refer to the character table, and their path methods feed `LoadMasterTexture`, which does
 * the loading. The hall's image helpers are static and take a character, so they work without a
 * hall row.
 */
#pragma once

#include "game/masters/characters/character_master.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"
#include "shared/enums/map_enums.h"

namespace Game {

/// The hall that opens for a character's birthday.
struct MapBirthdayHallMaster : MasterBase<int, MapBirthdayHallMaster>, ITermMaster<MapBirthdayHallMaster> {
  MASTER_REFERENCE(CharacterMaster, Character);
  DateTime StartDate;
  DateTime EndDate;
  int TowerId = 0;
  // The character is the key, so the table has one hall per character, and a new birthday term
  // replaces the dates in that row.
  MASTER(MapBirthdayHallMaster, (CharacterPrimaryKey), CharacterPrimaryKey, StartDate, EndDate, TowerId);

  static std::string GetPrivateBirthdayFlowerShareImagePath(const Ref<CharacterMaster>& character);
  static TextureTask GetPrivateBirthdayFlowerShareImageAsync(const Ref<CharacterMaster>& character) {
    return LoadMasterTexture(GetPrivateBirthdayFlowerShareImagePath(character));
  }
  static std::string GetTowerBoardImagePath(const Ref<CharacterMaster>& character);
  static TextureTask GetTowerBoardImageAsync(const Ref<CharacterMaster>& character) {
    return LoadMasterTexture(GetTowerBoardImagePath(character));
  }
  std::string GetBackgroundAssetFilePath() const;
};

/// One kind of flower stand for a birthday.
struct MapBirthdayFlowerMaster : MasterBase<int, MapBirthdayFlowerMaster> {
  int Id = 0;
  MASTER_REFERENCE(CharacterMaster, Character);
  // Types other than Public and Private give an empty name and description.
  MapBirthdayFlowerType FlowerType{};
  int RequiredCardId = 0;  ///< The card needed to get it, which also decorates an anniversary stand.
  // In a private stand's texts, a value other than 0 adds the anniversary to the name and lets the
  // description name the required card.
  int AnniversaryId = 0;   ///< 0 for none.
  // When filled, it replaces the whole built name, including the bracketed character name and the
  // anniversary.
  NullableString OverwriteName;
  // Works independently of `OverwriteName`: a row may replace one text and have the other built.
  NullableString OverwriteDescription;
  RewardCategory BonusCategory{};
  int BonusRewardId = 0;
  int BonusRewardAmount = 0;
  MASTER(MapBirthdayFlowerMaster, (Id), Id, CharacterPrimaryKey, FlowerType, RequiredCardId, AnniversaryId,
         OverwriteName, OverwriteDescription, BonusCategory, BonusRewardId, BonusRewardAmount);

  std::string GetName() const;
  std::string GetDescription() const;
  std::string GetTexturePath() const;
  TextureTask GetTextureAsync() const { return LoadMasterTexture(GetTexturePath()); }
};

}  // namespace Game
