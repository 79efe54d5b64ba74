#pragma once

#include "engine/animation/tween.h"
#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/masters/fwd.h"
#include "shared/services/live_result.h"

namespace Game {

struct EventPointBonus;

/// How the event points of a live add up as its results count them: the server's lines, then the members' bonus, the
/// boost and the bonus time, each applied to the total before it.
namespace EventPointSum {
std::int64_t CardBonus(int percent, int total);
std::int64_t Boost(int multiplier, int total);
std::int64_t BonusTime(const EventPointBonus& bonus, int total);
/// `total` with `added`, at most the largest int.
int Add(int total, std::int64_t added);
/// What the results come to for that response: with `showBonus` the members' bonus counts, and the bonus time's line
/// where one is given.
int Of(const EventResponse& response, const LiveResult& result, bool showBonus,
       const EventPointBonus* bonusTime);
}  // namespace EventPointSum

/// `<EventPointLine>`: a label and a number that counts up.
class LiveResultEventPointDetailView : public Component {
  COMPONENT(LiveResultEventPointDetailView, Component);

 public:
  void Render(std::string name, std::optional<ScoreRank> rank = std::nullopt);
  Tween ShowAsync(float duration);
  Task<> AnimatePointAsync(int point, int beforePoint, std::string prefix, std::string postfix, float duration);

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _label;
  Ref<Text> _point;
  Ref<RankIcon> _rankIcon;
};

/// `<EventPointPanel>`: adds up the event points of a live, line by line. Each bonus applies to the total before it.
class LiveResultEventPointView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultEventPointView, LiveResultAnimationPanelBase);

 public:
  /// `duration` is that of each line. With `isActiveSlotBonus` the live was played in a bonus time, whose line the
  /// event's kind gives (`EventKind::BonusTimePointBonus`).
  Task<> AnimateAsync(Ref<EventResponse> response, Ref<LiveResult> result, bool showBonus, float duration,
                      bool isActiveSlotBonus);
  Task<> ShowAndAnimateAsync(Ref<LiveResultEventPointDetailView> line, int point, float duration);
  Task<> AnimateTotalPointAsync(std::int64_t addedPoint, float duration);

 private:
  Task<> ShowMembersAsync(const EventSpecificBonusMaster& bonus, const Array<Ref<Card>>& members);
  Task<> AddCardBonusesAsync(Ref<EventSpecificBonusMaster> bonus, Array<Ref<Card>> members, int parameterBonusPoint,
                             float duration);
  Task<> AddBoostAsync(int multiplier, float duration);
  Task<> AddBonusTimeAsync(EventPointBonus bonus, float duration);

  Ref<LiveResultEventPointDetailView> _totalPointView;
  Array<Ref<LiveResultEventPointDetailView>> _detailViews;
  Ref<LiveResultEventPointDetailView> _detailBonusView;
  Ref<LiveResultEventPointDetailView> _parameterBonusView;
  Ref<LiveResultEventPointDetailView> _cardBonusView;
  /// By `CardParameter`.
  Array<std::string> _parameterBonusLabels;
  /// Each is shown by its parent.
  Array<Ref<RawImage>> _cardIcons;
  Array<Ref<AttributeIcon>> _attributeIcons;
  /// The badges that pulse while the boost is added.
  Array<Ref<Transform>> _boostMultipliers;
  int _currentTotalPoint = 0;
};

}  // namespace Game
