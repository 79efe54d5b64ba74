/*
 * Connects a CardListModel, the optional filter controls and the scrolling grid. Changes of
 * sorting and filtering end in Refill, which works out the cards anew and hands them to the grid
 * with the position kept in the context. Initialize connects the controls before the first Refill
 * and starts tracking the scroll position after it.
 */
#include "game/cards/list/card_list_view.h"

#include "engine/ui/scroll_rect.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/cards/list/card_list_model.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/sort_filter/check_box_panel.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "game/ui/sort_filter/sort_filter_popup.h"

namespace Game {

REGISTER(CardListView, _sortFilterButtonView, _eventBonusFilter, _specificToggle);

namespace {

constexpr int TutorialUnitId = 1;

}  // namespace

void CardListView::Initialize(const Array<Ref<Card>>& cards, Ref<CardListContext> context,
                              const Ref<EventSpecificBonusMaster>& bonusMaster) {
  // _context is set from here on, even when the caller passed none, so the other methods use it
  // without a check.
  Base::Initialize(context ? context : New<CardListContext>());
  _model = New<CardListModel>(cards, bonusMaster);
  _setting.SetValue(_model->CurrentSetting());
  _model->OnUpdateSetting().Subscribe(this, [this](const Ref<SortFilterSetting>& setting) {
    // A new sort or filter starts at the top, so the position is cleared before Refill reads it.
    // The setting is published last, when the list already follows it.
    _context->ScrollPosition = 0;
    Refill();
    _setting.SetValue(setting);
  });
  if (_context->SpecificFilter) ConnectSpecificToggle();
  if (_sortFilterButtonView) ConnectSortButtons();
  if (bonusMaster && _eventBonusFilter) ConnectEventBonusFilter();
  Refill();

  // Checks the caller's argument, not _context: a context made here has nobody to bring the list
  // back for. Tracking begins after Refill has used the kept position, which the unfilled list's
  // position could otherwise overwrite.
  if (!context) return;
  EveryValueChanged([this] { return GetContentPosition(); }).Subscribe(this, [this](float position) {
    _context->ScrollPosition = position;
  });
}

void CardListView::ShowTutorialNavigator() {
  GetScrollRect()->SetEnabled(false);
  // An empty list has no first cell, and then no navigator is shown.
  if (const auto first = FindView(0)) TutorialNavigator::Show(first->GetComponentInChildren<Button>());
}

void CardListView::ConnectSpecificToggle() {
  _specificToggle->SetActive(true);
  _specificToggle->SetIsOnWithoutNotify(_context->SpecificToggle);
  AddSE(_specificToggle->OnChange()).Subscribe(this, [this](bool isOn) {
    _context->SpecificToggle = isOn;
    Refill();
  });
}

void CardListView::ConnectSortButtons() {
  AddSE(_sortFilterButtonView->OnClickSortDirectionButton()).Subscribe(this, [this] { _model->ToggleSortDirection(); });
  AddSE(_sortFilterButtonView->OnClickSortTypeButton()).Subscribe(this, [this] {
    // The popup works on the same model, so its changes come back through OnUpdateSetting and
    // refill the list there.
    return ShowPopupAsync<CardSortFilterPopUp>(_model);
  });
}

void CardListView::ConnectEventBonusFilter() {
  _eventBonusFilter->SetActive(true);
  _eventBonusFilter->Show(EventSpecificBonusFilter::EventSpecificBonus,
                          _model->EventBonusFilters().Select([](const auto& filter) { return filter.Name; }), true);
  // Set before subscribing, so restoring the saved choices doesn't save and refill again. The
  // check boxes are in the order of the filters, which is why their positions can be stored as
  // they are.
  _eventBonusFilter->SetValue(_model->EventBonusChoices());
  AddSE(_eventBonusFilter->OnValueChanged()).Subscribe(this, [this] {
    _model->UpdateEventBonusFilter(_eventBonusFilter->GetOnValues());
    Refill();
  });
}

// During the beginner tutorial, except in the FinishGacha phase, the saved sort and filters are
// passed over. The list then holds one unit's cards by id, which keeps the first cell, the one the
// navigator points at, independent of the player's settings.
Array<Ref<Card>> CardListView::CardsToShow() const {
  if (!TutorialManager::IsBeginnerTutorial() || Player::Profile().TutorialPhase() == TutorialPhase::FinishGacha) {
    return _model->CurrentFilteredData();
  }
  return _model->AllData()
      .Where([](const Ref<Card>& card) { return card->Master()->Character()->LatestUnit()->Id == TutorialUnitId; })
      .OrderBy([](const Ref<Card>& card) { return card->Id; });
}

void CardListView::Refill() {
  // Must come before SetList, since the cells draw themselves with these settings.
  _context->IconSettings.ParameterType = static_cast<CardParameterType>(_model->CurrentSetting()->SortType());
  const auto cards = CardsToShow();
  // The screen's own filter runs last and reads the toggle's present state. The toggle and the
  // bonus filter refill without clearing the position, unlike a new sort.
  SetList(_context->SpecificFilter ? cards.Where(_context->SpecificFilter) : cards, _context->ScrollPosition);
  if (_sortFilterButtonView) _sortFilterButtonView->SetButtonTexts(*_model);
}

}  // namespace Game
