#pragma once

#include <string>

#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// What the passive skills of a deck do to a live. Of each type only the strongest card counts.
struct PassiveSkillData {
  /// A card of the deck. In a support slot, only the types marked as supportable work.
  struct Member {
    Ref<Shared::Card> Card;
    bool IsSupport = false;
  };

  explicit PassiveSkillData(const Array<Member>& members = {});
  /// Of a deck whose cards are all main members.
  static PassiveSkillData OfMainCards(const Array<Ref<Shared::Card>>& cards);

  float FeverMultiplier = 1;
  float FeverGaugeMultiplier = 1;
  float ScoreMultiplier = 1;
  float AssistMultiplier = 1;
  float ManualMultiplier = 1;
  float DamageMultiplier = 1;
  float SkillDurationMultiplier = 1;
  bool HasFeverSupport = false;
  /// One line for each card that counts.
  std::string Text;
};

}  // namespace Game
