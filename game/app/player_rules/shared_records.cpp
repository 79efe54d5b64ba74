// The operations of the shared records and rules that read the signed-in player.

#include "engine/core/format.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/app/player_rules/club_item_recommender.h"
#include "game/app/player_wallet.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/story/episode_master.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/growth_pieces.h"

namespace Shared {

using namespace Game;

Array<int> Card::GetParameters() const { return GetParameters(Player::Cards().GetParameterRawLevels(CharacterId())); }

// The variant's alternative depends on the type asked for: a date for AcquisitionDate, a string
// for SkillName, and a number for the other handled types. Code that sorts or compares by the
// result should therefore use one type for both sides.
std::variant<int, DateTime, std::string> Card::GetParameter(CardParameterType type) const {
  switch (type) {
    case CardParameterType::AcquisitionDate: return AcquisitionDate;
    case CardParameterType::Rarity: return Master()->Rarity()->Value;
    case CardParameterType::CardLevel: return Level->Value;
    case CardParameterType::Affection: return Affection;
    case CardParameterType::TotalValue: return GetParameters().Sum();
    case CardParameterType::Param0: return GetParameters()[0];
    case CardParameterType::Param1: return GetParameters()[1];
    case CardParameterType::Param2: return GetParameters()[2];
    case CardParameterType::SkillLevel: return SkillLevel->Value;
    case CardParameterType::SkillName: return Master()->SkillName;
    case CardParameterType::CharacterId: return CharacterId();
    case CardParameterType::StackCount: return StackCount;
  }
  // Reached by a type that has no case above, so a new enum value fails loudly here until it is
  // given one.
  throw ArgumentError(Format("Unsupported type: {0}", type));
}

// Finds the highest value first and then its index, which GetParameterType turns into the type.
// Parameters of 300, 500 and 400 give index 1 and the value 500.
std::pair<CardParameterType, int> Card::GetHighestParameter() const {
  const Array<int> parameters = GetParameters();
  const int highest = parameters.Max();
  return {GetParameterType(parameters.IndexOf(highest)), highest};
}

// The checks go from the most basic to the last step: a card without an episode in the master data
// never gets as far as the affection test. Reaching the needed affection exactly is enough, so
// with a need of 50, 49 is Locked and 50 is not.
EpisodeStatus Card::GetEpisodeStatus() const {
  if (!EpisodeMaster::GetOrDefault({EpisodeCategory::Card, Id})) return EpisodeStatus::HasNoEpisode;
  if (Affection < Master()->GetEpisodeRewardMaster()->Affection) return EpisodeStatus::Locked;
  const auto isOwn = [this](const Ref<Episode>& episode) {
    return episode->Category == EpisodeCategory::Card && episode->Id == Id;
  };
  // The sign-in test comes first because the episodes belong to the signed-in player. Without one,
  // an episode with enough affection counts as Unlocked.
  return Player::IsSignedIn() && Player::Episodes().All().Any(isOwn) ? EpisodeStatus::ReadCompleted
                                                                     : EpisodeStatus::Unlocked;
}

int Card::DuplicateCardCount() const { return Player::Cards().DuplicateCount(Id); }

bool Card::HasDuplicateCard() const { return DuplicateCardCount() > 0; }

// The limit is tested before the means, so a full stack answers false whatever the player holds.
// Below it, either a duplicate of this card or enough of the common stock will do.
bool Card::CanStack() const {
  if (StackCount >= Master()->MaxStackCount()) return false;
  if (HasDuplicateCard()) return true;
  // None when the card may not use the common stock, which makes the last line answer false
  // without asking the wallet.
  const Ref<StockMaster> stock = Master()->CanUseCommonCardStackStock ? Master()->GetCommonCardStackStock() : nullptr;
  return stock && Player::Wallet().GetStockNum(stock->Id) >= stock->ConsumeAmount;
}

Map<int, int> Deck::GetClubEffectItemIds() const {
  const auto cards = MainCardIds().Select([](int id) { return Player::Cards().Find(id); });
  auto itemIds = Map<int, int>::Empty();
  // Calculate fills the map passed to it, which is keyed by spot id with the item id as value.
  ClubItemRecommender::Calculate(cards, itemIds);
  return itemIds;
}

Map<int, Ref<ClubItem>> Deck::GetClubEffectItems() const {
  Map<int, Ref<ClubItem>> items;
  for (const auto& [spotId, itemId] : GetClubEffectItemIds()) items.Add(spotId, Player::Wallet().ClubItems()[itemId]);
  return items;
}

Map<int, Ref<ClubItem>> ClubDeck::ValidItems() {
  Map<int, Ref<ClubItem>> items;
  for (const auto& [spotId, itemId] : ValidItemIds()) {
    // A spot whose item the wallet lacks still gets an entry, with none as its item, so a caller
    // has to test the value.
    items.Add(spotId, Player::Wallet().ClubItems().GetValueOrDefault(itemId));
  }
  return items;
}

// Starts from values that hold without the card: one move and level 1. When the player has the
// card, the level and the effect's base value are taken from it.
Ref<GrowthActionCard> GrowthActionCard::CreateGrowthActionCard(int cardId) {
  const auto action = New<GrowthActionCard>();
  action->CardId = cardId;
  action->MoveCount = 1;
  action->Level = 1;
  if (const auto card = action->Card()) {
    // The action's level comes from the stack count and not from the card's own level: a card
    // stacked 3 times gives level 4. The card's own level picks the base value below.
    action->Level = card->StackCount + 1;
    action->EffectBaseValue = GrowthActionCardValueMaster::Get(card->Level->Value)->Value;
  }
  return action;
}

Ref<Card> GrowthActionCard::Card() const { return Player::Cards().Find(CardId); }

// Pairs of parameter index and value, highest value first, as many as the card's rarity allows.
// Empty when the player does not have the card.
Array<std::pair<int, int>> GrowthActionCard::GetMemberCardParameters() const {
  const auto card = Card();
  if (!card) return {};
  const int count = GrowthActionCardParameterCountMaster::Get(card->Master()->RarityPrimaryKey)->Value;
  return card->GetParameters()
      .SelectIndexed([](int value, int index) { return std::pair(index, value); })
      .OrderByDescending([](std::pair<int, int> parameter) { return std::pair(parameter.second, parameter.first); })
      .Take(count);
}

// Keeps the order of GetMemberCardParameters, so the name of the highest parameter comes first.
Array<std::string> GrowthActionCard::GetMemberCardParameterTexts() const {
  return GetMemberCardParameters().Select(
      [](std::pair<int, int> parameter) { return DisplayName(Card::GetParameterType(parameter.first)); });
}

int StaminaManager::GetCurrentValue(StaminaCategory category) {
  return GetCurrentValue(category, Player::Wallet().Staminas().GetValueOrDefault(category), DateTimeHelper::Now());
}

TimeSpan StaminaManager::GetMaxRecoveryTime(StaminaCategory category) {
  // Staminas are read from the signed-in player's wallet, so this answer has to come before it is
  // asked for.
  if (!Player::IsSignedIn()) return TimeSpan::Zero();
  return GetMaxRecoveryTime(category, Player::Wallet().Staminas().GetValueOrDefault(category), DateTimeHelper::Now());
}

Array<std::pair<int, int>> StaminaManager::GetRecoveryItems(StaminaCategory category) {
  Array<std::pair<int, int>> items;
  for (const auto& [stockId, amount] : Player::Wallet().Stocks()) {
    // A holding that the master data does not know, as only a damaged answer gives, is no item.
    const auto stock = StockMaster::GetOrDefault(stockId);
    if (stock && stock->Category == GetRecoveryCategory(category)) items.Add({stockId, amount});
  }
  return items;
}

}  // namespace Shared
