#pragma once

#include "game/cards/deck/event_specific_select_view.h"
#include "game/events/medley/event_medley.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class DeckEventCardBonusView;
class DeckEventView;
class MedleyJacketsView;

/// The set list of a medley event that a deck's power is reckoned for: its songs, its bonus, the player's standing on
/// it, and the way to choose another.
class MedleyEventSpecificSelectView : public EventSpecificSelectView {
  COMPONENT(MedleyEventSpecificSelectView, EventSpecificSelectView);

 public:
  /// A set list handed in by the screen wins over the one chosen last.
  Task<> InitializeAsync(Ref<EventMaster> event, Ref<IParameterBonusMaster> current) override;

 private:
  Task<> ChangeAsync();
  void ShowSetlist();

  Ref<Button> _changeButton;
  Ref<Text> _setlistName;
  Ref<DeckEventView> _deckEventView;
  Ref<MedleyJacketsView> _jackets;
  /// The player's best on the set list, as its cell in the set list select shows it.
  Ref<Text> _highScore, _rank, _rankOrdinal;
  Ref<GameObject> _playObject, _noPlayObject;
  Ref<DeckEventCardBonusView> _deckEventCardView;

  Array<EventMedleySelectCellModel> _cellModels;
  std::optional<EventMedleySelectCellModel> _current;
};

/// Chooses another of the event's set lists; none when cancelled.
class MedleyEventSpecificSelectPopup : public ZVNPopupContentBase {
  COMPONENT(MedleyEventSpecificSelectPopup, ZVNPopupContentBase);

 public:
  /// Ends once the popup has closed.
  Task<std::optional<EventMedleySelectCellModel>> ShowAsync(Array<EventMedleySelectCellModel> models);

 private:
  Ref<EventMedleySelectListView> _listView;
  std::optional<EventMedleySelectCellModel> _chosen;
};

}  // namespace Game
