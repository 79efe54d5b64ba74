#pragma once

#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"
#include "shared/objects/card.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class CardIcon;

/// One side's four members of a song: the shift's member trends, which of them each member matched, and the votes
/// that the members brought, each and together.
struct RaveResultMember {
  Array<Ref<EventRaveMemberTrendMaster>> MemberTrendMasters;
  /// By slot, 0 to 3.
  Map<int, Array<Ref<EventRaveMemberTrendMaster>>> UseTrendMasters;
  Array<Ref<Card>> Cards;
  int Score = 0;
  Array<int> Scores;

  RaveResultMember(Array<Ref<EventRaveMemberTrendMaster>> memberTrendMasters,
                   Map<int, Array<Ref<EventRaveMemberTrendMaster>>> useTrendMasters, Array<Ref<Card>> cards, int score,
                   Array<int> scores);
  /// The trends of a turn's members, by slot, those without a row left out.
  static Map<int, Array<Ref<EventRaveMemberTrendMaster>>> UsedTrendsOf(const EventRavePlayTurn& turn);
};

/// A member of a song with the shift's member trends under her, lit where she matched them, and what they brought.
class RaveResultMemberTrendView : public Component {
  COMPONENT(RaveResultMemberTrendView, Component);

 public:
  void ShowMember(Ref<Card> card, const Array<Ref<EventRaveMemberTrendMaster>>& trends,
                  const Array<Ref<EventRaveMemberTrendMaster>>& usedTrends, int score);

 private:
  Ref<CardIcon> _cardIcon;
  Array<Ref<RawImage>> _trendIcons;
  Ref<Text> _score;
};

/// Both sides' members of a song, side by side.
class RaveResultMemberView : public Component {
  COMPONENT(RaveResultMemberView, Component);

 public:
  void ShowData(const RaveResultMember& user, const RaveResultMember& npc);

 private:
  static void ShowMember(const RaveResultMember& member, const Array<Ref<RaveResultMemberTrendView>>& views,
                         const Ref<Text>& score);

  Array<Ref<RaveResultMemberTrendView>> _userMemberTrendViews;
  Array<Ref<RaveResultMemberTrendView>> _npcMemberTrendViews;
  Ref<Text> _userScore;
  Ref<Text> _npcScore;
};

}  // namespace Game
