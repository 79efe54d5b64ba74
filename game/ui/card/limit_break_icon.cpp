/*
 * Shows a card beside a copy that has one more limit break.
 */
#include "game/ui/card/limit_break_icon.h"

#include "engine/serialization/message_pack.h"
#include "game/ui/card/card_icon.h"

namespace Game {

REGISTER(LimitBreakIcon, _beforeIcon, _afterIcon);
REGISTER(LimitBreakiconElement, _limitBreakIcon);

void LimitBreakIcon::SetIcon(const Ref<Card>& card) {
  // The caller's card must stay unchanged: from a count of 2, only the copy goes to 3.
  const auto after = Clone(card);
  after->IllustType = CardIllustType::LimitBreak;
  ++after->LimitBreakCount;
  _beforeIcon->SetDataAsync(card, CardIcon::Settings::NoDetail).Forget();
  _afterIcon->SetDataAsync(after, CardIcon::Settings::NoDetail).Forget();
}

}  // namespace Game
