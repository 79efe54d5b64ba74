#pragma once

#include "engine/reactive/subject.h"
#include "game/app/modules/fade_module_base.h"

namespace Game {

class IMusicSelectSaveData;
class MusicSearch;
class MusicSearchWindow;
class MusicSelectTagView;
class MusicSelectToggleButton;
class SlidingWindow;
class SortFilterModelBase;
class SortFilterView;

/// What every song picker has around its list, whatever the list holds: the layout toggles, the sort and filter
/// window, the search window and the tag panel. Of the two windows at most one is open.
class MusicPickerBase : public FadeModuleBase {
  COMPONENT(MusicPickerBase, FadeModuleBase);

 public:
  /// True as the filter or search window begins to open, false as it begins to close.
  Observable<bool> OnOpeningFilter() const { return _openingFilterSubject; }

 protected:
  /// Shows the saved layout's toggle; `change` gets each layout that the player chooses after.
  void SetUpToggles(int savedIndex, std::function<void(int)> change);
  /// The window edits the model, and its button shows the model's sort key and whether it filters.
  void SetUpSortFilter(const Ref<SortFilterModelBase>& model, std::function<std::string()> sortName);
  void SetUpSearch(const Ref<MusicSearch>& search, const Ref<IMusicSelectSaveData>& saveData);
  /// An emptied list opens the sort and filter window, unless a window is open already.
  void OpenFilterForEmptyList();

  Ref<MusicSelectTagView> TagView() const { return _tagView; }
  int ToggleCount() const { return _viewToggles.Count(); }
  bool IsFilterButtonShown() const;

 private:
  /// Opens that window and closes the other; none closes both.
  void ShowWindow(const Ref<SlidingWindow>& window);
  void ToggleWindow(const Ref<SlidingWindow>& window);

  /// By `MusicSelectDisplayMode`.
  Array<Ref<Toggle>> _viewToggles;
  Ref<MusicSelectTagView> _tagView;
  Ref<SlidingWindow> _sortFilterWindow;
  Ref<SortFilterView> _sortFilterView;
  Ref<MusicSelectToggleButton> _openFilterButton;
  Ref<MusicSearchWindow> _searchWindow;
  Ref<MusicSelectToggleButton> _openSearchButton;

  /// Until the sort and filter window first opens.
  Ref<SortFilterModelBase> _sortFilterModel;
  Ref<SlidingWindow> _openWindow;
  Subject<bool> _openingFilterSubject;
};

}  // namespace Game
