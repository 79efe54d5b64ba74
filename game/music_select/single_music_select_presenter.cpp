/*
 * Runs the screen on which one chart is chosen, either for a free live or for a purpose that
 * another feature hands in. The routes go through LoadAsync, which notes the purpose's picker
 * before the scene loads; ModuleTypeFor picks it up while the scene is being built, and
 * InitializeAsync then sets the texts, buttons and song list. A decided chart passes through
 * DecideAsync, which packs it into a LiveStartInfo and opens a deck selection. From
 * InitializeAsync on, the purpose is never null, and the later methods rely on that.
 */
#include "game/music_select/single_music_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/app/settings/assist_option.h"
#include "game/app/song_select_purpose.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/deck_select/live_deck_select_presenter.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/lesson_navigator.h"
#include "game/music_select/music_select_module.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/action_codes.h"

namespace Game {

namespace {

/// Optionally song ids joined by "_", then a difficulty, then "true" to record the technical score.
const Route route =
    Route::ToScene<SingleMusicSelectPresenter>(Routes::SingleMusicSelect.Target, [](Route::Parameters parameters) {
      // Parameters count by position, and a missing one leaves its default. "12_34", "3", "true"
      // gives songs 12 and 34, difficulty value 3 and recording switched on.
      SingleMusicSelectParam param;
      if (parameters.HasIndex(0)) {
        param.FilteredMusicIds = Split(parameters[0], '_').Select([](const std::string& id) { return ParseInt(id); });
      }
      if (parameters.HasIndex(1)) param.FilteredDifficulty = static_cast<ChartDifficulty>(ParseInt(parameters[1]));
      param.RecordTechnicalScore = parameters.HasIndex(2) && ToLower(parameters[2]) == "true";
      return SingleMusicSelectPresenter::LoadAsync(param);
    });

const Route codeRoute(Routes::SingleMusicSelect, [](Array<int> musicIds, ChartDifficulty difficulty) {
  return SingleMusicSelectPresenter::LoadAsync({.FilteredMusicIds = musicIds, .FilteredDifficulty = difficulty});
});
const Route purposeRoute(Routes::PurposeMusicSelect, [](Ref<SongSelectPurpose> purpose) {
  return SingleMusicSelectPresenter::LoadAsync({.Purpose = std::move(purpose)});
});

}  // namespace

REGISTER(SingleMusicSelectPresenter, _musicSelectModule, _detailWindow, _movieModeButtonCover, _liveSkipButton);

namespace {

/// The picker of the purpose of the screen that opens next, none for the free live's: the picker is chosen before
/// the screen learns what it is for.
const Type*& OpeningPicker() {
  // A single slot for the whole program: LoadAsync writes it and ModuleTypeFor empties it.
  static const Type* picker = nullptr;
  return picker;
}

/// Which picker a screen chose as it first opened, kept with its way back, so that a return finds its own whatever
/// opened in between.
struct PickerChoice : RefCounted {
  explicit PickerChoice(const Type* picker) : Picker(picker) {}
  // Null stands for the declared picker. The type is not owned, so it has to outlive the memo.
  const Type* Picker;
};

}  // namespace

Task<> SingleMusicSelectPresenter::LoadAsync(SingleMusicSelectParam param) {
  // Written on every load, with null for a free live, so that a choice left over from an earlier
  // opening cannot slip into this one.
  OpeningPicker() = param.Purpose ? param.Purpose->Picker() : nullptr;
  return SceneManager::LoadSceneAsync<SingleMusicSelectPresenter>(param);
}

const Type& SingleMusicSelectPresenter::ModuleTypeFor(const RefBase& slot, const Type& declared) const {
  // The slot is recognised by its address; any other module of the scene gets the type that the
  // base class chooses.
  if (&slot != &_musicSelectModule) return Base::ModuleTypeFor(slot, declared);
  // Taken by reference, because the first opening stores its choice in the memo itself. That first
  // time the pending picker is moved out of the slot; on a return the memo is already filled and
  // the slot is left alone.
  auto& kept = SceneManager::IncomingMemo();
  if (!kept) kept = New<PickerChoice>(std::exchange(OpeningPicker(), nullptr));
  const Type* picker = kept.As<PickerChoice>()->Picker;
  return picker ? *picker : Base::ModuleTypeFor(slot, declared);
}

Task<> SingleMusicSelectPresenter::InitializeAsync(SingleMusicSelectParam param) {
  // A default purpose stands in for none, which spares the rest of the class the null checks.
  if (!param.Purpose) param.Purpose = New<SongSelectPurpose>();
  // Songs named by the purpose replace those the caller passed, and the difficulty goes back to
  // Easy with them.
  if (const auto songs = param.Purpose->Songs(); songs.Any()) {
    param.FilteredMusicIds = songs;
    param.FilteredDifficulty = ChartDifficulty::Easy;
  }
  // Has to be stored before ForcesMovie and InitializePickerAsync are called below, since both
  // read it.
  _param = param;
  const SongSelectPurpose& purpose = *param.Purpose;
  const std::string title = purpose.Title();
  SetTitle(!title.empty() ? title : std::string(GameText::FreeLive), GameText::MusicSelect);
  _backButtonModule->SetButtonActive(purpose.CanGoBack());
  _movieModeButtonCover->SetActive(ForcesMovie());
  _liveSkipButton->SetActive(purpose.CanSkip());
  AddSE(_liveSkipButton->OnClick()).Subscribe(this, [this] { return SkipLiveAsync(); });
  // A decision is ignored while an earlier one is still running, so a double tap cannot open two
  // deck selections. For the first tap to pass, a default Task has to count as completed.
  _detailWindow->OnDecide()
      .Where([this] { return _deciding.IsCompleted(); })
      .Subscribe(this, [this](const Ref<ChartModel>& chart) { return _deciding = DecideAsync(chart); });

  // With a fixed list of songs the purpose's own picker setup is not asked for; that happens in
  // InitializePickerAsync alone.
  if (param.FilteredMusicIds.Any()) {
    return _musicSelectModule->InitializeAsFilteredAsync(_detailWindow, param.FilteredMusicIds,
                                                         param.FilteredDifficulty);
  }
  return InitializePickerAsync();
}

Task<> SingleMusicSelectPresenter::InitializePickerAsync() {
  // The purpose may set up the picker itself and says so with true. Otherwise the usual setup
  // follows, where one answer decides both the lessons and the rated flag.
  if (co_await _param.Purpose->InitializePickerAsync(_musicSelectModule, _detailWindow, _titleHeaderModule)) co_return;
  const bool offersLessons = _param.Purpose->OffersLessons();
  co_await _musicSelectModule->InitializeAsync(_detailWindow, {.ShowLesson = offersLessons, .IsRated = offersLessons});
}

Task<> SingleMusicSelectPresenter::FinishOpenAsync() {
  // The hint goes with the scene.
  if (TutorialManager::IsBeginnerTutorial()) {
    TutorialNavigator::Show(nullptr, GameText::PleaseChooseMusicAndDifficulty);
  } else {
    // During the beginner tutorial the purpose is not told that the screen has opened.
    _param.Purpose->OnOpened();
  }
  return Base::FinishOpenAsync();
}

// Needs both a purpose that asks for the movie and a first listed song that has one; further songs
// are not looked at. An empty list gives id 0, and the ContainsKey check keeps Get from being
// called with an unknown id.
bool SingleMusicSelectPresenter::ForcesMovie() const {
  if (!_param.Purpose->ForcesMovie()) return false;
  const int musicId = _param.FilteredMusicIds.FirstOrDefault();
  return MusicMaster::ContainsKey(musicId) && MusicMaster::Get(musicId)->HasMovie;
}

Task<> SingleMusicSelectPresenter::DecideAsync(Ref<ChartModel> chart) {
  _musicSelectModule->StopScroll();
  _param.Purpose->ForgetRecommendation();
  if (TutorialManager::IsBeginnerTutorial()) {
    // Sent without waiting, so the deck selection does not depend on the answer. The tutorial also
    // skips the lesson navigation below, as does a chart that is itself a lesson.
    TutorialActionId::SendTutorialActionAsync(TutorialActionType::SelectTutorialMusic, chart->Master->Id).Forget();
  } else if (!chart->Master->Music()->IsLesson()) {
    // True means that the navigator has taken over, so the decision ends here without a deck
    // selection.
    if (co_await LessonNavigator::NavigateAsync(chart->Master->Difficulty, _param.Purpose->IsStoryLive())) co_return;
  }

  if (const auto* deckSelect = _param.Purpose->DeckSelect())
    co_return co_await deckSelect->OpenAsync(CreateStartInfo(chart));
  co_await LiveDeckSelectPresenter::LoadAsync(CreateStartInfo(chart));
}

// The order of the assignments matters. Fill comes after the mode, charts and back scene, so the
// purpose can replace those, while the technical score and simple mode flags are set afterwards
// and win over whatever Fill put there.
Ref<LiveStartInfo> SingleMusicSelectPresenter::CreateStartInfo(const Ref<ChartModel>& chart) const {
  Ref<LiveMode> mode = _param.Purpose->Mode();
  const auto info = New<LiveStartInfo>(mode ? mode : New<SoloLiveMode>());
  info->Charts = {chart};
  info->BackSceneType = &TypeOf<SingleMusicSelectPresenter>();
  _param.Purpose->Fill(*info);
  info->RecordTechnicalScore = _param.RecordTechnicalScore;
  info->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  return info;
}

Task<> SingleMusicSelectPresenter::SkipLiveAsync() {
  // Without the player's confirmation nothing happens; the skipping itself is left to the purpose.
  if (!co_await ShowConfirmAsync(GameText::LiveSkipConfirm)) co_return;
  co_await _param.Purpose->SkipAsync();
}

}  // namespace Game
