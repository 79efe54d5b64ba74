/*
 * Runs a live from its preparation to a replay. InitializeAsync takes over the device, builds the
 * model from the mode's rules, connects pause and medley, and waits for notes, cut-ins, effects
 * and stage to load. After that EvaluateNote is the path of a judged note: adjustment,
 * multipliers, score, views, listeners, and the full combo announcement. ResetAsync puts the parts
 * back for another play, and OnDestroy undoes the changes made to the device.
 */
#include "game/live/live_main_presenter.h"

#include "engine/app/application.h"
#include "engine/device/device.h"
#include "engine/render/canvas.h"
#include "game/app/android_back_key.h"
#include "game/app/display/screen_utility.h"
#include "game/app/notifications/remote_notification_manager.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/before_play.h"
#include "game/live/fever/fever_manager.h"
#include "game/live/full_combo_view.h"
#include "game/live/input/input_manager.h"
#include "game/live/input/live_key_hint.h"
#include "game/live/live_config.h"
#include "game/live/live_model.h"
#include "game/live/live_room.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/notes/note_manager.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/cutin/cutin_manager_switcher.h"
#include "game/live/show/cutin/live_cutin_manager_base.h"
#include "game/live/show/disc.h"
#include "game/live/show/hp_view.h"
#include "game/live/show/live_finish_animation.h"
#include "game/live/show/live_movie_manager.h"
#include "game/live/show/live_music_info_animation.h"
#include "game/live/show/medley_song_name_animation.h"
#include "game/live/show/score_view.h"
#include "game/live/show/stage/live_stage.h"
#include "game/live/show/tap_effect_manager.h"
#include "game/live/skills/skill_manager.h"
#include "game/live/sound/sound_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/widgets/screen_tap_effect_controller.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"

namespace Game {
namespace {

constexpr float OptionTipsSeconds = 5;

ChartSectionType SectionOf(const LiveRules& rules) {
  // A section set by the rules comes before the tutorial's.
  if (rules.Section) return *rules.Section;
  return TutorialManager::IsBeginnerTutorial() ? ChartSectionType::End : ChartSectionType::Full;
}

}  // namespace

REGISTER(LiveMainPresenter, _soundManager, _noteManager, _inputManager, _skillManager, _feverManager, _tapEffectManager,
         _cutinManager, _stage, _movieManager, _leftDisc, _rightDisc, _sliderObjects, _scoreView, _hpView, _pauseButton,
         _fullComboView, _musicInfoAnimation, _keyHint, _songNameBefore, _songNameAfter, _finishAnimation, _optionTips,
         _optionTipsText);

bool LiveMainPresenter::IsLesson() const { return _startInfo->IsLesson(); }

bool LiveMainPresenter::IsCutinShowing() const {
  // Can be asked before there is a cut-in manager, and then answers false.
  const auto& current = _cutinManager ? _cutinManager->Current() : nullptr;
  return current && current->IsShowing();
}

std::pair<Ref<ScoreView>, Observable<FeverStatus>> LiveMainPresenter::InitializeMulti(const Ref<ILiveRoom>& room,
                                                                                      const Ref<Canvas>& canvas) {
  _room = room;
  if (!room->IsBattle()) _feverManager->SetHolder(room);
  canvas->SetEnabled(true);
  _finishAnimation->RegisterHideObject(canvas->GetGameObject());
  // The button is closed to the player here, but losing focus still reaches the pause manager
  // through ConnectPause.
  _pauseButton->SetInteractable(false);
  // The status is polled each update, and only its changes are passed on.
  const auto status = FrameLoop::Every(Phase::Update).Select([fever = _feverManager](Unit) { return fever->Status(); });
  return {_scoreView, status.DistinctUntilChanged()};
}

Task<> LiveMainPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo, Ref<PauseManagerBase> pauseManager,
                                          Array<int> clothIds, Array<Ref<LiveSkillModel>> skills) {
  TakeOverDevice();
  // Also tells OnDestroy that there is something to undo.
  _startInfo = startInfo;
  _pauseManager = pauseManager;
  _mode = &startInfo->Mode();
  _rules = _mode->Rules(*startInfo);
  _isMovieMode = _mode->PlaysMovie(*startInfo);
  // Callers may bring their own skills; otherwise they are made from the mode's cards.
  if (skills.IsAbsent()) skills = LiveSkillModel::CreateLiveSkillModel(_mode->Cards(*startInfo));
  // The views, the stage movie and the score all read the model, so it has to exist before they
  // are set up.
  _model = New<LiveModel>(startInfo, skills);

  _soundManager->Initialize();
  ConnectPause();
  if (startInfo->IsMedley()) ConnectMedley();
  InitializeViews();
  // Chooses the cut-in manager that Current() is asked for below.
  _cutinManager->Prepare(_rules.CutinManager);
  // Gathered once, so a listener created later hears nothing, and EvaluateNote has to check that
  // these are still alive.
  _listeners = GetComponentsInChildren<IEvaluated>(true);

  const auto cards = skills.Select([](const auto& skill) { return skill->Card; });
  co_await WhenAll(_noteManager->InitializeAsync(startInfo, SectionOf(_rules)),
                   _cutinManager->Current()->InitializeAsync(cards),
                   _tapEffectManager->InitializeAsync(std::nullopt, true), SetUpStageAsync(clothIds, cards));

  ScreenUtility::SetResolutionSetting(Option::Current()->ResolutionIndex);
  FrameRateUtility::SetInGameRate();
  // Has to wait for the note manager's loading, which supplies the groups.
  _model->SetPartialFullComboDefault(_noteManager->NoteGroups());
}

void LiveMainPresenter::TakeOverDevice() {
  AssetBundleAssetLoader::Instance->UnloadBundles();
  ScreenTapEffectController::Disabled = true;
  RemoteNotificationManager::StopDisplayNotification();
  // The handle keeps the screen on until OnDestroy disposes of it.
  _screenAwake = Device::KeepAwake();
}

void LiveMainPresenter::OnDestroy() {
  // A live that was never initialized has changed nothing, so there is nothing to restore.
  if (!_startInfo) return;
  ScreenUtility::SetOutGameResolution();
  FrameRateUtility::SetOutGameRate();
  // Leaving from a pause would otherwise carry a stopped clock into the next scene.
  Time::SetTimeScale(1);
  AssistOption::Discard();
  ScreenTapEffectController::Disabled = false;
  // After a handover to the results, notifications stay stopped.
  if (!_hasHandedOverToResults) RemoteNotificationManager::ResumeDisplayNotification();
  _screenAwake.Dispose();
}

void LiveMainPresenter::ConnectPause() {
  _pauseManager->SoundManager = _soundManager;
  const auto focusLost = Application::OnFocusChanged().Where([](bool isFocused) { return !isFocused; }).AsUnit();
  // The pause button and a loss of focus open the same popup.
  AddSE(_pauseButton->OnClick()).Merge(focusLost).Subscribe(this, [this] {
    return _pauseManager->PauseWithPopupAsync();
  });
  AndroidBackKey::RegisterClickCallback(_pauseButton);
  if (!_rules.PlaysOn) {
    // Once the chart is over there is nothing left to pause, unless the rules let the live play
    // on.
    _noteManager->OnChartTimeEnded().Subscribe(this, [this] { _pauseButton->SetInteractable(false); });
  }
  // Replay and skip are connected only for this kind of pause manager.
  if (const auto normal = _pauseManager.As<NormalPauseManager>()) {
    // A link can take the player away from a paused live, and the next scene cannot fade in while time stands still.
    EveryValueChanged(&SceneManager::IsLoading).Subscribe(this, [this, normal](bool isLoading) {
      if (isLoading && Time::TimeScale() == 0 && _soundManager->IsPaused()) normal->Exit();
    });
    normal->OnReset().Subscribe(this, [this] { return ResetAsync(0, false); });
    normal->OnSkip().Subscribe(this, [this] { _soundManager->StopForSkip(); });
  }
}

void LiveMainPresenter::ConnectMedley() {
  const auto musics = _startInfo->ChartMasters().Select([](const auto& chart) { return chart->Music(); });
  // The jackets are to be in the cache before the banners ask for them.
  for (const auto& music : musics) music->GetTextureAsync(true).Forget();
  // The index counts songs within the medley, so musics has to keep the order of the charts.
  _soundManager->OnChangingMusic().Subscribe(this,
                                             [this, musics](int i) { return _songNameBefore->PlayAsync(musics[i]); });
  _soundManager->OnChangedMusic().Subscribe(this,
                                            [this, musics](int i) { return _songNameAfter->PlayAsync(musics[i]); });
}

void LiveMainPresenter::InitializeViews() {
  for (const auto& object : _sliderObjects) object->SetActive(!_startInfo->IsSimpleMode);

  // The maximum is set before the first value is shown against it.
  _hpView->SetMaxHP(_rules.MaxHP, _model->KeepsHPWithinMax());
  _hpView->UpdateView(_model->HP(), _model->IsDanger());
  _hpView->SetActive(_rules.ShowsHP);

  _scoreView->Initialize(_startInfo, _model->ShowTechnicalScore());
  _mode->OnPrepared(*_startInfo);
  // A mode with a running total opens on that total, which is why this follows OnPrepared.
  if (_mode->RunTotal(*_startInfo)) ShowState(0);
}

Task<> LiveMainPresenter::SetUpStageAsync(Array<int> clothIds, Array<Ref<Card>> cards) {
  co_await _stage->InitializeAsync(clothIds, cards);
  // The disc sprites come from the stage, so they can be set only after it has loaded.
  _leftDisc->SetSprite(_stage->DiscSprite(ClubItemSpotMaster::LeftDiskId));
  _rightDisc->SetSprite(_stage->DiscSprite(ClubItemSpotMaster::RightDiskId));
  if (_isMovieMode) co_await _movieManager->InitializeAsync(_model->FirstChart()->Master->Music());
}

Task<> LiveMainPresenter::PlayMusicInfoAnimationAsync() {
  DoQueuedWorkOverFrames(this);
  ShowKeyHint();
  return _musicInfoAnimation->PlayAsync(_startInfo, _model->Passive().Text);
}

void LiveMainPresenter::ShowKeyHint() { _keyHint->Play(); }

void LiveMainPresenter::ShowOptionTips(std::string text) {
  // An empty text leaves the one already in place.
  if (!text.empty()) _optionTipsText->SetText(std::move(text));
  _optionTips->SetActive(true);
  Tween::Sequence(this).AppendInterval(OptionTipsSeconds).OnComplete([this] { _optionTips->SetActive(false); });
}

void LiveMainPresenter::EvaluateNote(const Ref<Note>& note, Evaluation evaluation) {
  // After a forced stop, late judgements must not change the score.
  if (_model->IsForceStop()) return;
  // Comes first, because score, skills, combo and listeners all go by the adjusted judgement.
  evaluation = Adjust(*note, evaluation);

  float multiplier = _skillManager->GetScoreMultiplier(*note, evaluation);
  // The fever multiplies on top of the skills: 1.2 from skills and 1.5 from the fever give 1.8.
  if (_feverManager->Status() == FeverStatus::Active) multiplier *= _feverManager->Multiplier();
  const bool isComboSupported = _skillManager->IsComboSupported(evaluation);
  const JudgedNote judged{note->Data->Type, note->Data->GetGroup(), note->RemainingTime(), note->IsAssisted()};
  const int points = _model->AddScore(judged, evaluation, multiplier, isComboSupported);
  // The total takes exactly what the model took, so the two stay in step.
  if (const auto total = _mode->RunTotal(*_startInfo))
    total->AddScore(judged, evaluation, multiplier, isComboSupported);

  _onStateChanged.OnNext(_model->ToScoreData());
  ShowState(points);
  for (const auto& listener : _listeners) {
    // A listener may have been destroyed since the list was gathered.
    if (IsAlive(listener.As<Component>())) listener->OnEvaluated(note, evaluation);
  }

  // HasShown limits this to one announcement, though the rank may still hold at later notes.
  if (_rules.ShowsFullCombo && IsFullCombo(_model->ClearRank()) && !_fullComboView->HasShown()) {
    // Has to precede the call below, which reads the partial full combo.
    _model->SetPartialFullComboFull();
    _fullComboView->ShowClearRank(_model->ClearRank(), _model->PartialFullCombo());
  }
}

Evaluation LiveMainPresenter::Adjust(const Note& note, Evaluation evaluation) const {
  const NoteData& data = *note.Data;
  // What is judged by a release, or by where the slider is, cannot be timed as finely as a tap.
  const bool isRelease = data.Type == NoteType::LongEnd || data.Type == NoteType::StopEnd;
  // Three cases get full marks: a hit on a type that is only perfect or bad, a release judged
  // Perfect, and a normal slide whose lane the slider had already reached a frame earlier.
  if ((data.IsPerfectOrBadType() && IsConnected(evaluation)) || (isRelease && evaluation == Evaluation::Perfect) ||
      (data.IsNormalSlide() && _inputManager->IsSlideTargetFormerFrame(note))) {
    return Evaluation::JustPerfect;
  }
  // Simple mode softens Bad to Good, but a Miss stays a Miss.
  return evaluation == Evaluation::Bad && _startInfo->IsSimpleMode ? Evaluation::Good : evaluation;
}

void LiveMainPresenter::SetFullScore() {
  _model->SetFullScore();
  _onStateChanged.OnNext(_model->ToScoreData());
  // Passes 0 because no single note earned these points.
  ShowState(0);
}

void LiveMainPresenter::ShowState(int addedScore) {
  const auto total = _mode->RunTotal(*_startInfo);
  // The score shown is the running total where the mode has one, while HP is always this live's
  // own.
  _scoreView->UpdateView(total ? total : _model, addedScore);
  _hpView->UpdateView(_model->HP(), _model->IsDanger());
}

void LiveMainPresenter::Update() {
  if (!_isPlaying || _fullComboView->HasShown()) return;
  // The remaining time goes below zero after the chart ends. With a delay of 0.5, the partial
  // result appears once it passes -0.5, and not at all if a full combo was announced.
  if (_noteManager->ChartRemainingTime() + LiveConfig::Instance().PartialFullComboDelayTime() < 0) {
    _fullComboView->ShowPartial(_model->PartialFullCombo());
  }
}

Task<> LiveMainPresenter::ResetAsync(float time, bool isImmediate) {
  // Played again: the finish kept as its last note was judged, should it have been, is no longer the live's.
  _finishKeep.GiveUp();
  // The movie stops at once and starts again only when the notes are ready, so that both begin
  // together.
  if (_isMovieMode) _movieManager->Stop();
  _inputManager->Reset();
  _stage->Reset();
  _cutinManager->Current()->Reset();
  _tapEffectManager->Reset();
  _model->Reset();
  // Follows the model's reset, so the views show the starting score and HP while the notes are
  // being rebuilt.
  ShowState(0);
  co_await _noteManager->ResetAsync(time, isImmediate);
  _skillManager->Reset();
  if (_isMovieMode) _movieManager->Play();
}

}  // namespace Game
