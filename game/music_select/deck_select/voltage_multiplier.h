#pragma once

#include "engine/math/color.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/music_select/deck_select/multiplier_select_view_base.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

class ScaleSlider;

/// How much voltage the player spends on one live. The DJ simulator has a choice of its own.
class VoltageMultiplierSaveData : public SaveData<VoltageMultiplierSaveData> {
 public:
  int GetMultiplier(bool isDJSimulator) const { return isDJSimulator ? DJSimulatorMultiplier : Multiplier; }
  void SaveMultiplier(bool isDJSimulator, int value);

  int Multiplier = 1;
  int DJSimulatorMultiplier = 1;
  RECORD(VoltageMultiplierSaveData, Multiplier, DJSimulatorMultiplier);
};

/// What the kind of live changes about spending voltage.
struct VoltageRules {
  bool IsLesson = false;
  /// The player chooses points on top of a multiplier of one.
  bool IsBattle = false;
  bool IsDJSimulator = false;
  /// A rehearsal earns nothing of what the live is played for.
  bool RequiresVoltage = false;
};

/// The face of the start button: the cost and what it multiplies, or a plain word.
class LiveStartButtonView : public Component {
  COMPONENT(LiveStartButtonView, Component);

 public:
  void SetNormal(int useCount, int requestUseCount, bool isShortage);
  void SetRequireVoltage(int useCount, int requestUseCount, bool isShortage);
  void SetBattle(int useCount, bool isShortage);
  /// For lessons, tutorials and lives that spend something else.
  void SetStartOnly() { ShowFace(_startOnlyImage); }

 private:
  void ShowCost(const std::string& count, int multiplier, bool isShortage);
  void ShowFace(const Ref<GameObject>& face);

  Ref<GameObject> _costFace;
  Ref<Text> _voltageCountText;
  Ref<Text> _voltageShortageCountText;
  Ref<Text> _voltageMultiplierText;
  Ref<GameObject> _startOnlyImage;
  Ref<GameObject> _rehearsalImage;
  Ref<GameObject> _requireUserVoltagePanel;
};

/// The window whose slider chooses how much voltage to spend.
class VoltageMultiplierSelectView : public MultiplierSelectViewBase {
  COMPONENT(VoltageMultiplierSelectView, MultiplierSelectViewBase);

 public:
  void Initialize(bool isBattle, bool isDJSimulator);
  void UpdateView();
  const Ref<Slider>& GetSlider() const;
  /// The slider's value: the points asked for, whether or not the player has them.
  int RequestedCount() const;
  Observable<> OnRecovery() const;

 private:
  Ref<GameObject> _normalTitle;
  Ref<GameObject> _battleTitle;
  Ref<Button> _voltageRecoveryButton;
  Ref<ScaleSlider> _voltageSlider;
  Ref<GameObject> _rehearsalText;

  bool _isBattle = false;
};

/// The button that opens that window. It keeps the count and the start button in step with the choice and with the
/// voltage, which recovers meanwhile.
class VoltageMultiplierSelectButtonView : public Component {
  COMPONENT(VoltageMultiplierSelectButtonView, Component);

 public:
  void Initialize(VoltageRules rules);
  /// For a live that spends no voltage.
  void InitializeStockUse();
  void Disable();
  /// Draws nothing but keeps its place in the row.
  void HideKeepingRoom();
  void UpdateView();

  /// Never more than the player has, except with none at all: then starting offers a recovery.
  const ReactiveProperty<int>& UseCount() const { return _useCount; }
  Observable<> OnRecovery() const { return _selectView->OnRecovery(); }

 private:
  Ref<Button> _button;
  Ref<VoltageMultiplierSelectView> _selectView;
  Ref<LiveStartButtonView> _startButtonView;

  VoltageRules _rules;
  ReactiveProperty<int> _useCount;
};

}  // namespace Game
