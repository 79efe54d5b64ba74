/*
 * Turns a card into the looks of its small marks by picking from the lists in their layouts. The
 * overloads that take a card read a key or row from its master data and hand it to the ones that
 * do the drawing, so both ways in look the same. No mark remembers the card, so a change to it
 * shows only after another call.
 */
#include "game/ui/card/card_marks.h"

#include "engine/text/icon.h"
#include "game/app/extensions/text_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/unit_master.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

constexpr int LowestRarityId = 1;

/// Rows beyond a layout's list look like its last entry.
Color ColorAt(const Array<Color>& colors, int index) { return colors[std::clamp(index, 0, colors.Count() - 1)]; }

}  // namespace

REGISTER(RarityFrame, _frame, _frameColorsByRarity, _frameGradientsByRarity, _frameColorsByAttribute);
REGISTER(RarityStarIcon, _rarityStars, _plainStarSprites, _limitBrokenStarSprite);
REGISTER(AttributeIcon, _attributeIcon, _symbol, _attributeColors, _attributeSymbols);
REGISTER(UnitLogo, _unitLogo, _spritePathFormat);
REGISTER(CardStackCountIcon, _stackCount);

void RarityFrame::Show(const Ref<Card>& card) {
  Show(card->Master()->RarityPrimaryKey, card->Master()->AttributePrimaryKey);
}

void RarityFrame::Show(int rarityId, int attributeId) {
  if (rarityId == LowestRarityId) {
    _frame->SetColor(ColorAt(_frameColorsByAttribute, attributeId));
    // Clears the gradient that a reused frame may still have from a higher rarity.
    _frame->SetGradient({});
  } else {
    _frame->SetColor(ColorAt(_frameColorsByRarity, rarityId));
    _frame->SetGradient(ColorAt(_frameGradientsByRarity, rarityId));
  }
}

void RarityStarIcon::Show(const Ref<Card>& card) { Show(card->Master()->Rarity(), card->LimitBreakCount); }

void RarityStarIcon::Show(const Ref<RarityMaster>& rarity, int limitBreakCount) {
  // The navigation card is tested first and so wins over the upgraded illustration.
  const auto plain = _plainStarSprites[rarity->IsNavigationCard() ? 2 : rarity->HasOnlyUpgradedIllust() ? 1 : 0];
  for (int index = 0; index < _rarityStars.Count(); ++index) {
    _rarityStars[index]->SetActive(index < rarity->StarCount);
    // With four stars and two limit breaks, the first two get the limit-broken sprite, the next
    // two the plain one, and the rest are hidden.
    _rarityStars[index]->SetSprite(index < limitBreakCount ? _limitBrokenStarSprite : plain);
  }
  SetActive(true);
}

void AttributeIcon::Show(const Ref<Card>& card) { Show(card->Master()->AttributePrimaryKey); }

void AttributeIcon::Show(int attributeId) {
  // Id 0 counts as unknown too. The colours are read with the same index, so their list must be as
  // long as that of the symbols.
  if (attributeId <= 0 || attributeId >= _attributeSymbols.Count()) return;
  _attributeIcon->SetColor(_attributeColors[attributeId]);
  _symbol->SetIcon(_attributeSymbols[attributeId]);
  SetActive(true);
}

void AttributeIcon::Show(std::string_view attributeName) {
  const auto attribute = AttributeMaster::FirstOrDefault([&](const auto& row) { return row->Name == attributeName; });
  if (attribute) Show(attribute->Id);
}

void UnitLogo::Show(const Ref<Card>& card) { Show(card->Master()->Character()->LatestUnit()); }

// Must build the same path as `Show`, or it would load a sprite that is not the one shown later.
void UnitLogo::Preload(const Ref<Card>& card) const {
  // A sprite once read stays loaded.
  Sprite::Load(Format(_spritePathFormat, card->Master()->Character()->LatestUnit()->ImageIndex()));
}

void UnitLogo::Show(const Ref<UnitMaster>& unit) {
  _unitLogo->SetSprite(Sprite::Load(Format(_spritePathFormat, unit->ImageIndex())));
  _unitLogo->SetEnabled(true);
  SetActive(true);
}

void UnitLogo::Show(int unitId) {
  if (const auto unit = UnitMaster::GetOrDefault(unitId)) Show(unit);
}

void CardStackCountIcon::Render(const Ref<Card>& card) { Render(card->StackCount); }

void CardStackCountIcon::Render(int count) {
  SetActive(count > 0);
  // A layout without the number still shows by its presence that there are duplicates.
  if (_stackCount) SetInt(_stackCount, count);
}

}  // namespace Game
