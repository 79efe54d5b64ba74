#include "game/home/counted_live_popup.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/message_pack.h"
#include "game/app/event_kind.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/live_result/event/live_result_event_point_view.h"
#include "game/app/player_cards.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/reward/reward_list_view.h"

namespace Game {

REGISTER(CountedLivePopup, _message, _figures, _figureRow, _items, _itemList, _rowLength, _cellPitch);

namespace {

const Route route(Routes::CountedLive, [](std::string title, Ref<LiveResult> result, DateTime preparedAt) {
  return CountedLivePopup::TellAsync(std::move(title), std::move(result), preparedAt);
});

/// The point rewards that the event's tallies reached with this live, as its results list them.
Array<Ref<Reward>> PointRewardsOf(const EventResponse& response) {
  Array<Ref<Reward>> reached;
  if (!response.EventData) return reached;
  for (const auto& [key, rank] : response.EventData->Ranks) {
    if (!rank || !EventAggregationBaseMaster::ContainsKey(key.first)) continue;
    const int previous = response.LastRewardRequiredPoints.GetValueOrDefault(key.first);
    reached.AddRange(EventPointRewardMaster::GetReachedRewards(key.first, previous, rank->Point));
  }
  return reached;
}

std::string Names(const Array<Ref<Reward>>& rewards) {
  return Join("、", rewards.Select([](const auto& reward) { return NameAndEveryNum(*reward); }));
}

/// The result's cards that are the player's, each beside itself as it was before the live: the player's cards are
/// already the result's, and the live gave each the same affection. One that is not the player's gained none.
Array<std::pair<Ref<Card>, Ref<Card>>> RaisedCardsOf(const LiveResult& result) {
  Array<std::pair<Ref<Card>, Ref<Card>>> raised;
  for (const auto& card : result.Cards) {
    if (!card || !Player::Cards().Find(card->Id)) continue;
    const auto before = Clone(card);
    before->Affection = std::max(0, card->Affection - result.CardAffectionExp);
    raised.Add({card, before});
  }
  return raised;
}

/// Those that the tables name: one that they lack is left out, as the results leave it out.
template <class Each>
Array<Ref<Reward>> Known(const Array<Ref<Each>>& rewards) {
  Array<Ref<Reward>> known;
  for (const auto& reward : rewards) {
    if (reward && reward->IsKnown()) known.Add(reward);
  }
  return known;
}

}  // namespace

std::pair<int, int> CountedLivePopup::RanksOf(const LiveResult& result) {
  const auto& level = result.ModifiedUserLevel;
  if (!level) return {0, 0};
  const int after = level->Value;
  // At the highest rank the experience may stop counting, and the rank before cannot be told from it.
  if (result.UserExp <= 0 || !UserExpMaster::ContainsKey(after + 1)) return {after, after};
  const int before = level->Exp - result.UserExp;
  const auto reached = UserExpMaster::Where([&](const auto& row) { return row->Level <= after && row->TotalExp <= before; });
  if (reached.IsEmpty()) return {after, after};
  return {reached.Max([](const auto& row) { return row->Level; }), after};
}

Array<Ref<Reward>> CountedLivePopup::AffectionRewardsOf(const LiveResult& result) {
  Array<Ref<Reward>> rewards;
  for (const auto& [card, before] : RaisedCardsOf(result)) {
    const auto steps = card->Master()->GetAffectionRewardMasters();
    const int levelBefore = GetLevelFromAffection(steps, before->Affection);
    for (const auto& reached : GetLevelUpRewards(steps, levelBefore, GetLevelFromAffection(steps, card->Affection)))
      rewards.Add(reached.Reward->ToRewardOf(card->Id));
  }
  return rewards;
}

Array<Ref<Reward>> CountedLivePopup::CharacterRankUpRewardsOf(const LiveResult& result) {
  // What the live's affection added to each character's rank, by the character's first id.
  Map<int, int> raised;
  Map<int, Ref<CharacterMaster>> characters;
  for (const auto& [card, before] : RaisedCardsOf(result)) {
    const Ref<CharacterMaster> character = card->Master()->Character();
    characters.TryAdd(character->CharacterId(), character);
    raised.GetOrAdd(character->CharacterId()) += card->GetCharacterRankValue() - before->GetCharacterRankValue();
  }
  Array<Ref<Reward>> rewards;
  for (const auto& [characterId, character] : characters) {
    const int rankBefore = Player::Cards().GetCharacterRank(characterId) - raised[characterId];
    rewards.AddRange(CharacterRankRewardMaster::GetRankUpRewards(character->IdHistories, rankBefore));
  }
  return rewards;
}

Array<CountedLiveFigure> CountedLivePopup::FiguresOf(const LiveResult& result, DateTime preparedAt) {
  Array<CountedLiveFigure> figures;
  Array<Ref<Reward>> pointRewards;
  const bool showsBonus = preparedAt != DateTime();
  for (const auto& response : result.EventData) {
    if (!response) continue;
    // The bonus time counts as the results count it: for a live prepared in it, by the kind of the answer's record.
    std::optional<EventPointBonus> bonusTime;
    if (showsBonus && response->EventData) {
      const auto& kind = EventKind::OfRecord(*response->EventData);
      if (kind.IsBonusTimeAt(preparedAt)) bonusTime = kind.BonusTimePointBonus(response->EventId);
    }
    const int points = EventPointSum::Of(*response, result, showsBonus, bonusTime ? &*bonusTime : nullptr);
    if (points > 0) figures.Add({GameText::EventPoint, GameText::KeptLiveBroughtGain.Format(points)});
    pointRewards.AddRange(Known(PointRewardsOf(*response)));
  }
  if (pointRewards.Any()) figures.Add({GameText::PointRewards, Names(RewardListPopup::Merge(pointRewards))});
  if (const auto [before, after] = RanksOf(result); before < after) {
    const int voltage = UserExpMaster::GetRecoveryVoltage(before, after);
    figures.Add({GameText::KeptLiveBroughtRank, voltage > 0
                                                    ? GameText::KeptLiveBroughtRanksVoltage.Format(before, after, voltage)
                                                    : GameText::KeptLiveBroughtRanks.Format(before, after)});
  }
  if (result.UserExp > 0) figures.Add({GameText::KeptLiveBroughtPlayerExp, GameText::KeptLiveBroughtGain.Format(result.UserExp)});
  return figures;
}

Task<> CountedLivePopup::TellAsync(std::string title, Ref<LiveResult> result, DateTime preparedAt) {
  co_await ShowPopupAsync<CountedLivePopup>(std::move(title), result, preparedAt);
  if (!result) co_return;
  co_await RewardListPopup::ShowAsync(GameText::AffectionReachRewards, "", AffectionRewardsOf(*result));
  co_await RewardListPopup::ShowAsync(GameText::CharacterRankUpRewards, "", CharacterRankUpRewardsOf(*result));
}

Task<> CountedLivePopup::ShowAsync(std::string title, Ref<LiveResult> result, DateTime preparedAt) {
  SetTitle(GameText::KeptLiveCountedTitle);
  _message->SetText(GameText::KeptLiveCounted.Format(title));
  const auto figures = result ? FiguresOf(*result, preparedAt) : Array<CountedLiveFigure>();
  _figures->SetActive(figures.Any());
  for (const auto& figure : figures) {
    const auto row = InstantiateBeside(_figureRow);
    const auto texts = row->GetComponentsInChildren<Text>(/*includeInactive=*/true);
    texts[0]->SetText(figure.Label);
    texts[1]->SetText(figure.Value);
    row->SetActive(true);
  }
  const auto items = result ? RewardListPopup::Merge(Known(result->Rewards)) : Array<Ref<Reward>>();
  _items->SetActive(items.Any());
  if (items.Any()) {
    // As wide as the row of them, up to its length; more rows scroll under the first.
    if (items.Count() <= _rowLength) {
      _itemList->GetRectTransform()->SetSize({_cellPitch.x * static_cast<float>(items.Count()), _cellPitch.y});
    }
    _itemList->SetList(items);
  }
  co_await AddOKButtonAsync(/*isPrimary=*/true);
  co_await Base::ShowAsync();
}

}  // namespace Game
