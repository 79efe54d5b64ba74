#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A slot event: its machine on the top all through its term, the medals of a live in the results, and the bonus time
/// that the device remembers, which raises the points of the lives that start in it.
class SlotEventKind final : public EventKind {
 public:
  SlotEventKind() : EventKind(EventType::Slot) {}

  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  bool KeepsTopModuleAllTerm() const override { return true; }
  const std::type_info* ResultRecord() const override;
  Task<> PlayResultAsync(const LiveResultEventParts& parts) const override;
  std::optional<EventPointBonus> BonusTimePointBonus(int eventId) const override;
  bool IsBonusTimeAt(DateTime start) const override;
  /// An extension of the bonus time that has just ended, once.
  Task<> OfferOnHomeAsync(Ref<EventMaster> event) const override;
};

}  // namespace Game
