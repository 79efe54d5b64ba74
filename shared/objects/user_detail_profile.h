/*
 * Carries another player's profile as a serializable record and also implements the
 * `IParameterCalculable` interface. The overrides hand that interface this record's own cards and
 * parameter levels, so its calculations run on the data held here.
 */
#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/user_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/deck.h"
#include "shared/objects/level.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// What the profile screen shows of a player.
struct UserDetailProfile : RefCounted, IParameterCalculable {
  Ref<UserProfile> Profile;
  Ref<Deck> MainDeck;
  Map<int, Ref<Card>> Cards;
  Map<int, Ref<ClearInfo>> ChartClearInfos;  // By chart id.
  // The type is qualified because the member takes the same name within the struct; the braces
  // zero the value until it is filled in.
  Shared::FriendStatus FriendStatus{};
  Array<int> MusicWishlists;
  Array<ProfileAccessType> ProfileDisables;     // What the owner hides.
  Map<int, Array<Ref<Level>>> ParameterLevels;  // By character id.
  RECORD(UserDetailProfile, Profile, MainDeck, Cards, ChartClearInfos, FriendStatus, MusicWishlists, ProfileDisables,
         ParameterLevels);

  const Map<int, Ref<Card>>& GetCards() const override { return Cards; }

 protected:
  // Returns the map itself, not a copy, so changes made through it alter this record, and the
  // reference must not outlive it.
  Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() override { return ParameterLevels; }
  const Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() const override { return ParameterLevels; }
};

}  // namespace Shared
