#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A growth event: its board on the top all through its term, its standings by high score, the board from the live
/// hub, and a deck bonus that needs no explaining.
class GrowthEventKind final : public EventKind {
 public:
  GrowthEventKind() : EventKind(EventType::Growth) {}

  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  bool KeepsTopModuleAllTerm() const override { return true; }
  std::string_view TopInfoPanel() const override { return "Event/GrowthInfoPanel"; }
  bool RanksByHighScore() const override { return true; }
  void PlayFromHub(const Ref<EventMaster>& event, int buttonIndex) const override;
  bool ExplainsDeckBonus() const override { return false; }
};

}  // namespace Game
