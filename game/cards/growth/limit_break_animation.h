#pragma once

#include "engine/math/color.h"
#include "game/cards/growth/upgrade_animation.h"
#include "game/ui/card/card_illust_loader.h"

namespace Game {

/// `<LimitBreakStage>`: crystals break over the illustration, the new one appears, and a star joins the card's.
class LimitBreakAnimation : public UpgradeAnimation {
  COMPONENT(LimitBreakAnimation, UpgradeAnimation);

 public:
  /// Changes `before`, which must be a copy.
  Task<> AnimateAsync(Ref<Card> before, Ref<Card> after, int rankBefore) override;

  // For the clips' events.
  void RevealPremiumCard();
  void SendStarToItsPlace();

 private:
  Task<> LoadIllustsAsync(Ref<Card> before, Ref<Card> after);
  void PlaceIllusts(const Card& before, const Card& after);

  Ref<Animation> _mainAnimation;
  Array<Ref<Image>> _crystals;
  /// By attribute id.
  Array<Color> _crystalColors;
  Ref<RawImage> _beforeImage;
  Ref<RawImage> _afterImage;
  Ref<RarityStarIcon> _rarityStars;
  Ref<Animation> _starAnimation;
  Ref<Animation> _newStarAnimation;
  Ref<Image> _plainStar;
  /// For ordinary rarities, those with only the upgraded illustration, and navigation cards.
  Array<Ref<Sprite>> _plainStarSprites;

  CardIllustLoader _afterIllust;
  int _newStarIndex = 0;
};

}  // namespace Game
