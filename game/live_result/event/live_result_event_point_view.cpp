/*
 * Adds up the event points of a live twice over: EventPointSum computes the total in one go, and
 * LiveResultEventPointView plays the same steps as animation. Both share the helpers CardBonus,
 * Boost, BonusTime and Add, and both go through point lines, card bonus, parameter bonus, boost
 * and bonus time in that order. The order matters, since the percentages and multipliers apply to
 * the running total. A change to a step in one has to be made in the other.
 */
#include "game/live_result/event/live_result_event_point_view.h"

#include "game/app/event_kind.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_cards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/score_icons.h"
#include "pumice/adv/adv_folder_path.h"
#include "shared/objects/deck.h"

namespace Game {
namespace {

constexpr float PercentSeconds = 0.3f;
constexpr float PulseScale = 1.2f;
/// A bonus's rate that leaves the points as they are, its rates being in thousandths.
constexpr float UnchangedRate = 1000;
// Tints the icon of a card whose character does not match; its red value also serves as the alpha
// of an unmatched attribute icon.
constexpr Color Unmatched = {0.5f, 0.5f, 0.5f, 1};

/// A line's rank counts from 1 for D; 0 is a line without one.
std::optional<ScoreRank> RankOf(const EventPointDetail& detail) {
  // Rank 1 becomes 0, which is D, and rank 0 becomes -1, which IsDefined turns down.
  const auto rank = static_cast<ScoreRank>(detail.Rank - 1);
  return IsDefined(rank) ? std::optional(rank) : std::nullopt;
}

}  // namespace

namespace EventPointSum {

// Widened before multiplying, so a large total cannot overflow. The division drops the fraction:
// 15 percent of 490 is 73.
std::int64_t CardBonus(int percent, int total) { return std::int64_t{percent} * total / 100; }

// The total already holds the points once, so a multiplier of 3 on 480 adds 960 and makes 1440.
std::int64_t Boost(int multiplier, int total) { return std::int64_t{total} * (multiplier - 1); }

std::int64_t BonusTime(const EventPointBonus& bonus, int total) {
  // A rate of 1500 on 480 points gives 720, so 240 is returned as the part to add.
  const int boosted = FloorToInt(static_cast<float>(bonus.Rate) / UnchangedRate * static_cast<float>(total));
  return std::abs(std::int64_t{boosted} - total);
}

int Add(int total, std::int64_t added) {
  // The sum is made in 64 bits and capped before the cast, so it cannot wrap to a negative total.
  return static_cast<int>(std::min<std::int64_t>(total + added, std::numeric_limits<int>::max()));
}

int Of(const EventResponse& response, const LiveResult& result, bool showBonus,
       const EventPointBonus* bonusTime) {
  // For example, 480 points with a 50 percent card bonus make 720, a parameter bonus of 30 makes
  // 750, a boost of 2 makes 1500, and a bonus time rate of 1500 makes 2250.
  int total = 0;
  for (const auto& detail : response.PointDetails) {
    if (detail) total = Add(total, detail->Point);
  }
  if (const auto bonus = showBonus ? EventSpecificBonusMaster::GetOrDefault(response.EventId) : nullptr) {
    const auto members = result.Cards.Take(Deck::MainCardInDeckCount);
    // The members' percentages are summed and applied once, not compounded card by card.
    const int percent = members.Sum([&](const auto& card) { return bonus->GetPointBonusPercent(card->Master()); });
    if (percent > 0) total = Add(total, CardBonus(percent, total));
    if (response.ParameterBonusPoint >= 1) total = Add(total, response.ParameterBonusPoint);
  }
  if (result.BoostMultiplier >= 2) total = Add(total, Boost(result.BoostMultiplier, total));
  if (showBonus && bonusTime) total = Add(total, BonusTime(*bonusTime, total));
  return total;
}

}  // namespace EventPointSum

REGISTER(LiveResultEventPointDetailView, _canvasGroup, _label, _point, _rankIcon);
REGISTER(LiveResultEventPointView, _totalPointView, _detailViews, _detailBonusView, _parameterBonusView, _cardBonusView,
         _parameterBonusLabels, _cardIcons, _attributeIcons, _boostMultipliers);

void LiveResultEventPointDetailView::Render(std::string name, std::optional<ScoreRank> rank) {
  _label->SetText(std::move(name));
  if (!rank) return;
  _rankIcon->SetUp(rank);
  _rankIcon->SetActive(true);
}

Tween LiveResultEventPointDetailView::ShowAsync(float duration) {
  // Activated before the fade, which only raises the canvas group's alpha to 1.
  SetActive(true);
  return Tween::Fade(_canvasGroup, 1, duration);
}

Task<> LiveResultEventPointDetailView::AnimatePointAsync(int point, int beforePoint, std::string prefix,
                                                         std::string postfix, float duration) {
  return PlayRaiseDurationTimeAsync(
      _point, point,
      {.Start = beforePoint, .Duration = duration, .Prefix = std::move(prefix), .Postfix = std::move(postfix)});
}

Task<> LiveResultEventPointView::AnimateAsync(Ref<EventResponse> response, Ref<LiveResult> result, bool showBonus,
                                              float duration, bool isActiveSlotBonus) {
  const auto bonus = showBonus ? EventSpecificBonusMaster::GetOrDefault(response->EventId) : nullptr;
  const auto members = result->Cards.Take(Deck::MainCardInDeckCount);
  // The member icons are awaited before the panel comes in, so they are in place when it appears.
  if (bonus) co_await ShowMembersAsync(*bonus, members);
  co_await ShowAsync(duration > 0);

  // Capped at the number of views, so that the index below stays within _detailViews.
  const auto details = response->PointDetails.Take(_detailViews.Count());
  for (int index = 0; index < details.Count(); ++index) {
    _detailViews[index]->Render(details[index]->Name, RankOf(*details[index]));
    co_await ShowAndAnimateAsync(_detailViews[index], details[index]->Point, duration);
  }
  if (bonus) co_await AddCardBonusesAsync(bonus, members, response->ParameterBonusPoint, duration);
  if (result->BoostMultiplier >= 2) co_await AddBoostAsync(result->BoostMultiplier, duration);
  if (showBonus && isActiveSlotBonus && response->EventData) {
    const auto line = EventKind::OfRecord(*response->EventData).BonusTimePointBonus(response->EventId);
    if (line) co_await AddBonusTimeAsync(*line, duration);
  }
}

Task<> LiveResultEventPointView::ShowAndAnimateAsync(Ref<LiveResultEventPointDetailView> line, int point,
                                                     float duration) {
  // Once the line has faded in, its own count and the total's count run side by side. Only the
  // total is awaited, and both last the same duration.
  co_await line->ShowAsync(duration);
  line->AnimatePointAsync(point, 0, "", "", duration).Forget();
  co_await AnimateTotalPointAsync(point, duration);
}

Task<> LiveResultEventPointView::AnimateTotalPointAsync(std::int64_t addedPoint, float duration) {
  const int before = _currentTotalPoint;
  // The new total is stored before its animation plays, so the next bonus is worked out from the
  // final value and not from a number still counting up.
  _currentTotalPoint = EventPointSum::Add(before, addedPoint);
  return _totalPointView->AnimatePointAsync(_currentTotalPoint, before, "", "", duration);
}

Task<> LiveResultEventPointView::ShowMembersAsync(const EventSpecificBonusMaster& bonus,
                                                  const Array<Ref<Card>>& members) {
  // All cards are set up together and the task ends when every icon has loaded. The index ties a
  // member to its icons, so both arrays need an entry per member.
  return WhenAll(members.SelectIndexed([&](const Ref<Card>& card, int index) {
    const SpecificBonusMatchType match = bonus.GetMatchType(card->Master());
    SetActiveFromParent(_cardIcons[index], true);
    _attributeIcons[index]->Show(card);
    if (!HasFlag(match, SpecificBonusMatchType::Character)) _cardIcons[index]->SetColor(Unmatched);
    // A tween of zero length completed on the spot, which sets the alpha to 0.5 at once.
    if (!HasFlag(match, SpecificBonusMatchType::Attribute))
      Tween::Fade(_attributeIcons[index], Unmatched.r, 0).Complete();
    return BindAsync(ADV::ADVFolderPath::GetCharacterIconPath(card->Master()->CharacterPrimaryKey), _cardIcons[index]);
  }));
}

// The parameters are taken by value because the coroutine uses them after it has been suspended.
Task<> LiveResultEventPointView::AddCardBonusesAsync(Ref<EventSpecificBonusMaster> bonus, Array<Ref<Card>> members,
                                                     int parameterBonusPoint, float duration) {
  co_await _cardBonusView->ShowAsync(duration);
  const int percent = members.Sum([&](const auto& card) { return bonus->GetPointBonusPercent(card->Master()); });
  if (percent > 0) {
    _cardBonusView->AnimatePointAsync(percent, 0, "+", "", PercentSeconds).Forget();
    co_await AnimateTotalPointAsync(EventPointSum::CardBonus(percent, _currentTotalPoint), duration);
  }
  if (parameterBonusPoint < 1) co_return;

  // This percentage is only for display. The points added below are those of the response and are
  // not derived from it.
  const int parameterPercent = members.Sum([&](const auto& card) {
    return bonus->GetEventPointParameterBonusPercent(card, Player::Cards().GetParameterRawLevels(card->CharacterId()));
  });
  _parameterBonusView->Render(_parameterBonusLabels.ElementAtOrDefault(bonus->EventPointParameterBonusId));
  co_await _parameterBonusView->ShowAsync(duration);
  _parameterBonusView->AnimatePointAsync(parameterPercent, 0, "+", "", PercentSeconds).Forget();
  co_await AnimateTotalPointAsync(parameterBonusPoint, duration);
}

Task<> LiveResultEventPointView::AddBoostAsync(int multiplier, float duration) {
  // Two yoyo loops of half the duration each take the badge up to 1.2 and back: with a duration of
  // 1 second, half a second each way.
  for (const auto& badge : _boostMultipliers) Tween::Scale(badge, PulseScale, duration / 2).SetLoops(2, LoopType::Yoyo);
  return AnimateTotalPointAsync(EventPointSum::Boost(multiplier, _currentTotalPoint), duration);
}

Task<> LiveResultEventPointView::AddBonusTimeAsync(EventPointBonus bonus, float duration) {
  _detailBonusView->Render(bonus.Label);
  co_await _detailBonusView->ShowAsync(duration);
  // The line counts up to Percent, while the points added below come from the bonus's Rate.
  _detailBonusView->AnimatePointAsync(bonus.Percent, 0, "+", "%", duration).Forget();

  co_await AnimateTotalPointAsync(EventPointSum::BonusTime(bonus, _currentTotalPoint), duration);
}

}  // namespace Game
