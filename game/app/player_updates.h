#pragma once

#include "game/app/player_topics.h"

namespace Game {

/// The named updates of the signed-in player's record: whoever makes a call hands them what its answer changed. Each
/// ignores an argument that is none and publishes the topic that it changed on `Player::OnChanged()`. A change that
/// none of them covers gets a new one here.
namespace Player {

/// Replaces the record whole, as signing in does, and publishes every topic.
void SetData(Ref<UserResponse> data);
/// Fetches the whole record. After a failure the previous one is still there.
Task<> InitializeAsync();
void UpdateInventory(Ref<Inventory> changes);
/// Stock id to the new amount.
void UpdateStocks(const Map<int, int>& stocks);
void UpdateCards(const Map<int, Ref<Card>>& cards);
/// Takes the growth of the server's copy of a card into the player's own, which stays the same object, so that the
/// screens and the profile that show it follow. False, and the card stays as it was, when the answer is of another
/// card, or of one that the master data does not know or that no card can be, as only a damaged answer is.
[[nodiscard]] bool UpdateCardGrowth(int cardId, const Ref<Card>& grown);
void UpdateClubItems(const Map<int, Ref<ClubItem>>& items);
/// Takes the server's state of a club item (level, variant, favourite mark) into the record, which stays the same
/// object, so that the stage, the decks and the lists that hold it follow. A record of an item that the player did
/// not hold becomes theirs.
void UpdateClubItem(const Ref<ClubItem>& record, const ClubItem& state);
/// Takes a saved name and placement into the player's club deck of that id, which stays the same object.
void UpdateClubDeck(const ClubDeck& saved);
void SetClubVisualDeck(int deckId);
void SetClubFormation(int formationId);
void UpdateDuplicateCards(const Map<int, int>& counts);
void UpdateDigRanks(const Map<int, int>& bonusLevels);
void UpdateStamina(StaminaCategory category, Ref<Stamina> stamina);
template <IStaminaObject Answer>
void UpdateStamina(const Ref<Answer>& answer) {
  if (!answer) return;
  for (const auto& [category, stamina] : answer->Staminas) UpdateStamina(category, stamina);
}
void UpdateEpisodes(const Array<Ref<Episode>>& episodes);
void UpdateUserLevel(Ref<Level> level);
void UpdateUnitLevel(int unitId, Ref<Level> level);
/// The costume that a character wears; 0, her default, removes her entry.
void SetCharacterCloth(int characterId, int clothId);
/// One of a character's three parameter levels: 0 heart, 1 technique, 2 physical.
void UpdateParameterLevel(int characterId, int index, Ref<Level> level);
/// Chart id to its new record; a chart without one keeps its own.
void UpdateClearInfos(const Map<int, Ref<ClearInfo>>& records);
void SetHighScoreRating(int rating);
/// Replaces the deck of the same id.
void UpdateDeck(Ref<Deck> deck);
void SetMainDeck(int deckId);
void SetNickname(std::string nickname);
void SetComment(std::string comment);
/// The honors on show, in their order.
void SetWornHonors(Array<int> honorIds);
/// The stamps of the favourite slots, in their order; 0 for an empty slot.
void SetFavoriteStamps(Array<int> stampIds);
/// One of the player's own cards, or none for the main deck's first.
void SetProfileCard(Ref<Card> card);
void SetTutorialPhase(TutorialPhase phase);
/// Songs that have been given to the player.
void AddMusics(const Array<int>& musicIds);
void UpdateNotifications(const Map<NotificationType, int>& counts);
/// One flag for each favourite list. The song goes to the end of the flagged lists and leaves the others.
void UpdateMusicFavoriteDeck(int musicId, const Array<bool>& isInDeck);
void UpdateMusicFavoriteDeckName(int deckId, const std::string& name);
/// Replaces the sounds of packs whose term is over with the defaults, and tells whether there were any.
bool ValidateAvailableLiveSEs(Map<LiveSECategory, int>& liveSEs);
/// The same for the player's own choice.
bool ValidateAvailableLiveSEs();
/// The sound chosen for each category.
void SetLiveSEs(Map<LiveSECategory, int> liveSEs);
void AddLiveSEPack(int packId);
/// Forgets the packs whose term is over, and then the sounds of them that were chosen. True when there were any.
bool DropExpiredLiveSEPacks();

}  // namespace Player
}  // namespace Game
