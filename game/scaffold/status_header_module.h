#pragma once

#include "game/scaffold/stamina/stamina_recovery_use_case.h"
#include "game/scaffold/status_header_module_base.h"

namespace Shared {
struct Level;
}

namespace Game {

class ExpDiffModel;

/// Hours and minutes until a stamina is full, the minutes rounded up: 2 h 5 min 10 s reads "2:06", a full one "0:00".
std::string TimeToFullText(StaminaCategory category);

/// A row of lamps, one for each point of voltage.
class VoltageGauge : public Component {
  COMPONENT(VoltageGauge, Component);

 public:
  void SetValue(int staminaValue);

 private:
  Array<Ref<GameObject>> _gaugeBits;
};

/// The player's level, voltage, diamonds and coins.
class StatusHeaderModule : public StatusHeaderModuleBase {
  COMPONENT(StatusHeaderModule, StatusHeaderModuleBase);

 public:
  /// Lets the player recover voltage, and tells which way was chosen even if nothing came of it.
  static Task<StaminaRecoveryChoices> ShowVoltageRecoveryPopupAsync(bool showRehearsalButton = false,
                                                                    bool isMultiLiveNow = false);

  Task<> InitializeAsync() override;
  Task<> OnChangeSceneAsync() override;

  /// Fires after any recovery.
  Observable<> OnRecoverVoltageByDiamond() const { return _onRecoverVoltageByDiamond; }
  /// Animates the experience gained since the last call. The token skips to the end.
  Task<Ref<ExpDiffModel>> UpdateExpGaugeAsync(CancellationToken token = {});
  void UpdateCoinText();
  void UpdateVoltageFreeBadge();
  /// Both purchase buttons, until the next scene change.
  void DisableButtons() override;

 private:
  void UpdateInterval() override;
  void ShowExp(const ExpDiffModel& gain, float t);

  Ref<Text> _rankText;
  Ref<Text> _expText;
  Ref<Image> _expGauge;
  Ref<Text> _expDiffText;
  Ref<Text> _voltageText;
  Ref<Text> _voltageMaxText;
  Ref<Text> _voltageTimeText;
  Ref<VoltageGauge> _voltageGauge;
  Ref<Button> _voltagePurchaseButton;
  Ref<GameObject> _voltageFreeBadge;
  Ref<Text> _coinText;

  Ref<Level> _currentUserLevel;
  Subject<> _onRecoverVoltageByDiamond;
};

}  // namespace Game
