#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CharacterFilterModel;
class EventStorySelector;
class SortFilterButtonView;

/// The buttons of the developers' page, and the current event's story widget.
class SandboxView : public Component {
  COMPONENT(SandboxView, Component);

 public:
  Observable<> OnClickShowPopupButton() const;
  /// The filter button's sort type button.
  Observable<> OnClickShowFilterPopupButton() const;
  Observable<> OnClickLoadRankingButton() const;
  Observable<> OnClickLoadRewardButton() const;

  /// Labels the filter button with the model's order and whether it filters.
  void ShowFilter(const CharacterFilterModel& model);
  /// Shows the event's story widget at those points; with no event the widget stays hidden.
  void Initialize(Ref<EventMaster> eventMaster, int point);

 private:
  Ref<Button> _showPopupButton;
  Ref<SortFilterButtonView> _showFilterPopupButton;
  Ref<Button> _showRankingButton;
  Ref<Button> _showRewardButton;
  Ref<EventStorySelector> _eventStorySelector;
};

/// A page for developers that opens a few screens of other features at a touch. No screen leads to it: only its
/// starter opens it, and it changes nothing of the player's.
class SandboxPresenter : public StandardSceneBase {
  COMPONENT(SandboxPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  /// The cast that the character popup button shows, repeats included.
  static const Array<int>& PopupCharacterIds();

 private:
  Task<> ChooseCharactersAsync();

  Ref<SandboxView> _view;
  Ref<CharacterFilterModel> _filterModel;
};

}  // namespace Game
