#pragma once

#include "game/events/event_scene_base.h"
#include "shared/services/event_slot_service.h"

namespace Game {

class EventSlotBonusTimeView;
class SlotAutoSaveData;

/// Whether the slot event's data can be shown: no count below zero. A damaged answer is refused as one that cannot be
/// read.
bool CanShow(const Ref<EventSlotData>& data);
Task<> RefuseUnlessShowable(Ref<EventSlotData> data);

/// What the slot event shows wherever the machine can be reached (its module on the event top, the machine itself and
/// the slot page of the live results): the medals owned, the button to the machine and the small figures of the
/// cards that it gives. Each part but the figures may be left out of a layout.
class SlotCommonView : public Component {
  COMPONENT(SlotCommonView, Component);

 public:
  void Initialize(Ref<EventMaster> master, Ref<EventSlotData> data);
  /// The card of each prize that shows one, each once, in the table's order.
  static Array<int> FigureCardIds();
  /// Opens the machine for the event with the data that the screen holds.
  static Task<> OpenMachineAsync(Ref<EventMaster> master, Ref<EventSlotData> data);

 private:
  OptionalRef<Text> _requiredStockText;
  Array<Ref<RawImage>> _sdCharaImages;
  OptionalRef<RawImage> _requiredStockIcon;
  OptionalRef<Button> _slotStartButton;
};

/// The slot event's panel on the event top: the way to the lives, the machine and the bonus time's countdown, and
/// while the points are counted or the results are out, a word of it in place of the lives.
class EventSlotModule : public EventModuleBase {
  COMPONENT(EventSlotModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventSlotData> data, Ref<EventMaster> master);
  Task<> FinishOpenAsync() override;

 private:
  Task<> OfferExtensionAsync(Ref<EventMaster> master);

  Ref<Button> _liveButton;
  Ref<SlotCommonView> _slotCommonView;
  Ref<GameObject> _aggregateImage;
  Ref<GameObject> _resultAnnouncementImage;
  Ref<EventSlotBonusTimeView> _bonusTimeView;

  Ref<EventSlotData> _data;
  Ref<SlotAutoSaveData> _saveData;
};

}  // namespace Game
