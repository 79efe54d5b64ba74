/*
 * Connects the controls around a song list and keeps its filter and search windows from being open
 * together. A derived picker calls the SetUp methods with its own model, search and save data.
 * Each opening and closing passes through ShowWindow, which alone changes _openWindow and tells
 * the observers; ToggleWindow adds the sound.
 */
#include "game/music_select/music_picker_base.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/music_select/music_select_model.h"
#include "game/music_select/tags/music_search_window.h"
#include "game/music_select/tags/music_select_tag_view.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/sort_filter/sort_filter_view.h"

namespace Game {

REGISTER(MusicPickerBase, _viewToggles, _tagView, _sortFilterWindow, _sortFilterView, _openFilterButton, _searchWindow,
         _openSearchButton);

void MusicPickerBase::SetUpToggles(int savedIndex, std::function<void(int)> change) {
  ResetToggles(_viewToggles, savedIndex);
  // The first value is the saved toggle set just above, not a choice of the player, so it is
  // skipped.
  OnSelectChanged(_viewToggles).Skip(1).Subscribe(this, std::move(change));
}

void MusicPickerBase::SetUpSortFilter(const Ref<SortFilterModelBase>& model, std::function<std::string()> sortName) {
  // Its buttons are made when it first opens, which keeps them out of the screen's first picture.
  _sortFilterModel = model;
  // sortName is called at each update, so the label follows the current key.
  model->OnUpdateSetting().Subscribe(
      this, [this, model, sortName] { _openFilterButton->Render(model->IsFilterEnable() ? 1 : 0, sortName()); });
  _openFilterButton->OnClick().Subscribe(this, [this] { ToggleWindow(_sortFilterWindow); });
  _sortFilterWindow->OnPushOpenButton().Subscribe(this, [this] { ToggleWindow(_sortFilterWindow); });
}

void MusicPickerBase::SetUpSearch(const Ref<MusicSearch>& search, const Ref<IMusicSelectSaveData>& saveData) {
  _tagView->Initialize(search->SelectedTag(), saveData);
  _searchWindow->Initialize(search->SelectedTag());
  _openSearchButton->OnClick().Merge(_searchWindow->OnPushOpenButton()).Subscribe(this, [this] {
    ToggleWindow(_searchWindow);
  });
  AddSE(_searchWindow->OnSearchKeyword()).Subscribe(this, [search](const std::string& keyword) {
    return search->SearchMusicAsync(keyword);
  });
  // Tags come from the search window and the tag panel, but only the window's get their sound
  // here.
  AddSE(_searchWindow->OnSelectTag()).Merge(_tagView->OnSelectTag()).Subscribe(this, [search](const std::string& tag) {
    return search->SearchMusicByTagAsync(tag);
  });
  search->SearchKeyword().Subscribe(
      this, [this](const std::string& keyword) { _openSearchButton->Render(keyword.empty() ? 0 : 1, keyword); });
}

bool MusicPickerBase::IsFilterButtonShown() const { return _openFilterButton->IsActiveSelf(); }

void MusicPickerBase::OpenFilterForEmptyList() {
  // A player who is searching isn't interrupted. Going past ToggleWindow, this opens without a
  // sound.
  if (!_openWindow && IsFilterButtonShown()) ShowWindow(_sortFilterWindow);
}

void MusicPickerBase::ShowWindow(const Ref<SlidingWindow>& window) {
  if (window == _sortFilterWindow) {
    // The exchange empties the field, so the view receives its model at the first opening only,
    // before the window slides in.
    if (const auto model = std::exchange(_sortFilterModel, nullptr)) _sortFilterView->Edit(model);
  }
  // Going from search to filter closes the one, then opens the other, and sends a single true with
  // no false between.
  if (const auto previous = std::exchange(_openWindow, window)) previous->Close();
  if (window) window->Open();
  _openingFilterSubject.OnNext(window != nullptr);
}

void MusicPickerBase::ToggleWindow(const Ref<SlidingWindow>& window) {
  // The button of the open window closes it; the other window's button switches over, which counts
  // as opening.
  const bool opens = window != _openWindow;
  SoundPlayer::Play(opens ? OutgameSE::OK : OutgameSE::Cancel);
  ShowWindow(opens ? window : nullptr);
}

}  // namespace Game
