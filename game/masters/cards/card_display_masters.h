#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/master.h"
#include "shared/enums/card_enums.h"

namespace Game {

/// One weighted illustration of a group that the title and event screens draw from.
struct CardDisplayMaster : MasterBase<int, CardDisplayMaster> {
  int Id = 0;
  int GroupId = 0;
  MASTER_REFERENCE(CardMaster, Card);
  CardIllustType CardType{};
  int Rate = 0;
  MASTER(CardDisplayMaster, (Id), Id, GroupId, CardPrimaryKey, CardType, Rate);

  /// A weighted pick from the group; empty when the group has no rows.
  static Ref<Shared::Card> GetRandom(int groupId);
};

/// The placement of a card's illustration on the home screen, where it differs.
struct CardHomeDisplayOverwriteMaster : MasterBase<int, CardHomeDisplayOverwriteMaster> {
  MASTER_REFERENCE(CardMaster, Card);
  Array<float> CardIllustHeadDistanceY;
  Array<float> CardIllustCenterDistanceX;
  MASTER(CardHomeDisplayOverwriteMaster, (CardPrimaryKey), CardPrimaryKey, CardIllustHeadDistanceY,
         CardIllustCenterDistanceX);
};

/// The picture, music and call of the title screen for a term.
struct TitleDisplayMaster : MasterBase<int, TitleDisplayMaster>, ITermMaster<TitleDisplayMaster> {
  int CardDisplayGroupId = 0;
  DateTime StartDate;
  DateTime EndDate;
  int TitleBGMCueId = 0;              ///< Negative for cue 0.
  NullableString TitleVoiceCueName;   ///< Empty for the usual call.
  NullableString TitleVoiceCueName2;  ///< An optional second call.
  MASTER(TitleDisplayMaster, (CardDisplayGroupId), CardDisplayGroupId, StartDate, EndDate, TitleBGMCueId,
         TitleVoiceCueName, TitleVoiceCueName2);
};

}  // namespace Game
