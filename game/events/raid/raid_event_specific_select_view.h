#pragma once

#include "game/cards/deck/event_specific_select_view.h"
#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class RaidBonusView;

/// A raid boss as the deck view shows it: what it is, its picture and name, and the card that it favours.
class RaidEventSpecificBossView : public Component {
  COMPONENT(RaidEventSpecificBossView, Component);

 public:
  /// Ends when both pictures are there; a later render's pictures take their place whichever comes first.
  Task<> RenderAsync(Ref<RaidBossMaster> boss);
  Observable<> OnClick() const;

 private:
  Ref<Text> _label;
  Ref<RawImage> _bossImage;
  Ref<RawImage> _bossNameImage;
  Ref<Button> _button;
  Ref<RaidBonusView> _raidBonusView;
};

/// The raid boss that a deck's power is reckoned for during a raid event, and the way to choose another.
class RaidEventSpecificSelectView : public EventSpecificSelectView {
  COMPONENT(RaidEventSpecificSelectView, EventSpecificSelectView);

 public:
  /// A boss handed in by the screen wins over the one chosen last.
  Task<> InitializeAsync(Ref<EventMaster> event, Ref<IParameterBonusMaster> current) override;

  /// The event's bosses in their term that have pictures of their own, in table order.
  static Array<Ref<RaidBossMaster>> ChoosableBosses(int eventId);
  /// The boss of `aggregationId` among them, else the first.
  static Ref<RaidBossMaster> BossToShow(const Array<Ref<RaidBossMaster>>& bosses, int aggregationId);

 private:
  Task<> ChangeAsync();

  Ref<RaidEventSpecificBossView> _bossView;

  Array<Ref<RaidBossMaster>> _bosses;
  Ref<RaidBossMaster> _current;
};

/// Chooses another of the event's bosses; none when cancelled.
class RaidEventSpecificSelectPopup : public ZVNPopupContentBase {
  COMPONENT(RaidEventSpecificSelectPopup, ZVNPopupContentBase);

 public:
  /// Ends once the popup has closed.
  Task<Ref<RaidBossMaster>> ShowAsync(Array<Ref<RaidBossMaster>> bosses);

 private:
  Ref<RaidEventSpecificBossView> _bossViewTemplate;
  Ref<RaidBossMaster> _chosen;
};

}  // namespace Game
