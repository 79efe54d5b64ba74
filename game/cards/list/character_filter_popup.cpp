/*
 * Shows tick boxes for characters, a row per unit, over a draft of the model's filter values. A
 * row writes its ticks into the shared context, whose signal has the popup work out the all-check
 * toggle again; that toggle in turn writes every unit's draft and has the rows drawn anew. The OK
 * button alone carries the draft to the model. The context must exist before the list is
 * initialized, since the rows read it.
 */
#include "game/cards/list/character_filter_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/character_cell.h"
#include "game/ui/navigation/general_toggle_box_group.h"
#include "game/ui/sort_filter/character_filter_model.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "pumice/popup/elements.h"

namespace Game {

/// The ticks while the popup is open, a set for each unit.
class CharacterFilterListViewContext : public RefCounted {
 public:
  using Choices = SortFilterSetting::Choices;

  explicit CharacterFilterListViewContext(Choices choices) : _draft(std::move(choices)) {}

  const Choices& DraftFilterValues() const { return _draft; }
  Observable<> OnUpdateDraftFilterValues() const { return _onUpdate; }
  // Replaces the unit's whole set and signals even if nothing changed. The index must be one that
  // the draft already has.
  void UpdateDraftFilterValues(int unitIndex, Set<int> positions) {
    _draft[unitIndex] = std::move(positions);
    _onUpdate.OnNext();
  }

 private:
  // One set per unit, in the order of the model's CharactersByUnit, holding the ticked positions
  // in that unit's row.
  Choices _draft;
  Subject<> _onUpdate;
};

/// One unit's row.
struct CharacterFilterCellModel {
  int Index = 0;
  Array<Ref<CharacterMaster>> Characters;

  // The row needs at least one character, as the first one supplies the name.
  std::string UnitName() const { return Characters.First()->LatestUnit()->Name; }
};

/// A unit's box over a box for each of its characters.
class CharacterFilterListCell : public ListItemViewBase<CharacterFilterCellModel, Ref<CharacterFilterListViewContext>> {
  COMPONENT(CharacterFilterListCell, ListItemViewBase);

 public:
  void UpdateData(const CharacterFilterCellModel& unit) override {
    // Set before the boxes are: a cell passing from unit 1 to unit 3 would otherwise write unit
    // 3's ticks into unit 1's draft.
    _unitIndex = unit.Index;
    // A copy, since each box that this switches writes the draft.
    _generalToggleBoxGroup->SetValue(Set<int>(Context()->DraftFilterValues()[unit.Index]));
    _unitName->SetText(unit.UnitName());
    // Goes by the cell's boxes, not the unit's characters: with five boxes and four characters,
    // the last box is rendered with the default.
    for (int position = 0; const auto& cell : _characterCells) {
      cell->RenderAsync(unit.Characters.ElementAtOrDefault(position++)).Forget();
    }
  }

 private:
  void Start() override {
    // Reads _unitIndex when the ticks change, so one subscription serves the cell for whichever
    // unit it shows.
    _generalToggleBoxGroup->OnValueChanged().Subscribe(
        this, [this](const Set<int>& positions) { Context()->UpdateDraftFilterValues(_unitIndex, positions); });
  }

  Ref<GeneralToggleBoxGroup> _generalToggleBoxGroup;
  Ref<Text> _unitName;
  Array<Ref<CharacterCell>> _characterCells;
  int _unitIndex = 0;
};

/// The rows of all units.
class CharacterFilterListView : public VerticalGridListManager<CharacterFilterListCell, CharacterFilterCellModel,
                                                               Ref<CharacterFilterListViewContext>> {
  COMPONENT(CharacterFilterListView, VerticalGridListManager);

 public:
  void Initialize(const Ref<CharacterFilterListViewContext>& context, const CharacterFilterModel& model) {
    Base::Initialize(context);
    // The index given here is also the key into the draft, so units must not be reordered or left
    // out on the way to the rows.
    SetList(model.CharactersByUnit().SelectIndexed(
        [](const auto& characters, int index) { return CharacterFilterCellModel{index, characters}; }));
  }
};

REGISTER(CharacterFilterListCell, _generalToggleBoxGroup, _unitName, _characterCells);
REGISTER(CharacterFilterListView);
REGISTER(CharacterFilterPopup, _view, _allCheckToggle);

// Makes a model of its own, while the route below takes the caller's, which then holds the new
// setting after OK.
const Route route("popup:CharacterFilterPopup",
                  [](Route::Parameters) { return ShowPopupAsync<CharacterFilterPopup>(New<CharacterFilterModel>()); });
// The event stories' filter.
const Route modelRoute(Routes::CharacterFilter,
                       [](Ref<CharacterFilterModel> model) { return ShowPopupAsync<CharacterFilterPopup>(model); });

Task<> CharacterFilterPopup::ShowAsync(Ref<CharacterFilterModel> model) {
  SetTitle(GameText::CharacterFilter);
  co_await AddCancelButtonAsync();
  const auto ok = co_await AddOKButtonAsync(true);
  // _context is not made yet; the handler reads it only on a click.
  ok->OnClick().Subscribe(this, [this, model] {
    // The popup offers no sorting, so the first two arguments are fixed.
    model->UpdateSetting(New<SortFilterSetting>(0, SortDirection::Descending, _context->DraftFilterValues()));
  });

  _context = New<CharacterFilterListViewContext>(model->CurrentSetting()->FilterValues());
  _view->Initialize(_context, *model);
  // The signal tells only of later changes, so the first state is shown by hand.
  ShowAllToggle();
  _context->OnUpdateDraftFilterValues().Subscribe(this, [this] { ShowAllToggle(); });
  _allCheckToggle->OnChange().Subscribe(this, [this](bool isOn) { SetAllDrafts(isOn); });
  co_await Base::ShowAsync();
}

void CharacterFilterPopup::ShowAllToggle() {
  // Set without notifying, since a notified change would run SetAllDrafts: unticking one character
  // would then clear every unit.
  _allCheckToggle->SetIsOnWithoutNotify(_context->DraftFilterValues().All(
      [](const Set<int>& positions) { return positions == CharacterFilterModel::AllOnFilterValues; }));
}

void CharacterFilterPopup::SetAllDrafts(bool isOn) {
  for (const int unitIndex : Range(0, _context->DraftFilterValues().Count())) {
    // Each update signals, so while three empty units are being ticked the toggle shows off after
    // the first two and on after the third.
    _context->UpdateDraftFilterValues(unitIndex, isOn ? CharacterFilterModel::AllOnFilterValues : Set<int>::Empty());
  }
  // The boxes do not listen to the context, so they are drawn again from the new drafts.
  _view->UpdateViews();
}

}  // namespace Game
