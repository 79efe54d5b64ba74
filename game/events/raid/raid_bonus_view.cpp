/*
 * Turns the first card bonus of a boss into a label and the first favoured card into an icon, and
 * shows the view only when both exist.
 */
#include "game/events/raid/raid_bonus_view.h"

#include "engine/core/format.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/enums/card_enums.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(RaidBonusView, _bonusText, _cardIconBase);

std::string RaidBonusView::BonusText(const RaidBossMaster& boss) {
  const auto bonuses = boss.CardMatchParameterBonuses();
  if (boss.IsSpecial() || bonuses.IsEmpty() || !bonuses.First()) return {};
  const auto& bonus = *bonuses.First();
  // The bonus's target counts from the whole power: 0 is it, 1 to 3 the three parameters.
  const auto parameter = static_cast<CardParameterType>(bonus.TargetId + ToInt(CardParameterType::TotalValue));
  return Format("{0}\n+{1}%UP!", EnumHelper::GetName(parameter), bonus.Value);
}

void RaidBonusView::SetBonusInfo(const Ref<RaidBossMaster>& boss) {
  const std::string text = boss ? BonusText(*boss) : std::string();
  _bonusText->SetText(text);
  // A null boss has an empty text, so the first test fails before boss is dereferenced.
  SetActive(!text.empty() && boss->BonusCardIds.Any());
  // Past this point there is at least one favoured card, which First() below relies on. The card
  // built from it carries nothing but its id.
  if (!IsActiveSelf()) return;
  const auto card = New<Card>();
  card->Id = boss->BonusCardIds.First();
  _cardIconBase->SetDataAsync(card, _cardIconSettings).Forget();
}

}  // namespace Game
