#pragma once

#include "game/masters/characters/unit_master.h"
#include "game/masters/master.h"

namespace Game {

/// One character under one id. A character that changes units gets a further row.
struct CharacterMaster : MasterBase<int, CharacterMaster> {
  int Id = 0;
  NullableString FullName;
  NullableString FirstName;
  NullableString FirstNameEnglish;
  MASTER_REFERENCE(UnitMaster, Unit);
  Array<NullableString> ProfileAnswers;
  NullableString FullNameEnglish;
  NullableString ColorCode;
  Array<int> IdHistories;  ///< Every id that the character has had, the current one first.
  MASTER(CharacterMaster, (Id), Id, FullName, FirstName, FirstNameEnglish, UnitPrimaryKey, ProfileAnswers,
         FullNameEnglish, ColorCode, IdHistories);

  static Ref<CharacterMaster> CafeStaff() { return Get(811); }
  static Ref<CharacterMaster> CafeMaster() { return Get(911); }

  /// The current id, which is what tells whether two rows are the same character.
  int CharacterId() const { return IdHistories[0]; }
  /// Whether any of `ids` is or was this character's.
  bool IsAnyOf(const Array<int>& ids) const;
  Ref<CharacterMaster> LatestCharacter() const { return Get(CharacterId()); }
  Ref<UnitMaster> LatestUnit() const { return LatestCharacter()->Unit(); }
  Array<Ref<CharacterMaster>> CharacterHistory() const;
  bool HasCard() const;

  std::string VoiceFilePath() const;
  std::string LiveVoiceFilePath() const;
  std::string NavigationCardVoiceFilePath() const;
  std::string StandUpIllustPath() const;
  std::string ProfileImagePath() const;
  std::string CharacterFaceIconPath() const;
  TextureTask LoadCharacterIconImageAsync() const { return LoadMasterTexture(CharacterFaceIconPath()); }
  std::string CharacterRankHeaderPath() const;
  TextureTask LoadCharacterRankHeaderAsync() const { return LoadMasterTexture(CharacterRankHeaderPath()); }
};

}  // namespace Game
