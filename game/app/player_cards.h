#pragma once

#include "game/app/player_topics.h"
#include "shared/logic/deck_parameter_detail.h"

namespace Game {

struct ParameterLevelMaster;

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

namespace Player {
/// The signed-in player's cards and decks.
PlayerCards Cards();
}  // namespace Player

}  // namespace Game
