#include "game/dj_simulator/dj_simulator_sound_manager.h"

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/live/sound/dj_transition.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(DJSimulatorSoundManager, _totalTimeText, _nextTimeText, _getRewardObject, _finishMixButton,
         _restartMixButton);

using Shared::ChartData;

void DJSimulatorSoundManager::Initialize() {
  SoundManagerBase::Initialize();
  _keepAwake = Device::KeepAwake();
  _getRewardObject->SetActive(false);
  SetTimeText(*_totalTimeText, 0);
  _nextTimeText->SetText("-");
  _restartMixButton->SetActive(false);
  AddSE(_finishMixButton->OnClick()).Subscribe(this, [this] { return EndOrResumeAsync(true); });
  AddSE(_restartMixButton->OnClick()).Subscribe(this, [this] { return EndOrResumeAsync(false); });
}

Task<> DJSimulatorSoundManager::EndOrResumeAsync(bool isFinishing) {
  // Before the first song there is nothing to end.
  if (!_currentMusic) co_return;
  const Ref self(this);
  if (!_isFinishing && _playedTime + _currentMusic->EndTime < RewardSeconds) {
    if (!co_await ShowConfirmAsync(GameText::DJSimulatorStopConfirm.ToString())) co_return;
    if (!co_await Popup::ConfirmLiveRetireAsync()) co_return;
  }
  // A mix under way, or a set list at its last song, has decided already.
  if (IsDestroyed() || !_availableMusicChange || (!isFinishing && !_nextMusic)) co_return;
  _isFinishing = isFinishing;
  _restartMixButton->SetActive(isFinishing);
}

void DJSimulatorSoundManager::OnDestroy() {
  _keepAwake.Dispose();
  SoundManagerBase::OnDestroy();
  if (_currentChartData) _currentChartData->Dispose(*SoundPlayer::BGM());
}

std::string DJSimulatorSoundManager::FormatTime(float seconds) {
  // The digits' places in "  00:00.00", rightmost first; the two leading places stay blank while the minutes are few.
  static constexpr int places[] = {9, 8, 6, 5, 3, 2, 1, 0};
  std::string buffer = "  00:00.00";
  const int64_t hundredths = seconds > 0 ? static_cast<int64_t>(seconds * 100) : 0;
  int64_t v = hundredths % 6000 + hundredths / 6000 * 10000;
  for (const int place : places) {
    buffer[place] = place <= 1 && v == 0 ? ' ' : static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return buffer;
}

void DJSimulatorSoundManager::SetTimeText(Text& text, float seconds) { text.SetText(FormatTime(seconds)); }

void DJSimulatorSoundManager::PlaySetlist(Ref<DJSimulatorSetlistMaster> setlist) {
  _setlistMusics = setlist->GetMusics().Select([](const Ref<DJSimulatorSetlistMusicMaster>& song) {
    return MusicMixMaster::Get({song->MusicPrimaryKey, song->Section});
  });
  TakeNextFromSetlist();
}

void DJSimulatorSoundManager::TakeNextFromSetlist() {
  if (_setlistMusics.IsEmpty()) {
    _isFinishing = true;
    _restartMixButton->SetActive(false);
    return;
  }
  SetNextMusicAsync(_setlistMusics.RemoveFirst(), false).Forget();
}

Task<Ref<ChartData>> DJSimulatorSoundManager::LoadChartAsync(const MusicMixMaster& row) {
  return ChartData::LoadAsync(ChartMaster::Get(row.MusicPrimaryKey, ChartDifficulty::Easy));
}

Task<> DJSimulatorSoundManager::SetNextMusicAsync(Ref<MusicMixMaster> row, bool) {
  if (!_availableMusicChange) co_return;
  _nextMusic = row;
  if (_currentMusic) co_return;

  // The first song.
  _availableMusicChange = false;
  const Ref self(this);
  const Ref<ChartData> chart = co_await LoadChartAsync(*row);
  if (IsDestroyed()) co_return;
  _bgmPlayer->SetCue(chart->Acb, 0);
  if (row->Section == ChartSectionType::DJSimulator) {
    _bgmPlayer->SetStartTime(0);
    _bgmPlayer->SetVolume(1);
    _playback = SoundPlayer::PlayWithTimeStretch(*_bgmPlayer);
    BecomeCurrent(chart);
  } else {
    _playedTime = -row->FadeStartTime();
    // The song is current as it starts to sound, so that its clock counts the lead-in.
    const auto fading = FadeInAsync(row);
    BecomeCurrent(chart);
    co_await fading;
  }
}

void DJSimulatorSoundManager::BecomeCurrent(Ref<ChartData> chart) {
  if (_currentChartData && _currentChartData->Acb != chart->Acb) _currentChartData->Dispose(*SoundPlayer::BGM());
  _currentChartData = chart;
  _currentMusic = std::exchange(_nextMusic, nullptr);
  MeasureTimeList = chart->BarLineList;
  _time = 0;
  UpdateMeasurePosition();
  _mixBeginTime = DJTransitionBuilder::GetFastestMixBeginTime(*_currentMusic) - 1.0f;
  _availableMusicChange = true;
  _onFinishMix.OnNext({_currentMusic->MusicPrimaryKey, chart->CommonData});
  if (!_isFinishing) TakeNextFromSetlist();
}

Task<> DJSimulatorSoundManager::MixAsync() {
  _availableMusicChange = false;
  // Without a next song the run ends with this one.
  if (!_nextMusic) _isFinishing = true;
  if (_isFinishing) co_return;
  const Ref self(this);
  const Ref<MusicMixMaster> next = _nextMusic;
  Ref<ChartData> chart;
  try {
    chart = co_await LoadChartAsync(*next);
  } catch (const std::exception& error) {
    // The current song plays to its end, and the run ends with it.
    Log::Warning(Format("dj simulator: the next song {0} did not load, {1}", next->MusicPrimaryKey, error.what()));
    if (!IsDestroyed()) _isFinishing = true;
    co_return;
  }
  if (IsDestroyed()) co_return;
  _mixPlayer->SetCue(chart->Acb, 0);
  co_await SoundManagerBase::MixAsync(DJTransitionBuilder::Create(_currentMusic, next));
  if (IsDestroyed()) co_return;
  _playedTime += _currentMusic->EndTime - next->StartTime;
  BecomeCurrent(chart);
}

void DJSimulatorSoundManager::Update() {
  if (!_currentMusic) return;
  const float heard = static_cast<float>(_playback.TimeSyncedWithAudio()) * 0.001f;
  if (heard > _time) _time = heard;
  UpdateMeasurePosition();
  if (_availableMusicChange && _time > _mixBeginTime) MixAsync().Forget();

  const float total = _time + _playedTime;
  SetTimeText(*_totalTimeText, total);
  if (total >= RewardSeconds && !_rewardAvailable) {
    _getRewardObject->SetActive(true);
    _rewardAvailable = true;
  }
  if (_isFinishing) {
    _nextTimeText->SetText("-");
  } else {
    SetTimeText(*_nextTimeText, _currentMusic->EndTime - _time);
  }
  if (_isFinishing && !_isMixing && _playback.IsRemoved() && !std::exchange(_hasFinished, true)) _onFinish.OnNext(true);
}

}  // namespace Game
