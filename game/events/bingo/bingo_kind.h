#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A bingo event: its card on the top and in the results, and the room battles, which count for it.
class BingoEventKind final : public EventKind {
 public:
  BingoEventKind() : EventKind(EventType::Bingo) {}

  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  const std::type_info* ResultRecord() const override;
  Task<> PlayResultAsync(const LiveResultEventParts& parts) const override;
  void PlayFromHub(const Ref<EventMaster>& event, int buttonIndex) const override;
  bool CountsRoomBattles() const override { return true; }
};

}  // namespace Game
