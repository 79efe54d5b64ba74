/*
 * Shows a positive count, capped so that 99 reads "99" and 100 reads "99+"; negative counts hide
 * the badge like zero.
 */
#include "game/ui/widgets/number_badge.h"

#include "engine/text/text.h"
#include "game/app/player.h"

namespace Game {

REGISTER(NumberBadge, _text);

void NumberBadge::SetUp(int number) {
  SetActive(number > 0);
  _text->SetText(number > 99 ? "99+" : std::to_string(number));
}

void NumberBadge::SetUp(NotificationType type) { SetUp(Player::Notifications().GetNotificationCount(type)); }

}  // namespace Game
