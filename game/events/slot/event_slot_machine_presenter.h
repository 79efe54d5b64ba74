#pragma once

#include "engine/reactive/subject.h"
#include "game/app/modules/fade_module_base.h"
#include "game/masters/fwd.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/event_slot_service.h"

namespace Game {

class EventSlotBonusTimeView;
class SlotAutoSaveData;
class SlotAutoView;
class SlotChanceTimeView;
class SlotCommonView;
class SlotReelView;

/// What the device remembers of the machine: the last bet and whether effects are shortened.
class EventSlotMachineSaveData : public SaveData<EventSlotMachineSaveData> {
 public:
  /// 0 the single bet, 1 the largest.
  int BetIndex = 0;
  bool IsShortEffects = false;
  RECORD(EventSlotMachineSaveData, BetIndex, IsShortEffects);
};

/// The machine's controls: the bet, the medals and the cost, play, auto play and shortened effects.
class EventSlotMachineView : public Component {
  COMPONENT(EventSlotMachineView, Component);

 public:
  /// The largest multiplier: the chance count while it is 1 to 9, else the maximum.
  static int MaxMultiplierOf(int chanceTimeCount);
  /// Whether auto play may start: at the single bet always, at the largest only on a multiple of 10 left.
  static bool CanStartAuto(bool isSingleBet, int chanceTimeCount);

  void Initialize(Ref<EventSlotData> slotData, Ref<EventMaster> master);
  void Render();
  Observable<> OnPlay() const;

  ReactiveProperty<bool> IsAuto{false};
  ReactiveProperty<bool> IsShortEffects{false};
  int Multiplier = 1;

 private:
  Ref<Text> _stockAmount;
  Array<Ref<Toggle>> _betToggles;
  Ref<Text> _maxMultiplierText;
  Ref<Text> _maxMultiplierRewardText;
  Ref<Text> _useAmount;
  Ref<Button> _playButton;
  Ref<RawImage> _stockIcon;
  Ref<Text> _playableAmountText;
  Ref<Button> _autoStartButton;
  Ref<Button> _autoStopButton;
  Ref<Toggle> _shortEffectToggle;

  Ref<EventSlotData> _slotData;
  Ref<EventMaster> _master;
  Ref<EventSlotMachineSaveData> _saveData;
};

/// The slot machine: every spin is the server's draw, shown on the reels with its stagings; a spin by hand shows its
/// prize, and auto play spins until it is stopped, the medals run short, the event ends or the bonus time starts or
/// ends, and then shows what the run won.
class EventSlotMachinePresenter : public FadeModuleBase {
  COMPONENT(EventSlotMachinePresenter, FadeModuleBase);
  MARKS(BGM{"bgm_gachatop"});

 public:
  Task<> InitializeAsync(Ref<EventSlotData> slotData, Ref<EventMaster> master);
  Task<> FinishOpenAsync() override;

 private:
  Task<> PlayByHandAsync();
  Task<> PlayAutoAsync();
  /// One spin; `isAuto` keeps its prize for the run's result instead of showing it.
  Task<> SpinAsync(bool isAuto);
  Task<> ShowStartNoticeIfDueAsync();
  Task<> OnBonusTimeEndedAsync();
  /// The medals, the chance count and the bonus time as the server keeps them.
  Task<bool> ReadBackAsync();
  bool OnBackKey();

  Ref<Button> _backButton;
  /// A clear picture over the controls that takes every touch while it is enabled.
  Ref<Image> _blocker;
  Ref<SlotCommonView> _commonView;
  Ref<EventSlotMachineView> _view;
  Ref<SlotReelView> _reelView;
  Ref<SlotChanceTimeView> _chanceTimeView;
  Ref<SlotAutoView> _autoView;
  Ref<Button> _rewardInfoButton;
  Ref<EventSlotBonusTimeView> _bonusTimeView;
  Ref<RawImage> _background;
  Ref<RawImage> _panelBase;
  Ref<RawImage> _panelReelBack;
  Ref<RawImage> _panelAuto;
  Array<Ref<RawImage>> _effectSquares;
  Array<Ref<RawImage>> _effectSquaresBold;

  Ref<EventSlotData> _slotData;
  Ref<SlotAutoSaveData> _saveData;
  Ref<EventMaster> _master;
  bool _isPlaying = false;
  bool _isStartNoticeDue = false;
};

}  // namespace Game
