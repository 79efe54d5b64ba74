#pragma once

#include "engine/reactive/observable.h"
#include "game/app/player_topics.h"

namespace Game {

/// The signed-in player's state as the server last reported it, read by topic. Whoever makes a call hands what it
/// changed to one of the named updates here, which ignore an argument that is none, and each update publishes the
/// topic that it changed. Nothing else writes the record. Main thread only.
class Player {
 public:
  /// Whether the signed-in player's record has been loaded.
  static bool IsSignedIn();
  /// The whole record, read-only, for code that hands it on whole; read a topic below otherwise. None before signing
  /// in.
  static Ref<const UserResponse> Data();
  /// Replaces the record whole, as signing in does, and publishes every topic.
  static void SetData(Ref<UserResponse> data);
  /// Fetches the whole record. After a failure the previous one is still there.
  static Task<> InitializeAsync();

  static PlayerWallet Wallet();
  static PlayerCards Cards();
  static PlayerSongs Songs();
  static PlayerEpisodes Episodes();
  static PlayerProfile Profile();
  static const PlayerNotifications& Notifications();
  /// The topic that an update has just changed. Subscribers run inside the update.
  static Observable<PlayerTopic> OnChanged();
  static Observable<PlayerTopic> OnChanged(PlayerTopic topic) {
    return OnChanged().Where([topic](PlayerTopic changed) { return changed == topic; });
  }
  /// Whether the id is the signed-in player's.
  static bool IsMe(std::int64_t userId);

  static OS GetOS() { return ClientOS; }

  static void UpdateInventory(Ref<Inventory> changes);
  /// Stock id to the new amount.
  static void UpdateStocks(const Map<int, int>& stocks);
  static void UpdateCards(const Map<int, Ref<Card>>& cards);
  /// Takes the growth of the server's copy of a card into the player's own, which stays the same object, so that the
  /// screens and the profile that show it follow. False, and the card stays as it was, when the answer is of another
  /// card, or of one that the master data does not know or that no card can be, as only a damaged answer is.
  [[nodiscard]] static bool UpdateCardGrowth(int cardId, const Ref<Card>& grown);
  static void UpdateClubItems(const Map<int, Ref<ClubItem>>& items);
  /// Takes the server's state of a club item (level, variant, favourite mark) into the record, which stays the same
  /// object, so that the stage, the decks and the lists that hold it follow. A record of an item that the player did
  /// not hold becomes theirs.
  static void UpdateClubItem(const Ref<ClubItem>& record, const ClubItem& state);
  /// Takes a saved name and placement into the player's club deck of that id, which stays the same object.
  static void UpdateClubDeck(const ClubDeck& saved);
  static void SetClubVisualDeck(int deckId);
  static void SetClubFormation(int formationId);
  static void UpdateDuplicateCards(const Map<int, int>& counts);
  static void UpdateDigRanks(const Map<int, int>& bonusLevels);
  static void UpdateStamina(StaminaCategory category, Ref<Stamina> stamina);
  template <IStaminaObject Answer>
  static void UpdateStamina(const Ref<Answer>& answer) {
    if (!answer) return;
    for (const auto& [category, stamina] : answer->Staminas) UpdateStamina(category, stamina);
  }
  static void UpdateEpisodes(const Array<Ref<Episode>>& episodes);
  static void UpdateUserLevel(Ref<Level> level);
  static void UpdateUnitLevel(int unitId, Ref<Level> level);
  /// The costume that a character wears; 0, her default, removes her entry.
  static void SetCharacterCloth(int characterId, int clothId);
  /// One of a character's three parameter levels: 0 heart, 1 technique, 2 physical.
  static void UpdateParameterLevel(int characterId, int index, Ref<Level> level);
  /// Chart id to its new record; a chart without one keeps its own.
  static void UpdateClearInfos(const Map<int, Ref<ClearInfo>>& records);
  static void SetHighScoreRating(int rating);

  /// Replaces the deck of the same id.
  static void UpdateDeck(Ref<Deck> deck);
  static void SetMainDeck(int deckId);

  static void SetNickname(std::string nickname);
  static void SetComment(std::string comment);
  /// The honors on show, in their order.
  static void SetWornHonors(Array<int> honorIds);
  /// The stamps of the favourite slots, in their order; 0 for an empty slot.
  static void SetFavoriteStamps(Array<int> stampIds);
  /// One of the player's own cards, or none for the main deck's first.
  static void SetProfileCard(Ref<Card> card);
  static void SetTutorialPhase(TutorialPhase phase);

  /// Songs that have been given to the player.
  static void AddMusics(const Array<int>& musicIds);

  static void UpdateNotifications(const Map<NotificationType, int>& counts);

  /// One flag for each favourite list. The song goes to the end of the flagged lists and leaves the others.
  static void UpdateMusicFavoriteDeck(int musicId, const Array<bool>& isInDeck);
  static void UpdateMusicFavoriteDeckName(int deckId, const std::string& name);
  /// A list's number and its new name.
  static Observable<std::pair<int, std::string>> OnUpdateMusicFavoriteDeckName();

  /// Replaces the sounds of packs whose term is over with the defaults, and tells whether there were any.
  static bool ValidateAvailableLiveSEs(Map<LiveSECategory, int>& liveSEs);
  /// The same for the player's own choice.
  static bool ValidateAvailableLiveSEs();
  /// The sound chosen for each category.
  static void SetLiveSEs(Map<LiveSECategory, int> liveSEs);
  static void AddLiveSEPack(int packId);
  /// Forgets the packs whose term is over, and then the sounds of them that were chosen. True when there were any.
  static bool DropExpiredLiveSEPacks();

  /// False for what the player already has and cannot hold twice.
  static bool CanGetReward(RewardCategory category, int id);
  static bool CanGetReward(Ref<Reward> reward) { return CanGetReward(reward->Category, reward->Id); }
};

}  // namespace Game
