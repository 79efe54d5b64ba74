/*
 * Runs a continuous mix by holding one current and one next song and handing over from one to the
 * other. SetNextMusicAsync stores the next row and, when nothing plays yet, also loads and starts
 * it. Update advances the clock and starts MixAsync shortly before the mix point; BecomeCurrent
 * then turns the next song into the current one and has a follower chosen from the set list or at
 * random. They share _availableMusicChange as a gate: while it is closed, a further choice does
 * not replace the next song and Update starts no second mix. A finishing run lets its current song
 * play out before it reports its end.
 */
#include "game/dj_simulator/dj_simulator_sound_manager.h"

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/dj_simulator/dj_simulator_controls.h"
#include "game/live/sound/dj_transition.h"
#include "game/live/sound/song_list_generator.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/dj_simulator_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(DJSimulatorSoundManager, _totalTimeText, _nextTimeText, _getRewardObject, _finishMixButton, _restartMixButton,
         _useMiddleSectionToggle, _characterManager, _currentDisc, _nextDisc);

using Shared::ChartData;

namespace {

constexpr const char* SESheet = "se/DJSimulatorSE";
/// The tap packs' name for a perfect hit, which a scratch sounds like.
constexpr const char* ScratchCue = "perfect";
constexpr int MeasuredFrame = 3;
constexpr const char* SongNotLoaded = "曲のデータを読み込めませんでした。";

}  // namespace

void DJSimulatorSoundManager::Initialize() {
  SoundManagerBase::Initialize();
  _keepAwake = Device::KeepAwake();
  _getRewardObject->SetActive(false);
  SetTimeText(*_totalTimeText, 0);
  _nextTimeText->SetText("-");
  _restartMixButton->SetActive(false);
  AddSE(_finishMixButton->OnClick()).Subscribe(this, [this] { return EndOrResumeAsync(true); });
  AddSE(_restartMixButton->OnClick()).Subscribe(this, [this] { return EndOrResumeAsync(false); });

  _sePlayer = New<AudioPlayer>();
  _seAcb.emplace(SESheet);
  OnChangingMusic().Subscribe(this, [this](int) {
    _nextDisc->IsPlaying = true;
    // Starts the count that Update carries on; at MeasuredFrame it logs the alignment and resets
    // the optional, so each mix is measured once.
    _framesIntoMix = 0;
  });
  for (const auto& disc : {_currentDisc, _nextDisc}) {
    disc->OnScratch().Subscribe(this, [this] {
      PlaySE(ScratchCue, LiveSECategory::Scratch);
      if (const auto characters = _characterManager.Lock()) characters->PlayTap();
    });
  }

  // Set without a notification and before the subscription below, so that showing the saved
  // section does not count as a change by the player.
  _useMiddleSectionToggle->SetIsOnWithoutNotify(DJSimulatorSaveData::Current()->MixSection == ChartSectionType::Middle);
  AddSE(_useMiddleSectionToggle->OnValueChanged(), OutgameSE::Select).Subscribe(this, [this](bool isOn) {
    DJSimulatorSaveData::Current()->MixSection = isOn ? ChartSectionType::Middle : ChartSectionType::DJSimulator;
    // The next song is looked up again under the new section. Once a mix has closed the gate, the
    // new section applies from the next choice on.
    if (_nextMusic && _availableMusicChange) SetNextMusicAsync(_nextMusic->Music(), true).Forget();
  });
}

Observable<> DJSimulatorSoundManager::OnClickDisc() const {
  return _currentDisc->OnClick().Merge(_nextDisc->OnClick());
}

void DJSimulatorSoundManager::PlaySE(const std::string& cueName, LiveSECategory category) {
  if (!_seAcb) return;
  const Ref<CueSheet>& sheet = (*_seAcb)[category];
  // A sheet that is absent for the category, or a cue that the sheet lacks, gives silence rather
  // than an error.
  if (!sheet || !sheet->FindCue(cueName)) return;
  _sePlayer->SetCue(sheet, cueName);
  _sePlayer->Start();
}

Task<> DJSimulatorSoundManager::EndOrResumeAsync(bool isFinishing) {
  // Before the first song there is nothing to end.
  if (!_currentMusic) co_return;
  // The test uses the total that the run would reach if the current song played out, not the time
  // so far. With 30 s played before and an EndTime of 80 the run would end at 110 s, under the 120
  // s for the reward, so the player must confirm twice; an EndTime of 95 gives 125 s and no
  // question.
  if (!_isFinishing && _playedTime + _currentMusic->EndTime < RewardSeconds) {
    if (!co_await ShowConfirmAsync(GameText::DJSimulatorStopConfirm.ToString())) co_return;
    if (!co_await Popup::ConfirmLiveRetireAsync()) co_return;
  }
  // A mix under way, or a set list at its last song, has decided already.
  if (IsDestroyed() || !_availableMusicChange || (!isFinishing && !_nextMusic)) co_return;
  _isFinishing = isFinishing;
  _nextDisc->ToggleFinishing(isFinishing);
  _restartMixButton->SetActive(isFinishing);
}

void DJSimulatorSoundManager::OnDestroy() {
  _keepAwake.Dispose();
  SoundManagerBase::OnDestroy();
  if (_sePlayer) _sePlayer->Stop();
  if (_seAcb) _seAcb->Dispose();
  if (_currentChartData) _currentChartData->Dispose(*SoundPlayer::BGM());
}

void DJSimulatorSoundManager::WriteTime(std::string& buffer, float seconds) {
  // The two leading places stay blank while the minutes are few.
  const int64_t hundredths = seconds > 0 ? static_cast<int64_t>(seconds * 100) : 0;
  // Minutes move up to the ten-thousands, so that the decimal digits of v line up with the places
  // in the text. 75.5 s is 7550 hundredths: 1550 within the minute plus 1 * 10000 makes 11550,
  // written from the right as "  01:15.50".
  int64_t v = hundredths % 6000 + hundredths / 6000 * 10000;
  for (const int place : _timeCharIndices) {
    buffer[place] = place <= 1 && v == 0 ? ' ' : static_cast<char>('0' + v % 10);
    v /= 10;
  }
}

std::string DJSimulatorSoundManager::FormatTime(float seconds) {
  std::string buffer = "  00:00.00";
  WriteTime(buffer, seconds);
  return buffer;
}

void DJSimulatorSoundManager::SetTimeText(Text& text, float seconds) {
  WriteTime(_timeCharArray, seconds);
  text.SetText(_timeCharArray);
}

void DJSimulatorSoundManager::PlaySetlist(Ref<DJSimulatorSetlistMaster> setlist) {
  _isSetlist = true;
  _currentDisc->ShowButton = _nextDisc->ShowButton = false;
  // The set list names each song's section.
  _useMiddleSectionToggle->SetActive(false);
  _setlistMusics = setlist->GetMusics().Select([](const Ref<DJSimulatorSetlistMusicMaster>& song) {
    return MusicMixMaster::Get({song->MusicPrimaryKey, song->Section});
  });
  TakeNextFromSetlist();
}

// Called when the set list starts and again each time a song becomes current, so one song is
// always taken ahead. An empty list marks the run as finishing and hides the restart button, as
// there is nothing to resume with.
void DJSimulatorSoundManager::TakeNextFromSetlist() {
  if (_setlistMusics.IsEmpty()) {
    _isFinishing = true;
    _nextDisc->ToggleFinishing(true);
    _restartMixButton->SetActive(false);
    return;
  }
  SetNextMusicAsync(_setlistMusics.RemoveFirst(), false).Forget();
}

Task<Ref<ChartData>> DJSimulatorSoundManager::LoadChartAsync(const MusicMixMaster& row) {
  return ChartData::LoadAsync(ChartMaster::Get(row.MusicPrimaryKey, ChartDifficulty::Easy));
}

Task<> DJSimulatorSoundManager::SetNextMusicAsync(Ref<MusicMaster> music, bool hide) {
  const auto row = MusicMixMaster::GetOrDefault({music->Id, DJSimulatorSaveData::Current()->MixSection});
  // A song without a row of the section keeps the present choice.
  if (!row) {
    Log::Warning(Format("dj simulator: song {0} has no mix row of its section", music->Id));
    return Task<>::Completed();
  }
  return SetNextMusicAsync(row, hide);
}

Task<> DJSimulatorSoundManager::ShowJacketAsync(Ref<DJSimulatorDisc> disc, Ref<MusicMixMaster> row) {
  // Settled turns a failed load into a result instead of an exception, so a missing jacket leaves
  // the disc as it is and the mix goes on.
  const auto texture = co_await row->Music()->GetTextureAsync().Settled();
  if (IsDestroyed() || texture.Failure()) co_return;
  // The disc may have changed hands meanwhile; a jacket that is no longer its song's stays off it.
  if (disc == _nextDisc ? _nextMusic == row : _currentMusic == row || _firstTempNextMusic == row) {
    disc->SetJacket(texture.Result());
    if (disc == _nextDisc && _isFinishing && _nextMusic == row && _isSetlist) disc->ToggleFinishing(true);
  }
}

Task<> DJSimulatorSoundManager::SetNextMusicAsync(Ref<MusicMixMaster> row, bool hide) {
  if (!_availableMusicChange) {
    // A closed gate has two meanings, told apart by the current song: with one, a mix is running
    // or the run is ending and the choice is dropped; without one, the first song is still loading
    // and the choice is parked.
    if (_currentMusic) {
      _firstTempNextMusic = nullptr;
      co_return;
    }
    // The first song is loading: this choice follows it.
    _firstTempNextMusic = row;
    ShowJacketAsync(_currentDisc, row).Forget();
    co_return;
  }
  _nextMusic = row;
  if (hide) {
    _nextDisc->SetJacket(nullptr);
  } else {
    ShowJacketAsync(_nextDisc, row).Forget();
  }
  _restartMixButton->SetActive(false);
  // With a song playing, storing the row is enough: MixAsync loads its chart when the mix point
  // nears, so the choice can still be replaced cheaply until then.
  if (_currentMusic) co_return;

  // The first song.
  _availableMusicChange = false;
  // The gate is closed before this wait, so a second pick made during the load is parked instead
  // of starting another first song.
  const auto loaded = co_await LoadChartAsync(*row).Settled();
  if (IsDestroyed()) co_return;
  if (loaded.Failure()) {
    Log::Warning(Format("dj simulator: the first song {0} did not load", row->MusicPrimaryKey));
    co_await OnFirstSongFailedAsync();
    co_return;
  }
  const Ref<ChartData> chart = loaded.Result();
  _bgmPlayer->SetCue(chart->Acb, 0);
  _nextDisc->IsPlaying = true;
  if (row->Section == ChartSectionType::DJSimulator) {
    _bgmPlayer->SetStartTime(0);
    _bgmPlayer->SetVolume(1);
    _playback = SoundPlayer::PlayWithTimeStretch(*_bgmPlayer);
    BecomeCurrent(chart);
  } else {
    // The total is _time + _playedTime, so a negative start cancels the part of the song before
    // its fade. With a FadeStartTime of 40, the total is 0 when the song's clock reads 40 and 5
    // when it reads 45.
    _playedTime = -row->FadeStartTime();
    // The song is current as it starts to sound, so that its clock counts the lead-in.
    const auto fading = FadeInAsync(row);
    BecomeCurrent(chart);
    co_await fading;
  }
  if (IsDestroyed()) co_return;
  // BecomeCurrent has already chosen a follower by itself; a song that the player picked during
  // the load replaces it here.
  if (const auto picked = std::exchange(_firstTempNextMusic, nullptr)) {
    _nextMusic = picked;
    ShowJacketAsync(_nextDisc, picked).Forget();
  }
}

Task<> DJSimulatorSoundManager::OnFirstSongFailedAsync() {
  // Nothing plays yet: the booth is as it was before the pick, and the player hears why.
  _availableMusicChange = true;
  _nextMusic = nullptr;
  _nextDisc->IsPlaying = false;
  _nextDisc->SetJacket(nullptr);
  // The parked pick is taken out before the retry, which would otherwise find it again once its
  // song plays and queue it as its own follower. Its jacket was on the current disc, and the retry
  // shows it on the next one.
  const Ref<MusicMixMaster> picked = std::exchange(_firstTempNextMusic, nullptr);
  _currentDisc->SetJacket(nullptr);
  if (picked) {
    // A song picked while the first was loading takes its place.
    co_await SetNextMusicAsync(picked, false);
    co_return;
  }
  if (!_isSetlist) {
    co_await ShowMessageAsync(Format("{0}\n{1}", SongNotLoaded, "ほかの曲を選んでください。"));
    if (!IsDestroyed()) _onFirstSongFailed.OnNext();
    co_return;
  }
  if (_setlistMusics.Any()) {
    // The set list goes on with its next song.
    co_await ShowMessageAsync(Format("{0}\n{1}", SongNotLoaded, "セットリストの次の曲から始めます。"));
    if (!IsDestroyed()) TakeNextFromSetlist();
    co_return;
  }
  // No song of the set list could play: the run ends, without rewards, as a run that played nothing.
  co_await ShowMessageAsync(Format("{0}\n{1}", SongNotLoaded, "MIXHOURを終了します。"));
  // Update returns early without a current song, so the end has to be announced from here. Both
  // places set _hasFinished, which keeps a run to one announcement.
  if (IsDestroyed() || std::exchange(_hasFinished, true)) co_return;
  _isFinishing = true;
  _onFinish.OnNext(true);
}

Array<Ref<MusicMixMaster>> DJSimulatorSoundManager::Candidates() const {
  const ChartSectionType section = DJSimulatorSaveData::Current()->MixSection;
  const bool fairUseOnly = Option::Current()->IsShowOnlyFairUseMusic;
  const auto songs = Player::Songs();
  return MusicMixMaster::Where([&](const Ref<MusicMixMaster>& row) {
    // Section and earlier use are tested before the song itself is looked up. A row whose song has
    // no master entry is left out rather than passed on as null.
    if (row->Section != section || _usedMusicIds.Contains(row->MusicPrimaryKey)) return false;
    const auto music = MusicMaster::GetOrDefault(row->MusicPrimaryKey);
    return music && songs.IsOwnedMusic(music) && MusicRules::CanShow(*music) && (!fairUseOnly || music->CanFairUse);
  });
}

// The shuffle makes the first MostCandidates entries a random sample, so of 50 candidates 20 are
// rated. The strict comparison keeps the earlier of two equal ratings, which leaves ties to the
// shuffle; the first candidate is accepted whatever its rating.
Ref<MusicMixMaster> DJSimulatorSoundManager::ChooseFollower(const MusicMixMaster& current,
                                                            Array<Ref<MusicMixMaster>> candidates) {
  candidates = Random::Shuffled(std::move(candidates));
  Ref<MusicMixMaster> best;
  int bestRating = 0;
  for (int index = 0; index < std::min(candidates.Count(), MostCandidates); ++index) {
    const int rating = SongListGenerator::CalcRating(current, *candidates[index]);
    if (!best || rating > bestRating) {
      best = candidates[index];
      bestRating = rating;
    }
  }
  return best;
}

void DJSimulatorSoundManager::ChooseNextAtRandom() {
  // The current song is marked before the candidates are drawn, so it cannot follow itself. With
  // songs A, B and C, and A and B used, C becoming current empties the list; the set is then cut
  // back to C, and A and B are open again.
  _usedMusicIds.Add(_currentMusic->MusicPrimaryKey);
  auto candidates = Candidates();
  if (candidates.IsEmpty()) {
    // Every song has been played: the round starts again, still without the one that plays.
    _usedMusicIds.Clear();
    _usedMusicIds.Add(_currentMusic->MusicPrimaryKey);
    candidates = Candidates();
  }
  const auto next = ChooseFollower(*_currentMusic, std::move(candidates));
  // With no other song to follow, the run ends with this one.
  if (!next) {
    _isFinishing = true;
    _nextDisc->ToggleFinishing(true);
    return;
  }
  SetNextMusicAsync(next, true).Forget();
}

// Shared by the first song and every mix. It expects the row of the given chart in _nextMusic, and
// moves it into _currentMusic, leaving the next place empty until a follower is chosen.
void DJSimulatorSoundManager::BecomeCurrent(Ref<ChartData> chart) {
  // The outgoing chart is released unless both charts hold the same sound data, which the new song
  // still needs.
  if (_currentChartData && _currentChartData->Acb != chart->Acb) _currentChartData->Dispose(*SoundPlayer::BGM());
  std::swap(_currentDisc, _nextDisc);
  _currentChartData = chart;
  _currentMusic = std::exchange(_nextMusic, nullptr);
  MeasureTimeList = chart->BarLineList;
  // Update only ever raises _time, so without this reset the clock would stand at the old song's
  // position until the new song passed it.
  _time = 0;
  UpdateMeasurePosition();
  // One second ahead of the earliest point at which a mix can begin, since MixAsync still has to
  // load the next chart. An earliest point of 95 s starts the work just after 94 s.
  _mixBeginTime = DJTransitionBuilder::GetFastestMixBeginTime(*_currentMusic) - 1.0f;
  // Opened before a follower is chosen: both ways of choosing end in SetNextMusicAsync, which
  // would drop the row while the gate is closed and a song is current.
  _availableMusicChange = true;
  _onFinishMix.OnNext({_currentMusic->MusicPrimaryKey, chart->CommonData});
  if (_isFinishing) return;
  if (_isSetlist) {
    TakeNextFromSetlist();
  } else {
    ChooseNextAtRandom();
  }
}

Task<> DJSimulatorSoundManager::MixAsync() {
  // Closed first, because Update would otherwise start another mix on the next frame. The early
  // returns below leave it closed, so a finishing song or a failed load is not tried again.
  _availableMusicChange = false;
  // Without a next song the run ends with this one.
  if (!_nextMusic) _isFinishing = true;
  if (_isFinishing) co_return;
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
  ShowJacketAsync(_nextDisc, next).Forget();
  _mixPlayer->SetCue(chart->Acb, 0);
  co_await SoundManagerBase::MixAsync(DJTransitionBuilder::Create(_currentMusic, next));
  if (IsDestroyed()) co_return;
  _currentDisc->SetJacket(nullptr);
  _currentDisc->IsPlaying = false;
  // Keeps the total continuous across the handover, and must come before BecomeCurrent replaces
  // _currentMusic. With nothing played before, an EndTime of 90 and a next StartTime of 10 give
  // 80, so the new song's clock at 10 still reads 90 in total.
  _playedTime += _currentMusic->EndTime - next->StartTime;
  BecomeCurrent(chart);
}

void DJSimulatorSoundManager::Update() {
  if (!_currentMusic) return;
  const float heard = static_cast<float>(_playback.TimeSyncedWithAudio()) * 0.001f;
  // The playback position, converted from milliseconds, is taken only when it is ahead, so the
  // shown time does not run backwards.
  if (heard > _time) _time = heard;
  UpdateMeasurePosition();
  UpdateEffect(EffectData, false);
  // Once both songs have run for a few frames, the log says how far from its bar the next one came in.
  if (_framesIntoMix && ++*_framesIntoMix == MeasuredFrame) {
    _framesIntoMix.reset();
    if (const auto error = MixAlignmentError()) {
      Log::Info(Format("dj simulator: song {0} came in {1:F2} ms from its bar, {2:F2} s into the run",
                       _nextMusic ? _nextMusic->MusicPrimaryKey : 0, *error * 1000, TotalTime()));
    }
  }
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
  // The exchange stands last so that the flag is set only when all other conditions hold; placed
  // earlier, it would use up the single announcement while the last song still sounds.
  if (_isFinishing && !_isMixing && _playback.IsRemoved() && !std::exchange(_hasFinished, true)) _onFinish.OnNext(true);
}

}  // namespace Game
