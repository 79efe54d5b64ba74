/*
 * Lets a script change saved settings by name, and check settings, sound and beat timing in the
 * running game. Settings are read and written through their JSON form, by member name. The checks
 * of settings, sheets and music hand `WaitOut` a lambda that returns an empty string once all is
 * well, or else what is wrong so far. The on-beat check instead runs frames itself, records a
 * stretch of output and judges it once.
 */
#include <nlohmann/json.hpp>

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/audio/output_analyzer.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/serialization/json.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/settings/live/latency_adjust_popup.h"
#include "pumice/sound/bgm_player.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

template <class Settings>
nlohmann::json MembersOf() {
  return nlohmann::json::parse(JsonSerializer::Serialize(Settings::Current()));
}

/// False when the record has no such member.
template <class Settings>
bool TryChange(const std::string& name, const std::string& value) {
  auto members = MembersOf<Settings>();
  if (!members.contains(name)) return false;
  // The value is read as JSON, so `true` and `3` stand as they are, while text needs JSON quotes
  // of its own.
  members[name] = nlohmann::json::parse(value);
  JsonSerializer::Deserialize<Ref<Settings>>(members.dump())->Save();
  Settings::Discard();
  return true;
}

void ChangeSetting(Driver&, const Step& step) {
  // AssistOption is tried only if Option lacks the member; a name found in both changes Option
  // alone.
  if (!TryChange<Option>(step.Text(0), step.Text(1)) && !TryChange<AssistOption>(step.Text(0), step.Text(1))) {
    throw StepFailure("there is no such setting");
  }
}

void ExpectSetting(Driver& driver, const Step& step) {
  const auto wanted = nlohmann::json::parse(step.Text(1));
  driver.WaitOut([&] {
    // Later entries win where names meet: AssistOption over Option, then the three device values
    // over both.
    auto members = MembersOf<Option>();
    members.update(MembersOf<AssistOption>());
    members["fps"] = Time::TargetFrameRate();
    members["resolution"] = RoundToInt(Screen::RenderScale() * 100);
    members["music"] = RoundToInt(Audio::CategoryVolume(static_cast<int>(SoundCategory::Music)) * 100);
    const auto& actual = members[step.Text(0)];
    return actual == wanted ? std::string() : "it is " + actual.dump();
  });
}

void ExpectSheet(Driver& driver, const Step& step) {
  driver.WaitOut([&] { return Audio::GetCueSheet(step.Text(0)) ? "" : "that sheet is not open"; });
}

/// `none` while no music plays; otherwise a part of the name of the sheet that plays.
void ExpectMusic(Driver& driver, const Step& step) {
  const std::string wanted = step.Text(0);
  driver.WaitOut([&]() -> std::string {
    const auto music = SoundPlayer::BGM();
    const auto status = music->GetStatus();
    // A track still being prepared counts as playing, so `none` does not pass while one is about
    // to start.
    const bool isPlaying = status == AudioPlayerStatus::Playing || status == AudioPlayerStatus::Preparing;
    const std::string& sheet = music->CurrentCue().SheetName;
    if (!isPlaying) return wanted == "none" ? "" : "no music plays";
    if (wanted != "none" && Contains(sheet, wanted)) return "";
    return "the music is " + sheet;
  });
}

/// Listens to one measure of the latency popup, and compares its loudest attack with the note's passing of the line.
void ExpectOnBeat(Driver& driver, const Step& step) {
  constexpr float LineHeight = 0.25f;
  constexpr int MeasureMilliseconds = static_cast<int>(LatencyAdjustPopup::MeasureTime * 1000);
  constexpr int AttackMilliseconds = 4;
  constexpr int Tolerance = 8;
  const auto note = GameObject::Find("_note");
  if (!note) throw StepFailure("the latency popup is not open");

  const auto analyzer = New<OutputAnalyzer>();
  Array<float> energies;
  // One entry stands for one millisecond. The 2 * 4 = 8 entries beyond the measure leave room for
  // a full window on both sides of each candidate below.
  while (energies.Count() < MeasureMilliseconds + 2 * AttackMilliseconds) {
    driver.RunFrame();
    // A thousandth of the sample rate is one millisecond, 48 samples at 48000 Hz. The left channel
    // alone is summed.
    analyzer->CapturePcm(AudioSampleRate / 1000, [&](auto left, auto) {
      float& energy = energies.Add(0);
      for (const float sample : left) energy += std::abs(sample);
    });
  }
  // The attack is where 4 ms of sound outweigh the 4 ms before them the most: sums of 9 after 1
  // score 8, while a steady loud tone scores about 0.
  const int attack = Range(AttackMilliseconds, MeasureMilliseconds).MaxBy([&](int at) {
    return energies.Slice(at, AttackMilliseconds).Sum() -
           energies.Slice(at - AttackMilliseconds, AttackMilliseconds).Sum();
  });
  // The end of the recording is now, and the anchor's full height counts as one measure. In a
  // measure of 2000 ms, a note at 0.5 passes the line at 0.25 in 500 ms; one at 0.2 passed it 100
  // ms ago.
  const int passing =
      energies.Count() + RoundToInt((note->GetRectTransform()->AnchorMin().y - LineHeight) * MeasureMilliseconds);
  // Folds the gap to the nearest beat, since both repeat every measure: with 2000 ms, a gap of
  // 1990 becomes -10, a note 10 ms early.
  const double lag = std::remainder(passing - attack, MeasureMilliseconds);
  if (std::abs(lag - step.Number(0)) > Tolerance)
    throw StepFailure(Format("the note comes {0} ms after the beat", lag));
}

const StepDefinition setting("setting NAME VALUE", "saves a member of Option or AssistOption", &ChangeSetting);
const StepDefinition inEffect(
    "in-effect NAME VALUE",
    "checks a member of Option or AssistOption, or the device's fps, resolution or music (in percent)", &ExpectSetting);
const StepDefinition sheet("sheet NAME", "checks that a cue sheet is open", &ExpectSheet);
const StepDefinition music("music SHEET|none", "checks that the background music plays from that sheet, or is silent",
                           &ExpectMusic);
const StepDefinition onBeat("on-beat MS",
                            "checks that the latency popup's note meets its line that long after the beat",
                            &ExpectOnBeat);

}  // namespace
}  // namespace Tools
