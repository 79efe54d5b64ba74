/*
 * Declares the table of multiplayer rooms, with the title, entry test and banner path that follow
 * from a row. The title depends on `Type` alone, so the static overload serves callers that have a
 * live type but no row.
 */
#pragma once

#include "game/masters/master.h"
#include "shared/enums/live_enums.h"

namespace Game {

/// One kind of multiplayer room.
struct MultiRoomMaster : MasterBase<int, MultiRoomMaster> {
  int Id = 0;
  MultiRoomType RoomType{};
  LiveType Type{};
  NullableString Name;
  NullableString Description;
  int MinimumDeckPower = 0;
  float Multiplier = 0.0f;  ///< Scales the sum of the players' target scores.
  bool ForceAssistOff = false;
  // `GetNormalRoomList` leaves these rows out.
  bool IsRaidRoom = false;
  MASTER(MultiRoomMaster, (Id), Id, RoomType, Type, Name, Description, MinimumDeckPower, Multiplier, ForceAssistOff,
         IsRaidRoom);

  static Array<Ref<MultiRoomMaster>> GetNormalRoomList();
  static std::string GetMultiRoomTitle(LiveType liveType);

  std::string GetMultiRoomTitle() const { return GetMultiRoomTitle(Type); }
  // The minimum itself is enough: with 50000 required, 50000 joins and 49999 does not.
  bool CanJoin(int deckPower) const { return deckPower >= MinimumDeckPower; }
  std::string GetTexturePath() const;
};

}  // namespace Game
