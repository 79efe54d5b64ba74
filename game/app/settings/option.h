#pragma once

#include "game/app/settings/process_mission_save_data.h"
#include "shared/logic/evaluation.h"

namespace Game {

// Timing corrections are stored in milliseconds and shown in units of ten.
inline float ToShownTiming(int milliseconds) { return static_cast<float>(milliseconds) / 10; }
inline int ToStoredTiming(float shown) { return static_cast<int>(shown * 10); }

/// Whether the slider can also be moved on the judgement line.
ENUM(EvaluationType, int, Unified, Separated);
ENUM(ComboViewType, int, Center = Displayed(0, "中央"), EachLane = Displayed(1, "判定文字の下"),
     None = Displayed(2, "非表示"));
ENUM(EvaluationViewType, int, EachLane = Displayed(0, "各レーン"), Center = Displayed(1, "中央"),
     None = Displayed(2, "非表示"));
/// Which of the effects that the slider lays over the song are heard.
ENUM(SoundEffectType, int, On, NonRhythmicOnly, Off);
/// How much a just-perfect is told apart from a perfect: by picture and sound, by picture, or not at all.
ENUM(JustPerfectViewType, int, On, SEOff, Off);

/// How lives look, sound and respond, and the display settings of the whole game.
class Option : public ProcessMissionSaveData<Option> {
 public:
  static constexpr float DefaultLaneAlpha = 0.65f;
  static constexpr float DefaultLaneLineAlpha = 0.9f;
  static constexpr int DefaultNoteSpeed = 2;
  static constexpr float DefaultNoteSize = 1.5f;
  static constexpr float DefaultPreBackColor = 0.8f;
  static constexpr float DefaultAutoColor = 0.5f;
  static constexpr float DefaultVolume = 0.7f;
  /// Shares of the full size, and frames a second, by the indices below.
  static inline const Array<float> Resolutions = {1.0f, 0.8f, 0.6f, 0.4f};
  static inline const Array<int> FrameRate = {60, 30, 120};

  /// Loaded on first use. Settings screens edit it in place.
  static Ref<Option> Current();
  /// Drops unsaved edits: the next `Current` is read from the store.
  static void Discard();

  /// Offers to turn off the slider effects that a large latency would put off the beat, then saves.
  Task<> ValidateAndSaveAsync();
  /// Brings a record of an older client up to date.
  Task<> MigrateAsync();
  void ApplyVolumes() const;
  void ApplyOutGameDisplaySetting() const;

  /// Seconds for which a note is on screen.
  float DisplayTime() const { return (13 - NoteSpeed) * 0.5f; }
  float LaneScale() const { return LaneSize + 0.2f; }
  float LanePosition() const { return static_cast<float>(LaneLift) * 0.205f; }
  float TapSlideBorder() const { return static_cast<float>(LaneLift) * 0.007f + 0.196f; }
  float TapScale() const;
  int ScratchParameterIndex() const { return ScratchSensitivity + 2; }
  // Design 0 stands in for one that does not exist.
  int NotesDesignTypeClamped() const;
  int TapEffectTypeClamped() const;
  int SliderLineTypeClamped() const;
  int SliderArrowTypeClamped() const;
  /// A just-perfect counts as a perfect from the setting `offType` on.
  Evaluation ModifyEvaluation(Evaluation evaluation, Game::JustPerfectViewType offType) const;

  Array<MissionTarget> ChangedTargets(const Option& before) const;
  /// Puts indices that are out of range back to their defaults.
  void OnAfterDeserialize();

  int Version = 1;
  int Preset = 0;
  /// The share of the lanes that the lane cover leaves visible.
  float LaneViewRate = 1;
  float LaneSize = 1;
  int LaneLift = 0;
  float LaneAlpha = DefaultLaneAlpha;
  float LaneLineAlpha = DefaultLaneLineAlpha;
  float NoteSpeed = DefaultNoteSpeed;
  float NoteSize = DefaultNoteSize;
  float LongLineAlpha = 1;
  /// The brightness of notes that spin back, and of those that an assist plays.
  float PreBackColor = DefaultPreBackColor;
  float AutoColor = DefaultAutoColor;
  /// Corrects the sound's timing; ten times what the latency popup shows.
  int Latency = 0;
  /// Corrects the judgement's timing.
  int TapTiming = 0;
  Game::EvaluationType EvaluationType = Game::EvaluationType::Unified;
  float EvaluationRange = 1;
  float EvaluationHeight = 0;
  int ScratchSensitivity = 0;
  float MvBrightness = 1;
  bool Mirror = false;
  bool ShowBarLine = true;
  bool ShowDoubleLine = true;
  bool ShowSkillWindow = true;
  bool ShowSkillLine = true;
  bool ShowSkillCutin = true;
  bool ShowComboCutin = true;
  bool ShowTapEffect = true;
  bool ShowClubEffect = true;
  bool ShowFeverEffect = true;
  bool Shaking = true;
  int ResolutionIndex = 0;
  int NotesDesignType = 0;
  int TapEffectType = 0;
  int SliderLineType = 0;
  int SliderArrowType = 0;
  Game::ComboViewType ComboViewType = Game::ComboViewType::Center;
  Game::EvaluationViewType EvaluationViewType = Game::EvaluationViewType::Center;
  /// By `SoundCategory`.
  Array<float> Volumes = Array<float>::Repeat(DefaultVolume, 9);
  Game::SoundEffectType SoundEffectType = Game::SoundEffectType::NonRhythmicOnly;
  bool IsStereo = true;
  /// Fast and slow are shown for evaluations worse than this.
  Evaluation ShowFastSlowBorder = Evaluation::JustPerfect;
  Game::JustPerfectViewType JustPerfectViewType = Game::JustPerfectViewType::On;
  int OutGameFrameRateIndex = 0;
  int OutGameResolutionIndex = 0;
  int InGameFrameRateIndex = 0;
  bool IsShowOnlyFairUseMusic = false;

  RECORD(Option, Version, Preset, LaneViewRate, LaneSize, LaneLift, LaneAlpha, LaneLineAlpha, NoteSpeed, NoteSize,
         LongLineAlpha, PreBackColor, AutoColor, Latency, TapTiming, EvaluationType, EvaluationRange, EvaluationHeight,
         ScratchSensitivity, MvBrightness, Mirror, ShowBarLine, ShowDoubleLine, ShowSkillWindow, ShowSkillLine,
         ShowSkillCutin, ShowComboCutin, ShowTapEffect, ShowClubEffect, ShowFeverEffect, Shaking, ResolutionIndex,
         NotesDesignType, TapEffectType, SliderLineType, SliderArrowType, ComboViewType, EvaluationViewType, Volumes,
         SoundEffectType, IsStereo, ShowFastSlowBorder, JustPerfectViewType, OutGameFrameRateIndex,
         OutGameResolutionIndex, InGameFrameRateIndex, IsShowOnlyFairUseMusic, _isEstimated, ShowFastSlow,
         PlayJustPerfectSe);

 private:
  Task<> ConfirmEstimatedLatencyAsync();

  // Written by older clients, and read only by the migration.
  bool _isEstimated = false;
  bool ShowFastSlow = true;
  bool PlayJustPerfectSe = true;
};

}  // namespace Game
