#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Engine {
class Icon;
}  // namespace Engine

// The small marks that card icons and illustrations are made of. Their looks are lists in card_marks.xml.
namespace Game {

/// `<RarityFrame>`: the border of a card, in the colours of its rarity or, for the lowest one, of its attribute.
class RarityFrame : public Component {
  COMPONENT(RarityFrame, Component);

 public:
  void Show(const Ref<Card>& card);
  void Show(int rarityId, int attributeId);

 private:
  Ref<Image> _frame;
  Array<Color> _frameColorsByRarity;
  Array<Color> _frameGradientsByRarity;
  Array<Color> _frameColorsByAttribute;
};

/// `<RarityStars>`: a rarity's stars, of which one lights up for each limit break.
class RarityStarIcon : public Component {
  COMPONENT(RarityStarIcon, Component);

 public:
  void Show(const Ref<Card>& card);
  void Show(const Ref<RarityMaster>& rarity, int limitBreakCount = 0);

 private:
  Array<Ref<Image>> _rarityStars;
  /// For ordinary rarities, those with only the upgraded illustration, and navigation cards.
  Array<Ref<Sprite>> _plainStarSprites;
  Ref<Sprite> _limitBrokenStarSprite;
};

/// `<AttributeIcon>`. An unknown attribute leaves it as it is.
class AttributeIcon : public Component {
  COMPONENT(AttributeIcon, Component);

 public:
  void Show(const Ref<Card>& card);
  void Show(int attributeId);
  void Show(std::string_view attributeName);

 private:
  Ref<Image> _attributeIcon;
  Ref<Icon> _symbol;
  Array<Color> _attributeColors;
  Array<std::string> _attributeSymbols;
};

/// `<UnitLogo>` with the unit's name, or the round `<UnitEmblem>`. An unknown unit leaves it as it is.
class UnitLogo : public Component {
  COMPONENT(UnitLogo, Component);

 public:
  /// The unit that the card's character belongs to now.
  void Show(const Ref<Card>& card);
  void Show(const Ref<UnitMaster>& unit);
  void Show(int unitId);
  /// Reads the logo that `Show` would show the card with, so that showing it later reads nothing.
  void Preload(const Ref<Card>& card) const;

 private:
  Ref<Image> _unitLogo;
  /// Takes the unit's image index.
  std::string _spritePathFormat;
};

/// `<StackCountIcon>`: how many duplicates have gone into a card. None hides it.
class CardStackCountIcon : public Component {
  COMPONENT(CardStackCountIcon, Component);

 public:
  void Render(const Ref<Card>& card);
  void Render(int count);

 private:
  OptionalRef<Text> _stackCount;
};

}  // namespace Game
