#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/prelude.h"
#include "game/ui/card/card_icon.h"

namespace Game {

class AttributeIcon;

/// A bonus character: her face, her name and what she adds.
class TowerCharacterBonus : public Component {
  COMPONENT(TowerCharacterBonus, Component);

 public:
  void SetBonusData(int characterId, int bonusValue);

 private:
  Ref<RawImage> _characterFaceIcon;
  Ref<Text> _characterName;
  Ref<Text> _bonusParam;
};

/// A bonus card, as its picture shows it, and what it adds.
class TowerCardBonus : public Component {
  COMPONENT(TowerCardBonus, Component);

 public:
  void SetBonusData(int cardId, CardIconSettings settings, int bonusValue);

 private:
  Ref<CardIcon> _cardIcon;
  Ref<Text> _bonusParam;
};

/// A bonus style, in its own colour, and what it adds.
class TowerAttributeBonus : public Component {
  COMPONENT(TowerAttributeBonus, Component);

 public:
  void SetBonusData(int attributeId, int bonusValue);

 private:
  Ref<Image> _backgroundImage;
  /// One for each attribute, from the first.
  Array<Color> _styleColors;
  Ref<AttributeIcon> _typeIcon;
  Ref<Text> _styleText;
  Ref<Text> _bonusParam;
};

/// What a tower, or a raid boss, favours in a deck: bonus cards, characters and styles, each under its title with its
/// percentage. A view is filled once: its row templates go as it is.
class TowerBonusView : public Component {
  COMPONENT(TowerBonusView, Component);

 public:
  struct BonusData {
    Ref<ParameterBonusMaster> CharacterMatchParameterBonus;
    Array<int> BonusCharacterIds;
    Ref<ParameterBonusMaster> AttributeMatchParameterBonus;
    Array<int> BonusAttributeIds;
    Array<int> BonusCardIds;
  };

  void SetData(const Ref<TowerMaster>& tower);
  /// Only the boss's bonus cards: its characters are shown apart.
  void SetData(const Ref<RaidBossMaster>& boss);
  /// The character and style sections.
  void SetData(const BonusData& data);
  /// Whether anything was shown.
  bool IsEmpty() const { return _isEmpty; }

 private:
  void CreateTitle(const DefinedGameTextType& text);
  void SetCards(const Array<Ref<ParameterBonusMaster>>& bonuses, const Array<int>& cardIds);

  Ref<Component> _content;
  Ref<Text> _bonusTitle;
  Ref<TowerCharacterBonus> _characterBonus;
  Ref<TowerAttributeBonus> _attributeBonus;
  Ref<TowerCardBonus> _cardBonus;
  bool _isEmpty = true;
};

}  // namespace Game
