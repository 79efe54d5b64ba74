/*
 * Ranks the player's cards against a set of wishes and picks a deck's worth of card ids, no
 * character twice. Recommend scores cards through MatchScore, which leans on WeightedByBonus and
 * GetEventBonus, then fills the main slots from that ranking and the rest by plain strength. The
 * event and its bonus master are read once, in the constructor.
 */
#include "game/cards/deck/deck_recommender.h"

#include "game/app/event_kind.h"
#include "game/app/player_cards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"

namespace Game {
namespace {

using Cards = Array<Ref<Card>>;

int NumberOf(const Ref<Card>& card, CardParameterType type) { return std::get<int>(card->GetParameter(type)); }

// Tuples compare from left to right, so rarity decides first and level only after skill level and
// total value. The negated id makes the lowest id win a full tie, which keeps the choice stable.
Cards WithLeaderFirst(Cards members) {
  if (members.IsEmpty()) return members;
  const Ref<Card> leader = members.MaxBy([](const Ref<Card>& card) {
    return std::tuple(card->Master()->Rarity()->Value, card->SkillLevel->Value,
                      NumberOf(card, CardParameterType::TotalValue), card->Level->Value, -card->Id);
  });
  members.Remove(leader);
  members.Insert(0, leader);
  return members;
}

}  // namespace

DeckRecommender::DeckRecommender()
    : _event(EventMaster::GetWithinAggregationOrDefault()), _bonus(EventSpecificBonusMaster::GetCurrentBonusMaster()) {}

const EventKind& DeckRecommender::Kind() const { return EventKind::Of(_event); }

std::optional<std::string> DeckRecommender::BonusName() const { return Kind().RecommendBonusName(); }

bool DeckRecommender::HasEventBonus() const { return _bonus || Kind().RecommendsByOwnBonus(); }

Array<int> DeckRecommender::Recommend(const Wishes& wishes) const {
  const Cards cards = Player::Cards().All().Values();
  const CardParameterType key = wishes.Parameter.value_or(CardParameterType::TotalValue);
  // With EventBonus as priority the bonus is already inside MatchScore, and with a wished
  // parameter that parameter's value breaks the ties instead.
  const bool bonusBreaksTies = wishes.Priority != SortOrder::EventBonus && !wishes.Parameter;

  const Cards ranking = cards.OrderByDescending([&](const Ref<Card>& card) {
    return std::tuple(MatchScore(card, wishes), bonusBreaksTies ? WeightedByBonus(card, key) : 0, NumberOf(card, key));
  });
  const Cards mainCards = WithLeaderFirst(ranking.DistinctBy(&Card::CharacterId).Take(Deck::MainCardInDeckCount));
  const Cards strongest = cards.OrderByDescending([key](const Ref<Card>& card) { return NumberOf(card, key); });
  // The main cards come first, so DistinctBy keeps them and drops their characters from the
  // strength list.
  return mainCards.Concat(strongest)
      .DistinctBy(&Card::CharacterId)
      .Take(Player::Cards().GetMaxDeckCardNum())
      .Select([](const Ref<Card>& card) { return card->Id; });
}

// An event kind that reckons its own bonus takes precedence over the bonus master.
int DeckRecommender::GetEventBonus(const Ref<Card>& card) const {
  if (Kind().RecommendsByOwnBonus()) return Kind().RecommendBonusPercent(_event, card->Master());
  if (!_bonus) return 0;
  return _bonus->GetPointBonusPercent(card->Master()) +
         _bonus->GetEventPointParameterBonusPercent(card, Player::Cards().GetParameterRawLevels(card->CharacterId()));
}

// A bonus of 150 on a value of 2000 gives 3000; fractions are cut off.
int DeckRecommender::WeightedByBonus(const Ref<Card>& card, CardParameterType type) const {
  return static_cast<int>(static_cast<float>(GetEventBonus(card)) / 100 * static_cast<float>(NumberOf(card, type)));
}

// With Unit as priority, a card that meets unit and attribute scores 2 + 1 = 3. An empty Parameter
// equals no type, so it earns nothing.
int DeckRecommender::MatchScore(const Ref<Card>& card, const Wishes& wishes) const {
  const auto points = [&](SortOrder wish, bool isMet) { return !isMet ? 0 : wish == wishes.Priority ? 2 : 1; };
  int score = points(SortOrder::Unit, card->Master()->Character()->LatestUnit()->Id == wishes.UnitId) +
              points(SortOrder::Attribute, card->Master()->Attribute()->Id == wishes.AttributeId) +
              points(SortOrder::Parameter, card->GetHighestParameter().first == wishes.Parameter);
  if (wishes.Priority == SortOrder::EventBonus) {
    score += WeightedByBonus(card, wishes.Parameter.value_or(CardParameterType::TotalValue));
  }
  return score;
}

}  // namespace Game
