#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// One star of a name plate, in one of four looks.
class GachaAnimationRarityStar : public Component {
  COMPONENT(GachaAnimationRarityStar, Component);

 public:
  enum class StarType { Normal, Anniversary, Navigation };

  /// Chooses the look, and hides the star until `Show`.
  void Setup(StarType type, bool isLimitBroken);
  void Show();

 private:
  Ref<GameObject> _normalStars;
  Ref<GameObject> _specialStars;
  Ref<GameObject> _navigationStars;
  Ref<GameObject> _navigationBreakStars;
};

/// `<GachaNameView>`: the name plate of a card that is being revealed. A clip brings out its stars and marks.
class GachaAnimationNameView : public Component {
  COMPONENT(GachaAnimationNameView, Component);

 public:
  void Render(const Ref<Card>& card, std::optional<float> nameFontSize = {});
  /// Nothing beyond the card's rarity.
  void ShowStar(int index);
  void ShowNewIcon() { _newIcon->SetActive(true); }
  void ShowPickupImage() { _pickupImage->SetActive(true); }
  /// How far the plate reaches to the right of the view's left edge, with the mark of a new card that sits on its
  /// corner.
  float PlateReach() const;

 private:
  Ref<Text> _charaName;
  Ref<Text> _cardName;
  Ref<AttributeIcon> _attributeIcon;
  Ref<GameObject> _newIcon;
  Array<Ref<GachaAnimationRarityStar>> _rarityStars;
  Ref<GameObject> _pickupImage;
  /// The part of the pick-up badge that a permanent card lacks.
  Ref<GameObject> _limitedMark;
  int _rarityId = 0;
};

}  // namespace Game
