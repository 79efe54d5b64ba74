#pragma once

#include "engine/reactive/observable.h"
#include "game/app/modules/fade_module_base.h"
#include "game/live/live_start_info.h"
#include "game/masters/events/event_stock_rules.h"

namespace Game {

class EventStockSelectButton;
class VoltageMultiplierSelectButtonView;

/// The kind of live that a `PreLiveModule` starts.
struct PreLiveModuleInfo {
  bool UseVoltage = true;
  /// The event's item that the live spends instead of voltage.
  Ref<LiveStartStockInfo> StockUseInfo;
  bool ForceAssistOff = false;
  bool IsLesson = false;
  bool IsBattle = false;
  bool CostsNoVoltage = false;
  bool IsGrowth = false;
  /// The live spends voltage, with no rehearsal among the multipliers.
  bool RequiresVoltage = false;
};

/// The controls under every deck select: settings, full auto, what to spend, and the start button. They take 1000 by
/// 112 at the bottom right of a `<SceneBody>`. The host wires the start button, awaits `ConfirmStartAsync`, and then
/// reads the two counts. It is initialised once, so hosts declare it with `SlotPolicy::ForceUnload`.
class PreLiveModule : public FadeModuleBase {
  COMPONENT(PreLiveModule, FadeModuleBase);

 public:
  void Initialize(const PreLiveModuleInfo& info);
  void InitializeAsDJSimulator();
  void Disable();
  void SetNotUseVoltage();
  /// Follows a recovery that the host ran itself.
  void UpdateRecovery();

  /// Asks before a rehearsal, and offers a recovery when voltage is empty. True when the live may start.
  Task<bool> ConfirmStartAsync(bool isMultiLiveNow = false);

  int VoltageUseCount() const;
  int BoostUseCount() const;
  const Ref<Button>& StartButton() const { return _startButton; }
  /// The count now, then every change.
  Observable<int> OnChangeVoltageUseCount() const;
  Observable<> OnRecovery() const;

 private:
  void ConnectAssists(bool forceAssistOff);
  void ShowFullAuto();
  Task<> EditOptionsAsync();

  Ref<VoltageMultiplierSelectButtonView> _voltageMultiplierSelect;
  Ref<EventStockSelectButton> _eventStockSelect;
  Ref<Button> _optionButton;
  Ref<Button> _startButton;
  Ref<Toggle> _autoToggle;
  Ref<Button> _autoButton;
  Ref<GameObject> _autoCover;

  bool _costsNoVoltage = false;
  bool _isRequireVoltage = false;
};

}  // namespace Game
