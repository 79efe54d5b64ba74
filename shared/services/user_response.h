#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/item_enums.h"
#include "shared/enums/live_enums.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/club.h"
#include "shared/objects/deck.h"
#include "shared/objects/episode.h"
#include "shared/objects/inventory.h"
#include "shared/objects/level.h"
#include "shared/objects/music_favorite_deck.h"
#include "shared/objects/stamina.h"
#include "shared/objects/tutorial_phase.h"
#include "shared/objects/user_detail_profile.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// The whole record of the signed-in player.
struct UserResponse : RefCounted, IParameterCalculable {
  Ref<UserProfile> Profile;
  Ref<Shared::Inventory> Inventory;
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  int MainDeckId = 0;
  Map<int, Ref<Deck>> UserDecks;
  Map<int, Ref<Level>> UnitLevels;  // By unit id.
  Map<int, Ref<ClubDeck>> ClubDecks;
  int ClubVisualDeckId = 0;
  int ClubFormationId = 0;
  Array<Ref<Episode>> Episodes;
  Map<int, int> CharacterClothes;  // Character id to cloth id.
  Array<int> FavoriteStamps;
  Map<int, Ref<ClearInfo>> ChartClearInfos;             // By chart id.
  Map<int, Ref<MusicFavoriteDeck>> MusicFavoriteDecks;  // By list number.
  Shared::TutorialPhase TutorialPhase{};
  Map<int, Array<Ref<Level>>> ParameterLevels;  // By character id.
  Map<LiveSECategory, int> LiveSEs;
  RECORD(UserResponse, Profile, Inventory, Staminas, MainDeckId, UserDecks, UnitLevels, ClubDecks, ClubVisualDeckId,
         ClubFormationId, Episodes, CharacterClothes, FavoriteStamps, ChartClearInfos, MusicFavoriteDecks,
         TutorialPhase, ParameterLevels, LiveSEs);

  // Views of the inventory. Through a const record they can only be read.
  const Map<int, Ref<Card>>& Cards() const { return Inventory->Cards; }
  const Map<int, int>& Stocks() const { return Inventory->Stocks; }
  const Map<int, Ref<ClubItem>>& ClubItems() const { return Inventory->ClubItems; }
  const Set<int>& Stamps() const { return Inventory->Stamps; }
  const Set<int>& Honors() const { return Inventory->Honors; }
  const Set<int>& Musics() const { return Inventory->Musics; }
  const Set<int>& Movies() const { return Inventory->Movies; }
  const Map<int, int>& DuplicateCards() const { return Inventory->DuplicateCards; }
  const Set<int>& Clothes() const { return Inventory->Clothes; }
  const Set<int>& OwnedLiveSEPacks() const { return Inventory->LiveSEPacks; }
  const Set<int>& BirthdayFlowers() const { return Inventory->BirthdayFlowers; }
  Map<int, Ref<Card>>& Cards() { return Inventory->Cards; }
  Map<int, int>& Stocks() { return Inventory->Stocks; }
  Map<int, Ref<ClubItem>>& ClubItems() { return Inventory->ClubItems; }
  Set<int>& Stamps() { return Inventory->Stamps; }
  Set<int>& Honors() { return Inventory->Honors; }
  Set<int>& Musics() { return Inventory->Musics; }
  Set<int>& Movies() { return Inventory->Movies; }
  Map<int, int>& DuplicateCards() { return Inventory->DuplicateCards; }
  Set<int>& Clothes() { return Inventory->Clothes; }
  Set<int>& OwnedLiveSEPacks() { return Inventory->LiveSEPacks; }
  Set<int>& BirthdayFlowers() { return Inventory->BirthdayFlowers; }

  Ref<Deck> MainDeck() const { return UserDecks[MainDeckId]; }
  Array<Ref<Card>> MainDeckMainCards() const;
  /// The stage of a club deck; by default of the one on show.
  Ref<Club> GetClub(std::optional<int> deckId = std::nullopt) const;
  Ref<UserDetailProfile> ToUserDetailProfile() const;
  /// The player's record of an episode, or none.
  Ref<Episode> FindEpisode(EpisodeCategory category, int id) const;
  /// The cards of the character that has, or once had, this id.
  Array<Ref<Card>> CardsOf(int characterId) const;
  /// What the character's cards bring to her rank, and the ranks that have been bought for her.
  int GetCharacterRank(int characterId) const;

  const Map<int, Ref<Card>>& GetCards() const override { return Cards(); }

 protected:
  Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() override { return ParameterLevels; }
  const Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() const override { return ParameterLevels; }
};

}  // namespace Shared
