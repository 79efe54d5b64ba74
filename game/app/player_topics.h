#pragma once

#include "game/prelude.h"
#include "shared/enums/music_enums.h"
#include "shared/logic/deck_parameter_detail.h"
#include "shared/services/call_bases.h"
#include "shared/services/user_response.h"

namespace Game {

class ChartModel;
struct ParameterLevelMaster;
struct StampMaster;

/// This client is the Android one.
constexpr OS ClientOS = OS::Android;

/// What a change event of the signed-in player names as changed.
ENUM(PlayerTopic, int, Wallet, Cards, Songs, Episodes, Notifications, Profile);

/// The read-only faces of a player's record, one for each topic. They read any player's record: `Player` hands out
/// the signed-in one's, and a room or a profile can wrap the record of another player to show it the same way. A face
/// is a reference to one record, cheap to copy, and sees the updates of that record; since signing in again replaces
/// the record, ask `Player` for a face where it is used rather than keeping one.
class PlayerRecordFace {
 public:
  explicit PlayerRecordFace(Ref<const UserResponse> record) : _record(std::move(record)) {}

 protected:
  const UserResponse& Record() const { return *_record; }

 private:
  Ref<const UserResponse> _record;
};

/// Stocks, club items and staminas.
class PlayerWallet : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  /// Stock id to amount.
  const Map<int, int>& Stocks() const { return Record().Stocks(); }
  const Map<int, Ref<ClubItem>>& ClubItems() const { return Record().ClubItems(); }
  const Map<StaminaCategory, Ref<Stamina>>& Staminas() const { return Record().Staminas; }

  /// With `sumOSDiamond`, any paid diamond's id answers all paid diamonds that can be spent on this platform.
  int GetStockNum(int stockId, bool sumOSDiamond = true) const;
  int GetFreeDiamondNum() const;
  int GetPaidDiamondNum() const;
  int GetDiamondNum() const;
  int GetCoinNum() const;
  int GetSoundShellNum() const;
};

/// Cards, their duplicates and parameter levels, the decks, the units' levels and the club's stage.
class PlayerCards : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  /// By card id.
  const Map<int, Ref<Card>>& All() const { return Record().Cards(); }
  /// The card of that id, or none.
  Ref<Card> Find(int cardId) const { return All().GetValueOrDefault(cardId); }
  int DuplicateCount(int cardId) const { return Record().DuplicateCards().GetValueOrDefault(cardId); }
  /// What the parameters of the cards are worked out with.
  const IParameterCalculable& ParameterSource() const { return Record(); }
  Array<int> GetParameterRawLevels(int characterId) const { return Record().GetParameterRawLevels(characterId); }
  Array<Ref<Level>> ReadParameterLevels(int characterId) const { return Record().ReadParameterLevels(characterId); }
  /// The ranks that have been bought for each character, by character id.
  const Map<int, int>& BonusDigRanks() const { return Record().Inventory->BonusDigRankLevel; }
  /// A character's outfit, by character id.
  const Map<int, int>& CharacterClothes() const { return Record().CharacterClothes; }

  /// By deck id.
  const Map<int, Ref<Deck>>& Decks() const { return Record().UserDecks; }
  Ref<Deck> GetDeck(int deckId) const { return Decks()[deckId]; }
  int MainDeckId() const { return Record().MainDeckId; }
  Ref<Deck> MainDeck() const { return Record().MainDeck(); }
  Array<Ref<Card>> MainDeckMainCards() const { return Record().MainDeckMainCards(); }
  /// The cards in a deck's main slots, none for an empty slot.
  Array<Ref<Card>> MainCardsOf(int deckId) const;
  /// By unit id.
  const Map<int, Ref<Level>>& UnitLevels() const { return Record().UnitLevels; }
  /// The stage of a club deck; by default of the one on show.
  Ref<Club> GetClub(std::optional<int> deckId = std::nullopt) const { return Record().GetClub(deckId); }
  int ClubFormationId() const { return Record().ClubFormationId; }
  /// By deck id. The screens hold these very objects, which the named updates change in place.
  const Map<int, Ref<ClubDeck>>& ClubDecks() const { return Record().ClubDecks; }
  /// The club deck on show.
  int ClubVisualDeckId() const { return Record().ClubVisualDeckId; }

  int GetMaxDeckSupportCardNum() const;
  int GetMaxDeckCardNum() const;
  DeckParameterDetail GetMainDeckParameterDetail(Ref<EventSpecificBonusMaster> bonusMaster = nullptr,
                                                 Ref<IParameterBonusMaster> otherBonusMaster = nullptr) const;

  /// What being given the card would amount to: the card, a duplicate, or none of either.
  Ref<Reward> GetCardReward(int cardId) const;
  int GetTotalAffection(int characterId) const;
  int GetCharacterRank(int characterId) const { return Record().GetCharacterRank(characterId); }
  /// The highest parameter level that the character's rank allows.
  Ref<ParameterLevelMaster> GetLimitParameterLevel(int characterId) const;
};

/// Songs and their movies, the records of their charts, the favourite lists and the tap sounds.
class PlayerSongs : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  const Set<int>& Musics() const { return Record().Musics(); }
  /// By chart id.
  const Map<int, Ref<ClearInfo>>& ClearInfos() const { return Record().ChartClearInfos; }
  /// The record of a chart, or none before its first clear.
  Ref<ClearInfo> FindClearInfo(int chartId) const { return ClearInfos().GetValueOrDefault(chartId); }
  /// By list number.
  const Map<int, Ref<MusicFavoriteDeck>>& FavoriteDecks() const { return Record().MusicFavoriteDecks; }
  /// The sound chosen for each category.
  const Map<LiveSECategory, int>& LiveSEs() const { return Record().LiveSEs; }
  const Set<int>& OwnedLiveSEPacks() const { return Record().OwnedLiveSEPacks(); }

  /// Whether the player may play the song, which most songs allow without being bought.
  bool IsOwnedMusic(const Ref<MusicMaster>& music) const;
  bool HasMovie(int musicId) const;
  Map<ChartDifficulty, Ref<ChartModel>> GetAllDifficultyChartModels(int musicId) const;
  int GetLegacyMusicHighScoreRating(int musicId) const;
  int GetNewMusicHighScoreRating(int musicId) const;
  bool IsFavorite(int deckId, int musicId) const;
  bool IsFavorite(int musicId) const;
};

/// The episodes that the player has unlocked or read.
class PlayerEpisodes : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  const Array<Ref<Episode>>& All() const { return Record().Episodes; }
  /// The player's record of an episode, or none.
  Ref<Episode> Find(EpisodeCategory category, int id) const { return Record().FindEpisode(category, id); }
  /// A record that has to be created is not added to the player's.
  Ref<Episode> GetOrCreateEpisode(EpisodeCategory category, int id, EpisodeStatus status = EpisodeStatus::Unlocked) const;
  bool IsEpisodeRead(EpisodeCategory category, int id) const;
};

/// Who the player is and what others see: the profile, the level, the honors, stamps and clothes, the tutorial.
class PlayerProfile : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  Ref<const UserProfile> Get() const { return Record().Profile; }
  std::int64_t Id() const { return Record().Profile->Id; }
  const NullableString& Nickname() const { return Record().Profile->Nickname; }
  Ref<Shared::Level> Level() const { return Record().Profile->Level; }
  int HighScoreRating() const { return Record().Profile->HighScoreRating.value_or(0); }
  Shared::TutorialPhase TutorialPhase() const { return Record().TutorialPhase; }
  /// The honors that the player has earned; the profile holds those on show.
  const Set<int>& Honors() const { return Record().Honors(); }
  const Set<int>& Stamps() const { return Record().Stamps(); }
  const Set<int>& Clothes() const { return Record().Clothes(); }
  const Set<int>& BirthdayFlowers() const { return Record().BirthdayFlowers(); }

  /// The card on the profile: the one chosen, else the main deck's first.
  Ref<Card> GetProfileDisplayCard() const;
  /// The stamps that everyone has and those that the player has earned.
  Array<Ref<StampMaster>> GetStamps() const;
  Array<Ref<StampMaster>> GetFavoriteStamps() const;
};

/// Badge counts by type, as the server last reported them.
class PlayerNotifications {
 public:
  int GetNotificationCount(NotificationType type) const { return _counts.GetValueOrDefault(type); }
  bool HasNotification(NotificationType type) const { return GetNotificationCount(type) > 0; }
  /// Types that are not named keep their counts.
  void Update(const Map<NotificationType, int>& counts);

 private:
  Map<NotificationType, int> _counts;
};

}  // namespace Game
