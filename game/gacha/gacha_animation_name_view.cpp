/*
 * Fills the name plate of a revealed card in two stages. `Render` sets the texts, icon and star
 * looks but leaves the stars, the new mark and the pick-up badge hidden; `ShowStar` and the two
 * other show calls then bring them out one by one. The card's rarity, kept by `Render`, links the
 * stages by limiting how many stars may appear.
 */
#include "game/gacha/gacha_animation_name_view.h"

#include <algorithm>

#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/ui/card/card_marks.h"

namespace Game {

namespace {

using StarType = GachaAnimationRarityStar::StarType;

constexpr int NavigationRarityId = 6;
constexpr int AnniversaryRarityId = 7;

StarType StarTypeOf(int rarityId) {
  if (rarityId == NavigationRarityId) return StarType::Navigation;
  return rarityId == AnniversaryRarityId ? StarType::Anniversary : StarType::Normal;
}

}  // namespace

REGISTER(GachaAnimationRarityStar, _normalStars, _specialStars, _navigationStars, _navigationBreakStars);
REGISTER(GachaAnimationNameView, _charaName, _cardName, _attributeIcon, _newIcon, _rarityStars, _pickupImage,
         _limitedMark, ShowStar);

void GachaAnimationRarityStar::Setup(StarType type, bool isLimitBroken) {
  SetActive(false);
  _normalStars->SetActive(type == StarType::Normal);
  _specialStars->SetActive(type == StarType::Anniversary);
  // Limit break splits only the navigation look in two; the other types ignore the flag.
  _navigationStars->SetActive(type == StarType::Navigation && !isLimitBroken);
  _navigationBreakStars->SetActive(type == StarType::Navigation && isLimitBroken);
}

void GachaAnimationRarityStar::Show() {
  SetActive(true);
  SoundPlayer::Play(OutgameSE::GachaRarity);
}

void GachaAnimationNameView::Render(const Ref<Card>& card, std::optional<float> nameFontSize) {
  const Ref<CardMaster> master = card->Master();
  _charaName->SetText(master->Character()->FullName);
  if (nameFontSize) _charaName->SetFontSize(*nameFontSize);
  _cardName->SetText(master->CardName);
  _attributeIcon->Show(card);
  _newIcon->SetActive(false);
  _pickupImage->SetActive(false);
  _limitedMark->SetActive(!master->IsPermanent);

  // Kept for `ShowStar`, which gets only an index. Until the first `Render` it is 0, so no star
  // can appear.
  _rarityId = master->RarityPrimaryKey;
  for (int index = 0; index < _rarityStars.Count(); ++index) {
    // Broken stars fill from the left: with a count of 2, indexes 0 and 1 are broken and the rest
    // are not.
    _rarityStars[index]->Setup(StarTypeOf(_rarityId), card->LimitBreakCount > index);
  }
}

float GachaAnimationNameView::PlateReach() const {
  const RectTransform& mark = *_newIcon->GetRectTransform();
  // A mark placed left of its anchor adds nothing: a width of 400 with the mark at 20 gives 420,
  // at -20 still 400.
  return _newIcon->Parent()->GetRectTransform()->Width() + std::max(mark.AnchoredPosition().x, 0.0f);
}

void GachaAnimationNameView::ShowStar(int index) {
  // A rarity of 3 lets indexes 0 to 2 through and ignores later ones. The second test guards
  // rarities higher than the number of stars on the plate.
  if (index < _rarityId && index < _rarityStars.Count()) _rarityStars[index]->Show();
}

}  // namespace Game
