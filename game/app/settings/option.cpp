/*
 * Repairs, migrates, saves and applies the player's settings. Deserializing pulls the display
 * indices into range and fills up the volumes, which the apply methods then use without a check of
 * their own. An ordinary save runs through the base class, which calls `ChangedTargets` to learn
 * what to report; the migration saves directly, after asking the player about an estimated
 * latency.
 */
#include "game/app/settings/option.h"

#include "engine/audio/audio.h"
#include "engine/serialization/record_definition.h"
#include "game/app/display/screen_utility.h"
#include "game/app/links/routes/account.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/mission_service.h"

namespace Game {
namespace {

// From this latency on, effects that follow the beat are noticeably off it.
constexpr int OffBeatLatency = 30;

// With a count of 5, design 4 stays and 5 or -1 becomes 0. Only the returned value is clamped; the
// stored choice stays as it was.
int WithinCount(int design, CommonValueType count) { return design >= 0 && design < GetValue(count) ? design : 0; }

}  // namespace

DEFINE_RECORD_AS(Option, "Option");

Ref<Option> Option::Current() { return Cached(); }

void Option::Discard() { DropCached(); }

void Option::OnAfterDeserialize() {
  for (int* index : {&ResolutionIndex, &OutGameResolutionIndex}) {
    // Each pair has its own table: index 3 is valid among the four resolutions but falls back to 0
    // among the three frame rates.
    if (!Resolutions.HasIndex(*index)) *index = 0;
  }
  for (int* index : {&InGameFrameRateIndex, &OutGameFrameRateIndex}) {
    if (!FrameRate.HasIndex(*index)) *index = 0;
  }
  while (Volumes.Count() < SoundCategoryCount) Volumes.Add(DefaultVolume);
}

Task<> Option::ValidateAndSaveAsync() {
  // The sign of the latency does not matter: -30 asks, 29 does not. The dialog comes last in the
  // condition, so it opens only when the rest holds.
  if (SoundEffectType == Game::SoundEffectType::On && std::abs(Latency) >= OffBeatLatency &&
      co_await ShowConfirmAsync(GameText::SliderEffectPartialOffConfirm, GameText::No, GameText::Yes)) {
    SoundEffectType = Game::SoundEffectType::NonRhythmicOnly;
  }
  co_await SaveAndProcessMissionAsync();
}

Task<> Option::MigrateAsync() {
  if (Version == 0) {
    if (!ShowFastSlow) ShowFastSlowBorder = Evaluation::None;
    if (!PlayJustPerfectSe) JustPerfectViewType = Game::JustPerfectViewType::SEOff;
    Version = 1;
  }
  // The flag is cleared before the dialog starts, so the save at its end stores it cleared and a
  // second call does not ask again.
  return std::exchange(_isEstimated, false) ? ConfirmEstimatedLatencyAsync() : Task<>();
}

Task<> Option::ConfirmEstimatedLatencyAsync() {
  // The estimate is dropped first: adjusting starts from 0, and 0 is saved if the player cancels.
  Latency = 0;
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  co_await popup->AddTextAsync(GameText::OptionMigrationLatencyText);
  const auto cancel = co_await popup->AddCancelButtonAsync();
  const auto adjust = co_await popup->AddBottomButtonAsync(true);
  adjust->SetText(GameText::OptionMigrationLatencyButton);
  co_await popup->ShowAsync();

  // The adjustment may be left without a choice, and tried again.
  std::optional<float> latency;
  // `WhenAny` gives the index of the click that came first: 1 is the adjust button, 0 ends the
  // loop without a latency.
  while (!latency && co_await WhenAny(cancel->OnClick().FirstAsync(), AddSE(adjust->OnClick()).FirstAsync()) == 1) {
    latency = co_await Routes::AdjustLatency.AskAsync(ToShownTiming(Latency));
  }
  std::string result;
  if (latency) {
    Latency = ToStoredTiming(*latency);
    // The format adds a sign: 2.5 reads +2.5, and is stored above as 25.
    result = Format(GameText::OptionMigrationLatencyResult.ToString(), Format("{0:+0.0;-0.0;0.0}", *latency));
    co_await popup->HideAsync();
  }
  co_await popup->WaitHideAsync();
  Save();
  co_await ShowMessageAsync(result + GameText::OptionMigrationLatencyAttention.ToString());
}

void Option::ApplyVolumes() const {
  for (int category = 0; category < SoundCategoryCount; ++category)
    Audio::SetCategoryVolume(category, Volumes[category]);
}

void Option::ApplyOutGameDisplaySetting() const {
  ScreenUtility::SetResolutionSetting(OutGameResolutionIndex);
  FrameRateUtility::SetRate(OutGameFrameRateIndex);
}

float Option::TapScale() const {
  const auto lift = static_cast<float>(LaneLift);
  // A parabola in the lift: the factor is 1 at 0, about 0.85 at 10, lowest at about 0.75 near 28,
  // and rises again beyond.
  return LaneScale() * ((lift * 0.000324f - 0.0179f) * lift + 1);
}

int Option::NotesDesignTypeClamped() const {
  return WithinCount(NotesDesignType, CommonValueType::LiveNoteDesignCount);
}

int Option::TapEffectTypeClamped() const { return WithinCount(TapEffectType, CommonValueType::LiveTapEffectCount); }

int Option::SliderLineTypeClamped() const { return WithinCount(SliderLineType, CommonValueType::LiveSliderLineCount); }

int Option::SliderArrowTypeClamped() const {
  return WithinCount(SliderArrowType, CommonValueType::LiveSliderArrowCount);
}

Evaluation Option::ModifyEvaluation(Evaluation evaluation, Game::JustPerfectViewType offType) const {
  // Relies on the order On, SEOff, Off: under SEOff, a caller passing SEOff gets a perfect and one
  // passing Off keeps the just-perfect.
  return evaluation == Evaluation::JustPerfect && JustPerfectViewType >= offType ? Evaluation::Perfect : evaluation;
}

Array<MissionTarget> Option::ChangedTargets(const Option& before) const {
  Array<MissionTarget> targets;
  // However many of these differ, one target is added. Fields in neither list, such as the
  // volumes, are saved without a report.
  if (DiffersIn(before, &Option::LaneViewRate, &Option::LaneSize, &Option::LaneLift, &Option::LaneAlpha,
                &Option::LaneLineAlpha, &Option::NoteSpeed, &Option::NoteSize, &Option::LongLineAlpha,
                &Option::PreBackColor, &Option::AutoColor, &Option::Latency, &Option::TapTiming,
                &Option::EvaluationType, &Option::EvaluationRange, &Option::EvaluationHeight,
                &Option::ScratchSensitivity, &Option::MvBrightness, &Option::Mirror, &Option::ShowBarLine,
                &Option::ShowDoubleLine, &Option::ShowSkillWindow, &Option::ShowSkillLine, &Option::ShowSkillCutin,
                &Option::ShowComboCutin, &Option::ShowTapEffect, &Option::ShowClubEffect, &Option::ShowFeverEffect,
                &Option::Shaking, &Option::ResolutionIndex)) {
    targets.Add(MissionTarget::ChangeLiveSettings);
  }
  if (DiffersIn(before, &Option::NotesDesignType)) targets.Add(MissionTarget::ChangeNoteDesign);
  return targets;
}

}  // namespace Game
