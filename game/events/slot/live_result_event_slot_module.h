#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/masters/fwd.h"
#include "shared/services/event_slot_service.h"

namespace Game {

class LiveResultData;
class LiveResultRewardEventBoostView;
class LiveResultRewardVoltageBoostView;
class SlotCommonView;

/// The medals that a live won: the base, then the event's bonus cards, then the boost, each counted up in turn while
/// the total owned rises with them.
class LiveResultEventSlotPointView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultEventSlotPointView, LiveResultAnimationPanelBase);

 public:
  struct Steps {
    int Base = 0;
    int WithCards = 0;
    int WithBoost = 0;
  };
  /// What the medal line shows after each step; a quest live has no card bonus.
  static Steps StepsOf(int medals, int cardBonusPercent, int boostMultiplier, bool isQuest);
  /// The summed bonus percent of the first four cards.
  static int CardBonusOf(const Ref<EventMaster>& master, const Array<Ref<Card>>& cards);

  void Initialize(Ref<EventMaster> master, int medals, Ref<LiveResultData> result);
  Task<> AnimateAsync(bool isQuest, float duration);

 private:
  Ref<Text> _totalStockPointText;
  Ref<Text> _getStockPointText;
  Ref<Text> _bonusStockPointText;
  Ref<GameObject> _bonusView;
  Array<Ref<RectTransform>> _boostMultipliers;
  int _getStockMedal = 0;
  int _requiredStock = 0;
  int _cardBonus = 0;
  int _boostMultiplier = 1;
};

/// The slot event's page of the live results: the medals won and the way to the machine.
class LiveResultEventSlotModule : public FadeModuleBase {
  COMPONENT(LiveResultEventSlotModule, FadeModuleBase);

 public:
  using FadeModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventSlotData> data, Ref<LiveResultData> result, float duration);
  Task<> FinishOpenAsync() override;
  /// Ends once the medals have been counted, or their count has failed.
  Task<> CountedAsync() const { return _counted.GetTask(); }
  void ShowSlotBonusTimeExtendConfirmPopup();

 private:
  Ref<LiveResultEventSlotPointView> _liveResultEventSlotPointView;
  Ref<LiveResultRewardEventBoostView> _boostView;
  Ref<LiveResultRewardVoltageBoostView> _voltageBoostView;
  Ref<SlotCommonView> _slotCommonView;
  Ref<EventMaster> _master;
  std::function<Task<>()> _finishOpenTask;
  TaskCompletionSource<> _counted;
};

}  // namespace Game
