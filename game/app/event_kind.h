#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "engine/core/map.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/enums/event_enums.h"

namespace Shared {
struct EventDataBase;
struct EventRank;
}  // namespace Shared

namespace Game {

class EventInfoView;
class EventLiveButtons;
class EventModuleBase;
struct EventTopParts;
struct IParameterBonusMaster;
struct LiveResultEventParts;
class TitleHeaderModule;

/// The player's ranks in an event, by aggregation and number (0 for the main rankings, else the day or the club).
using EventRanks = Map<std::pair<int, int>, Ref<Shared::EventRank>>;

/// What the live hub's event panel hands the current event's kind, for the lives that only that kind offers.
struct EventHubParts {
  /// A medley event's own: the solo and the room medley with the ticket's price.
  Ref<EventLiveButtons> MedleyButtons;
  /// A rave's own: the rave and the recording, as far as its tutorial has come.
  Ref<EventLiveButtons> RaveButtons;
  /// The captions of the solo and the room button, which a raid may lay a picture over.
  Ref<RawImage> SoloCaption;
  Ref<RawImage> MultiCaption;
};

/// A line of the results' event points that multiplies the points counted so far.
struct EventPointBonus {
  /// What the line is labelled.
  std::string Label;
  /// What the line counts up to, in percent, as the player reads it beside the label.
  int Percent = 0;
  /// What the points so far are multiplied by, in thousandths: 1000 keeps them as they are.
  int Rate = 1000;
};

/// The cards that an event favours in the deck on its own terms, in place of its specific bonus.
struct EventDeckBonusCards {
  Array<int> CharacterIds;
  Array<int> CardIds;
};

/// What one type of event does that the rest of the game asks about: its top and the module that the top holds, its
/// module on a live's results, its lives on the live hub, how it favours cards in a deck, and what it adds to the home
/// and to a live. Each type has one, made and registered in the event's own folder; a type that none registers has
/// the plain kind, whose answers are those of an event with nothing of its own.
class EventKind {
 public:
  explicit EventKind(EventType type) : _type(type) {}
  virtual ~EventKind() = default;
  EventKind(const EventKind&) = delete;
  EventKind& operator=(const EventKind&) = delete;

  /// Registers `kind` for its type, once, at start-up.
  static bool Register(std::unique_ptr<EventKind> kind);
  static const EventKind& Of(EventType type);
  /// The plain kind for no event.
  static const EventKind& Of(const Ref<EventMaster>& event);
  /// The kind whose result module takes a record of this class; the plain kind when none does.
  static const EventKind& OfRecord(const Shared::EventDataBase& record);
  /// The kind whose deck bonus the row is; none when the row is no event's own.
  static const EventKind* OwnerOfDeckBonus(const IParameterBonusMaster& bonus);

  EventType Type() const { return _type; }
  /// The type's name as the player reads it.
  std::string Name() const;

  // The event's own screens.

  /// Opens the event's top.
  virtual Task<> OpenTopAsync(Ref<EventMaster> event) const;
  /// Loads the type's module into the event top and hands it its data; none for a type without one. The top unloads
  /// it itself, so that it closes once.
  virtual Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const;
  /// Whether the top keeps the module for the whole term, not only while the event is open for play.
  virtual bool KeepsTopModuleAllTerm() const { return false; }
  /// The template of the type's information panel on the top: the common `EventInfoPanel`, or a panel of the type's
  /// own folder that includes it.
  virtual std::string_view TopInfoPanel() const;
  /// Fills what the type's own information panel on the top adds to the common panel, once that is filled.
  virtual Task<> SetTopInfoAsync(const Ref<EventMaster>& event, const Ref<EventInfoView>& view) const;
  /// What the top shows once it has opened, after the point rewards crossed since the last visit.
  virtual Task<> FinishTopOpenAsync(const EventTopParts& parts) const;

  // The event's standings.

  /// Whether the event ranks its players by their best score rather than by the points that their lives add up: its
  /// top and its rewards then count the high score, and its top shows no daily or common ranking beside it.
  virtual bool RanksByHighScore() const { return false; }
  /// Whether the event ranks its players by the audience that their lives draw.
  virtual bool RanksByAudience() const { return false; }
  /// Opens the event's rewards from its top, given the player's ranks that the top read.
  virtual Task<> OpenRewardsAsync(Ref<EventMaster> event, EventRanks ranks) const;
  /// Opens the event's ranking from its top, on its first page.
  virtual Task<> OpenRankingAsync(Ref<EventMaster> event) const;
  /// Gives the ranking's header the type's own tips, and shows them by themselves the first time; the ranking of a
  /// type without tips of its own keeps the header's.
  virtual void ExplainRanking(const Ref<EventMaster>& event, const Ref<TitleHeaderModule>& header) const {}

  // A live's results.

  /// The class of the event record that the type's result module takes; none for a type without one.
  virtual const std::type_info* ResultRecord() const { return nullptr; }
  /// Loads the type's own result into the event page of the results and plays it through.
  virtual Task<> PlayResultAsync(const LiveResultEventParts& parts) const;
  /// Whether the event's results follow every live that counts for the event, or only a live whose mode played for
  /// them (`ResultRules::PlaysForEventResult`).
  virtual bool ShowsResultOfEveryLive() const { return true; }
  /// The line that the event's bonus time adds to the points of a live played in it; none without a bonus time.
  virtual std::optional<EventPointBonus> BonusTimePointBonus(int eventId) const { return std::nullopt; }
  /// Whether a live that starts at `start` counts as played in the type's bonus time.
  virtual bool IsBonusTimeAt(DateTime start) const { return false; }

  // The live hub.

  /// Sets up the type's own buttons and captions on the hub's event panel, while the event is open for play.
  virtual Task<> OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const;
  /// A tap on the play button at `buttonIndex` of the type's group; the buttons of most types do nothing here.
  virtual void PlayFromHub(const Ref<EventMaster>& event, int buttonIndex) const {}

  // A deck.

  /// Whether the deck recommendation weighs cards by the type's own bonus, `RecommendBonusPercent`.
  virtual bool RecommendsByOwnBonus() const { return false; }
  virtual int RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const { return 0; }
  /// What the recommendation calls the event's bonus; none for the ordinary name.
  virtual std::optional<std::string> RecommendBonusName() const { return std::nullopt; }
  /// Whether the deck's bonus view shows the type's own cards, `OwnDeckBonus`, in place of its specific bonus.
  virtual bool ShowsOwnDeckBonus() const { return false; }
  virtual std::optional<EventDeckBonusCards> OwnDeckBonus(const Ref<EventMaster>& event) const { return std::nullopt; }
  /// Whether the deck's bonus view offers to explain the event's bonus.
  virtual bool ExplainsDeckBonus() const { return true; }
  /// Whether the deck's power shows what the event's parameter bonus adds.
  virtual bool ShowsParameterBonusOnDeck() const { return true; }
  /// Whether the row is this type's own bonus for a deck, as a raid's boss or a medley's set list.
  virtual bool OwnsDeckBonus(const IParameterBonusMaster& bonus) const { return false; }

  // The home and the live.

  /// What the home offers once as it opens while the event runs.
  virtual Task<> OfferOnHomeAsync(Ref<EventMaster> event) const;
  /// Whether a room's battle live counts for a running event of the type, though the live names no aggregation.
  virtual bool CountsRoomBattles() const { return false; }

 private:
  EventType _type;
};

}  // namespace Game
