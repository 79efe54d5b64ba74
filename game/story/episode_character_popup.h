#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/list_item_view_base.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

class CharacterCell;
class UnitLogo;

/// One row of the cast: a unit and those of its characters who appear, by id.
struct CharacterCellModel {
  Ref<UnitMaster> Unit;
  Array<Ref<CharacterMaster>> Characters;
};

class EpisodeCharacterListCell : public ListItemViewBase<CharacterCellModel> {
  COMPONENT(EpisodeCharacterListCell, ListItemViewBase);

 public:
  void UpdateData(const CharacterCellModel& model) override;

 private:
  Ref<UnitLogo> _unitLogo;
  Array<Ref<CharacterCell>> _characterCells;
};

class EpisodeCharacterListView : public VerticalGridListManager<EpisodeCharacterListCell, CharacterCellModel> {
  COMPONENT(EpisodeCharacterListView, VerticalGridListManager);

 public:
  void Initialize(const Array<int>& characterIds);
  /// The characters by id without repeats and without those unknown, grouped by their latest unit in the order of each unit's first one.
  static Array<CharacterCellModel> Rows(const Array<int>& characterIds);
};

/// Who appears in the stories on show, unit by unit.
class EpisodeCharacterPopup : public ZVNPopupContentBase {
  COMPONENT(EpisodeCharacterPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Array<int> characterIds);

 private:
  Task<> InitializePopupAsync();

  Ref<EpisodeCharacterListView> _listView;
};

}  // namespace Game
