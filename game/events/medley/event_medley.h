#pragma once

#include "game/events/event_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/widgets/event_live_buttons.h"
#include "shared/services/event_medley_service.h"

namespace Game {

class DeckEventCardBonusView;
class DeckEventView;
class MedleyJacketsView;

/// The solo and multiplayer medley buttons with the ticket's price and the player's tickets. The event top's medley
/// module and the live mode select show them.
class EventMedleyButtons : public EventLiveButtons {
  COMPONENT(EventMedleyButtons, EventLiveButtons);

 public:
  Task<> RenderAsync(Ref<EventMaster> event) override;

 private:
  /// Every place that shows the ticket.
  Array<Ref<RawImage>> _stockImages;
  Ref<Button> _multiMedleyButton;
  Ref<Button> _soloMedleyButton;
  /// Its layout text is the price's format, with "{0}".
  Ref<Text> _price;
  OptionalRef<Text> _currentNum;
  std::string _priceFormat;
};

/// The medley event's panel on the event top: only its buttons.
class EventMedleyModule : public EventModuleBase {
  COMPONENT(EventMedleyModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMedleyData> data, Ref<EventMaster> event);

 private:
  Ref<EventMedleyButtons> _buttons;
};

/// One set list as the set list select shows it.
struct EventMedleySelectCellModel {
  /// The event's set lists in their term, in their order, with the player's standing on each.
  static Array<EventMedleySelectCellModel> CreateCellModels(const Ref<EventMaster>& event,
                                                            const SetlistRankingData& data, bool isForceUnlock);

  bool IsUnlocked() const;
  bool IsAffordable() const;

  Ref<Game::EventMaster> EventMaster;
  Ref<EventMedleySetlistMaster> Setlist;
  /// The best play of it; none before the first.
  Ref<EventRank> RankInfo;
  int EventPoint = 0;
  /// Playable whatever the points and the tickets.
  bool IsForceUnlock = false;
};

/// A set list's best play: its high score and rank with the rank's suffix, or word that it was never played.
void ShowSetlistStanding(const Ref<EventRank>& rank, const Ref<GameObject>& played, const Ref<GameObject>& notPlayed,
                         const Ref<Text>& highScore, const Ref<Text>& rankText, const Ref<Text>& rankOrdinal);

class EventMedleySelectListCell : public SelectableListItemViewBase<EventMedleySelectCellModel> {
  COMPONENT(EventMedleySelectListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const EventMedleySelectCellModel& model) override;

 private:
  Ref<Text> _title;
  Ref<MedleyJacketsView> _jackets;
  Ref<Text> _highScore;
  Ref<Text> _rank;
  Ref<Text> _rankOrdinal;
  Ref<GameObject> _playObject;
  Ref<GameObject> _noPlayObject;
  Ref<Text> _pointShortageText;
  Ref<RawImage> _resourceIcon;
  Ref<Text> _resourceShortageText;
  Ref<DeckEventView> _deckEventView;
  Ref<DeckEventCardBonusView> _deckEventCardView;
};

class EventMedleySelectListView
    : public SelectableVerticalGridListManager<EventMedleySelectListCell, EventMedleySelectCellModel> {
  COMPONENT(EventMedleySelectListView, SelectableVerticalGridListManager);
};

/// The medley event's set lists, each with the player's high score and rank, what opens it and what it costs.
class EventMedleySelectPresenter : public EventSceneBase {
  COMPONENT(EventMedleySelectPresenter, EventSceneBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> event);

 private:
  Task<> PlayAsync(EventMedleySelectCellModel model);

  Ref<EventMedleySelectListView> _listView;
  Ref<Text> _eventPoint;
  Ref<RawImage> _ticketIcon;
  Ref<Text> _ticketNum;
};

}  // namespace Game
