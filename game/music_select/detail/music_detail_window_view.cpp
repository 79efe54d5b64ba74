/*
 * Adds the player's records, the difficulties, the favourite mark and movie mode to the base
 * window's song details. A selection passes through the base first, which stores the model that
 * the movie mode methods read. Movie mode is kept as a set of song ids in save data, and both a
 * selection and a press of the toggle end in `UpdateMovieMode`, which redraws from that state. The
 * layout is independent of the selection and depends on the window's height alone.
 */
#include "game/music_select/detail/music_detail_window_view.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/line_layout.h"
#include "game/app/chart_model.h"
#include "game/app/download/download_module.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_songs.h"
#include "game/app/save_data/movie_mode_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/music/chart_difficulty_selector.h"
#include "game/ui/music/music_buttons.h"
#include "game/ui/music/music_jacket_and_trend_view.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"

namespace Game {

namespace {

constexpr char NoRecord[] = "---";

// Searches for an exchange item that gives this song's movie and is within its term. Without one
// the popup can only be closed; with one, confirming opens the shop on that item's exchange.
Task<> OfferMovieExchangeAsync(int musicId) {
  const Popup popup(GameText::MVLocked);
  const auto offer = ExchangeItemMaster::FirstOrDefault([&](const auto& item) {
    return item->RewardCategory == RewardCategory::Movie && item->RewardId == musicId && item->IsValidTerm();
  });
  if (!offer) co_return co_await popup.ShowOkPopupAsync(GameText::MVNotUnlocked, GameText::Close);
  if (co_await popup.ShowOkCancelPopupAsync(GameText::MVNotUnlocked, GameText::Close, GameText::ToExchangeShop)) {
    co_await Routes::ExchangeShopTop.OpenAsync(offer->Exchange());
  }
}

/// False when the player declines the download.
Task<bool> EnsureMovieAsync(Ref<MusicMaster> music) {
  const Array<DownloadFile> files = RevisionManager::Instance->GetNeedsDownloadFiles({music->MoviePath()});
  // Nothing left to download counts as success, so the player is not asked at all.
  if (files.IsEmpty()) co_return true;
  const std::string question = GameText::MVDownloadConfirm.Format(ToMB(files.First().Size));
  if (!co_await ShowConfirmAsync(question)) co_return false;
  co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, true);
  co_return true;
}

void SaveMovieMode(int musicId, bool isOn) {
  const auto saveData = MovieModeSaveData::Instance();
  // Saving depends on `Add` or `Remove` reporting a change, so `UpdateMovieMode` can switch a song
  // off repeatedly without writing each time.
  if (isOn ? saveData->OnMusicIds.Add(musicId) : saveData->OnMusicIds.Remove(musicId)) saveData->Save();
}

}  // namespace

REGISTER(MusicDetailWindowView, _scoreRankIcon, _bestScore, _comboCountPanel, _comboRankIcon, _bestCombo,
         _clearRankIcon, _partialFullComboIcon, _favoriteButton, _achieveButton, _difficultySelector,
         _scoreRankingButton, _difficultyLockedText, _lessonHideObject, _movieModeButton, _movieOnObject,
         _movieOffObject, _disableInFirstTutorial, _jacketAndRecords, _jacketBox, _records);

void MusicDetailWindowView::Awake() {
  AddSE(_movieModeButton->OnClick()).Subscribe(this, [this] { return ToggleMovieModeAsync(); });
}

void MusicDetailWindowView::OnRectChanged() {
  // Side by side the jacket keeps its least size; over the records it takes what they leave, which from this height
  // is clearly more.
  constexpr float StackFrom = 1100;
  // At 1100 or more the jacket sits above a row of records and takes the spare height. At 1099 it
  // sits beside a column of records, which take the spare width. Exactly one of the two grows in
  // either case.
  const bool stacks = GetRectTransform()->Height() >= StackFrom;
  using Direction = LineLayout::Direction;
  _jacketAndRecords->SetDirection(stacks ? Direction::Column : Direction::Row);
  _records->SetDirection(stacks ? Direction::Row : Direction::Column);
  _records->SetGap(stacks ? 32 : 0);
  _jacketBox->SetGrow(stacks ? 1 : 0);
  _records->GetComponent<LayoutElement>()->SetGrow(stacks ? 0 : 1);
}

void MusicDetailWindowView::OnSelectChart(const Ref<ChartModel>& model) {
  // This has to come first, as `UpdateMovieMode` below works on the `_currentModel` that the base
  // stores.
  Base::OnSelectChart(model);
  const Ref<ChartMaster> chart = model->Master;
  _jacket->SetDataRating(chart);
  ShowRecords(model);
  _difficultyLockedText->SetText(chart->LockedText());
  SetActiveFromParent(_difficultyLockedText, !model->IsUnlocked());
  _difficultySelector->SetData(chart);
  _favoriteButton->SetData(chart->MusicPrimaryKey);
  UpdateMovieMode();

  _lessonHideObject->SetActive(!chart->Music()->IsLesson());
  // The button works only if some achievement row belongs to the group that the chart names.
  _achieveButton->SetInteractable(
      AchievementMaster::GetList().Any([&](const auto& row) { return row->GroupId == chart->AchieveId; }));
  for (const auto& object : _disableInFirstTutorial) object->SetActive(!TutorialManager::IsBeginnerTutorial());
}

// Reads `ScoreViewType`, so the picker must have set it before the first selection. The score and
// its rank icon take the same type, which keeps them in agreement.
void MusicDetailWindowView::ShowRecords(const Ref<ChartModel>& model) {
  const Ref<ClearInfo> record = model->ClearInfo;
  _scoreRankIcon->SetUp(model, ScoreViewType->CurrentType());
  _bestScore->SetInt(record, ScoreViewType->CurrentType(), NoRecord);
  _comboRankIcon->SetUp(model->ComboRank(), record->ClearRank);
  // A best combo of 0 means that there is nothing to show yet, so it appears as dashes.
  _bestCombo->SetText(record->MaxCombo < 1 ? NoRecord : std::to_string(record->MaxCombo));
  _comboCountPanel->SetActive(!IsFullCombo(record->ClearRank));
  _clearRankIcon->SetData(record->ClearRank);
  _partialFullComboIcon->SetData(record->PartialFullCombo);
}

void MusicDetailWindowView::UpdateMovieMode() {
  const Ref<MusicMaster> music = _currentModel->Master->Music();
  _movieModeButton->SetActive(music->HasMovie);
  // Movie mode is switched off when the movie's file is no longer on the device. This precedes the
  // two reads of `IsMovieMode` below, so that the icons show the corrected state.
  if (music->HasMovie && RevisionManager::Instance->IsNotExistsDownloadedFileAndUpdateList(music->MoviePath())) {
    SaveMovieMode(music->Id, false);
  }
  _movieOnObject->SetActive(_currentModel->IsMovieMode());
  _movieOffObject->SetActive(!_currentModel->IsMovieMode());
}

// Switching off takes effect at once. Switching on needs the player to own the movie and then to
// have its file; declining the download leaves the mode off. A visit to the exchange does not
// switch it on either, so the player has to press again.
Task<> MusicDetailWindowView::ToggleMovieModeAsync() {
  // Held across the popups and the download, so the choice is saved for the song that was pressed
  // even if the selection moves on meanwhile.
  const Ref<MusicMaster> music = _currentModel->Master->Music();
  if (_currentModel->IsMovieMode()) {
    SaveMovieMode(music->Id, false);
  } else if (!Player::Songs().HasMovie(music->Id)) {
    co_await OfferMovieExchangeAsync(music->Id);
  } else if (co_await EnsureMovieAsync(music)) {
    SaveMovieMode(music->Id, true);
  }
  UpdateMovieMode();
}

Observable<ChartDifficulty> MusicDetailWindowView::OnChangeDifficulty() const {
  return _difficultySelector->OnChangeDifficulty();
}

Observable<> MusicDetailWindowView::OnPushAchieveButton() const { return AddSE(_achieveButton->OnClick()); }

Observable<> MusicDetailWindowView::OnPushRankingButton() const { return AddSE(_scoreRankingButton->OnClick()); }

Observable<> MusicDetailWindowView::OnUpdateFavorite() const { return _favoriteButton->OnUpdate(); }

}  // namespace Game
