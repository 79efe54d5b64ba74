#include "game/events/rave/playback/rave_result_views.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/events/rave/rave_state.h"
#include "game/ui/card/card_icon.h"

namespace Game {

REGISTER(RaveResultMemberTrendView, _cardIcon, _trendIcons, _score);
REGISTER(RaveResultMemberView, _userMemberTrendViews, _npcMemberTrendViews, _userScore, _npcScore);

namespace {

/// A trend that the member did not match stands faint beside those that she did.
constexpr float UnmatchedAlpha = 0.25f;

}  // namespace

RaveResultMember::RaveResultMember(Array<Ref<EventRaveMemberTrendMaster>> memberTrendMasters,
                                   Map<int, Array<Ref<EventRaveMemberTrendMaster>>> useTrendMasters,
                                   Array<Ref<Card>> cards, int score, Array<int> scores)
    : MemberTrendMasters(std::move(memberTrendMasters)), UseTrendMasters(std::move(useTrendMasters)),
      Cards(std::move(cards)), Score(score), Scores(std::move(scores)) {}

Map<int, Array<Ref<EventRaveMemberTrendMaster>>> RaveResultMember::UsedTrendsOf(const EventRavePlayTurn& turn) {
  Map<int, Array<Ref<EventRaveMemberTrendMaster>>> used;
  for (const auto& [slot, ids] : turn.MemberTrendIds) {
    Array<Ref<EventRaveMemberTrendMaster>> rows;
    for (const int id : ids) {
      if (const auto row = EventRaveMemberTrendMaster::GetOrDefault(id)) rows.Add(row);
    }
    used.Set(slot, rows);
  }
  return used;
}

void RaveResultMemberTrendView::ShowMember(Ref<Card> card, const Array<Ref<EventRaveMemberTrendMaster>>& trends,
                                           const Array<Ref<EventRaveMemberTrendMaster>>& usedTrends, int score) {
  _cardIcon->SetDataAsync(card, CardIcon::Settings::NoDetail).Forget();
  for (const auto& icon : _trendIcons) icon->SetActive(false);
  for (int i = 0; i < std::min(_trendIcons.Count(), trends.Count()); ++i) {
    const auto& icon = _trendIcons[i];
    icon->SetActive(true);
    icon->SetAlpha(usedTrends.Contains(trends[i]) ? 1.0f : UnmatchedAlpha);
    BindAsync(trends[i]->LoadTrendIconAsync(), icon).Forget();
  }
  _score->SetText(RaveScoreText(score));
}

void RaveResultMemberView::ShowData(const RaveResultMember& user, const RaveResultMember& npc) {
  ShowMember(user, _userMemberTrendViews, _userScore);
  ShowMember(npc, _npcMemberTrendViews, _npcScore);
}

void RaveResultMemberView::ShowMember(const RaveResultMember& member,
                                      const Array<Ref<RaveResultMemberTrendView>>& views, const Ref<Text>& score) {
  for (int slot = 0; slot < views.Count(); ++slot) {
    const auto* used = member.UseTrendMasters.Find(slot);
    views[slot]->ShowMember(member.Cards.ElementAtOrDefault(slot), member.MemberTrendMasters,
                            used ? *used : Array<Ref<EventRaveMemberTrendMaster>>(),
                            member.Scores.ElementAtOrDefault(slot));
  }
  score->SetText(RaveScoreText(member.Score));
}

}  // namespace Game
