#pragma once

#include "engine/reactive/observable.h"
#include "game/prelude.h"
#include "shared/enums/music_enums.h"
#include "shared/logic/deck_parameter_detail.h"
#include "shared/services/call_bases.h"
#include "shared/services/user_response.h"

namespace Game {

class ChartModel;
struct ParameterLevelMaster;
struct StampMaster;

/// The signed-in player's state as the server last reported it. The record is read-only: whoever makes a call hands
/// what it changed to one of the named updates here, which ignore an argument that is none. Main thread only.
class Player {
 public:
  /// None before signing in.
  static Ref<const UserResponse> Data();
  /// Replaces the record whole, as signing in does.
  static void SetData(Ref<UserResponse> data);
  /// Fetches the whole record. After a failure the previous one is still there.
  static Task<> InitializeAsync();

  static OS GetOS() { return OS::Android; }

  static void UpdateInventory(Ref<Inventory> changes);
  /// Stock id to the new amount.
  static void UpdateStocks(const Map<int, int>& stocks);
  static void UpdateCards(const Map<int, Ref<Card>>& cards);
  /// Takes the growth of the server's copy of a card into the player's own, which stays the same object, so that the
  /// screens and the profile that show it follow.
  static void UpdateCardGrowth(const Card& grown);
  static void UpdateClubItems(const Map<int, Ref<ClubItem>>& items);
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
  /// One of the player's own cards, or none for the main deck's first.
  static void SetProfileCard(Ref<Card> card);
  static void SetTutorialPhase(TutorialPhase phase);

  /// Songs that have been given to the player.
  static void AddMusics(const Array<int>& musicIds);

  static void UpdateNotifications(const Map<NotificationType, int>& counts);
  static int GetNotificationCount(NotificationType type);
  static bool HasNotification(NotificationType type) { return GetNotificationCount(type) > 0; }

  /// With `sumOSDiamond`, any paid diamond's id answers all paid diamonds that can be spent on this platform.
  static int GetStockNum(int stockId, bool sumOSDiamond = true);
  static int GetFreeDiamondNum();
  static int GetPaidDiamondNum();
  static int GetDiamondNum();
  static int GetCoinNum();
  static int GetSoundShellNum();

  /// Whether the player may play the song, which most songs allow without being bought.
  static bool IsOwnedMusic(Ref<MusicMaster> music);
  static bool HasMovie(int musicId);
  static Map<ChartDifficulty, Ref<ChartModel>> GetAllDifficultyChartModels(int musicId);
  static int GetLegacyMusicHighScoreRating(int musicId);
  static int GetNewMusicHighScoreRating(int musicId);

  /// One flag for each favourite list. The song goes to the end of the flagged lists and leaves the others.
  static void UpdateMusicFavoriteDeck(int musicId, const Array<bool>& isInDeck);
  static void UpdateMusicFavoriteDeckName(int deckId, const std::string& name);
  /// A list's number and its new name.
  static Observable<std::pair<int, std::string>> OnUpdateMusicFavoriteDeckName();
  static bool IsFavorite(int deckId, int musicId);
  static bool IsFavorite(int musicId);

  /// Replaces the sounds of packs whose term is over with the defaults, and tells whether there were any.
  static bool ValidateAvailableLiveSEs(Map<LiveSECategory, int>& liveSEs);
  /// The same for the player's own choice.
  static bool ValidateAvailableLiveSEs();
  /// The sound chosen for each category.
  static void SetLiveSEs(Map<LiveSECategory, int> liveSEs);
  static void AddLiveSEPack(int packId);
  /// Forgets the packs whose term is over, and then the sounds of them that were chosen. True when there were any.
  static bool DropExpiredLiveSEPacks();

  static int GetMaxDeckSupportCardNum();
  static int GetMaxDeckCardNum();
  static DeckParameterDetail GetMainDeckParameterDetail(Ref<EventSpecificBonusMaster> bonusMaster = nullptr,
                                                        Ref<IParameterBonusMaster> otherBonusMaster = nullptr);
  static Ref<Card> GetProfileDisplayCard();

  /// What being given the card would amount to: the card, a duplicate, or none of either.
  static Ref<Reward> GetCardReward(int cardId);
  /// False for what the player already has and cannot hold twice.
  static bool CanGetReward(RewardCategory category, int id);
  static bool CanGetReward(Ref<Reward> reward) { return CanGetReward(reward->Category, reward->Id); }

  static int GetTotalAffection(int characterId);
  static int GetCharacterRank(int characterId);
  /// The highest parameter level that the character's rank allows.
  static Ref<ParameterLevelMaster> GetLimitParameterLevel(int characterId);

  /// A record that has to be created is not added to the player's.
  static Ref<Episode> GetOrCreateEpisode(EpisodeCategory category, int id,
                                         EpisodeStatus status = EpisodeStatus::Unlocked);
  static bool IsEpisodeRead(EpisodeCategory category, int id);

  /// The stamps that everyone has and those that the player has earned.
  static Array<Ref<StampMaster>> GetStamps();
  static Array<Ref<StampMaster>> GetFavoriteStamps();
};

}  // namespace Game
