#pragma once

#include "game/app/settings/process_mission_save_data.h"

namespace Game {

/// Which kinds of note the game plays for the player.
class AssistOption : public ProcessMissionSaveData<AssistOption> {
 public:
  NESTED_ENUM(Preset, int, Audience = Displayed(0, "オーディエンス"), DJ = Displayed(1, "DJ"),
              Basic = Displayed(2, "ベーシック"), Manual = Displayed(3, "マニュアル"),
              TapOnly = Displayed(4, "(チュートリアル時のみ)タップのみ"));

  /// Loaded on first use. Lives with rules of their own edit it in place and discard it when they end.
  static Ref<AssistOption> Current();
  static void Discard();

  // What holds in a live, once the two modes are taken into account.
  bool TapViaMode() const { return IsFullAuto || (Tap && !IsSimpleMode); }
  bool ScratchViaMode() const { return IsFullAuto || (Scratch && !IsSimpleMode); }
  bool SliderViaMode() const { return IsFullAuto || (Slider && !IsSimpleMode); }
  bool DisableSoflanViaMode() const { return IsSimpleMode || (!IsFullAuto && DisableSoflan); }
  bool IsAnyOn() const { return IsFullAuto || IsSimpleMode || Tap || Scratch || Slider || DisableSoflan; }

  /// What the server is told: tap 8, scratch 4, slider 2, steady scrolling 1. Setting it leaves the modes alone.
  int StatusCode() const;
  void SetStatusCode(int code);
  void SetOffAll();

  Array<MissionTarget> ChangedTargets(const AssistOption& before) const;

  bool Tap = false;
  bool Scratch = false;
  bool Slider = false;
  /// Notes scroll at one speed, without stops or reverses.
  bool DisableSoflan = false;
  bool IsSimpleMode = false;
  bool IsFullAuto = false;
  /// Set by a story's live, and never saved.
  bool DisableJudge = false;

  RECORD(AssistOption, Tap, Scratch, Slider, DisableSoflan, IsSimpleMode, IsFullAuto);
};

}  // namespace Game
