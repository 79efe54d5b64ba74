#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A poker event: its table on the top, and the hand that a live deals in the results.
class PokerEventKind final : public EventKind {
 public:
  PokerEventKind() : EventKind(EventType::Poker) {}

  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  const std::type_info* ResultRecord() const override;
  Task<> PlayResultAsync(const LiveResultEventParts& parts) const override;
};

}  // namespace Game
