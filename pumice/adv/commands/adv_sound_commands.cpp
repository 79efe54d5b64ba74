/*
 * Runs the script commands that play and stop music, effects and voices. They hold no playback
 * themselves: each one looks up the sound manager and does nothing to the sound without it. Fade
 * times and volumes are set before the call that plays or stops, because that call takes no such
 * arguments. A voice is also handed to the message manager, from which the next message takes its
 * replay for the backlog.
 */
#include "pumice/adv/commands/adv_sound_commands.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_sound_manager.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

// The fade fields start at -1, so an omitted parameter turns into no value. A 0 written in the
// script is kept as a fade of 0 seconds.
std::optional<float> FadeOrDefault(float seconds) { return seconds < 0 ? std::nullopt : std::optional(seconds); }

}  // namespace

void ADVCommandBGM::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_name, ADVParamTable::Required);
  table.Named("時間", &Self::_fadeTime, ADVParamTable::Optional);
  table.Named("ボリューム", &Self::_volume, ADVParamTable::Optional);
}

Task<> ADVCommandBGM::DoCommandAsync() {
  ADVDebugLog::Log("音BGM コマンドを実行");
  ADVDebugLog::Log("BGM: " + _name);
  const auto sound = Get<ADVSoundManager>();
  if (!sound) return {};
  sound->SetBGMFadeTime(FadeOrDefault(_fadeTime));
  // The script gives percent: 80 becomes 0.8. Without the cast, integer division would make it 0.
  ADVPlayParams::Instance().BgmVolume.SetValue(static_cast<float>(_volume) / 100);
  sound->PlayBGM(_name);
  return {};
}

std::string ADVCommandBGM::GetResourcePath() const {
  // The sheet that plays: the table may map the script's name to another.
  static const Pattern withCue(R"(^(.*)\(([0-9]+)\)$)");
  const std::string sheet = ADVTable::BGM.GetValueOrDefault(_name, _name);
  // A sheet named "battle(3)" gives "plain/battle.acb": the number in brackets is dropped, and so
  // is the music folder. A plain "battle" lies in the music folder.
  if (const auto match = withCue.Match(sheet)) return "plain/" + match->Groups[1] + ".acb";
  return "plain/" + std::string(ADVFolderPath::BGMFolderPath) + "/" + sheet + ".acb";
}

void ADVCommandSE::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_cueName, ADVParamTable::Required);
  table.Named("ループ", &Self::_loop, ADVParamTable::Optional);
  table.Named("終了待ち", &Self::_waitForEnd, ADVParamTable::Optional);
  table.Named("ボリューム", &Self::_volume, ADVParamTable::Optional);
}

Task<> ADVCommandSE::DoCommandAsync() {
  ADVDebugLog::Log("音SE コマンドを実行");
  ADVDebugLog::Log("SE: " + _cueName);
  ADVPlayParams& params = ADVPlayParams::Instance();
  const auto sound = Get<ADVSoundManager>();
  // This comes before the settings, so a skipped effect changes neither the fade time nor the
  // volume.
  if (params.IsSkipMode || params.MasterViewSpeed <= 0 || !sound) co_return;
  // Clears a fade time that an earlier "音SE停止" may have set on the same manager.
  sound->SetSEFadeTime(std::nullopt);
  params.SeVolume.SetValue(static_cast<float>(_volume) / 100);
  // A looped effect returns at once, even when the script also asks to wait for its end, as a loop
  // would hold up the story.
  if (_loop != 0) {
    sound->PlayLoopSE(_cueName);
    co_return;
  }
  const auto playback = sound->PlaySE(_cueName);
  if (_waitForEnd != 0) co_await WaitUntil([playback] { return playback.IsRemoved(); });
}

Task<> ADVCommandVoice::DoCommandAsync() {
  ADVDebugLog::Log("音Voice コマンドを実行: " + _cueName);
  const auto sound = Get<ADVSoundManager>();
  if (!sound) return {};
  const auto playback = sound->PlayVoice(_cueName);
  if (const auto messages = Get<ADVMessageManager>()) {
    messages->AddVoicePlayback(playback);
    // Actions add up until a message takes them, so two voices before one message are both
    // replayed from its entry. The weak reference keeps a backlog entry from holding the sound
    // manager alive; once that is gone, the replay does nothing.
    messages->LastVoiceAction.Add([weak = Weak<ADVSoundManager>(sound), cue = _cueName] {
      if (const auto manager = weak.Lock()) manager->PlayVoice(cue);
    });
  }
  return {};
}

Task<> ADVCommandStopBGM::DoCommandAsync() {
  Log::Info("Stop BGM:");
  if (const auto sound = Get<ADVSoundManager>()) {
    // The fade time has to be set before the stop that uses it.
    sound->SetBGMFadeTime(FadeOrDefault(_fadeTime));
    sound->StopBGM();
  }
  return {};
}

Task<> ADVCommandStopSE::DoCommandAsync() {
  if (const auto sound = Get<ADVSoundManager>()) {
    sound->SetSEFadeTime(FadeOrDefault(_fadeTime));
    sound->StopSE();
  }
  return {};
}

// Takes no parameters and sets no fade times, unlike the two commands that stop only music or only
// effects.
Task<> ADVCommandStopSound::DoCommandAsync() {
  Log::Info("Stop Sound:");
  if (const auto sound = Get<ADVSoundManager>()) {
    sound->StopBGM();
    sound->StopSE();
    sound->StopAllVoices();
  }
  return {};
}

ADV_REGISTER(ADVCommandBGM, "音BGM");
ADV_REGISTER(ADVCommandSE, "音SE");
ADV_REGISTER(ADVCommandVoice, "音Voice");
ADV_REGISTER(ADVCommandStopBGM, "音BGM停止");
ADV_REGISTER(ADVCommandStopSE, "音SE停止");
ADV_REGISTER(ADVCommandStopSound, "音停止");

}  // namespace Pumice::ADV
